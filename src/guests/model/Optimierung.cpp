#include "guests/model/Optimierung.h"

#include "core/model/Programm.h"
#include "guests/schema/GaesteSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dateien.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace guests {

namespace {

// gaeste.mdb's name on the connection of gaesteT.mdb while the rebuild runs
const QString kQuelle = QStringLiteral("quelle");

struct Durchgang {
  QString tabelle;
  std::vector<int> schluessel; // key columns of the fold
  std::vector<int> ziel;       // columns written from the group's first row
  int anzahlSpalte;            // the group's size goes there; -1 not stored
};

// One group: the key of its first source row and how many rows it holds.
struct Gruppe {
  db::Value erster;
  int anzahl = 0;
};

bool Falten(const db::Database& quelle, const db::Database& ziel, const Durchgang& d, QString* fehler) {
  const db::Schema schema = GaesteTSchema();
  const auto& namen = schema.findeTabelle(d.tabelle)->spalten;
  const QString tabelle = db::Bezeichner(d.tabelle);
  const QString schluesselspalte = db::Bezeichner(namen.at(0).name);
  // the groups in the order of their first row, found by their key texts joined by a separator
  // no text holds; only the keys are read of every row, the written columns of the first rows
  // the key as one text built by the database: Null and the empty text alike
  QStringList schluessel;
  for (int c : d.schluessel) schluessel << QStringLiteral("IFNULL(%1, '')").arg(db::Bezeichner(namen.at(c).name));
  std::vector<Gruppe> gruppen;
  QHash<QString, size_t> nachSchluessel;
  db::Recordset rs = quelle.OpenRecordset(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                                              .arg(schluesselspalte, schluessel.join(QStringLiteral(" || char(31) || ")), tabelle),
                                          {}, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString k = rs(1).toString();
    auto it = nachSchluessel.constFind(k);
    if (it == nachSchluessel.constEnd()) {
      it = nachSchluessel.insert(k, gruppen.size());
      gruppen.push_back({rs(0), 0});
    }
    ++gruppen[*it].anzahl;
  }
  // each group's first row copied by the database, an empty cell left Null
  QStringList spalten, werte;
  for (int c : d.ziel) {
    const QString n = db::Bezeichner(namen.at(c).name);
    spalten << n;
    werte << QStringLiteral("NULLIF(%1, '')").arg(n);
  }
  if (d.anzahlSpalte >= 0) {
    spalten << db::Bezeichner(namen.at(d.anzahlSpalte).name);
    werte << QStringLiteral("?");
  }
  const QString kopieren = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4.%1 WHERE %5 = ?")
                               .arg(tabelle, spalten.join(QStringLiteral(", ")), werte.join(QStringLiteral(", ")),
                                    kQuelle, schluesselspalte);
  try {
    db::Transaktion t(ziel);
    ziel.Execute(QStringLiteral("DELETE FROM %1").arg(tabelle));
    for (const Gruppe& g : gruppen) {
      if (d.anzahlSpalte >= 0) {
        ziel.Execute(kopieren, {db::Value(QString::number(g.anzahl)), g.erster});
      } else {
        ziel.Execute(kopieren, {g.erster});
      }
    }
    t.commit();
    return true;
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return false;
  }
}

}  // namespace

bool DatenbankOptimieren(const std::function<void(const QString&)>& schritt, QString* fehler) {
  auto melden = [&](int n) {
    if (schritt) schritt(QStringLiteral("Schritt %1 von 10").arg(n));
  };
  try {
    const QString verzeichnis = core::P().sDatenverzeichnis;
    db::Database quelle = db::Database::Open(vb::DateiFinden(verzeichnis, QStringLiteral("gaeste.mdb")));
    db::Database ziel = db::Database::Open(vb::DateiFinden(verzeichnis, QStringLiteral("gaesteT.mdb")));
    Durchgang gaeste{QStringLiteral("Gaeste"), {gast::Vorname, gast::Nachname, gast::Adresse, gast::Kennzeichen}, {}, 27};
    for (int c = 1; c <= 24; ++c) gaeste.ziel.push_back(c);
    gaeste.ziel.push_back(gast::PlatzID);
    const Durchgang verrechnung{QStringLiteral("Verrechnung"), {1, 2}, {1, 2}, -1};
    ziel.Attach(vb::DateiFinden(verzeichnis, QStringLiteral("gaeste.mdb")), kQuelle);
    melden(1);
    bool ok = Falten(quelle, ziel, gaeste, fehler);
    if (ok) {
      melden(6);
      ok = Falten(quelle, ziel, verrechnung, fehler);
    }
    ziel.Detach(kQuelle);
    if (ok) melden(9);
    return ok;
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return false;
  }
}

}  // namespace guests
