#include "EffectRegistry.h"

void registerEffects(EffectFactory& factory) {
  // Games join here as they are built, e.g.
  //   factory.registerClass<ChessGame>("chess");
  (void)factory;
}
