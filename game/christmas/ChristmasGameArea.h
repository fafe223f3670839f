#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// The top node of a Christmas level scene: its tap-feedback templates and the box the
// camera may show.
class ChristmasGameArea : public engine::Component {
public:
    engine::PrefabRef clickedPrefab;
    engine::PrefabRef clickedTreePrefab;                   // may be absent
    engine::PrefabRef clickedPersonPrefab;                 // may be absent
    engine::PrefabRef clickedWaterPrefab;                  // may be absent
    std::vector<engine::Ref<engine::GameObject>> answers;  // kept for the layout, not used
    engine::Vec2 boxCenter{0, 0};                          // world units, from the area's position
    engine::Vec2 boxSize{21.6f, 38.4f};

    // The camera's box in world space.
    engine::Rect CameraBox() const;
};

}  // namespace game
