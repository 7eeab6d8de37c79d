#pragma once
// The small changes the game writers make to an object description before
// a scene lists it: its placeholder's label and shape, a scale of 0 for an
// object the game grows in when its time comes, and a colour with no alpha
// for one the game fades in (or shows only while it draws it).

#include "tools/content/SceneContent.h"

#include <string>

ObjectDesc labelled(ObjectDesc o, const std::string& label, PlaceholderShape shape = PlaceholderShape::Rounded);

// Scaled to 0 until the game shows it.
ObjectDesc hidden(ObjectDesc o);

// Its colour's alpha at 0 until the game fades it in.
ObjectDesc transparent(ObjectDesc o);
