// The text pick for a cylinder's designation: the entries of the menu "mousemenu10" take the
// text objects selected on a plan into the designation box of the door symbol's cylinder
// dialog, one text alone or several joined by a chosen separator.
//
// The state belongs to the menu container and lives as long as the program (one fresh state
// per installed program state): `texti` the text gathered so far, `textwei` set once a
// separator entry has run (the next text is appended instead of replacing), `trzei` the
// separator put before the next appended text. "Abbruch" leaves all three as they are, so a
// pick cancelled after a separator entry goes on appending at the next pick, also one started
// later for another cylinder, until "Text -> Zylinder" has run once.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace menus {

// The entries of "mousemenu10" by their names.
enum class Textwahl {
  TextZylinder,   // textzal "Text -> Zylinder"
  MitPfeil,       // trenn4 "2. Text mit -> Trennung"
  MitLeerzeichen, // text555 "2. Text mit Leerzeichen"
  MitBackslash,   // tttext "2. Text mit \ Trennung"
  MitStrich,      // tttzzz "2. Text mit - Trennung"
  Abbruch,        // abbbruch "Abbruch"
};

// What an entry asks of the waiting dialog.
struct Textwahlfolge {
  std::optional<QString> bezeichnung;  // the designation box's new text (none: unchanged)
  bool beendet = false;                // the wait ends: the plans back to mode 1, the dialog shown
};

struct Textzylinder {
  QString texti;
  bool textwei = false;
  QString trzei;

  // Runs an entry on the texts of the selected objects, in the selection's order. A separator
  // entry sets its separator before it appends, so the separator chosen with a text joins the
  // text picked after it.
  Textwahlfolge Waehlen(Textwahl eintrag, const QStringList& texte);
};

// The separator of a separator entry (empty for the other entries).
QString Trennzeichen(Textwahl eintrag);

// The container's state for the installed program state.
Textzylinder& TextzylinderZustand();

}  // namespace menus
