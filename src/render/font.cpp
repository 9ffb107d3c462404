/*
 * Renders letters with FreeType on first use, turns them into distance fields and packs those into
 * the atlas. `GlyphOf` looks in the table by character and calls `Make` once for each. `Make`
 * fills the atlas from left to right in rows and grows it downwards. Lengths are divided by the
 * height of a capital H, which the constructor measures. The face is destroyed before its library,
 * since the members go in reverse order.
 */
#include "render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "render/distance_field.h"

namespace marlowfen {
namespace {

constexpr int kEmPixels = 80;
/// How far from a letter's edge its field reaches, in pixels; the outline must fit into that.
constexpr int kSpread = 12;
/// Extra room between letters, which an outline needs.
constexpr float kTracking = 0.035f;
constexpr float kFixedPointUnit = 64;

void CopyRows(const std::uint8_t* from, int fromPitch, glm::ivec2 size, std::uint8_t* to, int toPitch) {
    for (std::ptrdiff_t row = 0; row < size.y; ++row) std::copy_n(from + row * fromPitch, size.x, to + row * toPitch);
}

}  // namespace

Font::Font(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    _library.reset(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) _face.reset(face, FT_Done_Face);
    if (!_face || FT_Set_Pixel_Sizes(face, 0, kEmPixels) != 0 || FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING) != 0) {
        throw std::runtime_error(file.string() + ": missing, or not a font");
    }
    _capitalHeight = static_cast<float>(face->glyph->metrics.height) / kFixedPointUnit;
}

const Glyph& Font::GlyphOf(char character) {
    // This also keeps the index within the table when `char` is signed and negative.
    if (character < ' ' || character > '~') character = '?';
    std::optional<Glyph>& glyph = _glyphs[character];
    if (!glyph) glyph = Make(character);
    return *glyph;
}

float Font::Margin() const {
    return kSpread / _capitalHeight;
}

Glyph Font::Make(char character) {
    if (FT_Load_Char(_face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    FT_GlyphSlot slot = _face->glyph;
    const float advance = static_cast<float>(slot->advance.x) / kFixedPointUnit / _capitalHeight + kTracking;
    // A space has nothing to draw, but still moves the pen.
    if (slot->bitmap.width == 0) return {.advance = advance};

    const glm::ivec2 inked(slot->bitmap.width, slot->bitmap.rows);
    const glm::ivec2 size = inked + 2 * kSpread;
    const int rowsInUse = static_cast<int>(_atlas.size()) / kAtlasSize;
    if (_cursor.x + size.x > kAtlasSize) _cursor = {0, rowsInUse};
    // A letter that no longer fits shows as a gap of its own width.
    if (size.x > kAtlasSize || _cursor.y + size.y >= kAtlasSize) return {.advance = advance};
    // A letter 60 pixels high takes 60 + 24 + 1 = 85 rows, the last one empty; a shorter one
    // beside it does not shrink the atlas.
    _atlas.resize(static_cast<std::size_t>(std::max(rowsInUse, _cursor.y + size.y + 1)) * kAtlasSize);

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
    CopyRows(slot->bitmap.buffer, slot->bitmap.pitch, inked, &coverage[kSpread * size.x + kSpread], size.x);
    CopyRows(DistanceField(coverage, size.x, kSpread).data(), size.x, size, &_atlas[_cursor.y * kAtlasSize + _cursor.x],
             kAtlasSize);

    const Vec2 corner(slot->bitmap_left - kSpread, slot->bitmap_top + kSpread - size.y);
    // The atlas runs from the top down and a glyph upwards, so its lower edge has the larger v.
    const Glyph glyph{.lower = corner / _capitalHeight,
                      .upper = (corner + Vec2(size)) / _capitalHeight,
                      .lowerUv = Vec2(_cursor.x, _cursor.y + size.y) / float{kAtlasSize},
                      .upperUv = Vec2(_cursor.x + size.x, _cursor.y) / float{kAtlasSize},
                      .advance = advance};
    _cursor.x += size.x + 1;
    ++_glyphCount;
    return glyph;
}

}  // namespace marlowfen
