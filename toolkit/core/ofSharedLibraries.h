#pragma once
// Libraries opened when a program first needs them rather than mapped at its
// start: a library that pulls dozens of others (video decoding, vector
// pictures) then costs nothing to a program, or a test, that never uses it.
// The libraries stay open until the process ends, so functions looked up in
// them may be called from any thread for as long as the program runs.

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
