#include "core/model/Exportfeld.h"

#include "platform/vb/Dateien.h"

namespace core {

namespace {

// The character a field may not hold, as shown in the message; empty when the field is fine.
QString UnzulaessigesZeichen(const QString& feld) {
  for (int i = 0; i < feld.size(); ++i) {
    const QChar c = feld.at(i);
    if (c == u';') return QStringLiteral("„;“");
    if (c == u'\r' || c == u'\n') return QStringLiteral("Zeilenumbruch");
    if (!vb::InWindows1252(c)) {
      const QString zeichen = c.isHighSurrogate() && i + 1 < feld.size() ? feld.mid(i, 2) : QString(c);
      return QStringLiteral("„%1“ (U+%2)")
          .arg(zeichen)
          .arg(QString::number(zeichen.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'));
    }
  }
  return {};
}

}  // namespace

QString ExportfeldPruefen(const QString& bezug, const QString& feld, const QString& wert) {
  const QString z = UnzulaessigesZeichen(wert);
  if (z.isEmpty()) return {};
  return QStringLiteral("%1 kann nicht exportiert werden: Das Feld „%2“ enthält das Zeichen %3, das die "
                        "VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag.")
      .arg(bezug, feld, z);
}

QString ExportfelderPruefen(const QString& bezug, std::span<const Exportfeld> felder) {
  for (const Exportfeld& f : felder) {
    if (f.gezeigt && *f.gezeigt == f.wert) continue;
    if (QString m = ExportfeldPruefen(bezug, QString::fromUtf16(f.feld), f.wert); !m.isEmpty()) return m;
  }
  return {};
}

QString ExportfelderPruefen(const QString& bezug, std::initializer_list<Exportfeld> felder) {
  return ExportfelderPruefen(bezug, std::span<const Exportfeld>(felder.begin(), felder.size()));
}

}  // namespace core
