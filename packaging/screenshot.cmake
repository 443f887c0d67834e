# One screenshot of the game in its window, for the AppStream metadata:
#   cmake -DPROGRAM=nebula-inn -DXVFB_RUN=xvfb-run -DSCRIPT=shot.nis -DWORK=dir -DOUT=shot.png -P screenshot.cmake
# The headless script writes the saved game the picture starts from; the window then opens the game
# scene on it, on a virtual display, and takes the picture once guests have had time to arrive.
cmake_minimum_required(VERSION 3.24)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(env ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/data XDG_CONFIG_HOME=${WORK}/config SDL_AUDIODRIVER=dummy
        ASAN_OPTIONS=detect_leaks=0)
execute_process(COMMAND ${env} ${PROGRAM} --headless --save ${WORK}/save.db --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${env} ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
                        ${PROGRAM} --scene JUEGO --save ${WORK}/save.db --seed 3 --screenshot ${OUT} --frames 600
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUT} failed (${rc}): ${err}")
endif()
