/*
 * Reads and writes the column files of the list windows. BreitenLesen and SchalterLesen both go
 * through ItemsLesen, which tests the items one by one with the function handed in, so a single
 * unfit item rejects the file. BreitenLesen turns that failure into a list of empty texts, so its
 * caller can index the columns either way.
 */
#include "core/model/Breitendatei.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>

namespace core {

namespace {

// A minus sign is accepted, an empty text is not; Schalter does take an empty one.
bool GanzeZahl(const QString& t) {
  static const QRegularExpression zahl(QStringLiteral("^-?\\d+$"));
  return zahl.match(t).hasMatch();
}

bool Schalter(const QString& t) { return t.isEmpty() || vb::IsNumeric(t); }

// The `anzahl` items of the file, each one `passt` takes (else it is `was`: "keine
// Spaltenbreite"); nullopt when the file is missing or damaged, then with `meldung`.
std::optional<QStringList> ItemsLesen(const QString& pfad, int anzahl, bool (*passt)(const QString&), const QString& was,
                                      QString* meldung, const QString& folge) {
  std::optional<QStringList> items = vb::Einstellungsdatei::LesenFallsDa(pfad, anzahl, folge, meldung);
  if (!items) return std::nullopt;
  *items = items->mid(0, anzahl);
  for (int k = 0; k < anzahl; ++k)
    if (!passt(items->at(k))) {
      // The message counts items from 1, so index 2 is reported as item 3.
      if (meldung) *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, k + 1, items->at(k), was, folge);
      return std::nullopt;
    }
  return items;
}

}  // namespace

bool BreitenLesen(const QString& pfad, int anzahl, QStringList* items, QString* meldung, const QString& folge) {
  const std::optional<QStringList> gelesen =
      ItemsLesen(pfad, anzahl, GanzeZahl, QStringLiteral("keine Spaltenbreite"), meldung, folge);
  *items = gelesen.value_or(QStringList(anzahl, QString()));
  return gelesen.has_value();
}

QString BreitenFolge(const QString& schreibt) {
  return QStringLiteral("es gelten die vorgegebenen Spaltenbreiten; %1 schreibt die Datei neu.").arg(schreibt);
}

bool BreitenSchreiben(const QString& pfad, const QList<int>& breiten, QString* fehler) {
  QByteArray inhalt;
  for (int b : breiten) inhalt += QByteArray::number(b) + "\r\n";
  return vb::DateiSchreiben(pfad, inhalt, fehler);
}

int SpeichernBreite(bool angehakt, const QString& item) {
  // The box decides before the item: unticking a column saved as "1200" gives 0. Once that 0 is
  // stored the old width is gone, and ticking the box again gives 500.
  if (!angehakt) return 0;
  if (item == QStringLiteral("0")) return 500;
  return static_cast<int>(vb::Val(item));
}

std::optional<QStringList> SchalterLesen(const QString& pfad, int anzahl, QString* meldung, const QString& folge) {
  return ItemsLesen(pfad, anzahl, Schalter, QStringLiteral("kein Schalter (0 oder 1)"), meldung, folge);
}

}  // namespace core
