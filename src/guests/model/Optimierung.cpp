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

struct Durchgang {
  QString tabelle;
  int spalten;                 // source columns read (from 0)
  std::vector<int> schluessel; // key columns of the fold
  std::vector<int> ziel;       // columns written from the group's first row
  int anzahlSpalte;            // the group's size goes there; -1 not stored
};

// One group: its first source row and how many rows it holds.
struct Gruppe {
  QList<db::Value> ersteZeile;
  int anzahl = 0;
};

QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

bool Falten(const db::Database& quelle, const db::Database& ziel, const Durchgang& d, QString* fehler) {
  const db::Schema schema = GaesteTSchema();
  const auto& namen = schema.findeTabelle(d.tabelle)->spalten;
  QStringList auswahl;
  for (int c = 0; c < d.spalten; ++c) auswahl << db::Bezeichner(namen.at(c).name);
  // the groups in the order of their first row; the key texts joined by a separator no text holds
  std::vector<Gruppe> gruppen;
  QHash<QString, size_t> nachSchluessel;
  db::Recordset rs = quelle.OpenRecordset(
      QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(auswahl.join(QStringLiteral(", ")), db::Bezeichner(d.tabelle), auswahl.first()),
      {}, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    QString schluessel;
    for (int c : d.schluessel) schluessel += Text(rs(c)) + QChar(0x1F);
    auto it = nachSchluessel.constFind(schluessel);
    if (it == nachSchluessel.constEnd()) {
      Gruppe g;
      for (int c = 0; c < d.spalten; ++c) g.ersteZeile << rs(c);
      it = nachSchluessel.insert(schluessel, gruppen.size());
      gruppen.push_back(std::move(g));
    }
    ++gruppen[*it].anzahl;
  }
  QStringList spalten;
  for (int c : d.ziel) spalten << db::Bezeichner(namen.at(c).name);
  if (d.anzahlSpalte >= 0) spalten << db::Bezeichner(namen.at(d.anzahlSpalte).name);
  QStringList fragen;
  for (int i = 0; i < spalten.size(); ++i) fragen << QStringLiteral("?");
  const QString einfuegen = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(db::Bezeichner(d.tabelle), spalten.join(QStringLiteral(", ")), fragen.join(QStringLiteral(", ")));
  try {
    db::Transaktion t(ziel);
    ziel.Execute(QStringLiteral("DELETE FROM %1").arg(db::Bezeichner(d.tabelle)));
    for (const Gruppe& g : gruppen) {
      QList<db::Value> werte;
      for (int c : d.ziel) {
        const db::Value& v = g.ersteZeile.at(c);
        werte << (Text(v).isEmpty() ? db::Value() : v);  // an empty cell is not written
      }
      if (d.anzahlSpalte >= 0) werte << db::Value(QString::number(g.anzahl));
      ziel.Execute(einfuegen, werte);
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
    Durchgang gaeste{QStringLiteral("Gaeste"), 27, {gast::Vorname, gast::Nachname, gast::Adresse, gast::Kennzeichen}, {}, 27};
    for (int c = 1; c <= 24; ++c) gaeste.ziel.push_back(c);
    gaeste.ziel.push_back(gast::PlatzID);
    const Durchgang verrechnung{QStringLiteral("Verrechnung"), 3, {1, 2}, {1, 2}, -1};
    melden(1);
    if (!Falten(quelle, ziel, gaeste, fehler)) return false;
    melden(6);
    if (!Falten(quelle, ziel, verrechnung, fehler)) return false;
    melden(9);
    return true;
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return false;
  }
}

}  // namespace guests
