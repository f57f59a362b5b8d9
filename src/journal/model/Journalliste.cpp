/*
 * Turns the table "Journal" into the cells of a grid and keeps the rules that hang on its column
 * numbers. The captions from Spaltentitel become row 0 in JournalZellen, and one pass over the
 * table fills the rows below; the same pass can feed a copy of the entries without an export mark.
 * SchalterSpalten and ExcelSpalten work with the same column numbers, so a column added or moved
 * in the captions has to be followed there too. The switches travel to and from journals.ini as a
 * list of "1" and "0".
 */
#include "journal/model/Journalliste.h"

#include "core/model/Breitendatei.h"
#include "db/Spalten.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace journal {

QStringList Spaltentitel(bool nachLaden) {
  QStringList t{QStringLiteral("NR"),      QStringLiteral("Anrede"), QStringLiteral("Vorname"),
                QStringLiteral("Name"),    QStringLiteral("Adresse"), QStringLiteral("PLZ"),
                QStringLiteral("Ort"),     QStringLiteral("Nation"), QStringLiteral("Hafen"),
                QStringLiteral("PlatzNr"), QStringLiteral("PLänge"), QStringLiteral("PBreite"),
                QStringLiteral("PFläche")};
  // Both branches must add exactly three captions, or every later caption shifts against the
  // values below it.
  if (nachLaden) t << QStringLiteral("Res1") << QStringLiteral("Res2") << QStringLiteral("Res3");
  else t << QStringLiteral("Geb.Jahr") << QStringLiteral("Storno") << QStringLiteral("Status");
  t << QStringLiteral("Res4") << QStringLiteral("Res5");
  for (int k = 1; k <= 10; ++k) {
    const QString kto = QStringLiteral("KtoNR%1").arg(k);
    // 18 captions stand before position 1, so k = 2 fills columns 22 to 25 and k = 10 ends at 57,
    // which leaves 58 and 59 for the last two.
    t << kto << kto + QStringLiteral(" Menge") << kto + QStringLiteral(" Einheit") << kto + QStringLiteral(" Geb.");
  }
  t << QStringLiteral("ÜbergabeDatum") << QStringLiteral("VRSG-Export");
  return t;
}

grid::GridDaten JournalZellen(const db::Database& vrsg, const QStringList& titel, core::Gezeigt* offen) {
  grid::GridDaten g;
  g.setCols(kGridSpalten);
  g.setRows(1);
  for (int c = 0; c < kGridSpalten; ++c) g.setText(0, c, titel.value(c));
  // the grid's columns first; for the copy of the open entries the two it does not show too
  const QStringList& namen = JournalSpaltennamen();
  const qsizetype gelesen = offen ? namen.size() : kGridSpalten;
  QStringList spalten;
  for (qsizetype c = 0; c < gelesen; ++c) spalten << db::Bezeichner(namen.at(c));
  const qint64 anzahl =
      vrsg.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Journal"), db::Art::Snapshot)(0).toLongLong();
  grid::GridDaten::Fuellung f(g, static_cast<int>(anzahl));
  if (offen)
    *offen = core::Gezeigt::Mitlesen(vrsg, QStringLiteral("Journal"), QStringLiteral("NR"),
                                     QStringLiteral("VRSGExport IS NULL"), {}, namen);
  // The values are indexed by the table's own column number, which holds only while the select
  // list takes the names from the first one on, without a gap.
  constexpr size_t kExport = ::spalten::vrsg::Journal::VRSGExport.nr;
  vrsg.Lesen(QStringLiteral("SELECT %1 FROM Journal ORDER BY NR").arg(spalten.join(u',')), {},
             [&](const std::vector<db::Value>& werte) {
               f.zeile(werte);
               // This repeats the condition given to Mitlesen above; change both together, or the
               // copy holds other entries than its filter names.
               if (offen && werte[kExport].isNull()) offen->Zeile(werte);
             });
  return g;
}

QString Schalterbeschriftung(int schalter) {
  static const char16_t* const kNamen[] = {u"Anrede", u"Vorname", u"Name", u"Adresse", u"PLZ",
                                           u"Ort",    u"Nationalität", u"Hafen", u"Platzdaten"};
  if (schalter >= 1 && schalter <= 9) return QString::fromUtf16(kNamen[schalter - 1]);
  if (schalter >= 10 && schalter <= kSpaltenschalter) return QStringLiteral("KontoNr %1").arg(schalter - 9);
  return {};
}

QList<int> SchalterSpalten(int schalter) {
  QList<int> s;
  if (schalter >= 1 && schalter <= 8) s << schalter;
  else if (schalter == 9)
    for (int c = jsp::PlatzNr; c <= jsp::Res5; ++c) s << c;
  else if (schalter >= 10 && schalter <= kSpaltenschalter)
    for (int c = 0; c < 4; ++c) s << jsp::Position(schalter - 9) + c;
  return s;
}

QList<bool> SpaltenschalterLesen(const QString& datenverzeichnis, QString* meldung) {
  const std::optional<QStringList> items =
      core::SchalterLesen(vb::DateiFinden(datenverzeichnis, QStringLiteral("journals.ini")), kSpaltenschalter, meldung,
                          QStringLiteral("die Spaltenschalter bleiben aus; „Speichern“ schreibt die Datei neu."));
  QList<bool> an;
  for (int i = 0; i < kSpaltenschalter; ++i) an << (items && items->at(i) == QStringLiteral("1"));
  return an;
}

bool SpaltenschalterSchreiben(const QString& datenverzeichnis, const QList<bool>& an, QString* fehler) {
  QStringList items;
  // value() gives false past the end of a short list, so the file still gets the 19 items that
  // SpaltenschalterLesen asks for.
  for (int i = 0; i < kSpaltenschalter; ++i) items << (an.value(i) ? QStringLiteral("1") : QStringLiteral("0"));
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, QStringLiteral("journals.ini")), items,
                                               fehler);
}

Excelspalten ExcelSpalten(const QList<int>& breiten) {
  Excelspalten s;
  for (int c = 0; c < breiten.size(); ++c) {
    if (breiten[c] == 0) continue;
    s.spalten << c;
    // The account number is the first of a position's four columns: offsets 0, 4 ... 36 from
    // Konto(1) qualify, offset 5 (a quantity) does not.
    s.konto << (c >= jsp::Konto(1) && c <= jsp::Konto(10) && (c - jsp::Konto(1)) % 4 == 0);
  }
  return s;
}

QString Excelspalten::text(int zeile, int spalte, QString text) const {
  // `spalte` counts the columns of the list, not of the grid, since konto has one item per column
  // kept. "1100,5" becomes "K 1100.5"; an empty cell gets no "K ".
  if (zeile > 0 && konto[spalte] && !text.isEmpty()) return QStringLiteral("K ") + text.replace(u',', u'.');
  return text;
}

}  // namespace journal
