# One case of the game's door: a function outside the rules whose body is CODE, compiled against
# the rules' headers as the window, the computer or a tool would be. OUTCOME says whether the
# compiler must refuse it (for the reason of access or constness, not for a slip of the case) or
# accept it.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/case.cpp
     "// a case of the game's door, as code outside the rules would write it\n"
     "#include \"game.h\"\n#include \"table.h\"\n"
     "void outside(velkaran::Game& game, const velkaran::Table& table) {\n"
     "    using namespace velkaran;\n    (void)table;\n    ${CODE};\n}\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${RULES} ${WORK}/case.cpp
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
# What g++ and clang++ say of a private member, and of writing through a read-only reference.
set(closed "is private|private member|within this context|read-only|const value|const-qualified")
if(OUTCOME STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "the compiler let through:\n${CODE}")
  elseif(NOT err MATCHES "${closed}")
    message(FATAL_ERROR "refused, but not by the door:\n${CODE}\n${err}")
  endif()
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR "the compiler refused:\n${CODE}\n${err}")
endif()
message(STATUS "${OUTCOME}:\n${CODE}")
