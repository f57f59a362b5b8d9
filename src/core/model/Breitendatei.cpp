#include "core/model/Breitendatei.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>

namespace core {

namespace {
bool GanzeZahl(const QString& t) {
  static const QRegularExpression zahl(QStringLiteral("^-?\\d+$"));
  return zahl.match(t).hasMatch();
}
}  // namespace

bool BreitenLesen(const QString& pfad, int anzahl, QStringList* items) {
  items->clear();
  QByteArray inhalt;
  bool ok = vb::DateiLesen(pfad, &inhalt);
  QStringList zeilen;
  if (ok) zeilen = QString::fromLatin1(inhalt).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (int k = 0; k < anzahl; ++k) {
    const QString t = zeilen.value(k).trimmed();
    if (!GanzeZahl(t)) {
      ok = false;
      items->append(QString());
    } else {
      items->append(t);
    }
  }
  return ok;
}

bool BreitenSchreiben(const QString& pfad, const QList<int>& breiten, QString* fehler) {
  QByteArray inhalt;
  for (int b : breiten) inhalt += QByteArray::number(b) + "\r\n";
  return vb::DateiSchreiben(pfad, inhalt, fehler);
}

int SpeichernBreite(bool angehakt, const QString& item) {
  if (!angehakt) return 0;
  if (item == QStringLiteral("0")) return 500;
  return static_cast<int>(vb::Val(item));
}

}  // namespace core
