/*
 * Each function changes its own by-value copy and returns it, so calls can be nested.
 */
#include "tools/content/ObjectLooks.h"

ObjectDesc labelled(ObjectDesc o, const std::string& label, PlaceholderShape shape) {
  o.label = label;
  o.shape = shape;
  return o;
}

ObjectDesc hidden(ObjectDesc o) {
  o.scale = {0, 0, 0};
  return o;
}

ObjectDesc transparent(ObjectDesc o) {
  o.colour.a = 0;
  return o;
}
