#pragma once

#include "engine/core/Component.h"

namespace game {

// Requests one placement and shows it as soon as it is ready: the host's ad (on the
// desktop, its test ad overlay) for screenshots and manual checks.
class AdPreview : public engine::Component {
public:
    int viewId = 3;

protected:
    void Start() override;
    void Update() override;

private:
    bool shown_ = false;
};

}  // namespace game
