// What the last row clicks selected. A row click records its list with the applicant's key
// (the one selection key of change and delete) and remembers the row for its list's
// assignment button; lists 3 and 4 share one remembered row, so a click in one of them
// replaces the other's.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace waitinglist {

struct GewaehlteZeile {
  int liste = 0;  // the list whose grid was clicked
  qint64 id = 0;
  QString eingang, name;  // the remembered registration date and surname
};

class Auswahl {
 public:
  void Klick(int liste, qint64 id, const QString& eingang, const QString& name);
  void Leeren() { *this = Auswahl(); }
  // After the list's applicant was deleted here: the list has nothing chosen for change, delete
  // or assignment any more (a second "Löschen" says so instead of finding the row gone).
  void Vergessen(int liste);
  // The key for "Daten Ändern"/"Löschen" of a list: only when the last click was in it.
  std::optional<qint64> FuerAenderung(int liste) const;
  // The row for a list's assignment button: its list's remembered row; the pair of lists 3
  // and 4 counts only for the list that set it last.
  std::optional<GewaehlteZeile> FuerZuweisung(int liste) const;
  // The selection key as the hidden box shows it ("" before any row click).
  QString Schluesseltext() const { return letzte_.liste ? QString::number(letzte_.id) : QString(); }

 private:
  static int Platz(int liste) { return liste >= 3 ? 2 : liste - 1; }
  GewaehlteZeile letzte_;
  std::array<GewaehlteZeile, 3> gemerkt_{};
};

}  // namespace waitinglist
