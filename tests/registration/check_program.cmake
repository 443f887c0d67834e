# Every class that the game library registers by name is known to the built program. Run as
#   cmake -DROOT=<source tree> -DPROGRAM=<nebula-inn> -DWORK=<scratch dir> -P check_program.cmake
# It asks the headless driver for each class named by NEBULA_REGISTER_INSTANCE in the library's
# sources; a class the linker left out answers "unknown class".
cmake_minimum_required(VERSION 3.20)

set(names)
foreach(folder core platform scenedata inventory startup areas guests production planets presentation rewards driver)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*NEBULA_REGISTER_INSTANCE\\(")
    foreach(line IN LISTS lines)
      if(line MATCHES "NEBULA_REGISTER_INSTANCE\\(([A-Za-z0-9_]+),")
        list(APPEND names ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
endforeach()
if(NOT names MATCHES "DemoDirector")
  message(FATAL_ERROR "found no registrations under ${ROOT}")
endif()

set(script "launch demo\n")
foreach(name IN LISTS names)
  string(APPEND script "get ${name}\n")
endforeach()
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/registered.nis" "${script}")
execute_process(COMMAND "${PROGRAM}" --headless --data "${ROOT}/data" --script "${WORK}/registered.nis"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
# Classes without a live instance in the demonstration scene fail to read; only an unknown one is wrong.
if(err MATCHES "unknown class" OR rc GREATER 1 OR NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the program does not know every registered class (exit ${rc}):\n${err}")
endif()
list(LENGTH names n)
message(STATUS "the program knows all ${n} registered classes")
