# One case of the layer check: a file holding LINE (a source, or the file NAME where given: a
# folder's CMakeLists.txt), checked with RULES; OUTCOME says whether the build must refuse it or
# accept it.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
if(NOT DEFINED NAME OR NAME STREQUAL "")
  set(NAME case.cpp)
endif()
file(WRITE ${WORK}/${NAME} "# a case of the layer check\n${LINE}\n")
if(NAME MATCHES "\\.(cpp|h)$")
  file(WRITE ${WORK}/${NAME} "// a case of the layer check\n${LINE}\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${RULES} -DFILES=${WORK}/${NAME} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(OUTCOME STREQUAL "refused" AND result EQUAL 0)
  message(FATAL_ERROR "the check let through: ${LINE}")
elseif(OUTCOME STREQUAL "accepted" AND NOT result EQUAL 0)
  message(FATAL_ERROR "the check refused: ${LINE}\n${err}")
endif()
message(STATUS "${OUTCOME}: ${LINE} ${err}")
