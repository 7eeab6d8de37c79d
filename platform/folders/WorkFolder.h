#pragma once
// The per-machine working folder where the programs keep what they write
// (saved games, robot maps, the children's pictures, the launcher's logs and
// lists): "<ProgramData>/Quarn Games/Tesmira/".
//
// <ProgramData> is the environment variable TESMIRA_PROGRAMDATA when set,
// else /var/lib. The folder is shared by the users of the machine through a
// group (TESMIRA_GROUP, default "users"), mode 2775: group members can write,
// and nobody outside the group can plant files in it.

#include <string>

// The working folder, always ending with "/".
std::string getWorkFolderPath();

// Creates the working folder with its parents when it is missing. When it
// cannot be created: the error box "Не удалось создать рабочую папку!" and the
// process ends with a non-zero code. When the folder was created by this call
// and its sharing cannot be set: the warning box "Не удалось задать
// разрешения для рабочей папки!" and the program goes on. An existing folder
// is left untouched.
void createWorkFolder();

// Opens the folder to every user of the machine's shared group: the group is
// set (TESMIRA_GROUP, else "users", else the creator's group is kept) and the
// mode becomes 2775, so files created inside inherit the group. True when the
// mode was set.
bool setFullAccess(const std::string& path);
