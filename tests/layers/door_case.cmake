# One case of the game's door: a function outside the rules whose body is CODE (and, where given,
# TOP at namespace scope before it), compiled against the rules' headers as the computer or a tool
# would be, or, with LIKE, with the flags the build compiles that source of the window with (read
# off COMMANDS, the build's compile_commands.json), where the function is handed the window's
# session and main window. OUTCOME says whether the compiler must refuse it (for the reason of
# access, constness or, where the type says what may be taken over, the type; not for a slip of
# the case) or accept it.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
if(NOT DEFINED TOP)
  set(TOP "")
endif()
# A case's statements are separated by % in the list of cases, where ; would split it.
string(REPLACE "%" ";" CODE "${CODE}")
string(REPLACE "%" ";" TOP "${TOP}")
if(DEFINED LIKE)
  string(CONCAT head "#include \"main_window.h\"\n#include \"session.h\"\n#include \"saved_game.h\"\n${TOP}\n"
           "void outside(velkaran::ui::Session& session, velkaran::ui::MainWindow& window) {\n"
           "    using namespace velkaran;\n    (void)session, (void)window;\n")
else()
  string(CONCAT head "#include \"game.h\"\n#include \"table.h\"\n#include \"saved_game.h\"\n${TOP}\n"
           "void outside(velkaran::Game& game, const velkaran::Table& table) {\n"
           "    using namespace velkaran;\n    (void)game, (void)table;\n")
endif()
file(WRITE ${WORK}/case.cpp "// a case of the game's door, as code outside the rules would write it\n"
                            "${head}    ${CODE};\n}\n")
if(DEFINED LIKE)
  # The window's own compile command for LIKE, turned into a syntax check of the case: its
  # output and its source left out, its precompiled header kept (parsing Qt's headers afresh
  # takes a dozen seconds a case).
  file(READ ${COMMANDS} commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  set(command "")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file STREQUAL LIKE)
      string(JSON command GET "${commands}" ${i} command)
      string(JSON directory GET "${commands}" ${i} directory)
      break()
    endif()
  endforeach()
  if(command STREQUAL "")
    message(FATAL_ERROR "no compile command for ${LIKE} in ${COMMANDS}")
  endif()
  separate_arguments(args UNIX_COMMAND "${command}")
  set(kept "")
  set(skip_next OFF)
  foreach(a ${args})
    if(skip_next)
      set(skip_next OFF)
    elseif(a STREQUAL "-o" OR a STREQUAL "-c")
      set(skip_next ON)
    else()
      list(APPEND kept "${a}")
    endif()
  endforeach()
  execute_process(COMMAND ${kept} -fsyntax-only ${WORK}/case.cpp WORKING_DIRECTORY ${directory}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${RULES} ${WORK}/case.cpp
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
# What g++ and clang++ say of a private member, of writing through a read-only reference or
# calling a changing member on one, and of an argument of the wrong type.
set(closed "is private|private member|within this context|read-only|const value|const-qualified|\
discards qualifiers|not marked const|cannot convert|no matching function|no viable conversion|\
cannot bind")
if(OUTCOME STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "the compiler let through:\n${TOP}\n${CODE}")
  elseif(NOT err MATCHES "${closed}")
    message(FATAL_ERROR "refused, but not by the door:\n${TOP}\n${CODE}\n${err}")
  endif()
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR "the compiler refused:\n${TOP}\n${CODE}\n${err}")
endif()
message(STATUS "${OUTCOME}:\n${TOP}\n${CODE}")
