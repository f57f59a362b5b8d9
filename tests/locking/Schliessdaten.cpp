/*
 * Builds the known starting state for tests on persons, keys and cylinders. The fixture's
 * constructor installs the program state, opens the databases of a temporary directory and has the
 * rows inserted; each insert hands back its id, which later inserts use as a reference. Issued
 * keys are recorded in both databases, so the inserts for them belong together. Drawings are built
 * separately in memory and touch no database. The destructor closes the databases before it
 * withdraws the program state.
 */
#include "Schliessdaten.h"

#include <QDateTime>

namespace locking_test {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// SQLite keeps last_insert_rowid() per connection, so the query has to follow the insert directly
// and on the same database object.
int64_t Einfuegen(const db::Database& db, const QString& sql, const QList<db::Value>& werte) {
  db.Execute(sql, werte);
  return db.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
}

}  // namespace

Schliessdaten SchliessdatenAnlegen(const core::ProgrammZustand& p, int64_t planA, int64_t planB) {
  const db::Database& m = p.dbMarina;
  Schliessdaten d;
  // 0 stands for "no plan given" and adds a Bereich row; any other value is used as it is, without
  // a check that such a row exists.
  d.planA = planA ? planA : Einfuegen(m, T("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES ('Nord', 'HN')"), {});
  d.planB = planB ? planB : Einfuegen(m, T("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES ('Süd', 'B2')"), {});
  const QString person = T("INSERT INTO Person (naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat, FAX, "
                           "Email, Firma, Abteilung, Bemerkungen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  QList<db::Value> hans;
  // The values are bound by position, so their order has to match the column list above: "4a" is
  // HNr, "222" is Tel_privat.
  for (const char* s : {"Muster", "Hans", "Seestraße", "4a", "8000", "Zürich", "111", "222", "333", "h@m.ch", "R12",
                        "Hafenamt", "Schlüsselträger"})
    hans << db::Value(T(s));
  d.muster = Einfuegen(m, person, hans);
  d.leer = Einfuegen(m, T("INSERT INTO Person (naMe) VALUES ('Leer')"), {});
  d.zweiter = Einfuegen(m, T("INSERT INTO Person (naMe, Vorname) VALUES ('Zweiter', 'Eva')"), {});

  d.haupt = Einfuegen(m, T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (1, 'S-100', 'Haupteingang')"), {});
  d.keller = Einfuegen(m, T("INSERT INTO KeyGruppe (FortlNr, Bezeichnung) VALUES (2, 'Keller')"), {});
  d.tor = Einfuegen(m, T("INSERT INTO Zylinder (FortlNr, TNummer, Ebene, Bezeichnung) VALUES (1, 17, ?, 'Tor')"),
                    {db::Value(static_cast<qint64>(d.planA))});
  d.ohneName = Einfuegen(m, T("INSERT INTO Zylinder (FortlNr, TNummer, Ebene) VALUES (2, 40, ?)"),
                         {db::Value(static_cast<qint64>(d.planB))});
  d.nebentuer = Einfuegen(m, T("INSERT INTO Zylinder (FortlNr, TNummer, Ebene, Bezeichnung) VALUES (3, 41, ?, 'Nebentür')"),
                          {db::Value(static_cast<qint64>(d.planB))});
  // Only the first of the five copies is marked as issued, and its id is kept because the
  // assignment to muster below needs it.
  for (int i = 0; i < 5; ++i) {
    const int64_t k = Einfuegen(m, T("INSERT INTO KeyEinzel (GruppenID, Ausgegeben) VALUES (?, ?)"),
                                {db::Value(static_cast<qint64>(d.haupt)), db::Value(i == 0 ? 1 : 0)});
    if (i == 0) d.musterHaupt = k;
  }
  for (int i = 0; i < 2; ++i)
    Einfuegen(m, T("INSERT INTO KeyEinzel (GruppenID, Ausgegeben) VALUES (?, 0)"), {db::Value(static_cast<qint64>(d.keller))});
  // A cylinder's own key sets ZylinderID and leaves GruppenID unset; the copies of a group above
  // do the reverse.
  d.musterTor = Einfuegen(m, T("INSERT INTO KeyEinzel (ZylinderID, Ausgegeben) VALUES (?, 1)"),
                          {db::Value(static_cast<qint64>(d.tor))});
  Einfuegen(m, T("INSERT INTO KeyEinzel (ZylinderID, Ausgegeben) VALUES (?, 0)"), {db::Value(static_cast<qint64>(d.tor))});
  const QString sz = T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)");
  Einfuegen(m, sz, {db::Value(static_cast<qint64>(d.haupt)), db::Value(static_cast<qint64>(d.tor))});
  Einfuegen(m, sz, {db::Value(static_cast<qint64>(d.haupt)), db::Value(static_cast<qint64>(d.ohneName))});
  Einfuegen(m, sz, {db::Value(static_cast<qint64>(d.keller)), db::Value(static_cast<qint64>(d.ohneName))});
  const QString ps = T("INSERT INTO \"PersonSchlüssel\" (ID_Person, \"ID_Schlüssel\") VALUES (?, ?)");
  // A fixed time of issue keeps the protocol rows the same in each run.
  const QDateTime ausgabe(QDate(2026, 1, 5), QTime(9, 30));
  // An issued key shows in three places that have to agree: Ausgegeben in KeyEinzel, set above,
  // the assignment to the person, and the protocol row in the other database. The protocol holds
  // the person's name as text beside the id.
  for (int64_t k : {d.musterHaupt, d.musterTor}) {
    Einfuegen(m, ps, {db::Value(static_cast<qint64>(d.muster)), db::Value(static_cast<qint64>(k))});
    p.dbProtocol.Execute(T("INSERT INTO Protocol (ID_Person, Name, Vorname, \"ID_Schlüssel\", Ausgabe) VALUES (?, ?, ?, ?, ?)"),
                         {db::Value(static_cast<qint64>(d.muster)), db::Value(T("Muster")), db::Value(T("Hans")),
                          db::Value(static_cast<qint64>(k)), db::Value(ausgabe)});
  }
  return d;
}

std::unique_ptr<map::Zeichnung> Zeichnung(const QStringList& tueren, const QStringList& plaetze, const QStringList& gewaehlt) {
  auto z = std::make_unique<map::Zeichnung>();
  map::Layer lp;
  lp.name = T("Liegeplatz");
  // Objects refer to their layer by the handle returned here, so both layers must be added before
  // the first object.
  const int32_t hLp = z->layerHinzufuegen(lp);
  map::Layer tuer;
  tuer.name = T("TUER");
  const int32_t hTuer = z->layerHinzufuegen(tuer);
  auto hinzu = [&](const QString& id, int32_t layer, map::ObjektTyp typ) {
    map::Objekt o;
    o.layer = layer;
    o.typ = typ;
    o.primaryId = id;
    // Each object gets the same small triangle, door symbols included, so objects here differ by
    // number, layer and type but not by position.
    o.ringe = {QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)})};
    const int32_t h = z->objektHinzufuegen(o);
    // Selecting needs the handle, which exists only once the object has been added.
    if (gewaehlt.contains(id)) z->auswaehlen(h, true);
  };
  for (const QString& t : tueren) hinzu(t, hTuer, map::ObjektTyp::Punkt);
  for (const QString& pl : plaetze) hinzu(pl, hLp, map::ObjektTyp::Flaeche);
  return z;
}

SchliessTest::SchliessTest() {
  p.sProgrammverzeichnis = dirs.programm;
  p.sDatenverzeichnis = dirs.daten;
  p.sZeichnungsverzeichnis = dirs.zeichnungen;
  core::SetzeProgramm(&p);
  QString fehler;
  auto dbs = core::DatenbankenOeffnen(dirs.daten, &fehler);
  // A constructor cannot use ASSERT_TRUE, which returns from the function with a value expression,
  // so a failed opening is recorded and the next line guards the access.
  EXPECT_TRUE(dbs.has_value()) << fehler.toStdString();
  // Assigns only the Datenbanken base part of p, so the directories set above stay as they are.
  if (dbs) static_cast<core::Datenbanken&>(p) = *dbs;
  d = SchliessdatenAnlegen(p);
}

SchliessTest::~SchliessTest() {
  // The body runs before the members are destroyed, so the databases are closed while the
  // temporary directory still exists.
  p.AllesSchliessen();
  core::SetzeProgramm(nullptr);
}

// Reads the first column of the first row as a number, so it suits queries that return a row in
// any case, such as count(*).
int64_t SchliessTest::Zahl(const QString& sql, const QList<db::Value>& werte) const {
  return p.dbMarina.OpenRecordset(sql, werte, db::Art::Snapshot)(0).toLongLong();
}

int64_t SchliessTest::ProtokollZahl(const QString& sql, const QList<db::Value>& werte) const {
  return p.dbProtocol.OpenRecordset(sql, werte, db::Art::Snapshot)(0).toLongLong();
}

}  // namespace locking_test
