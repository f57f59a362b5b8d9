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
                  tenants/model/Ausbuchung.h platform/db/Database.h platform/db/Nachbar.h app/Verdrahtung.h
                  platform/vb/Vb.h platform/ui/Dialoge.h platform/grid/GridDaten.h platform/grid/FlexGrid.h)
  file(WRITE "${wurzel}/${vorhanden}" "")
endforeach()

# The platform files of libraries without widgets; the grid folder holds the cells (GridDaten,
# and R.cpp below) beside the grid widget (FlexGrid, and S.cpp below).
set(widgetfrei platform/db/Database.h platform/db/Nachbar.h platform/db/F.cpp platform/db/I.cpp
               platform/vb/Vb.h platform/grid/GridDaten.h platform/grid/R.cpp)
set(mit_widgets "which belongs to a platform library with widgets: data and rules include only platform's libraries without widgets")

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
  "berth/model/N.cpp|#include \"platform/ui/Dialoge.h\"|src/berth/model/N.cpp: #include \"platform/ui/Dialoge.h\" reaches src/platform/ui/Dialoge.h, ${mit_widgets}"
  "core/schema/O.cpp|#include <platform/ui/Dialoge.h>|src/core/schema/O.cpp: #include <platform/ui/Dialoge.h> reaches src/platform/ui/Dialoge.h, ${mit_widgets}"
  "tenants/model/P.cpp|#include <platform/grid/FlexGrid.h>|src/tenants/model/P.cpp: #include <platform/grid/FlexGrid.h> reaches src/platform/grid/FlexGrid.h, ${mit_widgets}"
  "platform/grid/R.cpp|#include \"FlexGrid.h\"|src/platform/grid/R.cpp: #include \"FlexGrid.h\" reaches src/platform/grid/FlexGrid.h, ${mit_widgets}"
  "berth/model/Q.cpp|#include <platform/vb/Vb.h>|"
  "tenants/model/T.cpp|#include \"platform/grid/GridDaten.h\"|"
  "platform/grid/S.cpp|#include \"../ui/Dialoge.h\"|"
  "platform/grid/U.cpp|#include <platform/grid/GridDaten.h>|"
  "berth/V.cpp|#include <platform/ui/Dialoge.h>|"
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

velmaro_schichten_verstoesse("${wurzel}" gefunden
                             TEILE core plan berth menus tenants journal waitinglist guests fees letters crane notes
                                   locking
                             WIDGETFREI ${widgetfrei})
file(REMOVE_RECURSE "${tmp}/velmaro-schichten-${zufall}")

list(SORT erwartet)
list(SORT gefunden)
if(NOT gefunden STREQUAL erwartet)
  list(JOIN erwartet "\n  " e)
  list(JOIN gefunden "\n  " g)
  message(FATAL_ERROR "expected:\n  ${e}\nfound:\n  ${g}")
endif()
