# Run by tesmira_embed_files at build time (cmake -P): writes OUTPUT, a C++
# source that holds every file of FILES (a ;-list, paths relative to BASE) as
# bytes, and defines the function NAME returning them (tools/content/EmbeddedFile.h).
# FILES comes separated by "|", which cannot stand in a file name here.
string(REPLACE "|" ";" FILES "${FILES}")
file(WRITE ${OUTPUT}.tmp "// Generated from files of the source tree; do not edit.\n#include \"tools/content/EmbeddedFile.h\"\n\nnamespace {\n")
set(index 0)
set(entries "")
foreach(relative ${FILES})
  file(READ ${BASE}/${relative} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
  file(APPEND ${OUTPUT}.tmp "const unsigned char file${index}[] = {\n${bytes}0x00};\n")
  string(APPEND entries "      {\"${relative}\", std::string_view(reinterpret_cast<const char*>(file${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(APPEND ${OUTPUT}.tmp "}  // namespace\n\nconst std::vector<EmbeddedFile>& ${NAME}() {\n  static const std::vector<EmbeddedFile> files = {\n${entries}  };\n  return files;\n}\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
