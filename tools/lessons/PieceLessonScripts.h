#pragma once
// Sample scripts and voices of the chess piece lessons 4 to 9 (rook, pawn,
// knight, bishop, queen, king): one timer per script name, timed so that
// names started together end in the order the lesson acts on them, every
// fade-out ends before the next board is built, and the names whose value the
// lesson reads run through the cells the piece moves over.

#include "tools/content/ContentBuild.h"
#include "tools/content/SceneContent.h"

#include <string>
#include <vector>

// The spoken texts of the piece lessons ("rook_1_1" .. "king_3_6").
std::vector<std::string> pieceLessonVoices();

// "Chess/learns/tasks/animations_task4.xml" .. "animations_task9.xml" (those
// lessons built so far).
void writePieceLessonScripts(const ContentFolder& folder);
