/*
 * Gives the models, the flat art and the effects one shared set of colours, fixed at compile time.
 * Tints and shades can be derived from them with the two mixing functions at the end, so a changed
 * base colour carries its variants along.
 */
#pragma once

#include "engine/math.h"

// One hot thing in a cold world: warm colours mean heat and nothing else, the accents on the rails aside.
namespace marlowfen::palette {

inline constexpr Color kSky = Rgb(0x2F7DE1);
inline constexpr Color kHorizon = Rgb(0xCDEFFF);
inline constexpr Color kSea = Rgb(0x2A86D6);

inline constexpr Color kBelt = Rgb(0x39425E);
inline constexpr Color kChevron = Rgb(0x4B5678);
inline constexpr Color kRail = Rgb(0xF4F7FF);
inline constexpr Color kAccent = Rgb(0xFFB22E);
inline constexpr Color kSteel = Rgb(0x8794B8);

inline constexpr Color kHeatRed = Rgb(0xFF3D1F);
inline constexpr Color kHeatOrange = Rgb(0xFF9A1F);
inline constexpr Color kHeatYellow = Rgb(0xFFE66B);
inline constexpr Color kGold = Rgb(0xFFD23F);
inline constexpr Color kHeatCard = Rgb(0xFF7A1F);

inline constexpr Color kGood = Rgb(0x2BD96B);
inline constexpr Color kBad = Rgb(0xFF3B5C);
inline constexpr Color kScale = Rgb(0x3FA9FF);

inline constexpr Color kIce = Rgb(0x9FE6FF);
inline constexpr Color kGlacier = Rgb(0x2E8BE6);
inline constexpr Color kAbyss = Rgb(0x2B2C8F);

inline constexpr Color kCash = Rgb(0x35C759);
inline constexpr Color kPetBase = Rgb(0x8B5CF6);

inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kInk = Rgb(0x1B2140);

// White takes on the colour's own alpha before the mix, so transparency stays unchanged; a share
// of 0 changes nothing, 1 gives white.
inline Color Lighter(Color color, float share) {
    return glm::mix(color, WithAlpha(kWhite, color.a), share);
}

// Mixes towards the ink, not black, so full strength ends at kInk.
inline Color Darker(Color color, float share) {
    return glm::mix(color, WithAlpha(kInk, color.a), share);
}

}  // namespace marlowfen::palette
