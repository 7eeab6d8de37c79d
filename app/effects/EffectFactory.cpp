#include "app/effects/EffectFactory.h"

void EffectFactory::registerType(const std::string& effectType, Registration registration) {
  registry_[effectType] = std::move(registration);
}

const EffectFactory::Registration* EffectFactory::find(const std::string& effectType) const {
  auto it = registry_.find(effectType);
  return it == registry_.end() ? nullptr : &it->second;
}
