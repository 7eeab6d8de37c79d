/*
 * Reads /proc afresh on each call and keeps nothing between calls. Its numeric entries give the
 * process ids, and each id is then turned into a record from its exe link or, failing that, its
 * command line. Listing and searching share both steps, so they agree on names, but only the
 * listing is capped. A process may end between the two steps; its record then keeps the
 * placeholders.
 */
#include "platform/process/ProcessList.h"

#include "ofTextConversions.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const char* const kUnknown = "<unknown>";
const size_t kMaxProcesses = 1024;

std::string readLink(const std::string& link) {
  std::string buffer(4096, '\0');
  // readlink adds no terminator and returns the byte count, so the buffer is cut to that count.
  ssize_t n = readlink(link.c_str(), &buffer[0], buffer.size() - 1);
  if (n <= 0) return {};
  buffer.resize(static_cast<size_t>(n));
  // A replaced or removed executable keeps running; the kernel marks its link.
  const std::string deleted = " (deleted)";
  // The size test keeps the subtraction from wrapping on short paths. "/opt/a (deleted)" has 16
  // characters and loses 10, leaving "/opt/a".
  if (buffer.size() > deleted.size() && buffer.compare(buffer.size() - deleted.size(), deleted.size(), deleted) == 0) {
    buffer.resize(buffer.size() - deleted.size());
  }
  return buffer;
}

std::string firstArgument(uint32_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  if (!in) return {};
  std::string arg;
  // Arguments in cmdline are separated by zero bytes, so reading to the first one yields the
  // program argument alone, spaces included.
  std::getline(in, arg, '\0');
  return arg;
}

std::string baseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Ids of every process in /proc, ascending; false when /proc cannot be read.
bool processIds(std::vector<uint32_t>& ids) {
  DIR* dir = opendir("/proc");
  if (!dir) return false;
  while (dirent* entry = readdir(dir)) {
    char* end = nullptr;
    unsigned long id = std::strtoul(entry->d_name, &end, 10);
    // Entries such as "self" stop the conversion before their end and are skipped.
    if (end && *end == '\0' && id != 0) ids.push_back(static_cast<uint32_t>(id));
  }
  closedir(dir);
  std::sort(ids.begin(), ids.end());
  return true;
}

}  // namespace

void getProcessInfo(uint32_t pid, ProcessInfo& info) {
  info.name = kUnknown;
  info.path = kUnknown;
  info.pid = pid;
  std::string exe = readLink("/proc/" + std::to_string(pid) + "/exe");
  if (!exe.empty()) {
    info.path = exe;
    info.name = baseName(exe);
    return;
  }
  // Only the name is taken from here; an argument need not be a full path, so path stays unknown.
  std::string arg = firstArgument(pid);
  if (!arg.empty()) info.name = baseName(arg);
}

void listProcesses(std::vector<ProcessInfo>& list) {
  list.clear();
  std::vector<uint32_t> ids;
  if (!processIds(ids)) return;
  // The ids are sorted by now, so the highest ones are dropped.
  if (ids.size() > kMaxProcesses) ids.resize(kMaxProcesses);
  for (uint32_t id : ids) {
    ProcessInfo info;
    getProcessInfo(id, info);
    list.push_back(info);
  }
}

bool findProcessIds(const std::string& name, std::vector<uint32_t>& ids) {
  std::vector<uint32_t> all;
  if (!processIds(all)) return false;
  for (uint32_t id : all) {
    ProcessInfo info;
    getProcessInfo(id, info);
    if (info.name != kUnknown && info.name == name) ids.push_back(id);
  }
  return true;
}

std::vector<uint32_t> findProcessIds(const std::string& name) {
  std::vector<uint32_t> ids;
  // An unreadable /proc gives an empty result here, the same as no match.
  findProcessIds(name, ids);
  return ids;
}

bool findProcessIds(const std::wstring& name, std::vector<uint32_t>& ids) {
  return findProcessIds(wideToUtf8(name), ids);
}

std::vector<uint32_t> findProcessIds(const std::wstring& name) { return findProcessIds(wideToUtf8(name)); }

std::string getModuleFilePath() { return readLink("/proc/self/exe"); }
