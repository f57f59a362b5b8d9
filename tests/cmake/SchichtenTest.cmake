# The include check of the floors on a small tree of its own: each case is one file with one
# include line and the violation expected of it (empty: none).
#   cmake -DVELMARO_SOURCE_DIR=<checkout> -P SchichtenTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${VELMARO_SOURCE_DIR}/cmake/Schichten.cmake)

string(RANDOM LENGTH 12 zufall)
set(tmp "$ENV{TMPDIR}")
if(tmp STREQUAL "")
  set(tmp /tmp)
endif()
set(wurzel "${tmp}/velmaro-schichten-${zufall}/src")

# Files the includes below reach.
foreach(vorhanden core/Aktion.h core/model/Programm.h berth/Fenster.h berth/model/Datenblatt.h
                  tenants/model/Ausbuchung.h platform/db/Database.h platform/db/Nachbar.h app/Verdrahtung.h)
  file(WRITE "${wurzel}/${vorhanden}" "")
endforeach()

# file | include line | expected text of the violation ("" for none)
set(faelle
  "core/model/A.cpp|#include <berth/model/Datenblatt.h>|src/core/model/A.cpp: #include <berth/model/Datenblatt.h> reaches src/berth/model/Datenblatt.h: core includes only core and platform"
  "core/model/B.cpp|#include \"../../berth/Fenster.h\"|src/core/model/B.cpp: #include \"../../berth/Fenster.h\" reaches src/berth/Fenster.h: core includes only core and platform"
  "berth/model/C.cpp|#include \"../Fenster.h\"  // the window|src/berth/model/C.cpp: #include \"../Fenster.h\" reaches src/berth/Fenster.h, which the build adds after it"
  "berth/model/D.cpp|  #  include <tenants/model/Ausbuchung.h>|src/berth/model/D.cpp: #  include <tenants/model/Ausbuchung.h> reaches src/tenants/model/Ausbuchung.h, which the build adds after it"
  "berth/model/E.cpp|#include \"tenants/model/Ausbuchung.h\"|src/berth/model/E.cpp: #include \"tenants/model/Ausbuchung.h\" reaches src/tenants/model/Ausbuchung.h, which the build adds after it"
  "platform/db/F.cpp|#include \"../../core/Aktion.h\"|src/platform/db/F.cpp: #include \"../../core/Aktion.h\" reaches src/core/Aktion.h, which the build adds after it"
  "plan/model/G.cpp|#include <app/Verdrahtung.h>|src/plan/model/G.cpp: #include <app/Verdrahtung.h> reaches src/app/Verdrahtung.h, which the build adds after it"
  "berth/model/H.cpp|#include \"../../core/model/Programm.h\"|"
  "platform/db/I.cpp|#include \"Nachbar.h\"|"
  "tenants/J.cpp|#include <berth/Fenster.h>|"
  "berth/K.cpp|#include <QtWidgets/QWidget>|"
  "berth/L.cpp|#include \"db/Spalten.h\"|"
  "berth/M.cpp|#include <vector>|"
)

set(erwartet "")
foreach(fall ${faelle})
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 datei)
  list(GET teile 1 zeile)
  list(LENGTH teile n)
  file(WRITE "${wurzel}/${datei}" "// a file\n${zeile}\nint x;\n")
  if(n GREATER 2)
    list(GET teile 2 text)
    if(NOT text STREQUAL "")
      list(APPEND erwartet "${text}")
    endif()
  endif()
endforeach()

velmaro_schichten_verstoesse("${wurzel}" gefunden core plan berth menus tenants journal waitinglist guests fees
                             letters crane notes locking)
file(REMOVE_RECURSE "${tmp}/velmaro-schichten-${zufall}")

list(SORT erwartet)
list(SORT gefunden)
if(NOT gefunden STREQUAL erwartet)
  list(JOIN erwartet "\n  " e)
  list(JOIN gefunden "\n  " g)
  message(FATAL_ERROR "expected:\n  ${e}\nfound:\n  ${g}")
endif()
