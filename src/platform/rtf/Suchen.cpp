/*
 * Searches a QTextDocument and swaps hits for values that keep the replaced text's character
 * format. The replacing functions all end in AuswahlErsetzen, which leaves the cursor behind the
 * new text; AlleErsetzen and Fuellung::Einsetzen rely on that position. AlleErsetzen avoids its
 * own values by moving forward, while Fuellung keeps a selection per value and can therefore
 * search again from the start.
 */
#include "platform/rtf/Suchen.h"

#include <QTextBlock>
#include <QTextDocument>

namespace rtf {

namespace {

QTextDocument::FindFlags Flags(int optionen) {
  QTextDocument::FindFlags f;
  if (optionen & GanzesWort) f |= QTextDocument::FindWholeWords;
  if (optionen & GrossKlein) f |= QTextDocument::FindCaseSensitively;
  return f;
}

// The format of the character at `pos` (not the one before it, as QTextCursor tells).
QTextCharFormat FormatAn(const QTextDocument& doc, int pos) {
  const QTextBlock b = doc.findBlock(pos);
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (f.contains(pos)) return f.charFormat();
  }
  // Reached when no fragment holds `pos`, as in an empty paragraph or at a paragraph's end.
  return b.charFormat();
}

}  // namespace

QTextCursor Suchen(const QTextDocument& doc, const QString& text, int von, int bis, int optionen) {
  if (text.isEmpty()) return {};
  const int ende = bis < 0 ? doc.characterCount() : bis;
  QTextCursor c = doc.find(text, std::max(0, von), Flags(optionen));
  // One check is enough: a later hit would end later still.
  if (c.isNull() || c.selectionEnd() > ende) return {};
  return c;
}

void AuswahlErsetzen(QTextCursor& cursor, const QString& text) {
  QString wert = text;
  // Pairs go first, or "\r\n" would become two line ends and add an empty paragraph.
  wert.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (!cursor.hasSelection()) {
    cursor.insertText(wert);
    return;
  }
  QTextCharFormat f = FormatAn(*cursor.document(), cursor.selectionStart());
  if (f.isImageFormat()) f = QTextCharFormat();
  f.clearProperty(QTextFormat::ObjectType);
  cursor.insertText(wert, f);
}

bool Ersetzen(QTextDocument* doc, const QString& platzhalter, const QString& wert, int optionen) {
  QTextCursor c = Suchen(*doc, platzhalter, 0, -1, optionen);
  if (c.isNull()) return false;
  AuswahlErsetzen(c, wert);
  return true;
}

int AlleErsetzen(QTextDocument* doc, const QString& platzhalter, const QString& wert, int optionen) {
  int anzahl = 0;
  int von = 0;
  for (;;) {
    QTextCursor c = Suchen(*doc, platzhalter, von, -1, optionen);
    if (c.isNull()) return anzahl;
    AuswahlErsetzen(c, wert);
    von = c.position();
    ++anzahl;
  }
}

bool Fuellung::imWert(int anfang, int ende) const {
  // Half-open ranges: with a value at 5 to 9, a hit at 9 to 12 passes and one at 8 to 11 does not.
  for (const QTextCursor& w : werte_)
    if (anfang < w.selectionEnd() && w.selectionStart() < ende) return true;
  return false;
}

QTextCursor Fuellung::Suchen(const QString& text, int von, int optionen) const {
  for (;;) {
    QTextCursor treffer = rtf::Suchen(*doc_, text, von, -1, optionen);
    if (treffer.isNull() || !imWert(treffer.selectionStart(), treffer.selectionEnd())) return treffer;
    // Steps by one, not past the hit, so an overlapping occurrence is still found.
    von = treffer.selectionStart() + 1;
  }
}

void Fuellung::Einsetzen(QTextCursor& treffer, const QString& wert) {
  // Read before the replacement, which drops the selection.
  const int anfang = treffer.selectionStart();
  AuswahlErsetzen(treffer, wert);
  QTextCursor neu(doc_);
  neu.setPosition(anfang);
  neu.setPosition(treffer.position(), QTextCursor::KeepAnchor);
  werte_.push_back(neu);
}

}  // namespace rtf
