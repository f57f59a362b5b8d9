#include "journal/model/Journalliste.h"

namespace journal {

QStringList Spaltentitel(bool nachLaden) {
  QStringList t{QStringLiteral("NR"),      QStringLiteral("Anrede"), QStringLiteral("Vorname"),
                QStringLiteral("Name"),    QStringLiteral("Adresse"), QStringLiteral("PLZ"),
                QStringLiteral("Ort"),     QStringLiteral("Nation"), QStringLiteral("Hafen"),
                QStringLiteral("PlatzNr"), QStringLiteral("PLänge"), QStringLiteral("PBreite"),
                QStringLiteral("PFläche")};
  if (nachLaden) t << QStringLiteral("Res1") << QStringLiteral("Res2") << QStringLiteral("Res3");
  else t << QStringLiteral("Geb.Jahr") << QStringLiteral("Storno") << QStringLiteral("Status");
  t << QStringLiteral("Res4") << QStringLiteral("Res5");
  for (int k = 1; k <= 10; ++k) {
    const QString kto = QStringLiteral("KtoNR%1").arg(k);
    t << kto << kto + QStringLiteral(" Menge") << kto + QStringLiteral(" Einheit") << kto + QStringLiteral(" Geb.");
  }
  t << QStringLiteral("ÜbergabeDatum") << QStringLiteral("VRSG-Export");
  return t;
}

QList<QStringList> JournalZeilen(const db::Database& vrsg) {
  QList<QStringList> zeilen;
  db::Recordset rs = vrsg.OpenRecordset(QStringLiteral("SELECT * FROM Journal ORDER BY NR"), db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList z;
    z.reserve(kGridSpalten);
    for (int c = 0; c < kGridSpalten; ++c) z << rs(c).toString();
    zeilen << z;
  }
  return zeilen;
}

}  // namespace journal
