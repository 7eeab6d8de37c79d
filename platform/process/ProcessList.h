#pragma once
// Listing running processes by executable name, from /proc.
//
// A process's name is the base name of the file /proc/<pid>/exe points to.
// Where that link cannot be read (another user's process), the base name of
// its first command-line argument stands in; when neither can be read the
// name and path are "<unknown>", and such a process never matches a name.

#include "platform/process/ProcessInfo.h"

#include <string>
#include <vector>

// Empties the list and fills it with one record per running process, at most
// 1024 of them, in ascending id order.
void listProcesses(std::vector<ProcessInfo>& list);

// Fills one record for the given process id.
void getProcessInfo(uint32_t pid, ProcessInfo& info);

// Ids of every running process whose executable name equals `name` exactly
// (letter case included). Returns false, with `ids` untouched, when the
// process table cannot be read.
bool findProcessIds(const std::wstring& name, std::vector<uint32_t>& ids);
std::vector<uint32_t> findProcessIds(const std::wstring& name);
bool findProcessIds(const std::string& name, std::vector<uint32_t>& ids);
std::vector<uint32_t> findProcessIds(const std::string& name);

// Full path of this program's executable.
std::string getModuleFilePath();
