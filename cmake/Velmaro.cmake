# Helpers shared by every CMakeLists of the project.

# One object library compiles the precompiled header once; every other target reuses it.
add_library(velmaro_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velmaro_pch PUBLIC Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(velmaro_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
set_target_properties(velmaro_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF)

# The libraries of data and rules have a precompiled header without Qt Widgets.
add_library(velmaro_pch_daten OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velmaro_pch_daten PUBLIC Qt6::Core Qt6::Gui)
target_precompile_headers(velmaro_pch_daten PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_daten.h)
set_target_properties(velmaro_pch_daten PROPERTIES AUTOMOC OFF AUTOUIC OFF)

function(velmaro_use_pch target)
  target_precompile_headers(${target} REUSE_FROM velmaro_pch)
endfunction()

# velmaro_pch_nach_links(target)
# Reuses the precompiled header built with the Qt modules the target's links bring: the one
# with Qt Widgets when Qt Widgets or the print support built on it is among them, else the one
# of the libraries of data and rules. The compiler does not use a header built with a Qt
# module the target lacks (its QT_<module>_LIB macro differs). Called after the target's last
# target_link_libraries.
function(velmaro_pch_nach_links target)
  set(alle "")
  _velmaro_links(${target} alle)
  if(Qt6::Widgets IN_LIST alle OR Qt6::PrintSupport IN_LIST alle)
    target_precompile_headers(${target} REUSE_FROM velmaro_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM velmaro_pch_daten)
  endif()
endfunction()

# velmaro_library(name SOURCES ... [DEPS ...])
# One static library per source folder; include paths start at src/.
function(velmaro_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${A_DEPS})
  velmaro_use_pch(${name})
endfunction()

# velmaro_daten_library(name SOURCES ... [DEPS ...])
# A library of data and rules: schemas, record access, calculations, postings, exports, file
# formats. It links Qt Core and Gui and other such libraries, never Qt Widgets; every one of
# them builds below every window. velmaro_daten_pruefen() checks that at configure time.
function(velmaro_daten_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM velmaro_pch_daten)
  set_property(GLOBAL APPEND PROPERTY VELMARO_DATEN_LIBS ${name})
endfunction()

function(_velmaro_links target out)
  set(gesehen ${${out}})
  if(target IN_LIST gesehen)
    return()
  endif()
  list(APPEND gesehen ${target})
  if(TARGET ${target})
    get_target_property(typ ${target} TYPE)
    if(typ STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(links)
      foreach(l ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
        _velmaro_links(${l} gesehen)
      endforeach()
    endif()
  endif()
  set(${out} ${gesehen} PARENT_SCOPE)
endfunction()

# Stops the configuration when a library of data and rules reaches Qt Widgets (or the print
# support built on it) through any of its links.
function(velmaro_daten_pruefen)
  get_property(libs GLOBAL PROPERTY VELMARO_DATEN_LIBS)
  foreach(lib ${libs})
    set(alle "")
    _velmaro_links(${lib} alle)
    foreach(verboten Qt6::Widgets Qt6::PrintSupport)
      if(verboten IN_LIST alle)
        message(FATAL_ERROR "${lib} is a library of data and rules but links ${verboten}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The floor of a file or include path below src/ in the order the build adds the folders:
# the platform layers, every part's schema (core's first), the registration of the schemas
# (app/schema), every part's model, every part's windows, the program (app). Within a floor
# the parts follow VELMARO_TEILE. Empty for a path outside those folders (a generated header,
# a form's header).
function(_velmaro_schicht pfad teile out)
  string(REPLACE "/" ";" teile_pfad "${pfad}")
  list(LENGTH teile_pfad n)
  list(GET teile_pfad 0 ordner)
  set(unter "")
  if(n GREATER 2)
    list(GET teile_pfad 1 unter)
  endif()
  set(schicht "")
  if(ordner STREQUAL "platform")
    set(schicht 0)
  elseif(ordner STREQUAL "app")
    if(unter STREQUAL "schema")
      set(schicht 199)
    else()
      set(schicht 400)
    endif()
  else()
    list(FIND teile ${ordner} i)
    if(i GREATER -1)
      if(unter STREQUAL "schema")
        math(EXPR schicht "100 + ${i}")
      elseif(unter STREQUAL "model")
        math(EXPR schicht "200 + ${i}")
      else()
        math(EXPR schicht "300 + ${i}")
      endif()
    endif()
  endif()
  set(${out} "${schicht}" PARENT_SCOPE)
endfunction()

# velmaro_schichten_pruefen(<parts in build order>)
# Stops the configuration when a source below src/ includes a folder the build adds after its
# own: platform includes only platform, core only core and platform (core knows no part above
# it; the program registers the parts' schemas and entry points), a part's schema no model or
# window, a part's model no window and no model of a part after it, a part's window no window
# of a part after it, and nothing below the program includes app/.
function(velmaro_schichten_pruefen)
  set(teile ${ARGN})
  set(wurzel ${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE dateien RELATIVE ${wurzel} ${wurzel}/*.h ${wurzel}/*.cpp)
  set(verstoesse "")
  foreach(datei ${dateien})
    _velmaro_schicht(${datei} "${teile}" eigene)
    if(eigene STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" ordner "${datei}")
    file(STRINGS ${wurzel}/${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(zeile ${zeilen})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" ziel "${zeile}")
      _velmaro_schicht(${ziel} "${teile}" andere)
      if(andere STREQUAL "")
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" zielordner "${ziel}")
      if(ordner STREQUAL "core" AND NOT zielordner MATCHES "^(core|platform)$")
        list(APPEND verstoesse "src/${datei} includes ${ziel}: core includes only core and platform")
      elseif(andere GREATER eigene)
        list(APPEND verstoesse "src/${datei} includes ${ziel}, which the build adds after it")
      endif()
    endforeach()
  endforeach()
  if(verstoesse)
    list(JOIN verstoesse "\n  " text)
    message(FATAL_ERROR "A folder includes one above it in the build order (src/CMakeLists.txt):\n  ${text}")
  endif()
endfunction()

# velmaro_modell(teil [DEPS ...])
# The data and rules of a subsystem folder: every source of <teil>/model as the library
# velmaro_<teil>_model, built without Qt Widgets. It may use the platform layers without widgets
# (vb, db, map_model, rtf_model, grid_model), core's model and its own schema; the models of
# other subsystems it names in DEPS. A folder without sources makes no library.
function(velmaro_modell teil)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT quellen)
    return()
  endif()
  set(deps velmaro_vb velmaro_db velmaro_spalten ${A_DEPS})
  if(NOT teil STREQUAL "core")
    list(APPEND deps velmaro_core_model)
  endif()
  if(TARGET velmaro_${teil}_schema)
    list(APPEND deps velmaro_${teil}_schema)
  endif()
  velmaro_daten_library(velmaro_${teil}_model SOURCES ${quellen} DEPS ${deps})
endfunction()

# velmaro_fenster(teil [DEPS ...])
# The windows of a subsystem folder: every source and form of the folder itself (not of its
# model/ and schema/ subfolders) as the library velmaro_<teil>. Windows may use every library
# of data and rules (velmaro_modelle), core's windows and the plan part's helpers; another
# subsystem's windows only through the registry. A folder without sources makes no library.
function(velmaro_fenster teil)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT quellen)
    return()
  endif()
  set(deps velmaro_modelle ${A_DEPS})
  if(NOT teil STREQUAL "core")
    list(APPEND deps velmaro_core)
  endif()
  # the plan part's helpers on the plan windows (opening a berth, marking berths by number)
  # serve every part above it
  if(NOT teil STREQUAL "core" AND NOT teil STREQUAL "plan")
    list(APPEND deps velmaro_plan)
  endif()
  velmaro_library(velmaro_${teil} SOURCES ${quellen} DEPS ${deps})
endfunction()

# velmaro_test(name SOURCES ... [DEPS ...] [TEILE n])
# A test binary linked with the shared harness (gtest main running Qt offscreen). Outside the
# platform layers it registers every database schema before the first test, as the program
# does at start (tests/support/Schemata.cpp). With TEILE, ctest runs the binary as n tests
# (name_1 ... name_n), each a share of its cases (gtest's shards), so that a binary of long
# cases runs beside itself under ctest -j.
function(velmaro_test name)
  cmake_parse_arguments(A "" "TEILE" "SOURCES;DEPS" ${ARGN})
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/platform(/|$)")
    list(APPEND A_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/Schemata.cpp)
    list(APPEND A_DEPS velmaro_schemata)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE velmaro_testsupport ${A_DEPS})
  velmaro_use_pch(${name})
  set(umgebung "QT_QPA_PLATFORM=offscreen;VELMARO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(frist 900)
  if(VELMARO_SANITIZE)
    # a report stops the test with its stack; leaks inside system libraries are suppressed
    # (the file says which and why)
    list(APPEND umgebung
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1"
      "UBSAN_OPTIONS=print_stacktrace=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
    set(frist 3600)
  endif()
  if(NOT A_TEILE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${umgebung}" TIMEOUT ${frist})
    return()
  endif()
  math(EXPR letzter "${A_TEILE} - 1")
  foreach(i RANGE ${letzter})
    math(EXPR nummer "${i} + 1")
    add_test(NAME ${name}_${nummer} COMMAND ${name})
    set_tests_properties(${name}_${nummer} PROPERTIES
      ENVIRONMENT "${umgebung};GTEST_TOTAL_SHARDS=${A_TEILE};GTEST_SHARD_INDEX=${i}" TIMEOUT ${frist})
  endforeach()
endfunction()

# Adds every listed subdirectory that has a CMakeLists.txt, so a folder can be
# filled without touching its parent.
function(velmaro_add_existing_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
