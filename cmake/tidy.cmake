# The static judge: clang-tidy with the root's .clang-tidy on every source of rules/, ai/ and the
# arena's players (players/, which were part of ai/ until they left the game),
# through the compile commands this build writes, each source once, several at once. Any finding
# fails.
find_program(VELKARAN_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
find_program(VELKARAN_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
if(VELKARAN_RUN_CLANG_TIDY AND VELKARAN_CLANG_TIDY)
  # Each source once (cmake/tidy.py), two at a time.
  add_test(NAME tidy_rules_ai
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/tidy.py ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR} 2 ${VELKARAN_RUN_CLANG_TIDY} ${VELKARAN_CLANG_TIDY})
  # It starts among the first (scripts/test runs the end-to-end tests in a run of their own):
  # in a run of every test, one of CTest's two places goes to the end-to-end tests, which spend
  # most of their time waiting on the screen, this one the other, and its two files at a time use
  # what they leave of the cores. Asking for both places would hold it back until the end-to-end
  # tests are over, and then run it alone.
  set_tests_properties(tidy_rules_ai PROPERTIES TIMEOUT 600 COST 900)
else()
  add_test(NAME tidy_rules_ai COMMAND ${CMAKE_COMMAND} -E echo
           "clang-tidy is missing: scripts/install-deps --test installs it")
  set_tests_properties(tidy_rules_ai PROPERTIES WILL_FAIL TRUE)
endif()
