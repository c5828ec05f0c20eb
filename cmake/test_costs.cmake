# The longest GoogleTest cases, read by CTest once the cases are listed (TEST_INCLUDE_FILES of
# tests/ai, soak and tests/saved_game): they start first (COST, about their seconds in the
# sanitizer build), so that a run with no timings of its own, as from a clean clone, does not
# start them last and leave a core idle at the end. Later runs go by the times CTest measured.
# A name a directory lacks is passed over.
set_tests_properties(Arena.GamesOfFourHardComputersEnd PROPERTIES COST 100)
set_tests_properties(Honesty.TheDecksAndTheGeneratorNeverChangeADecision PROPERTIES COST 45)
# The yardsticks' arena games, a case for each policy (named as GoogleTest prints its parameter):
# the longest four, some fifteen seconds each.
foreach(policy flooder haggler-steps haggler haggler-short)
  string(REPLACE "-" "_" suffix ${policy})
  set(name "Arena/Yardstick.PlaysWithoutARefusedEvent/${suffix}  # GetParam() = \"${policy}\"")
  set_tests_properties("${name}" PROPERTIES COST 15)
endforeach()
set_tests_properties(Soak.AGameStartedAnewIsPlayedSoundlyAndReplayedExactly PROPERTIES COST 18)
set_tests_properties(SavedGame.OpensAsSavedAtAnyMomentAndPlaysOnAlike PROPERTIES COST 16)
set_tests_properties(HardAnswers.ALadderOfAsksFindsOnePriceAndNoLowerOne PROPERTIES COST 15)
