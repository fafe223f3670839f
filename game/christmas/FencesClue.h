#pragma once

#include "game/christmas/BaseClue.h"

namespace game {

// A fence, gate or door that another object opens.
class FencesClue : public LinkedStateClue {
public:
    const char* kindName() const override { return "FencesClue"; }
};

}  // namespace game
