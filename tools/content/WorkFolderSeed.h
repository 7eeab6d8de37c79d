#pragma once
// Files a game needs in the working folder before its first start (the robot
// game's sample maps): a folder of the data folder whose files are copied
// into a folder of the working folder. A game names them in its row of the
// generator's table (programs/make_sample_content/ContentTable.cpp); ./run and the end-to-end tests seed a working folder
// through make-sample-content --seed-work-folder.
//
// The copy is made only while the target folder holds no file, so what a
// child made or removed there is never overwritten or brought back; the
// files keep their modification times (the robot game orders maps by them).

#include <string>
#include <vector>

struct WorkFiles {
  const char* from = nullptr;  // below the data folder, "/" separated
  const char* to = nullptr;    // below the working folder, "/" separated
  // Also the files of the source's subfolders, into subfolders of the same
  // names (the puzzles' store: its pictures and their thumbnails); the target
  // then counts as empty only while none of its folders holds a file.
  bool withSubfolders = false;
};

// Copies the files (not subfolders) of data/<from> into work/<to> for every
// entry whose source folder exists and whose target holds no file yet.
// A missing working folder is made with mode 2775 (group-shared), as the
// programs make it. Returns false, with the reason in `error`, when a folder
// cannot be made or a file cannot be copied; entries with a path that is
// absolute or climbs out with ".." are refused the same way.
bool seedWorkFolder(const std::string& dataFolder, const std::string& workFolder,
                    const std::vector<WorkFiles>& entries, std::string* error = nullptr);
