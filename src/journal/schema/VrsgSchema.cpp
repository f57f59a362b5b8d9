/*
 * Describes the invoice journal database as a db::Schema and registers it under vrsg.mdb. The
 * column names are built once, in ordinal order, and the Journal table takes its columns from that
 * list, so the list and the jsp ordinals in the header must change together. The two smaller
 * tables spell out their columns in place.
 */
#include "journal/schema/VrsgSchema.h"

namespace journal {

const QStringList& JournalSpaltennamen() {
  static const QStringList namen = [] {
    QStringList n;
    for (const char16_t* t : {u"NR", u"Anrede", u"Vorname", u"Name", u"Adresse", u"PLZ", u"Ort", u"Nation", u"Hafen",
                              u"PlatzNr", u"PLänge", u"PBreite", u"PFläche", u"GebJahr", u"StornoDatum", u"Status", u"Res4",
                              u"Res5"})
      n << QString::fromUtf16(t);
    // 18 names come first, so position 1 gets the ordinals 18 to 21 and position 10 gets 54 to 57;
    // the four names added after the loop then land on 58 to 61. A name inserted earlier shifts
    // the ordinals behind it.
    for (int k = 1; k <= 10; ++k) {
      const QString kto = QStringLiteral("KtoNR%1").arg(k);
      n << kto << kto + QStringLiteral("Menge") << kto + QStringLiteral("Einheit") << kto + QStringLiteral("Geb");
    }
    // 60 has no meaning of its own: the yearly posting keeps its berth key there
    n << QString::fromUtf16(u"ÜbergabeDatum") << QStringLiteral("VRSGExport") << QStringLiteral("PlatzSchluessel")
      << QStringLiteral("Bemerkung");
    return n;
  }();
  return namen;
}

db::Schema VrsgSchema() {
  using db::Spalte;
  const auto T = [](const char16_t* s) { return QString::fromUtf16(s); };
  const QStringList& namen = JournalSpaltennamen();
  QList<Spalte> sp{Spalte::Counter(namen.at(jsp::NR))};
  // Ordinals 1 to 60 become text columns; the counter before them and the memo after them make up
  // the 62.
  for (int c = 1; c < jsp::Bemerkung; ++c) sp << Spalte::Text(namen.at(c));
  sp << Spalte::Memo(namen.at(jsp::Bemerkung));

  // version 2: Exportvormerkung
  db::Schema s(T(u"vrsg"), 2, "2294dd222d4e9cb9");
  s.tabelle(T(u"Journal"), sp,
            {db::Index{T(u"PrimaryKey"), {T(u"NR")}, true}, db::Index{T(u"VRSGExport"), {T(u"VRSGExport")}, false},
             db::Index{T(u"Name"), {T(u"Name")}, false}});
  s.tabelle(T(u"Buchungsquelle"), {Spalte::Text(T(u"Quelle")), Spalte::Long(T(u"NR"))},
            {db::Index{T(u"PrimaryKey"), {T(u"Quelle")}, true}, db::Index{T(u"NR"), {T(u"NR")}, false}});
  s.tabelle(T(u"Exportvormerkung"), {Spalte::Memo(T(u"Datei")), Spalte::Memo(T(u"Entwurf"))},
            {db::Index{T(u"PrimaryKey"), {T(u"Entwurf")}, true}});
  return s;
}

void VrsgSchemaAnmelden() { db::SchemaAnmelden(QStringLiteral("vrsg.mdb"), VrsgSchema()); }

}  // namespace journal
