# Runs the same seeded autoplay twice and fails unless both write the same state.csv, byte for byte.
#   cmake -DPROGRAM=<nebula-inn> -DDATA=<data dir> -DWORK=<folder> -P check_repeatable.cmake
cmake_minimum_required(VERSION 3.20)
foreach(run a b)
  file(REMOVE_RECURSE "${WORK}/${run}")
  execute_process(COMMAND "${PROGRAM}" --autoplay 0.2 --seed 11 --strategy rooms-first --data "${DATA}"
                          --report "${WORK}/${run}"
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "autoplay run ${run} failed (${rc})")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/a/state.csv" "${WORK}/b/state.csv" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "two runs with the same seed and strategy wrote different state.csv files")
endif()
message(STATUS "the seeded run repeats byte for byte")
