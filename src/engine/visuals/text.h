#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace marlowfen {

struct TextStyle {
    /// The height of a capital, in its object's units.
    float size = 1;
    /// A text that would be wider is made smaller; 0 for no limit.
    float maxWidth = 0;
    Color outline{0, 0, 0, 1};
    /// Multiplies the colour more and more towards the feet of the letters.
    Color shading{1};
    bool facesCamera = false;
    /// Nothing in the world hides it.
    bool onTop = false;
};

/// One line of outlined ASCII, centred on its object, on the screen or in the world.
class Text : public Component {
public:
    std::string text;
    Color color{1};
    TextStyle style;
};

}  // namespace marlowfen
