#pragma once
// Libraries opened when a program first needs them rather than mapped at its
// start: a library that pulls dozens of others (video decoding, vector
// pictures) then costs nothing to a program, or a test, that never uses it.
// The libraries stay open until the process ends, so functions looked up in
// them may be called from any thread for as long as the program runs.

#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

class ofSharedLibraries {
 public:
  // Opens each library by the file name the dynamic loader takes, each after
  // the ones it needs. False, with the library and the loader's reason in
  // `error`, when one cannot be opened.
  bool open(const std::vector<std::string>& libraries, std::string& error);

  // Looks `name` up in the opened libraries, first to last, into a function
  // pointer. False, with the name in `error`, when none has it.
  template <class Function>
  bool find(const char* name, Function& into, std::string& error) const {
    static_assert(std::is_pointer_v<Function>, "a function pointer");
    void* address = lookUp(name);
    into = reinterpret_cast<Function>(address);
    if (address == nullptr) error = std::string("no function ") + name;
    return address != nullptr;
  }

 private:
  void* lookUp(const char* name) const;

  std::vector<void*> opened_;
};

// A library's table of functions, opened the first time any thread asks for
// it: `Table` has `static std::vector<std::string> installedLibraries()` and
// `bool load(const std::vector<std::string>&, std::string& error)`. Every
// call answers the one table, or null with the same failure in `error`: a
// library that could not be opened is not tried again. `prepare` runs once
// on the loaded table before any caller gets it (a library's own set-up).
template <class Table>
const Table* ofOpenOnce(std::string& error, void (*prepare)(Table&) = nullptr) {
  static std::once_flag once;
  static Table table;
  static bool loaded = false;
  static std::string failure;
  std::call_once(once, [prepare] {
    loaded = table.load(Table::installedLibraries(), failure);
    if (loaded && prepare != nullptr) prepare(table);
  });
  if (!loaded) error = failure;
  return loaded ? &table : nullptr;
}
