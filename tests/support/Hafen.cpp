/*
 * Builds a small harbour for tests: two plans with their drawings, the berth rows in the database
 * and a logged-in administrator, then lets a test select, click and look up what is on the plans.
 * One table of berths feeds both the drawings and the database, and a berth's number joins its
 * shape to its row. The build follows a fixed order: template, databases, plans, recordsets, plan
 * registry, services and, if wanted, the main window. The destructor takes the windows down first,
 * then the databases. The state lives in zustand, which the program reaches through the pointer
 * given to core::SetzeProgramm.
 */
#include "support/Hafen.h"

#include "core/model/Datenbanken.h"
#include "core/model/Datenbankzustand.h"
#include "core/Main.h"
#include "core/schema/MarinaSchema.h"
#include "core/PlanFenster.h"
#include "core/Fensterhilfen.h"
#include "core/frmMain.h"
#include "app/Verdrahtung.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/map/MpdDatei.h"
#include "platform/map/KartenHilfe.h"
#include "platform/vb/Dateien.h"
#include "db/Spalten.h"
#include "support/Maus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolBar>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// The berths stand side by side without a gap: k = 3 covers x from 13.5 to 18, and the six of the
// first plan end at 27.
QRectF Platzrechteck(int k) { return QRectF(4.5 * k, 0, 4.5, 12); }

struct PlanDaten {
  const char* name;
  const char* kuerzel;
  const char* steg;
};
// The names hold umlauts, so they are read with QString::fromUtf8 wherever they are used.
const PlanDaten kPlaene[2] = {{"Hafen Nord", "HN", "Steg A"}, {"Hafen Süd", "HS", "Steg B"}};

}  // namespace

const QList<Hafen::Platz>& Hafen::Plaetze() {
  // The berth numbers as text repeat from plan to plan ("1" is on both), while the six-digit
  // numbers are unique; keys and shape ids are built on the latter. The layers named here have to
  // exist in the template.
  static const QList<Platz> plaetze = {
      {0, QStringLiteral("Liegeplatz"), 100001, QStringLiteral("1"), QString(), Platzrechteck(0)},
      {0, QStringLiteral("Liegeplatz"), 100002, QStringLiteral("2"), QString(), Platzrechteck(1)},
      {0, QStringLiteral("Liegeplatz"), 100003, QStringLiteral("3"), QString(), Platzrechteck(2)},
      {0, QStringLiteral("Liegeplatz_BELEGT"), 100004, QStringLiteral("4"), QStringLiteral("Muster"), Platzrechteck(3)},
      {0, QStringLiteral("Liegeplatz_FREI"), 100005, QStringLiteral("5"), QString(), Platzrechteck(4)},
      {0, QStringLiteral("Status-1"), 100006, QStringLiteral("6"), QStringLiteral("Brändli"), Platzrechteck(5)},
      {1, QStringLiteral("Liegeplatz"), 100101, QStringLiteral("1"), QString(), Platzrechteck(0)},
      {1, QStringLiteral("Liegeplatz"), 100102, QStringLiteral("2"), QString(), Platzrechteck(1)},
      {1, QStringLiteral("Status-1"), 100103, QStringLiteral("3"), QStringLiteral("Keller"), Platzrechteck(2)},
  };
  return plaetze;
}

QStringList Hafen::PlanNamen() { return {QString::fromUtf8(kPlaene[0].name), QString::fromUtf8(kPlaene[1].name)}; }

Hafen::Hafen() : Hafen(Optionen{}) {}

// The build is a function of its own because gtest's ASSERT macros return from where they stand
// and cannot be used in a constructor. After a failed one the fixture stays half built, without a
// main window.
Hafen::Hafen(const Optionen& optionen) { Aufbauen(optionen); }

void Hafen::Aufbauen(const Optionen& o) {
  core::ProgrammZustand& p = zustand;
  p.sProgrammverzeichnis = dirs.programm;
  p.sDatenverzeichnis = dirs.daten;
  p.sZeichnungsverzeichnis = dirs.zeichnungen;
  p.sVeIni = QStringList{QStringLiteral("0"), QString()};
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "\"0\"\r\n");
  QString fehler;
  const QString vorlage = vb::Pfad(dirs.programm, QStringLiteral("template.mpd"));
  ASSERT_TRUE(core::PlanvorlageSchreiben(vorlage, &fehler)) << fehler.toStdString();
  // This points at a member of the fixture, so the destructor has to take it back before the
  // member goes.
  core::SetzeProgramm(&p);

  auto dbs = core::DatenbankenOeffnen(dirs.daten, &fehler);
  ASSERT_TRUE(dbs.has_value()) << fehler.toStdString();
  // The databases are a base class of the state: assigning through it fills that part and leaves
  // the directories set above as they are.
  static_cast<core::Datenbanken&>(p) = *dbs;

  // the plans, their drawings and their berth rows
  db::Recordset bereich = p.dbMarina.OpenRecordset(QStringLiteral("Bereich"));
  db::Recordset plaetze = p.dbMarina.OpenRecordset(QStringLiteral("Liegeplatz"));
  for (int i = 0; i < 2; ++i) {
    bereich.AddNew();
    // Bereich is filled by field position here, so its column order matters; the berth columns
    // below go by name.
    bereich.setValue(1, db::Value(QString::fromUtf8(kPlaene[i].name)));
    bereich.setValue(3, db::Value(QString::fromUtf8(kPlaene[i].kuerzel)));
    bereich.Update();
    // The drawing's file name contains the row's ID, which is known only after Update, so
    // PlanDatei follows in a second step. ID 1 gives PLAN1.MPD.
    const qint64 id = bereich.LastModifiedId();
    const QString datei = QStringLiteral("PLAN%1.MPD").arg(id);
    p.dbMarina.Execute(QStringLiteral("UPDATE Bereich SET PlanDatei = ? WHERE ID = ?"), {db::Value(datei), db::Value(id)});

    map::Zeichnung z;
    // Both plans start from a newly loaded template, so nothing drawn on the first reaches the
    // second.
    ASSERT_TRUE(map::mpd::Laden(vorlage, z, &fehler)) << fehler.toStdString();
    auto layer = [&z](const char* name) { return z.layerNachName(QString::fromUtf8(name))->handle; };
    for (const Platz& platz : Plaetze()) {
      if (platz.plan != i) continue;
      const QRectF& r = platz.flaeche;
      // The shape's primary id is the berth's number as text, "100001" for the first; objekt and
      // auswaehlen find it by this.
      karten_test::Flaeche(z, z.layerNachName(platz.layer)->handle,
                           karten_test::Rechteck(r.x(), r.y(), r.width(), r.height()), QString::number(platz.nummer));
      plaetze.AddNew();
      // The number is stored as a double, and VolleLiegeplaetze binds a double when it looks for
      // the row.
      plaetze.setValue(spalten::marina::Liegeplatz::RNummer, db::Value(static_cast<double>(platz.nummer)));
      plaetze.setValue(spalten::marina::Liegeplatz::BereichID, db::Value(id));
      plaetze.setValue(spalten::marina::Liegeplatz::PlatzNr, db::Value(platz.platzNr));
      // The occupancy follows from the tenant alone, not from the layer: berth 100006 lies on
      // Status-1 and is occupied because it has a tenant.
      plaetze.setValue(spalten::marina::Liegeplatz::Belegung,
                       db::Value(platz.mieter.isEmpty() ? QStringLiteral("P-Frei") : QStringLiteral("P-Belegt")));
      if (!platz.mieter.isEmpty()) plaetze.setValue(spalten::marina::Liegeplatz::Ad1Name, db::Value(platz.mieter));
      plaetze.Update();
    }
    karten_test::Weg(z, layer("Hilfslinien"), QPolygonF({QPointF(-2, -2), QPointF(29, -2)}));
    karten_test::Text(z, layer("TEXT"), QPointF(0, 14), QString::fromUtf8(kPlaene[i].steg));
    // The two signs with fixed ids exist on the first plan only, so a test that needs them has to
    // use index 0.
    if (i == 0) {
      z.setPrimaryId(karten_test::Text(z, layer("TUER"), QPointF(2, 13), QStringLiteral("T"), QStringLiteral("Velmaro Symbole"), 12),
                     QStringLiteral("17"));
      z.setPrimaryId(karten_test::Text(z, layer("Liegeplatz_PR"), QPointF(30, 5), QStringLiteral("n"), QStringLiteral("Marlett")),
                     QStringLiteral("5001"));
    }
    ASSERT_TRUE(map::mpd::Speichern(z, vb::Pfad(dirs.zeichnungen, datei), &fehler)) << fehler.toStdString();
  }

  // Opened once the rows are in, so the program's own recordsets start with them.
  p.RecordsetsOeffnen();
  // the plan registry, as the start-up fills it
  const QList<core::PlanZeile> zeilen = core::BereichZeilen();
  // Column 0 holds the plan's ID, and planId reads it from here; the index of a plan is its place
  // in the list from BereichZeilen.
  for (int i = 0; i < zeilen.size(); ++i) p.lPlanTabelle[static_cast<size_t>(i)][0] = zeilen[i].id;
  p.iPlanAnzahl = static_cast<int16_t>(zeilen.size());
  // The last plan is the current one, index 1 with two plans.
  p.iAktPlan = static_cast<int16_t>(zeilen.size() - 1);

  // the administrator is logged in
  p.sBenutzer = QStringLiteral("Administrator");
  p.lBenutzerstufe = 0;
  p.bAdministrator = true;
  p.bAngemeldet = true;
  p.Berechtigung.fill(true);

  app::DiensteVerdrahten();
  // The services have to be wired by now, since loading the main window calls one of them.
  if (o.hauptfenster) HauptfensterLaden();
  p.bStartFertig = o.startFertig;
}

// A second call does nothing, so a test built without the main window can load it later at the
// point it needs.
void Hafen::HauptfensterLaden() {
  if (haupt_) return;
  core::ProgrammZustand& p = zustand;
  haupt_ = std::make_unique<core::frmMain>();
  // The state gets a plain pointer while haupt_ keeps the ownership. It is set before show and
  // Load, so code running in them finds the main window.
  p.frmHaupt = haupt_.get();
  haupt_->resize(1000, 700);
  haupt_->show();
  haupt_->Load();
  // what the login does for the plans
  haupt_->Toolbar1->show();
  p.dienste.aufrufen(core::einstieg::LayerModusSetzen, 2);
}

Hafen::~Hafen() {
  // the windows the test left open go as at the program's end: before the main window
  core::FensterEntladen();
  haupt_.reset();
  // The databases close after the main window has gone, so its teardown still finds them open.
  zustand.AllesSchliessen();
  core::SetzeProgramm(nullptr);
}

// Gives nullptr for an index outside the registry and hands on an empty slot as it is; the helpers
// below then do nothing or return an empty object.
core::PlanFenster* Hafen::plan(int i) const {
  if (i < 0 || i >= zustand.iPlanAnzahl) return nullptr;
  return zustand.frmPlan[static_cast<size_t>(i)];
}

// There is no range check here, unlike in plan: i has to be an index of the registry. The main
// window is not needed.
int32_t Hafen::planId(int i) const { return zustand.lPlanTabelle[static_cast<size_t>(i)][0]; }

map::MapObject Hafen::objekt(int i, const QString& primaryId) const {
  core::PlanFenster* f = plan(i);
  return f ? f->Map1->Objects().ItemByPrimaryID(primaryId) : map::MapObject();
}

void Hafen::auswaehlen(int i, const QStringList& primaryIds) const {
  core::PlanFenster* f = plan(i);
  if (!f) return;
  map::Zeichnung::Buendel b(f->Map1->zeichnung());  // one selection event
  // The new selection replaces the old one, so an empty list just clears it. An id shared by
  // several objects selects them all, and an unknown one adds nothing.
  f->Map1->zeichnung().auswahlLeeren();
  for (const QString& id : primaryIds)
    for (int32_t h : f->Map1->zeichnung().objekteMitId(id)) f->Map1->zeichnung().auswaehlen(h, true);
}

// The point is in map units and goes through the current view, so zoom and scrolling are accounted
// for. sendEvent delivers at once: the handlers have run when this returns.
void Hafen::maus(int i, QEvent::Type art, Qt::MouseButton taste, const QPointF& kartenpunkt) const {
  core::PlanFenster* f = plan(i);
  if (!f) return;
  map::MapControl* karte = f->Map1;
  const QPointF pos = karte->ansicht().zuGeraet(kartenpunkt);
  // The buttons argument is the state after the event, so a release reports none held.
  QMouseEvent e(art, pos, karte->viewport()->mapToGlobal(pos), taste,
                art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(taste), Qt::NoModifier);
  QApplication::sendEvent(karte->viewport(), &e);
}

void Hafen::klicken(int i, int32_t nummer, Qt::MouseButton taste) const {
  core::PlanFenster* f = plan(i);
  if (!f) return;
  QPointF mitte;
  // The centre comes from the berth table, for 100004 the point (15.75, 6). The number has to be
  // in that table and belong to plan i, because a number not found leaves the point at (0, 0).
  for (const Platz& p : Plaetze())
    if (p.nummer == nummer) mitte = p.flaeche.center();
  map::MapControl* karte = f->Map1;
  Klicken(*karte->viewport(), karte->ansicht().zuGeraet(mitte).toPoint(), taste);
}

// The keys returned are the rows' IDs, not the berth numbers. Three existing berths are filled by
// UPDATE and two rows are inserted, and a further call would insert these two again, so one call
// per fixture is enough.
Hafen::Datenblattplaetze Hafen::VolleLiegeplaetze() {
  namespace L = spalten::marina::Liegeplatz;
  db::Database& m = zustand.dbMarina;
  auto schluessel = [&m](int32_t rNummer) {
    db::Recordset r = m.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                      {db::Value(static_cast<double>(rNummer))}, db::Art::Snapshot);
    return static_cast<int64_t>(r(0).toLongLong());
  };
  auto setzen = [&m](int64_t id, const QList<std::pair<db::Spaltenname, db::Value>>& werte) {
    // A column name cannot be bound as a parameter, so it is quoted into the statement while the
    // value is bound; one statement runs per column.
    for (const auto& [spalte, wert] : werte)
      m.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE ID = ?").arg(spalte.name.toString()),
                {wert, db::Value(static_cast<qint64>(id))});
  };
  auto t = [](const char* s) { return db::Value(QString::fromUtf8(s)); };
  // The two zeros are replaced below, once the additional rows have their keys.
  Datenblattplaetze d{schluessel(100001), schluessel(100004), schluessel(100005), 0, 0};
  // The flags of this berth are real booleans. ParkKarte1 is "0" and ParkKarte2 an empty text, so
  // a reader that takes one for the other shows up.
  setzen(d.jaNein, {{L::Bezahlt, db::Value(true)},        {L::GastBelegt, db::Value(false)},
                    {L::SanAnlage, db::Value(true)},      {L::ReGleichAd1, db::Value(true)},
                    {L::ReGleichAd2, db::Value(true)},    {L::Belegung, t("P-Belegt")},
                    {L::Ad1Anrede, t("Herr")},            {L::Ad1Vorname, t("Hans")},
                    {L::Ad1Name, t("Seeger")},            {L::Ad1Strasse, t("Uferweg 1")},
                    {L::Ad1PLZ, t("8590")},               {L::Ad1Ort, t("Romanshorn")},
                    {L::Ad1Land, t("CH")},                {L::Ad2Anrede, t("Frau")},
                    {L::Ad2Vorname, t("Eva")},            {L::Ad2Name, t("Seeger-Ruf")},
                    {L::Ad2Strasse, t("Hafenstrasse 2")}, {L::Ad2PLZ, t("8280")},
                    {L::Ad2Ort, t("Kreuzlingen")},        {L::Ad2Land, t("CH")},
                    {L::Ad3Anrede, t("Firma")},           {L::Ad3Name, t("Werft AG")},
                    {L::Ad3TelP, t("071 000 00 00")},     {L::Ad3EMail, t("werft@example.ch")},
                    {L::Foto1, t("boot1.jpg")},           {L::Foto3, t("boot3.jpg")},
                    {L::ParkKarte1, t("0")},              {L::ParkKarte2, t("")},
                    {L::BootsBreite, t("2.5")},           {L::Bootsname, t("Möwe")},
                    {L::PlatzArt, t("0")},                {L::Status, t("Einheimische")}});
  // Here the flags are texts in several spellings ("-1", "1", "Wahr", "0", "X", "!"), with dates
  // as texts beside them. Bezahlt is set on both berths, once as a boolean and once as "-1".
  setzen(d.textFlags, {{L::Bezahlt, t("-1")},          {L::Strom, t("1")},
                       {L::WLAN, t("Wahr")},           {L::Wasser, t("0")},
                       {L::Schifferpatent, t("X")},    {L::Achtung, t("!")},
                       {L::Freistellung, t("01.04.2015")}, {L::TmSegelNr, t("01.04.2015")},
                       {L::TmAnrede, t("Herr")},       {L::TmVorname, t("Max")},
                       {L::TmName, t("Gast")},         {L::Gekuendet, t("31.03.2016")},
                       {L::FreiZurVermietung, t("1")}, {L::PlatzArt, t("1")}});
  setzen(d.frei, {{L::FreiZurVermietung, t("1")}});
  auto zeile = [&m](const char* platzNr, int32_t rNummer, int64_t bereich, int64_t lfdNr) {
    m.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, BereichID, PlatzNr, Belegung, LfdNr) VALUES (?, ?, ?, ?, ?)"),
              {db::Value(static_cast<double>(rNummer)), db::Value(static_cast<qint64>(bereich)),
               db::Value(QString::fromUtf8(platzNr)), db::Value(QStringLiteral("P-Frei")), db::Value(static_cast<qint64>(lfdNr))});
    // The new row's key is taken as the highest ID, so nothing may insert between the two
    // statements.
    db::Recordset r = m.OpenRecordset(QStringLiteral("SELECT max(ID) FROM Liegeplatz"), {}, db::Art::Snapshot);
    return static_cast<int64_t>(r(0).toLongLong());
  };
  // Neither of the two new berths has a shape, because the drawings were saved during the build.
  // The first belongs to plan 0, the second to an ID that stands for no plan of the fixture.
  d.doppelt = zeile("22", 100022, planId(0), 2);
  d.ohnePlan = zeile("30", 100030, 999999, 11);
  // The changes went past the open recordset as SQL, so it has to read its rows again.
  zustand.rsLiegeplatz.Requery();
  return d;
}

// The name is looked up in the Bereich rows by the plan's ID at the time of the call; without a
// matching row the path is empty.
QString Hafen::zeichnungsdatei(int i) const {
  const QList<core::PlanZeile> zeilen = core::BereichZeilen();
  for (const core::PlanZeile& z : zeilen)
    if (z.id == planId(i)) return vb::Pfad(dirs.zeichnungen, z.datei);
  return {};
}

}  // namespace testing_support
