#include "journal/schema/VrsgSchema.h"

namespace journal {

db::Schema VrsgSchema() {
  using db::Spalte;
  const auto T = [](const char16_t* s) { return QString::fromUtf16(s); };
  QList<Spalte> sp{Spalte::Counter(T(u"NR"))};
  for (const char16_t* n : {u"Anrede", u"Vorname", u"Name", u"Adresse", u"PLZ", u"Ort", u"Nation", u"Hafen", u"PlatzNr",
                            u"PLänge", u"PBreite", u"PFläche", u"GebJahr", u"StornoDatum", u"Status", u"Res4", u"Res5"})
    sp << Spalte::Text(T(n));
  for (int k = 1; k <= 10; ++k) {
    const QString kto = QStringLiteral("KtoNR%1").arg(k);
    sp << Spalte::Text(kto) << Spalte::Text(kto + QStringLiteral("Menge")) << Spalte::Text(kto + QStringLiteral("Einheit"))
       << Spalte::Text(kto + QStringLiteral("Geb"));
  }
  // 60 has no meaning of its own: the yearly posting keeps its berth key there
  sp << Spalte::Text(T(u"ÜbergabeDatum")) << Spalte::Text(T(u"VRSGExport")) << Spalte::Text(T(u"PlatzSchluessel"))
     << Spalte::Memo(T(u"Bemerkung"));

  db::Schema s(T(u"vrsg"), 1);
  s.tabelle(T(u"Journal"), sp,
            {db::Index{T(u"PrimaryKey"), {T(u"NR")}, true}, db::Index{T(u"VRSGExport"), {T(u"VRSGExport")}, false},
             db::Index{T(u"Name"), {T(u"Name")}, false}});
  s.tabelle(T(u"Buchungsquelle"), {Spalte::Text(T(u"Quelle")), Spalte::Long(T(u"NR"))},
            {db::Index{T(u"PrimaryKey"), {T(u"Quelle")}, true}, db::Index{T(u"NR"), {T(u"NR")}, false}});
  return s;
}

void VrsgSchemaAnmelden() { db::SchemaAnmelden(QStringLiteral("vrsg.mdb"), VrsgSchema()); }

}  // namespace journal
