// Finding and replacing text in a document, the way the RTF templates' placeholders
// ("#Name", "$datum") are filled: found without regard to letter case (unless asked),
// optionally only as a whole word, and replaced by a value that takes the character format
// of the text it replaces, so a bold placeholder gives a bold value.
#pragma once

#include <QString>
#include <QTextCursor>
#include <vector>

class QTextDocument;

namespace rtf {

// Options with the values of the old text box's Find: whole word 2, match case 4,
// no highlight 8 (the last one matters only to the text box).
enum SuchOption : int { GanzesWort = 2, GrossKlein = 4, KeineMarkierung = 8 };

// The first occurrence of `text` that lies within [von, bis) (bis < 0: the end of the
// document); a null cursor when there is none. The cursor selects the occurrence.
QTextCursor Suchen(const QTextDocument& doc, const QString& text, int von = 0, int bis = -1, int optionen = 0);

// Replaces the cursor's selection by `text` in the character format of the first selected
// character (at the cursor's format when nothing is selected). Line ends in the value begin
// new paragraphs. Nothing stays selected; the cursor stands after the value.
void AuswahlErsetzen(QTextCursor& cursor, const QString& text);

// Replaces the first occurrence of `platzhalter`; false when there is none.
bool Ersetzen(QTextDocument* doc, const QString& platzhalter, const QString& wert, int optionen = 0);

// Replaces every occurrence (the search goes on after each inserted value); returns how many.
int AlleErsetzen(QTextDocument* doc, const QString& platzhalter, const QString& wert, int optionen = 0);

// Fills a template's placeholders one after the other. Every search runs over the document as
// filled so far but never inside a value inserted before, so a value that holds a
// placeholder's text (a town "#Ort", a remark "$pname") stays as it was typed. The inserted
// values are remembered as selections, which follow every later change of the document.
//
//   rtf::Fuellung f(doc);
//   QTextCursor t = f.Suchen(QStringLiteral("#Name"));
//   if (!t.isNull()) f.Einsetzen(t, name);
class Fuellung {
 public:
  explicit Fuellung(QTextDocument* doc) : doc_(doc) {}
  // The first occurrence of `text` from `von` on that touches no inserted value (found as
  // rtf::Suchen finds it); a null cursor when there is none.
  QTextCursor Suchen(const QString& text, int von = 0, int optionen = 0) const;
  // Replaces the occurrence by `wert` (as AuswahlErsetzen does) and remembers the value.
  void Einsetzen(QTextCursor& treffer, const QString& wert);

 private:
  bool imWert(int anfang, int ende) const;
  QTextDocument* doc_;
  std::vector<QTextCursor> werte_;
};

}  // namespace rtf
