#pragma once
// The user the main program runs as. A launcher that got raised rights
// through pkexec runs as root, but the program it starts must run as the
// user who started the launcher (PKEXEC_UID names them); otherwise the
// program runs as the launcher's own user.

#include <sys/types.h>

#include <string>
#include <vector>

struct GameUser {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;  // supplementary groups
  std::string name;
  std::string home;
  std::string shell;

  // The process must change its user to become this one.
  bool differsFromProcess() const;
};

// `pkexecUid` is the value of PKEXEC_UID (null or empty when unset). False,
// with the reason in `error`, when it is not a user id of this machine or
// the user cannot be looked up.
bool resolveGameUser(const char* pkexecUid, GameUser& user, std::string& error);
