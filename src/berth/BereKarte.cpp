/*
 * Fills the parking permit card from a Word template. The path runs from the check of the first
 * plate through finding or creating the template to a list of bookmark values, which the office
 * layer turns into a document.
 */
#include "berth/BereKarte.h"

#include "core/model/Programm.h"
#include "platform/office/WordVorlage.h"
#include "platform/office/Docx.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"


namespace berth {

namespace {

// The shipped template: a card with the berth number and the four plates.
office::ZipEintraege Standardvorlage() {
  QString text = QStringLiteral(
      "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:sz w:val=\"36\"/></w:rPr>"
      "<w:t>Parkberechtigungskarte</w:t></w:r></w:p>");
  text += office::TextmarkenAbsatz(QStringLiteral("Liegeplatz: "), QStringLiteral("Liegepl"), 0, QStringLiteral("Nr."), true);
  text += QStringLiteral("<w:p><w:r><w:t>Kennzeichen:</w:t></w:r></w:p>");
  // The bookmark names count from 1 and must match those BKarteErstellen fills, otherwise a value
  // finds no place.
  for (int i = 1; i <= 4; ++i)
    text += office::TextmarkenAbsatz(QStringLiteral("%1. ").arg(i), QStringLiteral("KNumm%1").arg(i), i, QStringLiteral("-"), false);
  return office::DocxPaket(text);
}

}  // namespace

QString BKarteVorlage(const QString& datenverzeichnis) {
  return office::VorlageOderStandard(vb::DateiFinden(datenverzeichnis, QStringLiteral("Vorlagen")),
                                     QStringLiteral("BereKarte"), Standardvorlage());
}

QString BKarteErstellen(const QString& platzNr, const QStringList& kennzeichen, const QString& verzeichnis) {
  // QStringList::value gives an empty string past the end, so an empty list is handled like an
  // empty first plate.
  if (kennzeichen.value(0).isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Kennzeichen angegeben!"));
    return QString();
  }
  const QString vorlage = BKarteVorlage(core::P().sDatenverzeichnis);
  if (vorlage.isEmpty()) return QString();
  office::Textmarkenwerte werte{{QStringLiteral("Liegepl"), QStringLiteral("Nr. ") + platzNr}};
  // Four values are passed even for a shorter list: with two plates, KNumm3 and KNumm4 get empty
  // text.
  for (int i = 0; i < 4; ++i) werte.append({QStringLiteral("KNumm%1").arg(i + 1), kennzeichen.value(i)});
  return office::BriefErstellen(vorlage, werte, verzeichnis);
}

}  // namespace berth
