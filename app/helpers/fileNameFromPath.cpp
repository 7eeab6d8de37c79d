/*
 * Cuts a path after its last separator with one template for both string types.
 */
#include "app/helpers/fileNameFromPath.h"

namespace tesmira {

namespace {

template <class Text>
Text afterLastSeparator(const Text& path) {
  // find_last_of reads the set up to a null, hence the closing 0.
  const typename Text::value_type separators[] = {'/', '\\', 0};
  const auto last = path.find_last_of(separators);
  return last == Text::npos ? path : path.substr(last + 1);
}

}  // namespace

std::string fileNameFromPath(const std::string& path) { return afterLastSeparator(path); }

std::wstring fileNameFromPath(const std::wstring& path) { return afterLastSeparator(path); }

}  // namespace tesmira
