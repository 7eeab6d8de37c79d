#pragma once
// Angle constants of the toolkit. Degree conversions use the exact double
// factors 57.29577951308232 and 0.017453292519943295.

#ifndef PI
constexpr double PI = 3.14159265358979323846;
#endif
#ifndef TWO_PI
constexpr double TWO_PI = 6.28318530717958647693;
#endif
#ifndef HALF_PI
constexpr double HALF_PI = 1.57079632679489661923;
#endif
#ifndef FOUR_PI
constexpr double FOUR_PI = 12.56637061435917295385;
#endif
#ifndef DEG_TO_RAD
constexpr double DEG_TO_RAD = 0.017453292519943295;
#endif
#ifndef RAD_TO_DEG
constexpr double RAD_TO_DEG = 57.29577951308232;
#endif
