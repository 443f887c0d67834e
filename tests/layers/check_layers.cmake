# Fails when a source file includes across a layer the wrong way. Run as
#   cmake -DROOT=<source tree> -P check_layers.cmake
# It reads every `#include "…"` line of the tree's C/C++ sources and checks the folder it names
# against the table below; `#include <SDL…>` counts as including the window layer.
#
# The layers, lowest first: the engine (core) knows nothing above it; the platform layer knows the
# engine; the scene data knows both; the game's subsystems know these and each other; the
# application shell (driver) knows the game; the autoplayer (autoplay) knows the shell; the desktop
# program (app) knows everything and is the only one to see SDL. Tests and benchmarks sit beside the
# layer they exercise.
cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

set(game scenedata inventory startup areas guests production planets presentation rewards)
set(subsystems inventory startup areas guests production planets presentation rewards)

# Folder -> the folders its files may include (their own folder always).
set(allow_core core)
set(allow_platform core platform)
set(allow_scenedata core platform)
foreach(s IN LISTS subsystems)
  set(allow_${s} core platform ${game})
endforeach()
set(allow_driver core platform ${game})
set(allow_autoplay core platform ${game} driver)
# The drawn benchmarks under app/bench/ reuse the headless benchmarks' set-ups.
set(allow_app core platform ${game} driver autoplay bench SDL)
set(allow_bench core platform ${game} driver)
set(allow_tests/support core platform)
set(allow_tests/core core tests/support)
set(allow_tests/platform core platform tests/support)
set(allow_tests/game core platform ${game} driver autoplay tests/support)
set(allow_tests/visual core platform ${game} driver app SDL tests/support)

# Folders of the tree that hold no sources of ours.
set(skipped_folders .git .ci data tools out)

# The layer a path belongs to: its top folder, or tests/<folder> under tests/.
function(layer_of path out)
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 top)
  list(LENGTH parts n)
  if(top STREQUAL "tests" AND n GREATER 2)
    list(GET parts 1 sub)
    set(top "tests/${sub}")
  endif()
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

file(GLOB tops RELATIVE "${ROOT}" LIST_DIRECTORIES true "${ROOT}/*")
set(sources)
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${ROOT}/${top}" OR top IN_LIST skipped_folders OR top MATCHES "^build")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp"
       "${ROOT}/${top}/*.cpp" "${ROOT}/${top}/*.cc" "${ROOT}/${top}/*.c")
  list(APPEND sources ${found})
endforeach()

set(problems)
foreach(file IN LISTS sources)
  layer_of("${file}" from)
  if(NOT DEFINED allow_${from})
    list(APPEND problems "${file}: the folder ${from} has no layer rule (add one to check_layers.cmake)")
    continue()
  endif()
  set(allowed ${from} ${allow_${from}})
  list(REMOVE_DUPLICATES allowed)
  string(REPLACE ";" ", " may "${allowed}")
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    set(to "")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      if(EXISTS "${ROOT}/${dir}/${target}")
        continue()  # beside the including file: its own folder
      endif()
      layer_of("${target}" to)
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(SDL[^>]*)>")
      set(target "${CMAKE_MATCH_1}")
      set(to SDL)
    else()
      continue()
    endif()
    if(NOT to IN_LIST allowed)
      list(APPEND problems "${file}: includes ${target}, but ${from} may include only ${may}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(problems)
  list(LENGTH problems n)
  string(REPLACE ";" "\n  " listing "${problems}")
  message(FATAL_ERROR "${n} include(s) cross a layer the wrong way:\n  ${listing}")
endif()
message(STATUS "${checked} source files keep to their layers")
