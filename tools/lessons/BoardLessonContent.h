#pragma once
// Sample content of the board lessons (chess lessons 1 to 3, checkers lessons
// 1 and 2): their scripts as timers and their voices as short tones.

#include "tools/content/ContentBuild.h"
#include "tools/content/SceneContent.h"

#include <vector>

// The voices the board lessons say (sound objects of layer "sounds").
std::vector<ObjectDesc> boardLessonVoices();

// "Chess/learns/tasks/animations_task1.xml" .. "animations_task3.xml" (chess)
// or "Checkers/learns/tasks/animations_task2.xml" (checkers, slower).
void writeBoardLessonScripts(const ContentFolder& folder, bool chess);
