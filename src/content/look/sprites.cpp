/*
 * Draws the flat art for buttons, cards and icons. Each public function fills a Drawing, where
 * later calls paint over earlier ones, and hands back what Finish makes of it. DrawSlab and
 * DrawOutlined hold the shared look, a dark line under a coloured fill, and Card combines the
 * slab, a given icon and the banknotes into a whole upgrade card.
 */
#include "content/look/sprites.h"

#include <algorithm>

#include "content/look/drawing.h"
#include "content/look/palette.h"

namespace marlowfen::sprites {
namespace {

using namespace palette;

constexpr float kLine = 7;

// The radius and the lip shrink with the height: at 400 high they stop at 56 and 18, at 100 they
// are 32 and 10.
void DrawSlab(Drawing& drawing, Vec2 center, Vec2 size, Color color) {
    const float radius = std::min(56.0f, size.y * 0.32f);
    const float lip = std::min(18.0f, size.y * 0.1f);
    const Outline whole = RoundedRectangle(size, radius);
    // Only the bottom of the darker body shows.
    Outline body = whole;
    std::erase_if(body, [](Vec2 point) { return point.y > 0; });
    // These two points carry the body's sides up to where the face's lower corners end; for a slab
    // 400 high that is 56 + 18 - 200 = -126. Appended left then right, they close the outline
    // without crossing only if the remaining bottom points run from right to left.
    for (const float side : {-1.0f, 1.0f}) body.emplace_back(side * size.x / 2, radius + lip - size.y / 2);
    drawing.At(center).Stroke(whole, kLine, kInk).Fill(body, Darker(color, 0.35f));
    // Shorter by the lip and raised by half of it, the face meets the slab's top edge and leaves
    // the lip bare below.
    drawing.At(center + Vec2(0, lip / 2))
        .Fill(RoundedRectangle(size - Vec2(0, lip), radius), Lighter(color, 0.28f), color);
    drawing.At(center + Vec2(0, size.y / 2 - lip * 0.9f))
        .Fill(RoundedRectangle({size.x - 2 * radius, lip * 0.6f}, lip * 0.3f), WithAlpha(kWhite, 0.5f));
}

void DrawOutlined(Drawing& drawing, const Outline& outline, Color top, Color bottom) {
    drawing.Stroke(outline, kLine * 0.8f, kInk).Fill(outline, top, bottom);
}

}  // namespace

Sprite Slab(Vec2 size, Color color) {
    Drawing drawing;
    DrawSlab(drawing, Vec2(0), size, color);
    return drawing.Finish();
}

Sprite Pill(Vec2 size, Color color) {
    return Drawing().Fill(RoundedRectangle(size, size.y / 2), color).Finish();
}

Sprite DashedLine(float length, Color color) {
    constexpr float kSpacing = 72;
    const Outline dash{{-22, -5}, {-22, 5}, {22, 5}, {22, -5}};
    // Rounding down and counting from the middle gives an odd number of dashes with one at the
    // centre: a length of 500 gives 3 on each side, 7 in all.
    const int eachSide = static_cast<int>(length / 2 / kSpacing);
    Drawing drawing;
    for (int i = -eachSide; i <= eachSide; ++i) {
        drawing.At({static_cast<float>(i) * kSpacing, 0}).Stroke(dash, 3, WithAlpha(kInk, 0.7f)).Fill(dash, color);
    }
    return drawing.Finish();
}

Sprite Flame() {
    // clang-format off
    const Outline flame{{4, 60}, {4, 60}, {12, 30}, {44, 4}, {42, -36}, {14, -52}, {-16, -52}, {-44, -34}, {-42, 2},
                        {-26, 28}, {-26, 28}, {-20, 8}, {-20, 8}, {-22, 38}};
    // clang-format on
    const Outline core{{2, 12}, {2, 12}, {8, -6}, {26, -20}, {16, -44}, {-16, -44}, {-26, -18}, {-6, -4}};
    Drawing drawing;
    DrawOutlined(drawing, Smoothed(flame), kHeatOrange, kHeatRed);
    drawing.Fill(Smoothed(core), kHeatYellow, Lighter(kHeatYellow, 0.5f));
    return drawing.Finish();
}

Sprite Banknotes() {
    const Outline note = RoundedRectangle({100, 58}, 9);
    Drawing drawing;
    DrawOutlined(drawing.At({-3, 10}, 20), note, Darker(kCash, 0.15f), Darker(kCash, 0.3f));
    DrawOutlined(drawing.At({2, -8}, 4), note, Lighter(kCash, 0.25f), kCash);
    const Color print = Lighter(kCash, 0.75f);
    // No new At comes before the print, so it keeps the front note's place and tilt.
    drawing.Stroke(RoundedRectangle({78, 36}, 5), 3.5f, print).Fill(Circle(13), print);
    return drawing.Finish();
}

Sprite Coin() {
    Drawing drawing;
    DrawOutlined(drawing, Circle(44), Lighter(kCash, 0.3f), kCash);
    return drawing.Fill(Star(28), kWhite).Finish();
}

Sprite Crown() {
    Drawing drawing;
    DrawOutlined(drawing, {{-48, 26}, {-22, 2}, {0, 38}, {22, 2}, {48, 26}, {38, -34}, {-38, -34}},
                 Lighter(kHeatYellow, 0.6f), kGold);
    return drawing.Finish();
}

Sprite Arrow() {
    Drawing drawing;
    DrawOutlined(drawing, {{-40, 14}, {0, 14}, {0, 38}, {44, 0}, {0, -38}, {0, -14}, {-40, -14}}, kWhite, kWhite);
    return drawing.Finish();
}

Sprite Card(const Sprite& icon, Color color, CardLook look) {
    constexpr Vec2 kPriceSize{388, 108};
    constexpr Vec2 kIcon{-128, 68};
    Drawing drawing;
    DrawSlab(drawing, Vec2(0), kCardSize, look == CardLook::Maxed ? Rgb(0xE89200) : color);
    drawing.At(kIcon).Fill(Circle(74), WithAlpha(kWhite, 0.88f));
    drawing.At(kIcon).Add(*icon);
    drawing.At(kCardPrice).Fill(RoundedRectangle(kPriceSize, 36), Darker(color, 0.85f));
    if (look == CardLook::Maxed) {
        for (const float side : {-1.0f, 1.0f}) {
            drawing.At(kCardPrice + Vec2(side * 146, -2)).Fill(Star(30), kHeatYellow);
        }
    } else {
        drawing.At(kCardPrice + Vec2(-122, 0), 0, 0.8f).Add(*Banknotes());
    }
    // Comes last, so that the icon and the price strip fade with the slab.
    if (look == CardLook::TooDear) drawing.Fade();
    return drawing.Finish();
}

}  // namespace marlowfen::sprites
