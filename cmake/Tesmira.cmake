# Helpers shared by every folder's CMakeLists.txt.

find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# tesmira_library(NAME [DIRS dir...] [SOURCES file...] [EXCLUDE subfolder...] [LIBS lib...])
# A static library of every .cpp/.c below the given folders (default: the
# current one, unless only SOURCES are named) and of the SOURCES files, with
# the source tree's root on the include path. EXCLUDE names subfolders or files
# (relative to each folder) that belong to libraries of their own and so are
# left out.
function(tesmira_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;SOURCES;LIBS;INCLUDES;EXCLUDE" ${ARGN})
  if(NOT ARG_DIRS AND NOT ARG_SOURCES)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources ${ARG_SOURCES})
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    foreach(excluded ${ARG_EXCLUDE})
      string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${dir}/${excluded}")
      list(FILTER found EXCLUDE REGEX "^${pattern}(/|$)")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # A folder whose sources have not arrived yet: headers and links only.
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
  target_link_libraries(${name} ${scope} ${ARG_LIBS} Threads::Threads)
endfunction()

# tesmira_test(NAME SOURCES src... [LIBS lib...] [LABELS label...] [TIMEOUT s])
# One GoogleTest executable registered with ctest as one test, for programs
# that drive whole programs end to end. Tests run with the test binary folder
# as working directory; TESMIRA_SOURCE_DIR and TESMIRA_BINARY_DIR tell them
# where the tree and the build are. Label "gl" marks tests that need an X
# display (./test provides Xvfb).
function(tesmira_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  tesmira_test_program(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "TESMIRA_SOURCE_DIR=${CMAKE_SOURCE_DIR}\\\\\\\;TESMIRA_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# Test code is compiled with light optimisation: the code under test lives in
# the libraries and keeps the build's own flags, while GoogleTest's macros at
# -O2 made the test sources about half of the build's compile time.
# In a unity build a test program is compiled as a single unit: its sources
# are small beside GoogleTest's and the toolkit's headers, which are then
# parsed once per program.
function(tesmira_test_compile_options name)
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" OR CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${name} PRIVATE -O1)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# The source tree and build folder that test programs fall back on
# (tests/support/BuildFolders.h), in a unit of their own: the test sources
# then hold no path of this checkout and compile to the same text in every
# checkout, which the shared compiler cache serves to a fresh clone.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tests/BuildFolders.cpp CONTENT [==[
#include "tests/support/BuildFolders.h"

namespace test_support {
const char kSourceFolderOfBuild[] = "@CMAKE_SOURCE_DIR@";
const char kBuildFolderOfBuild[] = "@CMAKE_BINARY_DIR@";
}  // namespace test_support
]==] @ONLY)
add_library(tesmira_build_folders STATIC ${CMAKE_BINARY_DIR}/tests/BuildFolders.cpp)
target_include_directories(tesmira_build_folders PUBLIC ${CMAKE_SOURCE_DIR})

# tesmira_test_program(NAME SOURCES src... [LIBS lib...])
# The GoogleTest executable itself, in build/tests, not yet registered.
function(tesmira_test_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  tesmira_test_compile_options(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tesmira_build_folders
    GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
endfunction()

# What a test is likely to take, in seconds on two busy cores (ctest's COST):
# ctest starts the costliest first, so that a run does not end on one long
# test while the other cores idle. It goes by these only until it has timed
# the tests itself (build/Testing/Temporary/CTestCostData.txt), i.e. in the
# first run of a fresh clone. A case on GL draws with the software driver.
set(TESMIRA_TEST_COST 1)
set(TESMIRA_GL_TEST_COST 3)
set(TESMIRA_E2E_TEST_COST 30)

# tesmira_test_cases(NAME PREFIX prefix SOURCES src... [LIBS lib...] [LABELS label...] [TIMEOUT s] [COST s])
# One GoogleTest executable for many test files, whose cases ctest lists one
# by one as "<prefix>.<Suite>.<Case>" (a typed case as
# "<prefix>.<Suite>.<Case><N>"), so `ctest -R` picks single cases and
# parallel runs spread them. Each case runs in a process of its own, with the
# TIMEOUT (default 300 s), labels and environment of tesmira_test. The list
# is read from the program when ctest starts (never while building: the GL
# tests' programs may need a display). COST is what a case is likely to take
# (default TESMIRA_TEST_COST, or TESMIRA_GL_TEST_COST with the label "gl").
include(GoogleTest)
function(tesmira_test_cases name)
  cmake_parse_arguments(ARG "" "TIMEOUT;PREFIX;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  tesmira_test_program(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_PREFIX)
    set(ARG_PREFIX ${name})
  endif()
  if(NOT ARG_COST)
    set(ARG_COST ${TESMIRA_TEST_COST})
    if("gl" IN_LIST ARG_LABELS)
      set(ARG_COST ${TESMIRA_GL_TEST_COST})
    endif()
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST})
  if(ARG_LABELS)
    list(APPEND properties LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${ARG_PREFIX}." NO_PRETTY_TYPES NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES ${properties})
  # The environment is a list, which the discovery's own PROPERTIES would
  # split into separate arguments: a file read after the discovered list
  # sets it on every case.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_file} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT\n"
    "    [==[TESMIRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};TESMIRA_BINARY_DIR=${CMAKE_BINARY_DIR}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()

# tesmira_test_folder(PREFIX [LIBS lib...] [DEPENDS target...] [EXCLUDE file...]
#                     [TIMEOUT s] [GL_TIMEOUT s] [ALL_GL])
# The *_test.cpp files of the current folder become two test programs linked
# with LIBS: PREFIX_tests of the plain ones and PREFIX_gl_tests of those named
# *_gl_test.cpp (with ALL_GL every file, in PREFIX_tests). The cases of the
# latter carry the label "gl" (they need an X display) and the time limit
# GL_TIMEOUT (default TIMEOUT).
# Cases are named "PREFIX.<Suite>.<Case>" in ctest (see tesmira_test_cases).
# EXCLUDE names files that are programs of their own; *_e2e_test.cpp files
# are left to tesmira_e2e_test. Every
# subfolder with a CMakeLists.txt joins too, so a test folder picks up the
# folders below it as the libraries do.
function(tesmira_test_folder prefix)
  cmake_parse_arguments(ARG "ALL_GL" "TIMEOUT;GL_TIMEOUT" "LIBS;DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER tests EXCLUDE REGEX "_e2e_test\\.cpp$")  # registered by tesmira_e2e_test
  set(plain "")
  set(gl "")
  foreach(src ${tests})
    get_filename_component(file ${src} NAME)
    if(file IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    if(ARG_ALL_GL OR file MATCHES "_gl_test\\.cpp$")
      list(APPEND gl ${src})
    else()
      list(APPEND plain ${src})
    endif()
  endforeach()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_GL_TIMEOUT)
    set(ARG_GL_TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(plain)
    tesmira_test_cases(${prefix}_tests PREFIX ${prefix} SOURCES ${plain} LIBS ${ARG_LIBS} TIMEOUT ${ARG_TIMEOUT})
    if(ARG_DEPENDS)
      add_dependencies(${prefix}_tests ${ARG_DEPENDS})
    endif()
  endif()
  set(gl_program ${prefix}_gl_tests)
  if(ARG_ALL_GL)
    set(gl_program ${prefix}_tests)
  endif()
  if(gl)
    tesmira_test_cases(${gl_program} PREFIX ${prefix} SOURCES ${gl} LIBS ${ARG_LIBS} LABELS gl
      TIMEOUT ${ARG_GL_TIMEOUT})
    if(ARG_DEPENDS)
      add_dependencies(${gl_program} ${ARG_DEPENDS})
    endif()
  endif()
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tesmira_test_folder_programs(PREFIX VAR): the names of the programs that
# tesmira_test_folder(PREFIX) made, for links and definitions that all of a
# folder's tests need.
function(tesmira_test_folder_programs prefix var)
  set(found "")
  foreach(program ${prefix}_tests ${prefix}_gl_tests)
    if(TARGET ${program})
      list(APPEND found ${program})
    endif()
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# tesmira_embed_files(TARGET NAME name FILES file...)
# Embeds files of the source tree (shaders, texts) into TARGET at build time,
# so a program such as the content generator never needs the source tree
# when it runs. Paths are relative to the current source folder and become
# the files' names. Defines `const std::vector<EmbeddedFile>& name()`; declare
# it with TESMIRA_EMBEDDED_FILES(name) from tools/content/EmbeddedFile.h. The
# source is made again whenever one of the files changes.
set(TESMIRA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cmake)
function(tesmira_embed_files target)
  cmake_parse_arguments(ARG "" "NAME" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded_${ARG_NAME}.cpp)
  set(inputs "")
  foreach(relative ${ARG_FILES})
    list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/${relative})
  endforeach()
  string(REPLACE ";" "|" files_argument "${ARG_FILES}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DNAME=${ARG_NAME} -DBASE=${CMAKE_CURRENT_SOURCE_DIR}
            "-DFILES=${files_argument}" -P ${TESMIRA_EMBED_SCRIPT}
    DEPENDS ${inputs} ${TESMIRA_EMBED_SCRIPT}
    COMMENT "Embedding ${ARG_NAME}" VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # Every embedded set names its arrays alike, so each is a unit of its own.
  set_source_files_properties(${output} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# tesmira_bench(NAME SOURCES src... [LIBS lib...]): a benchmark program in
# build/bench. Benchmarks are built by the target "benches" (scripts/build
# builds it with everything else), not by "all": no test runs them, so
# ./test, which builds "all", does not wait for them.
add_custom_target(benches)
function(tesmira_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  add_dependencies(benches ${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Threads::Threads)
endfunction()

# ---- End-to-end tests ----------------------------------------------------
# tesmira_e2e_test(NAME SOURCES src... [LIBS lib...] [DEPENDS target...]
#                  [SCENARIOS name... | SHARDS n] [TIMEOUT s] [COST s] [ENVIRONMENT var=value...])
# A test program that starts a whole program (the main program, the launcher,
# the lesson host) or an X server of its own and drives it. It is built after
# Tesmira, make-sample-content and the DEPENDS targets, gets the label "gl",
# TESMIRA_SOURCE_DIR and TESMIRA_BINARY_DIR (in its environment, and
# as tests/support/BuildFolders.h names them)
# and a time limit per ctest entry (default 300 s), and its likely time as
# COST (default TESMIRA_E2E_TEST_COST). With SCENARIOS each name
# becomes its own ctest entry NAME_<name> running the tests whose names
# start with it (--gtest_filter=*.<name>*), so they run side by side and each
# has its own limit; every test of the program must belong to a scenario.
# SHARDS n splits the program's tests into n entries NAME, NAME_1 ... by
# gtest's sharding instead.
#
# Each entry takes one slot of the resource "e2e": with the resource file
# that ./test passes to ctest (--resource-spec-file
# build/e2e-resources.json) at most TESMIRA_E2E_SLOTS of them run at once, so
# two software-rendered programs share the cores with the rest of the suite
# instead of starving each other. Plain ctest ignores the resource and runs
# them like any other test.
set(TESMIRA_E2E_SLOTS 2 CACHE STRING "End-to-end tests that ./test runs at once")
set(TESMIRA_E2E_RESOURCES ${CMAKE_BINARY_DIR}/e2e-resources.json)
set(e2e_slots "")
foreach(slot RANGE 1 ${TESMIRA_E2E_SLOTS})
  list(APPEND e2e_slots "{\"id\": \"${slot}\", \"slots\": 1}")
endforeach()
list(JOIN e2e_slots ", " e2e_slots)
file(WRITE ${TESMIRA_E2E_RESOURCES}
  "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"e2e\": [${e2e_slots}]}]}\n")
unset(e2e_slots)

function(tesmira_e2e_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS;COST" "SOURCES;LIBS;DEPENDS;SCENARIOS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  tesmira_test_compile_options(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tesmira_build_folders GTest::gtest GTest::gtest_main Threads::Threads)
  foreach(dependency Tesmira make-sample-content ${ARG_DEPENDS})
    add_dependencies(${name} ${dependency})
  endforeach()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(environment "TESMIRA_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "TESMIRA_BINARY_DIR=${CMAKE_BINARY_DIR}" ${ARG_ENVIRONMENT})
  if(NOT ARG_COST)
    set(ARG_COST ${TESMIRA_E2E_TEST_COST})
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST} LABELS gl RESOURCE_GROUPS "e2e:1")
  if(ARG_SCENARIOS)
    foreach(scenario ${ARG_SCENARIOS})
      add_test(NAME ${name}_${scenario} COMMAND ${name} --gtest_filter=*.${scenario}*
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set_tests_properties(${name}_${scenario} PROPERTIES ${properties} ENVIRONMENT "${environment}")
    endforeach()
  elseif(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      set(entry ${name})
      if(shard GREATER 0)
        set(entry ${name}_${shard})
      endif()
      add_test(NAME ${entry} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set_tests_properties(${entry} PROPERTIES ${properties}
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ${properties} ENVIRONMENT "${environment}")
  endif()
endfunction()
