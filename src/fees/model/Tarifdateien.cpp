/*
 * Reads and writes the item files of the fee settings and checks texts before they are stored or
 * computed with. The checks return a message for the first offending entry and nullopt when there
 * is none, and they write no file themselves. File names are resolved through vb::DateiFinden for
 * reading and writing alike.
 */
#include "fees/model/Tarifdateien.h"

#include "core/model/Breitendatei.h"
#include "fees/model/Zahlen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QDir>

namespace fees {

// When the reader yields nothing, `anzahl` empty texts take its place, so callers may index up to
// anzahl - 1 in that case too.
QStringList TarifdateiLesen(const QString& datenverzeichnis, const QString& name, int anzahl, QString* meldung) {
  return vb::Einstellungsdatei::LesenFallsDa(vb::DateiFinden(datenverzeichnis, name), anzahl,
                                             QStringLiteral("die Einträge bleiben leer."), meldung)
      .value_or(QStringList(anzahl, QString()))
      .mid(0, anzahl);
}

bool TarifdateiSchreiben(const QString& datenverzeichnis, const QString& name, const QStringList& texte,
                         QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, name), texte, fehler);
}

std::optional<QString> AnfuehrungszeichenPruefen(const QList<QPair<QString, QString>>& boxen) {
  for (const auto& [name, text] : boxen)
    if (text.contains(u'"'))
      return QStringLiteral("Das Feld \"%1\" enthält ein Anführungszeichen (\"), das die Datei nicht aufnehmen kann.\n"
                            "Bitte entfernen Sie es; es wurde nichts gespeichert.")
          .arg(name);
  return std::nullopt;
}

// Targets are filled in the order of `posten`: on a message those before the bad item already hold
// new values and the later ones are untouched, so callers must discard them all. An item number
// beyond the list reads as empty and therefore gives 0.
std::optional<QString> PostenAlsZahlen(const QString& pfad, const QStringList& items,
                                       std::initializer_list<std::pair<int, double*>> posten) {
  for (const auto& [item, ziel] : posten) {
    const QString t = items.value(item - 1);
    if (t.trimmed().isEmpty()) {
      *ziel = 0;
      continue;
    }
    // In the message, path and text go into one arg call, so a "%3" within the path is not taken
    // for a placeholder.
    const std::optional<double> v = N(t);
    if (!v)
      return QStringLiteral("Eintrag %1 der Datei %2 (\"%3\") ist keine Zahl.")
          .arg(item)
          .arg(QDir::toNativeSeparators(pfad), t);
    *ziel = *v;
  }
  return std::nullopt;
}

// A text of blanks only passes as empty, matching PostenAlsZahlen, which turns it into 0.
std::optional<QString> ZahlenPruefen(const QList<QPair<QString, QString>>& boxen) {
  for (const auto& [name, text] : boxen)
    if (!text.trimmed().isEmpty() && !N(text))
      return QStringLiteral("Das Feld \"%1\" enthält keine Zahl (\"%2\").\n"
                            "Bitte korrigieren Sie es; es wurde nichts gespeichert.")
          .arg(name, text);
  return std::nullopt;
}

QStringList AbreLesen(const QString& datenverzeichnis, QString* meldung) {
  QStringList items;
  core::BreitenLesen(vb::DateiFinden(datenverzeichnis, QStringLiteral("abre.ini")), kAbreEintraege, &items, meldung,
                     core::BreitenFolge(QStringLiteral("„Beenden“")));
  // Fills in the default for each empty entry, whatever left it empty, so callers get no blank
  // width.
  for (QString& i : items)
    if (i.isEmpty()) i = QString::number(kAbreVorgabe);
  return items;
}

bool AbreSchreiben(const QString& datenverzeichnis, const QList<int>& breiten, QString* fehler) {
  return core::BreitenSchreiben(vb::DateiFinden(datenverzeichnis, QStringLiteral("abre.ini")), breiten, fehler);
}

// Items count from 0: item 2 goes to column 3, item 6 to column 7, item 7 back to column 2, and
// the others keep their number. No two items share a column.
int AbreSpalte(int item) {
  if (item >= 2 && item <= 6) return item + 1;  // items 3-7: columns 3-7
  if (item == 7) return 2;                      // item 8: column 2 ("Anrede")
  return item;
}

}  // namespace fees
