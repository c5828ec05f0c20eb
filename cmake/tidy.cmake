# The static judge: clang-tidy with the root's .clang-tidy on every source of rules/ and ai/,
# through the compile commands this build writes, several files at once. Any finding fails.
find_program(VELKARAN_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
find_program(VELKARAN_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
if(VELKARAN_RUN_CLANG_TIDY AND VELKARAN_CLANG_TIDY)
  add_test(NAME tidy_rules_ai
           COMMAND ${VELKARAN_RUN_CLANG_TIDY} -quiet -j 2 -clang-tidy-binary ${VELKARAN_CLANG_TIDY}
                   -p ${CMAKE_BINARY_DIR} "^${CMAKE_SOURCE_DIR}/(rules|ai)/[^/]*\\.cpp$")
  # Two files at a time: both cores.
  set_tests_properties(tidy_rules_ai PROPERTIES PROCESSORS 2 TIMEOUT 600)
else()
  add_test(NAME tidy_rules_ai COMMAND ${CMAKE_COMMAND} -E echo
           "clang-tidy is missing: scripts/install-deps --test installs it")
  set_tests_properties(tidy_rules_ai PROPERTIES WILL_FAIL TRUE)
endif()
