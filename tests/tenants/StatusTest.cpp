// The login checks of exemptions and notice dates with their archives, the occupancy
// rewrite, the status viewer's settings files and the start-up colouring.
#include "core/frmMain.h"
#include "core/model/Archiv.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Dateien.h"
#include "support/Hafen.h"
#include "support/Responder.h"
#include "tenants/StatusViewer.h"
#include "tenants/Statuspruefungen.h"
#include "tenants/model/Statuseinstellungen.h"
#include "tenants/model/Statusfarben.h"
#include "tenants/model/Statuspruefung.h"

#include <QCheckBox>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using testing_support::Hafen;
using testing_support::ScriptedResponder;
namespace L = spalten::marina::Liegeplatz;

void Setzen(Hafen& h, int32_t nummer, db::Spaltenname spalte, const db::Value& wert) {
  h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(spalte.name.toString()),
                             {wert, db::Value(static_cast<double>(nummer))});
}
db::Value Lesen(Hafen& h, int32_t nummer, db::Spaltenname spalte) {
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(
      QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE RNummer = ?").arg(spalte.name.toString()),
      {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
  return rs(0);
}
QString Tag(int tage) { return QDate::currentDate().addDays(tage).toString(QStringLiteral("dd.MM.yyyy")); }
db::Database Archiv(Hafen& h, const char* datei) {
  return db::Database::Open(vb::Pfad(h.dirs.daten, QString::fromUtf8(datei)));
}

TEST(Checker, SchreibtJedeZeileNachDemMieter) {
  Hafen h;
  Setzen(h, 100001, L::Ad1Name, db::Value(QString()));           // "" is a tenant
  Setzen(h, 100002, L::Belegung, db::Value(QStringLiteral("Gastliegeplatz")));
  Setzen(h, 100004, L::Belegung, db::Value());
  QString fehler;
  ASSERT_TRUE(tenants::checker(&fehler)) << fehler.toStdString();
  EXPECT_EQ(Lesen(h, 100001, L::Belegung).toString(), QStringLiteral("P-Belegt"));
  EXPECT_EQ(Lesen(h, 100002, L::Belegung).toString(), QStringLiteral("P-Frei"));
  EXPECT_EQ(Lesen(h, 100004, L::Belegung).toString(), QStringLiteral("P-Belegt"));
}

TEST(Freisteller, ArchiviertDenTemporaerenMieterUndLeertDenPlatz) {
  Hafen h;
  Setzen(h, 100002, L::Freistellung, db::Value(Tag(-1)));
  Setzen(h, 100003, L::Freistellung, db::Value(Tag(0)));  // today: not due
  Setzen(h, 100001, L::Freistellung, db::Value(QStringLiteral("kein Datum")));
  const std::pair<db::Spaltenname, const char*> tm[] = {
      {L::TmName, "Kurz"}, {L::TmGebDatum, "01.02.1970"}, {L::TmTelefon, "0123"}, {L::TmEMail, "k@x.ch"},
      {L::TmKennzeichen, "ZH 1"}, {L::TmSegelNr, "01.05.2024"}};
  for (const auto& [s, w] : tm) Setzen(h, 100002, s, db::Value(QString::fromUtf8(w)));
  ScriptedResponder r;
  r.yes(QStringLiteral("Freistellung für PlatzNr: 2 ist Abgelaufen! > Ausbuchen ?"));
  r.ok(QStringLiteral("kein gültiges Datum"));
  tenants::Freisteller();
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  EXPECT_TRUE(r.texts().last().contains(QStringLiteral(": 1")));
  db::Recordset m = Archiv(h, "freistellung.mdb").OpenRecordset(QStringLiteral("Mieter"));
  ASSERT_FALSE(m.Eof());
  EXPECT_EQ(m(1).toString(), QStringLiteral("2"));
  EXPECT_EQ(m(4).toString(), QStringLiteral("Kurz"));
  EXPECT_EQ(m(9).toString(), QStringLiteral("01.02.1970"));   // 9 <- 136
  EXPECT_EQ(m(10).toString(), QStringLiteral("0123"));        // 10 <- 135
  EXPECT_EQ(m(11).toString(), QStringLiteral("k@x.ch"));      // 11 <- 139
  EXPECT_EQ(m(12).toString(), QStringLiteral("ZH 1"));        // 12 <- 137
  EXPECT_EQ(m(13).toString(), QStringLiteral("01.05.2024"));  // 13 <- 138
  EXPECT_TRUE(m(3).isNull());                                 // a Null column stays unset
  EXPECT_EQ(m(14).toString(), Tag(-1));
  EXPECT_EQ(m(15).toDate(), QDate::currentDate());
  m.MoveNext();
  EXPECT_TRUE(m.Eof());
  EXPECT_TRUE(Lesen(h, 100002, L::Freistellung).isNull());
  EXPECT_TRUE(Lesen(h, 100002, L::TmName).isNull());
  EXPECT_FALSE(Lesen(h, 100003, L::Freistellung).isNull());
}

TEST(GeKundigt, AlleFragenZuerstDannNurDerBestaetigteDatensatz) {
  Hafen h;
  // two berths numbered "1" (plans Nord and Süd); only the second is due
  Setzen(h, 100101, L::Gekuendet, db::Value(Tag(-3)));
  Setzen(h, 100101, L::Ad1Name, db::Value(QStringLiteral("Alt")));
  Setzen(h, 100101, L::PKWKennz1, db::Value(QStringLiteral("SG 5")));
  Setzen(h, 100101, L::Steg, db::Value(QStringLiteral("B")));
  Setzen(h, 100004, L::Gekuendet, db::Value(Tag(-1)));
  ScriptedResponder r;
  r.no(QStringLiteral("PlatzNr: 4 ist"));
  r.yes(QStringLiteral("PlatzNr: 1 ist"));
  tenants::GeKundigt();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(Lesen(h, 100001, L::Belegung).toString(), QStringLiteral("P-Frei"));
  EXPECT_TRUE(Lesen(h, 100101, L::Ad1Name).isNull());
  EXPECT_TRUE(Lesen(h, 100101, L::PKWKennz1).isNull());
  EXPECT_EQ(Lesen(h, 100101, L::Steg).toString(), QStringLiteral("B"));
  EXPECT_EQ(Lesen(h, 100004, L::Ad1Name).toString(), QStringLiteral("Muster"));
  db::Recordset ph = Archiv(h, "PlatzHistorie.mdb").OpenRecordset(QStringLiteral("Pachthistorie"));
  ASSERT_FALSE(ph.Eof());
  EXPECT_EQ(ph(88).toString(), QStringLiteral("Alt"));
  EXPECT_EQ(ph(147).toString(), QStringLiteral("SG 5"));
  EXPECT_EQ(ph(160).toString(), QStringLiteral("Mietvertrag erledigt"));
  EXPECT_EQ(ph(161).toDate(), QDate::currentDate());
  ph.MoveNext();
  EXPECT_TRUE(ph.Eof());
}

TEST(Ausbuchen, EinUnbrauchbaresArchivSchreibtNirgends) {
  Hafen h;
  h.dirs.schreiben(QStringLiteral("daten/PlatzHistorie.mdb"), "keine Datenbank");
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = 100004"));
  core::Ausbuchung a;
  a.liegeplatzId = rs(0).toLongLong();
  a.grund = QString::fromUtf16(core::kGrundUmplatzierung);
  a.tauschliste = true;
  QString fehler;
  EXPECT_FALSE(core::Ausbuchen(a, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("PlatzHistorie.mdb")));
  EXPECT_EQ(Lesen(h, 100004, L::Ad1Name).toString(), QStringLiteral("Muster"));
  EXPECT_TRUE(h.zustand.dbMarina.OpenRecordset(QStringLiteral("PlatzTausch")).Eof());
}

TEST(Statuseinstellungen, StatusIniLiestUndSchreibtByteFuerByte) {
  Hafen h;
  const QByteArray inhalt = "255\r\n-1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n16777215\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n"
                            "\"0\"\r\n\"0\"\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"1\"\r\n";
  h.dirs.schreiben(QStringLiteral("daten/status.ini"), inhalt);
  QStringList meldungen;
  const tenants::Statuseinstellungen e = tenants::EinstellungenLesen(h.dirs.daten, {}, &meldungen);
  EXPECT_TRUE(meldungen.isEmpty());
  EXPECT_EQ(e.farben[1], -1);
  EXPECT_TRUE(e.start[0]);
  EXPECT_TRUE(e.start[10]);
  QFile::remove(vb::Pfad(h.dirs.daten, QStringLiteral("status.ini")));
  ASSERT_TRUE(tenants::StatusIniSchreiben(h.dirs.daten, e, nullptr));
  QFile f(vb::Pfad(h.dirs.daten, QStringLiteral("status.ini")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), inhalt);
  // a short file with a line that is no number: a message naming file and line, defaults
  h.dirs.schreiben(QStringLiteral("daten/status.ini"), "1\r\nrot\r\n");
  tenants::Statuseinstellungen vorgabe;
  vorgabe.farben[1] = 42;
  const tenants::Statuseinstellungen k = tenants::EinstellungenLesen(h.dirs.daten, vorgabe, &meldungen);
  EXPECT_EQ(k.farben[1], 42);
  ASSERT_FALSE(meldungen.isEmpty());
  EXPECT_TRUE(meldungen.first().contains(QStringLiteral("status.ini")));
  EXPECT_TRUE(meldungen.first().contains(QStringLiteral("Zeile 2")));
}

TEST(StatusViewer, KategorieDesAktuellenPlansOhnePlaetzeMeldetSich) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  ScriptedResponder r;
  tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
  w->Check[1]->setChecked(true);
  w->Check1bis6(0);
  ASSERT_FALSE(r.texts().isEmpty());
  EXPECT_EQ(r.texts().last(), QStringLiteral("Keine Einkäufer im Hafen Nord gefunden!"));
  // the singular form finds the berths that hold it, the plural ones are left
  Setzen(h, 100001, L::Status, db::Value(QStringLiteral("Einheimischer")));
  Setzen(h, 100002, L::Status, db::Value(QStringLiteral("Einheimische")));
  w->Check[8]->setChecked(true);
  w->Check7bis12(1);
  auto layer = [&h](const char* id) {
    const map::Zeichnung& z = h.plan(0)->Map1->zeichnung();
    return z.layerNachHandle(h.objekt(0, QString::fromUtf8(id)).hLayer())->name;
  };
  EXPECT_EQ(layer("100001"), QStringLiteral("Status-2"));
  EXPECT_EQ(layer("100002"), QStringLiteral("Liegeplatz"));
  w->Faerben(1);  // the button tests the plural
  EXPECT_EQ(layer("100002"), QStringLiteral("Status-2"));
  w->Entfaerben(1);
  EXPECT_EQ(layer("100002"), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(layer("100001"), QStringLiteral("Status-2"));
}

TEST(PRGstarter, OhneFlagLaedtNichtsMitFlagsInDerReihenfolge) {
  Hafen h;
  Setzen(h, 100002, L::Belegung, db::Value(QStringLiteral("Gastliegeplatz")));
  h.dirs.schreiben(QStringLiteral("daten/status.ini"),
                   "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n"
                   "\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n");
  tenants::PRGstarter();
  EXPECT_FALSE(tenants::StatusDaten().geladen);
  EXPECT_EQ(Lesen(h, 100002, L::Belegung).toString(), QStringLiteral("Gastliegeplatz"));  // no checker
  // notice given and free for letting: "Frei zur Vermietung" runs last
  Setzen(h, 100001, L::Gekuendet, db::Value(Tag(5)));
  Setzen(h, 100001, L::FreiZurVermietung, db::Value(QStringLiteral("1")));
  h.dirs.schreiben(QStringLiteral("daten/status.ini"),
                   "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n"
                   "\"1\"\r\n\"0\"\r\n\"1\"\r\n\"0\"\r\n\"1\"\r\n");
  tenants::PRGstarter();
  EXPECT_TRUE(tenants::StatusDaten().geladen);
  // checker ran before the walks: the guest berth is free and so on "Status-7"
  EXPECT_EQ(Lesen(h, 100002, L::Belegung).toString(), QStringLiteral("P-Frei"));
  const map::Zeichnung& z = h.plan(0)->Map1->zeichnung();
  EXPECT_EQ(z.layerNachHandle(h.objekt(0, QStringLiteral("100002")).hLayer())->name, QStringLiteral("Status-7"));
  EXPECT_EQ(z.layerNachHandle(h.objekt(0, QStringLiteral("100001")).hLayer())->name, QStringLiteral("Status-11"));
  EXPECT_EQ(z.layerNachName(QStringLiteral("Status-11"))->fuellfarbe, 9);
}

}  // namespace
