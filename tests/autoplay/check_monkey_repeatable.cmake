# Runs the same seeded monkey twice and fails unless both write the same trace, byte for byte.
#   cmake -DPROGRAM=<nebula-inn> -DDATA=<data dir> -DWORK=<folder> -P check_monkey_repeatable.cmake
cmake_minimum_required(VERSION 3.20)
file(MAKE_DIRECTORY "${WORK}")
foreach(run a b)
  file(REMOVE "${WORK}/${run}.txt")
  # A finding is not this test's business (monkey.short's is); the trace up to it must repeat.
  execute_process(COMMAND "${PROGRAM}" --monkey 0.5 --seed 5 --data "${DATA}" --trace "${WORK}/${run}.txt"
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT EXISTS "${WORK}/${run}.txt")
    message(FATAL_ERROR "monkey run ${run} wrote no trace (${rc})")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/a.txt" "${WORK}/b.txt" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "two monkey runs with the same seed wrote different traces")
endif()
message(STATUS "the seeded monkey repeats byte for byte")
