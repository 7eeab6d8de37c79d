#pragma once
// The toolkit's umbrella header: everything an application or game needs.

// Headless core
#include "core/ofLog.h"
