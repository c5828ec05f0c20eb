# arena_refusals: velkaran-arena and velkaran-trace refuse a command line they cannot play as
# asked: exit status 2, the fault named on the error stream with the usage after it, and no game
# played (nothing on the output). Run as cmake -DARENA=<arena> -DTRACE=<trace> -P <this file>.
set(good "--games 1 --seats bench,greedy --max-rounds 5")
# Each case: what is wrong, as the program names it | the arguments, separated by spaces.
set(cases
    "no option --fast|--fast ${good}"
    "no option --games=1|--games=1 --seats bench,greedy"
    "no player is called \"nobody\"|--games 1 --seats bench,nobody"
    "no player is called \"\"|--games 1 --seats bench,,greedy"
    "--seats names two to six players|--games 1 --seats bench"
    "--seats names two to six players|--games 1 --seats bench,bench,bench,bench,bench,bench,bench"
    "--seats names two to six players|--games 1"
    "--games must be 1 or more|--games 0 --seats bench,greedy"
    "--games must be 1 or more|--games -3 --seats bench,greedy"
    "--games takes a whole number, not \"ten\"|--games ten --seats bench,greedy"
    "--games takes a whole number, not \"5x\"|--games 5x --seats bench,greedy"
    "--games takes a whole number, not \"99999999999\"|--games 99999999999 --seats bench,greedy"
    "--seed takes a whole number, not \"-1\"|${good} --seed -1"
    "--from must be 0 or more|${good} --from -1"
    "--max-rounds must be 1 or more|--games 1 --seats bench,greedy --max-rounds 0"
    "--jobs needs a value|${good} --jobs")

function(expect_refused program name)
  foreach(case ${cases})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 fault)
    list(GET parts 1 arguments)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${program} ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE rc)
    string(FIND "${err}" "${name}: ${fault}\nusage: ${name} --games N" at)
    if(NOT rc EQUAL 2 OR at EQUAL -1 OR NOT out STREQUAL "")
      message(FATAL_ERROR "${name} ${arguments}: exit ${rc}, expected 2 and \"${fault}\" with "
                          "the usage, nothing played\nout: ${out}\nerr: ${err}")
    endif()
  endforeach()
endfunction()

expect_refused(${ARENA} velkaran-arena)
expect_refused(${TRACE} velkaran-trace)

# --lines is the trace's own: the arena refuses it, the trace plays.
separate_arguments(good UNIX_COMMAND "${good}")
execute_process(COMMAND ${ARENA} ${good} --lines ERROR_VARIABLE err RESULT_VARIABLE rc)
string(FIND "${err}" "velkaran-arena: no option --lines" at)
if(NOT rc EQUAL 2 OR at EQUAL -1)
  message(FATAL_ERROR "velkaran-arena takes --lines (exit ${rc})\n${err}")
endif()
execute_process(COMMAND ${TRACE} ${good} --lines --jobs 1 OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "game 0: winner [a-z-]+, [0-9]+ rounds" OR
   NOT out MATCHES "trace: 1 games \\(from 0, seed 1\\)")
  message(FATAL_ERROR "velkaran-trace --lines: exit ${rc}\n${out}\n${err}")
endif()
list(LENGTH cases count)
message(STATUS "both programs refuse all ${count} command lines")
