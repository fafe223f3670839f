#pragma once

// The remote configuration's getters live with the foundation, which reads them too; this
// spelling stays for the code that includes it from here.
#include "game/foundation/ConfigController.h"
