#pragma once

#include "engine/core/Object.h"
#include "game/christmas/BaseClue.h"

namespace game {

// An ornament: drives no animation; arriving at its end state it shakes for a second
// (a shake never starts while one runs).
class DecorationClue : public BaseClue {
public:
    static constexpr float SHAKE_SECONDS = 1.0f;

    void ClickAnim(bool isEnd) override;
    const char* kindName() const override { return "DecorationClue"; }
    bool isShaking() const;

private:
    engine::Ref<engine::Tween> shake_;
};

}  // namespace game
