/*
 * Opens libraries through the dynamic loader and searches them in opening order.
 */
#include "ofSharedLibraries.h"

#include <dlfcn.h>

bool ofSharedLibraries::open(const std::vector<std::string>& libraries, std::string& error) {
  for (const std::string& name : libraries) {
    // RTLD_NOW resolves undefined functions here, so a missing one fails the open, not a later
    // call.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      error = "cannot open " + name + (why ? std::string(": ") + why : std::string());
      return false;
    }
    opened_.push_back(library);
  }
  return true;
}

void* ofSharedLibraries::lookUp(const char* name) const {
  for (void* library : opened_) {
    if (void* address = dlsym(library, name)) return address;
  }
  return nullptr;
}
