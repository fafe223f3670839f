#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// Puts its own wording into a label inside a building block (a button's caption, a
// panel's title), so each copy of the block in a layout can say something different.
class LabelText : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    // Empty keeps the label's own text.
    std::string text;

protected:
    void Awake() override;
};

}  // namespace game
