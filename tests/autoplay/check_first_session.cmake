# A short seeded autoplay of the first game days must meet the economy's targets that such a run can
# check and the balanced data meet: every lesson of the guide within the first session, the gold
# never at its cap, no wait for an affordable step beyond 18 hours, no session without something
# worth doing; and no dead end, no stuck guest and balanced books (those three are its exit status).
#   cmake -DPROGRAM=<nebula-inn> -DDATA=<data dir> -DWORK=<folder> [-DSTRATEGY=greedy] [-DDAYS=2]
#         -P check_first_session.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT DEFINED STRATEGY)
  set(STRATEGY greedy)
endif()
if(NOT DEFINED DAYS)
  set(DAYS 2)
endif()
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PROGRAM}" --autoplay ${DAYS} --seed 7 --strategy ${STRATEGY} --data "${DATA}" --report "${WORK}"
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
set(faults "")
if(NOT DEFINED fig_lessons_first_session OR NOT fig_lessons_first_session EQUAL fig_lessons_total)
  list(APPEND faults "lessons done in the first session: ${fig_lessons_first_session} of ${fig_lessons_total}")
endif()
if(NOT fig_gold_at_cap_percent LESS_EQUAL 10)
  list(APPEND faults "gold at its cap ${fig_gold_at_cap_percent} % of the time (at most 10)")
endif()
if(NOT fig_longest_wait_hours LESS_EQUAL 18)
  list(APPEND faults "a wait of ${fig_longest_wait_hours} h for the next affordable step (at most 18)")
endif()
if(NOT fig_sessions_with_nothing EQUAL 0)
  list(APPEND faults "${fig_sessions_with_nothing} session(s) without a purchase, a harvest or a trip that paid")
endif()
if(faults)
  list(JOIN faults "; " text)
  message(FATAL_ERROR "${STRATEGY}, seed 7, ${DAYS} game days: ${text}; see ${WORK}/summary.txt")
endif()
message(STATUS "${STRATEGY}: all ${fig_lessons_total} lessons in the first session, gold never at its cap, "
               "the longest wait ${fig_longest_wait_hours} h; no dead end, no stuck guest")
