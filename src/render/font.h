#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace marlowfen {

/// Lengths are in heights of a capital, from the pen on the baseline.
struct Glyph {
    Vec2 lower{0};
    Vec2 upper{0};
    Vec2 lowerUv{0};
    Vec2 upperUv{0};
    float advance = 0;
};

/// Printable ASCII as distance fields in one atlas: 0.5 on a letter's edge, more inside. A glyph is made when it is
/// first asked for, since making them all would hold up the start.
class Font {
public:
    static constexpr int kAtlasSize = 1024;

    /// Throws if the file is not a font.
    explicit Font(const std::filesystem::path& file);

    /// Any other character shows as a question mark.
    const Glyph& GlyphOf(char character);

    /// How far a glyph reaches beyond its letter.
    float Margin() const;

    /// One byte a pixel; it holds only the rows in use.
    const std::vector<std::uint8_t>& Atlas() const { return _atlas; }
    /// Grows whenever the atlas changes.
    int GlyphCount() const { return _glyphCount; }

private:
    Glyph Make(char character);

    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
    float _capitalHeight = 1;
    std::array<std::optional<Glyph>, 128> _glyphs;
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _cursor{0};
    int _glyphCount = 0;
};

}  // namespace marlowfen
