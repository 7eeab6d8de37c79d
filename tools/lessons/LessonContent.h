#pragma once
// Sample content of the chess and checkers lessons: the layers the lessons,
// their tutor and the lesson choosers read from the board games' scenes
// ("learn", "sounds", "robots", "bolvik", "player_menu", "learn_tasks"), the
// lesson lists, the base, chooser, tape and tutor animation files and the
// caption fonts. The lesson scripts belong to the lessons themselves.

#include "tools/content/ContentBuild.h"
#include "tools/content/SceneContent.h"

#include <vector>

enum class LessonGame { Chess, Checkers };

// The lessons' layers of the game's scene "Chess/game.xml" or
// "Checkers/game.xml", in drawing order.
std::vector<LayerDesc> lessonLayers(LessonGame game);

// The lesson's four small control buttons ("back_stage_btn",
// "repeat_stage_btn" in the first row, "next_stage_btn",
// "exit_learn_task_btn" in the second), kControlWidth x kControlHeight each,
// the first at (kControlsX, kControlsY), the others kControlsDx to the right
// and kControlsDy down; each label under its button.
constexpr float kControlsX = 40, kControlsY = 220, kControlsDx = 250, kControlsDy = 160;
constexpr int kControlWidth = 220, kControlHeight = 90;

// Where the lessons' layers sit among the other writers' layers of the game
// scene: after them (the lessons draw these layers themselves, over the game).
constexpr int kLessonLayerOrder = 700;

// Everything above for one game: its files, and its lesson layers added to
// the game's scene (the board games add theirs to the same scene).
void writeLessonContent(ContentBuild& build, LessonGame game);
