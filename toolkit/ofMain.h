#pragma once
// The toolkit's umbrella header: everything an application or game needs.

// Headless core: logging, events, clock, maths, random, text, threads
#include "core/ofLog.h"
#include "core/ofEvent.h"
#include "core/ofEventArgs.h"
#include "core/ofEvents.h"
#include "core/ofKeyCodes.h"
#include "core/ofLoopClock.h"
#include "core/ofTimeUtils.h"
#include "core/ofMathConstants.h"
#include "core/ofMath.h"
#include "core/ofVec2f.h"
#include "core/ofVec3f.h"
#include "core/ofVec4f.h"
#include "core/ofQuaternion.h"
#include "core/ofMatrix4x4.h"
#include "core/ofRectangle.h"
#include "core/ofColor.h"
#include "core/ofRandom.h"
#include "core/ofStringUtils.h"
#include "core/ofMutex.h"
#include "core/ofAutoResetEvent.h"
#include "core/ofThread.h"

// Headless core: files, paths, text conversions, XML settings, pixels, images
#include "core/ofFileUtils.h"
#include "core/ofxXmlSettings.h"
#include "core/ofPixels.h"
#include "core/ofImage.h"
