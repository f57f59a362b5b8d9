/*
 * Reads and writes two small settings files of two items each and checks a typed date. Readers and
 * writers share the file names through the two helpers, and the item order in a writer must match
 * the index its reader uses. StichtagPruefen stands apart: the writer stores whatever text it is
 * given, so a caller checks first.
 */
#include "journal/model/Wartelisteneinstellungen.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>
#include <QStringList>

namespace journal {

namespace {
QString GebQ2() { return QStringLiteral("GebQ2.ini"); }
QString Exvrsg2() { return QStringLiteral("exvrsg2.ini"); }
}  // namespace

Wartelistengebuehren WartelistengebuehrenLesen(const QString& datenverzeichnis) {
  Wartelistengebuehren g;
  // The reader is asked for two items, which is what makes at(0) and at(1) valid below.
  const std::optional<QStringList> items = EinstellungsdateiLesen(datenverzeichnis, GebQ2(), 2, &g.fehler);
  if (!items) return g;
  g.bearbeitung = items->at(0);
  g.neuanmeldung = items->at(1);
  return g;
}

bool WartelistengebuehrenSchreiben(const QString& datenverzeichnis, const QString& bearbeitung,
                                   const QString& neuanmeldung, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, GebQ2()), {bearbeitung, neuanmeldung},
                                               fehler);
}

std::optional<QString> WartelistenstichtagLesen(const QString& datenverzeichnis, QString* fehler) {
  const std::optional<QStringList> items = EinstellungsdateiLesen(datenverzeichnis, Exvrsg2(), 2, fehler);
  if (!items) return std::nullopt;
  return items->at(0);
}

bool WartelistenstichtagSchreiben(const QString& datenverzeichnis, const QString& stichtag, QString* fehler) {
  // The date fills both items because WartelistenstichtagLesen asks for two, though it returns
  // only the first.
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, Exvrsg2()), {stichtag, stichtag}, fehler);
}

std::optional<QString> StichtagPruefen(const QString& text) {
  static const QRegularExpression kForm(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
  const QRegularExpressionMatch m = kForm.match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  // The pattern checks the form only: "31.2.2024" matches it and fails here as no real day, while
  // "1.3.2024" comes back as "01.03.2024".
  const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  if (!d.isValid()) return std::nullopt;
  return vb::FormatDatum(d);
}

}  // namespace journal
