/*
 * Turns a user id into the identity a started program takes on: ids, name, home, shell and group
 * list. A null or empty id text selects the process's real user, while other text must pass as a
 * decimal id first; both ways end in the same account lookup.
 */
#include "launcher/GameUser.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool lookUp(uid_t uid, GameUser& user, std::string& error) {
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  const int result = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
  if (result != 0 || found == nullptr) {
    error = "no user with id " + std::to_string(uid);
    return false;
  }
  user.uid = entry.pw_uid;
  user.gid = entry.pw_gid;
  user.name = entry.pw_name ? entry.pw_name : "";
  user.home = entry.pw_dir ? entry.pw_dir : "";
  user.shell = entry.pw_shell ? entry.pw_shell : "";
  int count = 32;
  user.groups.assign(static_cast<std::size_t>(count), 0);
  // A negative result means the list was too small and count now holds the size needed: with 40
  // groups, the call with 32 slots fails and the second, with 40, succeeds.
  if (::getgrouplist(user.name.c_str(), user.gid, user.groups.data(), &count) < 0) {
    user.groups.assign(static_cast<std::size_t>(count), 0);
    if (::getgrouplist(user.name.c_str(), user.gid, user.groups.data(), &count) < 0) count = 0;
  }
  user.groups.resize(static_cast<std::size_t>(count));
  if (user.groups.empty()) user.groups.push_back(user.gid);
  return true;
}

}  // namespace

bool GameUser::differsFromProcess() const { return uid != ::geteuid() || uid != ::getuid(); }

bool resolveGameUser(const char* pkexecUid, GameUser& user, std::string& error) {
  if (pkexecUid == nullptr || *pkexecUid == '\0') return lookUp(::getuid(), user, error);
  const std::string text = pkexecUid;
  if (text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
    error = "PKEXEC_UID is not a user id";
    return false;
  }
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  // 4294967295 is excluded because it equals (uid_t)-1, which is no real user id; larger ten-digit
  // values would be cut to another id by the cast.
  if (value > 0xFFFFFFFEull) {
    error = "PKEXEC_UID is not a user id";
    return false;
  }
  return lookUp(static_cast<uid_t>(value), user, error);
}
