# The floors of src/ and the check of the includes against them. Kept apart from Velmaro.cmake,
# which declares targets, so a script (cmake -P) can run the check on a tree of its own.

# The floor of a file or include path below src/ in the order the build adds the folders:
# the platform layers, every part's schema (core's first), the registration of the schemas
# (app/schema), every part's model, every part's windows, the program (app). Within a floor
# the parts follow VELMARO_TEILE. Empty for a path outside those folders (a generated header,
# a form's header, a header of the system or of Qt).
function(_velmaro_schicht pfad teile out)
  string(REPLACE "/" ";" teile_pfad "${pfad}")
  list(LENGTH teile_pfad n)
  set(schicht "")
  if(n LESS 2)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  list(GET teile_pfad 0 ordner)
  set(unter "")
  if(n GREATER 2)
    list(GET teile_pfad 1 unter)
  endif()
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

# Whether <datei> (relative to src/, of floor <schicht>) belongs to a library of data and rules:
# a schema or model folder, the registration of the schemas, or one of the <widgetfrei> files
# of platform.
function(_velmaro_widgetfrei datei schicht widgetfrei out)
  set(ja FALSE)
  if(schicht GREATER_EQUAL 100 AND schicht LESS 300)
    set(ja TRUE)
  elseif(datei IN_LIST widgetfrei)
    set(ja TRUE)
  endif()
  set(${out} ${ja} PARENT_SCOPE)
endfunction()

# _velmaro_include_ziel(<wurzel> <datei> <zeile> <out>)
# The file below <wurzel> (src/) that an include line of <datei> (a path relative to
# <wurzel>) reaches, relative to <wurzel>, as the compiler finds it: a quoted name first
# beside the including file (so "../berth/x.h" and "x.h" count), then from src/; a name in
# angle brackets from src/. Empty for a line that names no file below src/.
function(_velmaro_include_ziel wurzel datei zeile out)
  set(ziel "")
  if(zeile MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
    set(name "${CMAKE_MATCH_1}")
    get_filename_component(ordner "${datei}" DIRECTORY)
    cmake_path(SET neben NORMALIZE "${wurzel}/${ordner}/${name}")
    if(EXISTS "${neben}")
      cmake_path(RELATIVE_PATH neben BASE_DIRECTORY "${wurzel}" OUTPUT_VARIABLE ziel)
    else()
      cmake_path(SET ziel NORMALIZE "${name}")
    endif()
  elseif(zeile MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
    cmake_path(SET ziel NORMALIZE "${CMAKE_MATCH_1}")
  endif()
  if(ziel MATCHES "^\\.\\./" OR ziel MATCHES "^/")
    set(ziel "")
  endif()
  set(${out} "${ziel}" PARENT_SCOPE)
endfunction()

# velmaro_schichten_verstoesse(<wurzel> <out> TEILE <parts in build order> WIDGETFREI <files>)
# Every include line of a source below <wurzel> that reaches a folder the build adds after the
# file's own, one text per line naming the file and the line: platform includes only platform,
# core only core and platform (core knows no part above it; the program registers the parts'
# schemas and entry points), a part's schema no model or window, a part's model no window and
# no model of a part after it, a part's window no window of a part after it, and nothing below
# the program includes app/. Quoted and angle-bracket includes count alike, a relative path
# ("../") by the file it reaches.
# Platform holds libraries with widgets and without side by side, in one folder too (the grid's
# cells and the grid widget). WIDGETFREI names, relative to <wurzel>, every file of platform's
# libraries without widgets; a library of data and rules (every schema and model folder, the
# registration of the schemas, and those platform files) includes of platform only them, so it
# reaches no dialog or widget of the window layer, not even through a header that only
# declares its widgets.
function(velmaro_schichten_verstoesse wurzel out)
  cmake_parse_arguments(A "" "" "TEILE;WIDGETFREI" ${ARGN})
  set(teile ${A_TEILE})
  file(GLOB_RECURSE dateien RELATIVE ${wurzel} ${wurzel}/*.h ${wurzel}/*.cpp)
  list(SORT dateien)
  set(verstoesse "")
  foreach(datei ${dateien})
    _velmaro_schicht(${datei} "${teile}" eigene)
    if(eigene STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" ordner "${datei}")
    _velmaro_widgetfrei(${datei} ${eigene} "${A_WIDGETFREI}" daten)
    file(STRINGS ${wurzel}/${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(zeile ${zeilen})
      _velmaro_include_ziel(${wurzel} ${datei} "${zeile}" ziel)
      if(ziel STREQUAL "")
        continue()
      endif()
      _velmaro_schicht(${ziel} "${teile}" andere)
      if(andere STREQUAL "")
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" zielordner "${ziel}")
      # the include as written, without what follows it on the line
      string(REGEX MATCH "#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)" text "${zeile}")
      if(ordner STREQUAL "core" AND NOT zielordner MATCHES "^(core|platform)$")
        list(APPEND verstoesse "src/${datei}: ${text} reaches src/${ziel}: core includes only core and platform")
      elseif(andere GREATER eigene)
        list(APPEND verstoesse "src/${datei}: ${text} reaches src/${ziel}, which the build adds after it")
      elseif(daten AND zielordner STREQUAL "platform" AND NOT ziel IN_LIST A_WIDGETFREI)
        string(CONCAT meldung "src/${datei}: ${text} reaches src/${ziel}, which belongs to a platform library with "
                              "widgets: data and rules include only platform's libraries without widgets")
        list(APPEND verstoesse "${meldung}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${verstoesse}" PARENT_SCOPE)
endfunction()

# The files of platform's libraries without widgets, relative to src/: the sources of every
# library of data and rules (velmaro_daten_library) that lies below src/platform. Which library
# a platform file belongs to is declared once, in its folder's CMakeLists.txt; a file no such
# library lists counts as one with widgets.
function(velmaro_widgetfreie_plattform out)
  get_property(libs GLOBAL PROPERTY VELMARO_DATEN_LIBS)
  set(wurzel ${PROJECT_SOURCE_DIR}/src)
  set(dateien "")
  foreach(lib ${libs})
    get_target_property(ordner ${lib} SOURCE_DIR)
    get_target_property(quellen ${lib} SOURCES)
    foreach(q ${quellen})
      cmake_path(ABSOLUTE_PATH q BASE_DIRECTORY "${ordner}" NORMALIZE)
      cmake_path(RELATIVE_PATH q BASE_DIRECTORY "${wurzel}" OUTPUT_VARIABLE datei)
      if(datei MATCHES "^platform/")
        list(APPEND dateien ${datei})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES dateien)
  set(${out} "${dateien}" PARENT_SCOPE)
endfunction()

# velmaro_schichten_pruefen(<parts in build order>)
# Stops the configuration when a source below src/ includes a folder the build adds after its
# own, or a library of data and rules includes a platform library with widgets
# (velmaro_schichten_verstoesse), naming every such line. Called after every library is declared.
function(velmaro_schichten_pruefen)
  velmaro_widgetfreie_plattform(widgetfrei)
  velmaro_schichten_verstoesse(${PROJECT_SOURCE_DIR}/src verstoesse TEILE ${ARGN} WIDGETFREI ${widgetfrei})
  if(verstoesse)
    list(JOIN verstoesse "\n  " text)
    message(FATAL_ERROR "A folder includes one above it in the build order (src/CMakeLists.txt), or a library "
                        "of data and rules a platform library with widgets:\n  ${text}")
  endif()
endfunction()
