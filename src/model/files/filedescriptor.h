#pragma once

// The descriptor class lives in the platform layer, where the settings store uses it too.
#include "platform/filedescriptor.h"
