#pragma once

#include "game/christmas/BaseClue.h"

namespace game {

// A figure (a snowman, an elf) that another object can set moving.
class FreakClue : public LinkedStateClue {
public:
    const char* kindName() const override { return "FreakClue"; }
};

}  // namespace game
