/*
 * Maps type names to registrations; a rejected registration throws and leaves the stored entries
 * as they were.
 */
#include "app/effects/EffectFactory.h"

#include <stdexcept>

void EffectFactory::registerType(const std::string& effectType, Registration registration) {
  if (!registration.create) throw std::invalid_argument("effect type \"" + effectType + "\" has no creator");
  if (!registry_.emplace(effectType, std::move(registration)).second) {
    throw std::logic_error("effect type \"" + effectType + "\" is registered twice");
  }
}

const EffectFactory::Registration* EffectFactory::find(const std::string& effectType) const {
  auto it = registry_.find(effectType);
  // Points into the map; later registrations do not move its nodes.
  return it == registry_.end() ? nullptr : &it->second;
}
