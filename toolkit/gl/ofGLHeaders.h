#pragma once
// The one place the GL headers are included: GLEW must come before any other
// GL header, so every toolkit file that needs GL types includes this instead.

#include <GL/glew.h>
