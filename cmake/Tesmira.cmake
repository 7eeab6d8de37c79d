# Helpers shared by every folder's CMakeLists.txt.

find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# tesmira_library(NAME [DIRS dir...] [LIBS lib...])
# A static library of every .cpp/.c below the given folders (default: the
# current one), with the current source folder's parent tree on the include path.
function(tesmira_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;INCLUDES" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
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
# One GoogleTest executable registered with ctest. Tests run with the test
# binary folder as working directory; TESMIRA_SOURCE_DIR and TESMIRA_BINARY_DIR
# tell them where the tree and the build are. Label "gl" marks tests that need
# an X display (./test provides Xvfb).
function(tesmira_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    TESMIRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TESMIRA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "TESMIRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};TESMIRA_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# tesmira_bench(NAME SOURCES src... [LIBS lib...]): a benchmark program in build/bench.
function(tesmira_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Threads::Threads)
endfunction()
