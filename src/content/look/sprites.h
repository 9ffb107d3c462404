#pragma once

#include "engine/visuals/image.h"

// The flat art, centred. Sizes are in canvas units.
namespace marlowfen::sprites {

/// A chunky slab with an outline and a lip, for buttons and cards.
Sprite Slab(Vec2 size, Color color);
/// A flat pill, to lie under a text or to be a bar.
Sprite Pill(Vec2 size, Color color);
Sprite DashedLine(float length, Color color);

/// Each about 100 across.
Sprite Flame();
Sprite Banknotes();
Sprite Coin();
Sprite Crown();
/// Points to the right.
Sprite Arrow();

inline constexpr Vec2 kCardSize{460, 400};
/// Where on an upgrade's card its price goes.
inline constexpr Vec2 kCardPrice{0, -108};

enum class CardLook { OnSale, TooDear, Maxed };

/// A whole upgrade card but for its texts.
Sprite Card(const Sprite& icon, Color color, CardLook look);

}  // namespace marlowfen::sprites
