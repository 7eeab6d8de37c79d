#pragma once
// Files, folders, paths and byte buffers in one include.

#include "ofBuffer.h"
#include "ofDataPath.h"
#include "ofDirectory.h"
#include "ofFile.h"
#include "ofFilePath.h"
#include "ofPathResolve.h"
#include "ofTextConversions.h"
