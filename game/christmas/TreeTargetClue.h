#pragma once

#include "game/christmas/BaseClue.h"

namespace game {

// A tree or bush that another object can shake.
class TreeTargetClue : public LinkedStateClue {
public:
    const char* kindName() const override { return "TreeTargetClue"; }
};

}  // namespace game
