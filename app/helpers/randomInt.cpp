#include "app/helpers/randomInt.h"

#include <random>

int randomInt(int min, int max) {
  static std::mt19937 generator{std::random_device{}()};
  if (max < min) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(generator);
}
