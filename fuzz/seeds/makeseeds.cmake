# Makes the seed corpora: a demo game in OUT/demo, then OUT/seeds/NAME for every target.
# cmake -DDEMO=quorvel-demo-game -DSEEDS=quorvel-fuzz-seeds -DOUT=DIR -P makeseeds.cmake
file(REMOVE_RECURSE ${OUT}/demo ${OUT}/seeds)
execute_process(COMMAND ${DEMO} ${OUT}/demo RESULT_VARIABLE demo_result)
if(NOT demo_result EQUAL 0)
  message(FATAL_ERROR "cannot make the demo game in ${OUT}/demo")
endif()
execute_process(COMMAND ${SEEDS} ${OUT}/demo/ ${OUT}/seeds RESULT_VARIABLE seeds_result)
if(NOT seeds_result EQUAL 0)
  message(FATAL_ERROR "cannot make the seeds in ${OUT}/seeds")
endif()
file(REMOVE_RECURSE ${OUT}/demo)
