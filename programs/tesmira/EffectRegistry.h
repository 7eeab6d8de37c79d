#pragma once
// Every game and effect of the program, registered with the factory by its
// effect type. A type listed in the effect list but not registered here
// starts nothing ("ERROR: Unknown effect. Ignoring.").

#include "app/effects/EffectFactory.h"

void registerEffects(EffectFactory& factory);
