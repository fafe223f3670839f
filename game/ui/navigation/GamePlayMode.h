#pragma once

// The play modes belong to level play, which keeps the mode of the running level; this
// spelling stays for the code that includes it from here.
#include "game/levelplay/GamePlayMode.h"
