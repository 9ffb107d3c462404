/*
 * Watches a career through the sitting's spectator and keeps, for each moment, the pixels of the
 * step that appealed most. Scoring comes before drawing, so the scene is rendered and read back
 * only when a shot beats its own best. Files are written after the career has ended, so a fault
 * during play leaves no new pictures.
 */
#include "shots.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

#include "moments.h"
#include "platform/folders.h"
#include "platform/window.h"
#include "render/renderer.h"
#include "sitting.h"

namespace marlowfen {
namespace {

/// The best picture of a moment so far.
struct Shot {
    Moment moment;
    int framesLasted = 0;
    int appeal = 0;
    std::vector<std::uint8_t> pixels;

    /// Call it once for each step.
    bool IsBestYet(const Scene& scene) {
        const int now = moment.appeal(scene);
        // Counts the steps in a row on which the moment has had some appeal, and starts again
        // after a step without any.
        framesLasted = now > 0 ? framesLasted + 1 : 0;
        // A moment with a frame of 3 can be taken only on the third step of such a row, while a
        // frame of 0 allows any step. A tie keeps the earlier picture, and as the best starts at
        // 0, a step without appeal is never taken.
        if ((moment.frame && framesLasted != moment.frame) || now <= appeal) return false;
        appeal = now;
        return true;
    }
};

/// `pixels` are RGBA rows from the bottom up. Their alpha is whatever blending left, so it is dropped.
void WritePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> colors;
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) colors.insert(colors.end(), pixel, pixel + 3);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGB};
    // The negative stride tells libpng that the rows run from the bottom up, so they need no
    // flipping. At 3 bytes a pixel, a picture 100 wide has a stride of -300.
    if (!png_image_write_to_file(&image, file.c_str(), 0, colors.data(), -3 * size.x, nullptr)) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), image.message));
    }
}

}  // namespace

void TakeShots(const GameData& data, std::uint32_t seed, const std::filesystem::path& folder, glm::ivec2 size) {
    std::filesystem::create_directories(folder);
    const Window window(size);
    Renderer renderer(AssetsFolder(), kMaterialShaders);
    std::vector<Shot> shots;
    for (const Moment& moment : Moments(data.tuning)) shots.push_back({moment});

    Sitting sitting(data, Player::Style::Careful, seed, window.Pixels());
    // The lambda holds references to the shots, the renderer and the window, so these are declared
    // before the sitting and outlive it.
    sitting.spectator = [&](const Scene& scene) {
        for (Shot& shot : shots) {
            if (!shot.IsBestYet(scene)) continue;
            renderer.Draw(scene);
            shot.pixels = window.ReadPixels();
        }
    };
    sitting.PlayCareer();

    std::string missing;
    for (const Shot& shot : shots) {
        if (shot.pixels.empty()) {
            // Names are gathered rather than thrown at once, so one missing moment does not cost
            // the pictures of the others.
            missing += ' ' + shot.moment.name;
        } else {
            WritePng(folder / (shot.moment.name + ".png"), window.Pixels(), shot.pixels);
        }
    }
    if (!missing.empty()) throw std::runtime_error("the career never showed:" + missing);
    fmt::print("{} pictures are in {}\n", shots.size(), folder.string());
}

}  // namespace marlowfen
