# Run by the build and at configure time (cmake -P): fails when a file outside the rules calls one
# of the game's handlers itself instead of sending an event through Game::apply.
#   RULES  a file that sets HANDLERS, the names of the handlers and procedures
#   FILES  the files to scan
cmake_minimum_required(VERSION 3.25)
include(${RULES})
string(JOIN "|" names ${HANDLERS})
set(call "(\\.|->)[ \t]*(${names})[ \t]*\\(")
set(faults "")
foreach(file ${FILES})
  if(NOT file MATCHES "\\.(h|hpp|cpp|cc)$")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "${call}")
  foreach(line ${lines})
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "${call}")
      string(STRIP "${line}" shown)
      string(APPEND faults "\n  ${file}: ${shown}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "A handler of the game is called outside the rules; send an event through "
                      "Game::apply instead:${faults}")
endif()
