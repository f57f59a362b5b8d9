# Helpers shared by every CMakeLists of the project.

# One object library compiles the precompiled header once; every other target reuses it.
add_library(velmaro_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velmaro_pch PUBLIC Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(velmaro_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
set_target_properties(velmaro_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF)

# Qt for the libraries of data and rules: Qt Core and Gui linked, and of Qt's headers the
# QtCore and QtGui folders alone. Qt's own targets also give the folder above all its modules,
# through which "#include <QtWidgets/QMessageBox>" would compile in a library without widgets;
# here that folder is one of the build's own that holds only QtCore and QtGui (links to Qt's),
# so a widget header there is not found. The definitions and options are Qt's.
function(_velmaro_qt_daten_anlegen)
  set(wurzel "")
  get_target_property(kern Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  foreach(d ${kern})
    if(d MATCHES "^(.*)/QtCore$")
      set(wurzel "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(wurzel STREQUAL "" OR NOT IS_DIRECTORY "${wurzel}/QtGui")
    message(FATAL_ERROR "Qt's header folder is not among the include folders of Qt6::Core: ${kern}")
  endif()
  set(sicht ${CMAKE_BINARY_DIR}/qt_ohne_widgets)
  file(MAKE_DIRECTORY ${sicht})
  set(ordner ${sicht})
  foreach(modul QtCore QtGui)
    file(CREATE_LINK ${wurzel}/${modul} ${sicht}/${modul} SYMBOLIC)
    list(APPEND ordner ${sicht}/${modul})
  endforeach()
  set(definitionen "")
  set(optionen "")
  foreach(q Qt6::Core Qt6::Gui Qt6::Platform)
    foreach(eigenschaft INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES
                        INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(werte ${q} ${eigenschaft})
      if(NOT werte)
        continue()
      endif()
      foreach(w ${werte})
        if(eigenschaft STREQUAL "INTERFACE_INCLUDE_DIRECTORIES")
          # Qt's folders are replaced by the ones above; another (the platform's qplatformdefs.h) stays
          string(FIND "${w}/" "${wurzel}/" stelle)
          if(NOT stelle EQUAL 0)
            list(APPEND ordner ${w})
          endif()
        else()
          set_property(TARGET velmaro_qt_daten APPEND PROPERTY ${eigenschaft} ${w})
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES ordner)
  target_include_directories(velmaro_qt_daten SYSTEM INTERFACE ${ordner})
  get_target_property(version Qt6::Core INTERFACE_QT_MAJOR_VERSION)
  set_property(TARGET velmaro_qt_daten PROPERTY INTERFACE_QT_MAJOR_VERSION ${version})
  target_link_libraries(velmaro_qt_daten INTERFACE $<LINK_ONLY:Qt6::Core> $<LINK_ONLY:Qt6::Gui>)
endfunction()
add_library(velmaro_qt_daten INTERFACE)
_velmaro_qt_daten_anlegen()

# The libraries of data and rules have a precompiled header without Qt Widgets.
add_library(velmaro_pch_daten OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velmaro_pch_daten PUBLIC velmaro_qt_daten)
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
# formats. It links Qt Core and Gui (velmaro_qt_daten: their headers alone) and other such
# libraries, never Qt Widgets, and sees no widget header; every one of them builds below every
# window. velmaro_daten_pruefen() checks that at configure time.
function(velmaro_daten_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC velmaro_qt_daten ${A_DEPS})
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

# The include folders the compilation of `lib` is given, as "<target>|<folder>": its own and
# those its links pass on, followed through their links; a link for linking only
# ($<LINK_ONLY:...>, a static library's private link) passes none on.
function(_velmaro_kopfordner lib out)
  set(ergebnis "")
  set(offen ${lib})
  set(gesehen "")
  while(offen)
    list(POP_FRONT offen t)
    if(t IN_LIST gesehen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND gesehen ${t})
    if(t STREQUAL lib)
      get_target_property(ordner ${t} INCLUDE_DIRECTORIES)
      get_target_property(links ${t} LINK_LIBRARIES)
    else()
      get_target_property(ordner ${t} INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(d ${ordner})
      if(d AND NOT d MATCHES "\\$<")
        list(APPEND ergebnis "${t}|${d}")
      endif()
    endforeach()
    foreach(l ${links})
      if(l AND NOT l MATCHES "\\$<")
        list(APPEND offen ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} "${ergebnis}" PARENT_SCOPE)
endfunction()

# Stops the configuration when a library of data and rules reaches Qt Widgets (or the print
# support built on it) through any of its links, or is given an include folder from which a
# widget header can be included.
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
    _velmaro_kopfordner(${lib} ordner)
    foreach(eintrag ${ordner})
      string(REPLACE "|" ";" paar "${eintrag}")
      list(GET paar 0 von)
      list(GET paar 1 d)
      foreach(kopf QtWidgets/QWidget QWidget QtPrintSupport/QPrinter QPrinter)
        if(EXISTS "${d}/${kopf}")
          message(FATAL_ERROR "${lib} is a library of data and rules but is given the include folder ${d} "
                              "(from ${von}), which holds the widget header ${kopf}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Schichten.cmake)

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
# A program or test built with the sanitizers carries the leak suppressions of
# scripts/lsan.supp itself (LeakSanitizer asks the binary for them), so it runs clean however
# it is started: from ctest, by hand, or as a child another test starts. The file is the one
# list; the build reads it anew when it changes.
function(velmaro_leckvorgaben target)
  if(NOT VELMARO_SANITIZE)
    return()
  endif()
  set(datei "${PROJECT_BINARY_DIR}/Leckvorgaben.cpp")
  if(NOT TARGET velmaro_leckvorgaben)
    set(liste "${PROJECT_SOURCE_DIR}/scripts/lsan.supp")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${liste}")
    file(STRINGS "${liste}" zeilen REGEX "^[a-z_]+:")
    set(text "")
    foreach(z ${zeilen})
      string(REPLACE "\\" "\\\\" z "${z}")
      string(REPLACE "\"" "\\\"" z "${z}")
      string(APPEND text "\"${z}\\n\"\n")
    endforeach()
    file(WRITE "${datei}.neu"
      "// Written by the build from scripts/lsan.supp: the leaks LeakSanitizer passes over.\n"
      "extern \"C\" const char* __lsan_default_suppressions() {\n  return \"\"\n${text};\n}\n"
      "// and a leak passed over is not listed at the end\n"
      "extern \"C\" const char* __lsan_default_options() { return \"print_suppressions=0\"; }\n")
    file(COPY_FILE "${datei}.neu" "${datei}" ONLY_IF_DIFFERENT)
    add_library(velmaro_leckvorgaben OBJECT "${datei}")
  endif()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:velmaro_leckvorgaben>)
endfunction()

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
  velmaro_leckvorgaben(${name})
  set(umgebung "QT_QPA_PLATFORM=offscreen;VELMARO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(frist 900)
  if(VELMARO_SANITIZE)
    # a report stops the test with its stack; leaks inside system libraries are suppressed
    # by the binary itself (velmaro_leckvorgaben; scripts/lsan.supp says which and why)
    list(APPEND umgebung
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1"
      "UBSAN_OPTIONS=print_stacktrace=1")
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
