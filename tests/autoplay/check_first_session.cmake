# A short seeded greedy autoplay must finish the guide's lessons within its first session, with no
# dead end, no stuck guest and balanced books (the last three are its exit status).
#   cmake -DPROGRAM=<nebula-inn> -DDATA=<data dir> -DWORK=<folder> -P check_first_session.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PROGRAM}" --autoplay 0.25 --seed 7 --strategy greedy --data "${DATA}" --report "${WORK}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the autoplay run failed (${rc}): a dead end, a stuck guest or unbalanced books; see ${WORK}/summary.txt")
endif()
file(STRINGS "${WORK}/figures.txt" figures)
foreach(line ${figures})
  if(line MATCHES "^([a-z0-9_]+) (.*)$")
    set(fig_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT DEFINED fig_lessons_first_session OR NOT fig_lessons_first_session EQUAL fig_lessons_total)
  message(FATAL_ERROR "lessons done in the first session: ${fig_lessons_first_session} of ${fig_lessons_total}")
endif()
message(STATUS "all ${fig_lessons_total} lessons in the first session; no dead end, no stuck guest")
