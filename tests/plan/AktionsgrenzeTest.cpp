// Another workstation holds marina.mdb while the user logs in or the plans are saved: the
// program shows the database's message and goes on, nothing is half-written. And the plan
// windows come up tiled over the main window's final size.
#include "core/model/Benutzerdatei.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Datenbankzustand.h"
#include "core/schema/MarinaSchema.h"
#include "core/frmMain.h"
#include "core/frmSplash.h"
#include "platform/vb/Vb.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Another workstation: a connection of its own to the file that holds a lock until it goes
// ("BEGIN IMMEDIATE": writing; "BEGIN EXCLUSIVE": committing, no reader either).
class FremderArbeitsplatz {
 public:
  FremderArbeitsplatz(const QString& pfad, const char* sperre) {
    EXPECT_EQ(sqlite3_open_v2(pfad.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, sperre, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~FremderArbeitsplatz() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  FremderArbeitsplatz(const FremderArbeitsplatz&) = delete;
  FremderArbeitsplatz& operator=(const FremderArbeitsplatz&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

QByteArray inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AktionsgrenzeTest : public ::testing::Test {
 protected:
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;

  AktionsgrenzeTest() { p.dbMarina.setWartezeit(100); }  // a held lock fails at once
  QString marina() const { return p.dbMarina.path(); }

  // The text "Steg A" of plan 0 removed: a change that saving writes.
  void planAendern() {
    map::MapObjects objekte = hafen.plan(0)->Map1->Objects();
    for (map::MapObject o : objekte)
      if (o.Type() == map::ObjektTyp::Text && o.TextPart().text == QStringLiteral("Steg A")) {
        objekte.Remove(o.hObject());
        return;
      }
    FAIL() << "no text Steg A";
  }
};

}  // namespace

TEST_F(AktionsgrenzeTest, LoginWhileAnotherWorkstationWritesShowsTheMessageAndLogsIn) {
  core::Benutzerdatei::SchnellerHashFuerTests(true);
  core::Benutzerdatei d;
  d.adminHash = core::Benutzerdatei::PasswortHash(QStringLiteral("geheim"));
  ASSERT_TRUE(d.Schreiben(p.sProgrammverzeichnis + QStringLiteral("/data.pwd"), nullptr));
  // an expired guest release, which the login sets back
  const QString gestern = vb::FormatDatum(QDate::currentDate().addDays(-1));
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET FreigabeBis = ?, GastBelegt = 0 WHERE RNummer = 100001"),
                     {db::Value(gestern)});
  auto freigabe = [this] {
    db::Recordset rs = p.dbMarina.OpenRecordset(
        QStringLiteral("SELECT FreigabeBis, GastBelegt FROM Liegeplatz WHERE RNummer = 100001"));
    return std::make_pair(rs(0).toString(), rs(1).toInt());
  };
  p.sBenutzer.clear();
  hafen.haupt()->Timer1->stop();
  {
    FremderArbeitsplatz anderer(marina(), "BEGIN IMMEDIATE");
    ScriptedResponder r;
    core::frmSplash dlg;
    dlg.Combo1->setCurrentIndex(0);
    dlg.Text1->setText(QStringLiteral("geheim"));
    dlg.Command1->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(r.asked().size(), 1u) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("marina.mdb ist gesperrt"))) << r.asked()[0].text.toStdString();
    EXPECT_EQ(r.asked()[0].title, QStringLiteral("Fehler!"));
  }
  // logged in all the same, the reminder runs; the release is left whole for the next login
  EXPECT_EQ(p.sBenutzer, QStringLiteral("Administrator"));
  EXPECT_TRUE(hafen.haupt()->Timer1->isActive());
  EXPECT_EQ(p.dbMarina.TransaktionsTiefe(), 0);
  EXPECT_EQ(freigabe(), std::make_pair(gestern, 0));
  core::GastfreigabenZuruecksetzen();
  EXPECT_EQ(freigabe(), std::make_pair(QString(), -1));
}

TEST_F(AktionsgrenzeTest, SavingThePlansWhileAnotherWorkstationHoldsTheDatabase) {
  const QString datei = hafen.zeichnungsdatei(0);
  const QByteArray vorher = inhalt(datei);
  planAendern();
  QAction* sichern = hafen.haupt()->Menue(QStringLiteral("sichern"));
  {
    // while it commits, not even the plan table can be read: the save is refused whole
    FremderArbeitsplatz anderer(marina(), "BEGIN EXCLUSIVE");
    ScriptedResponder r;
    sichern->trigger();
    ASSERT_EQ(r.asked().size(), 1u);
    EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("gesperrt"))) << r.asked()[0].text.toStdString();
    EXPECT_EQ(inhalt(datei), vorher);
  }
  {
    // a workstation that only writes leaves the plan table readable: the save goes through
    FremderArbeitsplatz anderer(marina(), "BEGIN IMMEDIATE");
    ScriptedResponder r;
    sichern->trigger();
    EXPECT_TRUE(r.asked().empty()) << r.texts().join(u'|').toStdString();
    EXPECT_NE(inhalt(datei), vorher);
  }
}

TEST_F(AktionsgrenzeTest, ClosingEndsInOrderWhenThePlansCannotBeSaved) {
  const QString datei = hafen.zeichnungsdatei(0);
  const QByteArray vorher = inhalt(datei);
  planAendern();
  bool beendet = false;
  QObject::connect(hafen.haupt(), &core::frmMain::beendet, [&beendet] { beendet = true; });
  FremderArbeitsplatz anderer(marina(), "BEGIN EXCLUSIVE");
  ScriptedResponder r;
  hafen.haupt()->close();
  EXPECT_TRUE(beendet);
  ASSERT_EQ(r.asked().size(), 1u);
  EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("gesperrt"))) << r.asked()[0].text.toStdString();
  EXPECT_EQ(inhalt(datei), vorher);
}

TEST(Anordnen, PlanWindowsAreTiledOverTheShownMainWindow) {
  Hafen hafen(Hafen::Optionen{.hauptfenster = false});
  core::frmMain haupt;
  hafen.zustand.frmHaupt = &haupt;
  // as the start-up does: load, then show
  haupt.Load();
  haupt.show();
  QCoreApplication::processEvents();
  const QSize flaeche = haupt.mdiArea->viewport()->size();
  ASSERT_GT(flaeche.width(), 150);
  const QList<QRectF> kacheln = core::frmMain::Kachelung(2, flaeche.width(), flaeche.height());
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(hafen.plan(i), nullptr);
    EXPECT_EQ(hafen.plan(i)->Rahmen()->geometry(), kacheln[i].toRect()) << i;
  }
}
