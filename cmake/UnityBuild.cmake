# Sources kept out of the unity batches (see TESMIRA_UNITY_BUILD in the top
# CMakeLists.txt): each is compiled as a unit of its own. A source belongs
# here when it cannot share a unit with the others of its target:
# - it defines a helper in an anonymous namespace, or a static one, under the
#   same name as another source of its target (prefer a distinct name for a
#   source that is edited anyway);
# - it includes a header that defines macros the others trip over (X11's
#   Xlibint.h defines min and max);
# - it asks whether a weak symbol is defined, which a unit holding that
#   symbol's definition answers at compile time (the fuzz replay's main and
#   LLVMFuzzerInitialize).
# When sources are added, renamed or split, the batches shift and two helpers
# of one name may meet anew: the compiler then reports a "redefinition of" in
# a Unity/unity_N_cxx.cxx unit; give one of them a distinct name or add its
# source here.
# A file that shares a set of helper names with its siblings by design (the
# content writers of tools/, one file per game) keeps them in a namespace
# named after the file instead, so it joins the batches.
# Paths are relative to the source root; a folder stands for every source
# below it. A test program is one unit (see tesmira_test_compile_options), so
# a test set apart here is a unit beside it.
set(TESMIRA_UNITY_APART
  tests/fuzz/FuzzReplayMain.cpp
  toolkit/gl/ofX11Keyboard.cpp
)

# tesmira_unity_apart_apply(): marks the sources above in every folder of the
# build, as a source's properties belong to the folder that made its target.
# Called once, after every folder has been added. A name that matches no
# source any more is reported, so the list follows renames.
function(tesmira_unity_apart_apply)
  set(folders ${CMAKE_SOURCE_DIR})
  set(index 0)
  list(LENGTH folders count)
  while(index LESS count)
    list(GET folders ${index} folder)
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
    list(LENGTH folders count)
    math(EXPR index "${index} + 1")
  endwhile()
  set(sources "")
  foreach(entry ${TESMIRA_UNITY_APART})
    set(path ${CMAKE_SOURCE_DIR}/${entry})
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.c)
      list(APPEND sources ${found})
    elseif(EXISTS ${path})
      list(APPEND sources ${path})
    else()
      message(WARNING "cmake/UnityBuild.cmake: ${entry} does not exist any more")
    endif()
  endforeach()
  if(sources)
    set_source_files_properties(${sources} DIRECTORY ${folders}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
