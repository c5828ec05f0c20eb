# The layers of the game and the one direction they depend in. Each library says which layer it
# is; the build refuses a library that links, or a file that includes, anything above it:
#   rules  plain C++, nothing but the standard library
#   art    Qt GUI only: the pictures know nothing of the game and nothing of widgets
#   ai     on rules, no Qt (the arena's players on rules and the computer player)
#   ui     on rules, ai and art, with Qt Widgets
include_guard(GLOBAL)

set(VELKARAN_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_layer.cmake)
get_filename_component(VELKARAN_ROOT ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# The libraries each layer may link, and the layers whose headers it may not include.
set(velkaran_layer_rules_links "")
set(velkaran_layer_rules_above ai art ui)
set(velkaran_layer_art_links Qt6::Gui)
set(velkaran_layer_art_above rules ai ui)
set(velkaran_layer_ai_links velkaran_rules velkaran_ai)
set(velkaran_layer_ai_above art ui)
set(velkaran_layer_ui_links velkaran_rules velkaran_ai velkaran_art Qt6::Widgets)
set(velkaran_layer_ui_above "")


# velkaran_layer(<target> <layer> [LINKS libraries...])
# Links the target to what its layer allows and checks, at every build where one of its files
# changed, that none of them includes a header of a layer above it or of a Qt module it may not use.
function(velkaran_layer target layer)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  foreach(lib ${L_LINKS})
    if(NOT lib IN_LIST velkaran_layer_${layer}_links)
      message(FATAL_ERROR "${target} is in the ${layer} layer and may not link ${lib}: "
                          "it may link only ${velkaran_layer_${layer}_links}")
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${L_LINKS})
  set_property(GLOBAL APPEND PROPERTY VELKARAN_LAYERED_TARGETS ${target})
  set_property(TARGET ${target} PROPERTY VELKARAN_LAYER ${layer})

  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files ${source_dir}/CMakeLists.txt)
  foreach(s ${sources})
    if(NOT IS_ABSOLUTE ${s})
      set(s ${source_dir}/${s})
    endif()
    list(APPEND files ${s})
  endforeach()
  velkaran_layer_check(${target} ${layer} "${files}")
  add_dependencies(${target} ${target}_layer)
endfunction()

# velkaran_layer_check(<name> <layer> <files>)
# The check target <name>_layer: none of the files includes a header of a layer above <layer> or
# of a Qt module it may not use, and none outside tests/ reaches for the tests' access
# (tests/access): its headers, its name VELKARAN_TEST_ACCESS, its library.
function(velkaran_layer_check name layer files)
  # The headers of the layers above, by file name.
  set(forbidden "")
  foreach(above ${velkaran_layer_${layer}_above})
    file(GLOB above_headers ${VELKARAN_ROOT}/${above}/*.h ${VELKARAN_ROOT}/${above}/*/*.h)
    foreach(h ${above_headers})
      get_filename_component(h_name ${h} NAME)
      list(APPEND forbidden ${h_name})
    endforeach()
  endforeach()
  # Qt: none below the window but art's GUI classes; art may not reach for widgets.
  if(layer STREQUAL "rules" OR layer STREQUAL "ai")
    set(qt_rule "any")
  elseif(layer STREQUAL "art")
    set(qt_rule "widgets")
  else()
    set(qt_rule "none")
  endif()
  set(widget_headers "")
  if(qt_rule STREQUAL "widgets" AND TARGET Qt6::Widgets)
    get_target_property(widget_dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${widget_dirs})
      if(dir MATCHES "QtWidgets$")
        file(GLOB names RELATIVE ${dir} ${dir}/Q*)
        list(APPEND widget_headers ${names})
      endif()
    endforeach()
  endif()
  file(GLOB access_headers ${VELKARAN_ROOT}/tests/access/*.h)
  set(test_access "")
  foreach(h ${access_headers})
    get_filename_component(h_name ${h} NAME)
    list(APPEND test_access ${h_name})
  endforeach()

  set(rules_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.cmake)
  file(WRITE ${rules_file}
       "set(LAYER ${layer})\nset(FORBIDDEN_HEADERS \"${forbidden}\")\n"
       "set(QT_RULE ${qt_rule})\nset(WIDGET_HEADERS \"${widget_headers}\")\n"
       "set(TEST_ACCESS_HEADERS \"${test_access}\")\n")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DRULES=${rules_file} "-DFILES=${files}"
                             -P ${VELKARAN_LAYER_CHECK}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${files} ${rules_file} ${VELKARAN_LAYER_CHECK}
                     COMMENT "Checking that ${name} includes nothing above the ${layer} layer"
                     VERBATIM)
  add_custom_target(${name}_layer DEPENDS ${stamp})
endfunction()

# velkaran_layer_folder(<folder> <layer>)
# A folder of programs (the game's main, the arena, the benchmark, the soak, the fuzzer, the
# tools), checked as a layer is at every build: every source and CMake file under it.
function(velkaran_layer_folder folder layer)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${VELKARAN_ROOT}/${folder}/*.cpp
       ${VELKARAN_ROOT}/${folder}/*.h ${VELKARAN_ROOT}/${folder}/CMakeLists.txt
       ${VELKARAN_ROOT}/${folder}/*.cmake)
  string(REPLACE "/" "_" name "velkaran_folder_${folder}")
  velkaran_layer_check(${name} ${layer} "${files}")
  add_custom_target(${name}_checked ALL DEPENDS ${name}_layer)
endfunction()

# velkaran_rooms(<target> <room>...)
# A library kept in rooms (folders), listed from the bottom up: a room may include the headers of
# the rooms under it and never those of a room above, checked at every build as the layers are.
function(velkaran_rooms target)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(above_rooms ${ARGN})
  foreach(room ${ARGN})
    list(REMOVE_AT above_rooms 0)
    set(forbidden "")
    foreach(above ${above_rooms})
      file(GLOB above_headers ${source_dir}/${above}/*.h)
      foreach(h ${above_headers})
        get_filename_component(name ${h} NAME)
        list(APPEND forbidden ${name})
      endforeach()
    endforeach()
    file(GLOB files ${source_dir}/${room}/*.cpp ${source_dir}/${room}/*.h)
    set(rules_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_room_${room}.cmake)
    file(WRITE ${rules_file}
         "set(LAYER \"${room} room\")\nset(FORBIDDEN_HEADERS \"${forbidden}\")\n"
         "set(QT_RULE none)\nset(WIDGET_HEADERS \"\")\n")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_room_${room}.stamp)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${CMAKE_COMMAND} -DRULES=${rules_file} "-DFILES=${files}"
                               -P ${VELKARAN_LAYER_CHECK}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${files} ${rules_file} ${VELKARAN_LAYER_CHECK}
                       COMMENT "Checking that ${target}'s ${room} room includes no room above it"
                       VERBATIM)
    add_custom_target(${target}_room_${room} DEPENDS ${stamp})
    add_dependencies(${target} ${target}_room_${room})
  endforeach()
endfunction()

# After every library is made: nobody added a link behind velkaran_layer's back.
function(velkaran_check_layer_links)
  get_property(targets GLOBAL PROPERTY VELKARAN_LAYERED_TARGETS)
  foreach(target ${targets})
    get_target_property(layer ${target} VELKARAN_LAYER)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    foreach(lib ${links})
      if(lib MATCHES "^\\$<" OR lib MATCHES "^-")
        continue() # generator expressions and flags (coverage, sanitizers) are not layers
      endif()
      if(NOT lib IN_LIST velkaran_layer_${layer}_links)
        message(FATAL_ERROR "${target} is in the ${layer} layer and may not link ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()
