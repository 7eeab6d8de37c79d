#pragma once
// The one-axis curves the games' menus and panels are built from: a show
// that grows a scale 0 -> 1 after a delay (or pops past 1 and settles), a
// hide that shrinks it 1 -> 0, and
// a timer whose value stays 0 and counts only by its length (the games start
// a sound or the next step when it ends).

#include "tools/content/SceneContent.h"

#include <string>

// 0 until `delay`, then up to 1 over `length` seconds, easing out.
AnimationDesc growAnimation(const std::string& name, float delay, float length);

// 1 down to 0 over `length` seconds, easing in.
AnimationDesc shrinkAnimation(const std::string& name, float length);

// 0 until `delay`, then past 1 to 1.1 by 0.25 s later (easing out) and
// back to 1 by 0.35 s later (easing in): a button that pops up.
AnimationDesc popAnimation(const std::string& name, float delay);

// 0 for `length` seconds.
AnimationDesc timerAnimation(const std::string& name, float length);
