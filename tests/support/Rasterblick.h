// What a list grid shows, read as a person reads it: a date, a number or a heading that a column
// shows only in part is a wrong value on screen.
#pragma once

#include <string>

namespace grid {
class FlexGrid;
}

namespace testing_support {

// The cells of the grid's shown columns (width above 0, rows of a height above 0) whose date,
// number (vb::IstZahltext) or heading (a fixed row's text) does not show whole: its column
// narrower than the text's width in the grid's font and the cell's margins, or its cell showing
// other than its text; a turned one (a turned heading or number) whose cell shows other than its
// text. One line each, "row r, column c: „text“ in n px, shown „…“"; empty when
// every one shows whole (a std::string, so a failing test prints it readably).
std::string AbgeschnitteneWerte(const grid::FlexGrid& g);

}  // namespace testing_support
