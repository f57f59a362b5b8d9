/*
 * Reads and writes two small settings files of the data directory, one of two items and one of
 * three. Each call looks up its path anew, and nothing is kept between calls. Reading takes the
 * items through LesenFallsDa and then checks them one by one, so a caller gets a complete set of
 * values or nullopt, not a half-filled one. Writing hands the items over in the order in which
 * reading expects them.
 */
#include "plan/model/Planeinstellungen.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

namespace plan {

namespace {

QString PlaPfad(const QString& verzeichnis) { return vb::DateiFinden(verzeichnis, QStringLiteral("pla.ini")); }
QString VerPfad(const QString& verzeichnis) { return vb::DateiFinden(verzeichnis, QStringLiteral("ver.ini")); }

}  // namespace

std::optional<PlaIni> PlaIniLesen(const QString& datenverzeichnis, QString* meldung) {
  const QString pfad = PlaPfad(datenverzeichnis);
  const auto items = vb::Einstellungsdatei::LesenFallsDa(pfad, 2, QString(), meldung);
  if (!items) return std::nullopt;
  // The check ignores blanks around the number, but the result keeps the text as written: " 7 "
  // passes and is returned with its blanks.
  if (!vb::IsNumeric(items->at(0).trimmed())) {
    if (meldung) *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, 1, items->at(0), QStringLiteral("keine Zahl"), {});
    return std::nullopt;
  }
  const auto farbe = vb::FarbzahlAusText(items->at(1));
  if (!farbe) {
    if (meldung) *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, 2, items->at(1), QStringLiteral("keine Farbe"), {});
    return std::nullopt;
  }
  return PlaIni{items->at(0), *farbe};
}

bool PlaIniSchreiben(const QString& datenverzeichnis, const PlaIni& werte, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(PlaPfad(datenverzeichnis),
                                              {werte.groesse, QString::number(werte.farbe)}, fehler);
}

std::optional<std::array<int32_t, 3>> VerIniLesen(const QString& datenverzeichnis, QString* meldung) {
  const QString pfad = VerPfad(datenverzeichnis);
  const auto items = vb::Einstellungsdatei::LesenFallsDa(pfad, 3, QString(), meldung);
  if (!items) return std::nullopt;
  std::array<int32_t, 3> farben{};
  for (int i = 0; i < 3; ++i) {
    const auto f = vb::FarbzahlAusText(items->at(i));
    if (!f) {
      // A blank item also ends the reading with nullopt, but sets no message here. Item numbers in
      // messages count from 1, so i = 1 is reported as item 2.
      if (meldung && !items->at(i).trimmed().isEmpty())
        *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, i + 1, items->at(i), QStringLiteral("keine Farbe"), {});
      return std::nullopt;
    }
    farben[static_cast<size_t>(i)] = *f;
  }
  return farben;
}

bool VerIniSchreiben(const QString& datenverzeichnis, const std::array<int32_t, 3>& farben, QString* fehler) {
  QList<vb::EinstellungsEintrag> items;
  for (int32_t f : farben) items << vb::EinstellungsEintrag::Zahl(f);
  return vb::Einstellungsdatei::Schreiben(VerPfad(datenverzeichnis), items, fehler);
}

}  // namespace plan
