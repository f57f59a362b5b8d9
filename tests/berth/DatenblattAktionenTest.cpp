// The action buttons of the berth data sheet: the fee tools, the printed sheet from the
// sheet's controls, the parking card's guard, photos and lease history on the sheet's berth.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/model/Datenblattdruck.h"
#include "core/DlgPrintConf.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace L = spalten::marina::Liegeplatz;
using berth::dlgLiegeplatzeigenschaft;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

class DatenblattAktionen : public ::testing::Test {
 protected:
  Hafen h;
  core::ProgrammZustand& p = h.zustand;

  int64_t Id(int32_t nummer) {
    db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                                {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
    return rs(0).toLongLong();
  }
  void Setzen(int32_t nummer, db::Spaltenname s, const db::Value& v) {
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(s.name.toString()),
                       {v, db::Value(static_cast<double>(nummer))});
  }
  dlgLiegeplatzeigenschaft* Oeffnen(int32_t nummer) {
    dlgLiegeplatzeigenschaft::Zeigen(Id(nummer), false, nullptr);
    return dlgLiegeplatzeigenschaft::Instanz();
  }
};

TEST_F(DatenblattAktionen, GebuehrenwerkzeugeAufDemBlatt) {
  // fee codes 71 to 79, 10 per square metre, minima 150, dry berths 75 %
  QStringList tarif = {QStringLiteral("40"), QStringLiteral("45")};
  for (int r = 3; r <= 9; ++r) tarif << QStringLiteral("10");
  tarif << QStringLiteral("150") << QStringLiteral("150") << QStringLiteral("75");
  for (int k = 71; k <= 79; ++k) tarif << QString::number(k);
  for (int r = 1; r <= 9; ++r) tarif << QStringLiteral("Zeile %1").arg(r);
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(h.dirs.daten + QStringLiteral("/gebuehren.def"), tarif));
  Setzen(100004, L::PlatzArt, db::Value(QStringLiteral("1")));  // a dry berth
  Setzen(100004, L::Jahresgebuehr, db::Value(QStringLiteral("99")));
  auto* b = Oeffnen(100004);
  ASSERT_EQ(b->Combo8->count(), 9);
  b->Text7->setText(QStringLiteral("B"));
  b->Text6->setText(QStringLiteral("Wien"));
  b->Combo8->setCurrentText(QStringLiteral("75"));
  b->Combo4->setCurrentText(QStringLiteral("2,5"));
  b->Combo5->setCurrentText(QStringLiteral("8"));
  ScriptedResponder r;
  r.ok(QStringLiteral("+150% Ausländeraufschlag"));
  b->Command1->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(b->Text22->text(), QStringLiteral("5"));
  EXPECT_EQ(b->Text18->text(), QStringLiteral("375"));
  db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT Jahresgebuehr FROM Liegeplatz WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(Id(100004)))}, db::Art::Snapshot);
  EXPECT_EQ(rs(0).toString(), QStringLiteral("99"));  // stored only by the save

  b->Combo8->setCurrentIndex(2);
  b->Combo8->activated(2);  // picking 73 shows its tariff number at once
  EXPECT_EQ(b->Text22->text(), QStringLiteral("3"));
  r.ok(QStringLiteral("noch nicht Aktiviert"));
  b->Command10->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_FALSE(b->Command15->isEnabled());  // no tariff calculator yet
  EXPECT_FALSE(b->Command25->isEnabled());  // nor single invoice
  b->close();
}

TEST_F(DatenblattAktionen, DruckwerteAusDenSteuerelementenDesBlatts) {
  auto* b = Oeffnen(100004);
  b->Text12->setText(QStringLiteral("4"));
  b->Combo17->setEditText(QString());
  b->Text31->clear();
  b->Text32->setText(QStringLiteral("Ungespeichert"));
  b->Text37->setText(QStringLiteral("071 1"));
  b->Check1->setTristate(true);
  b->Check1->setCheckState(Qt::PartiallyChecked);
  b->Check6->setChecked(true);
  b->Check8->setChecked(true);
  b->Check9->setChecked(false);
  b->Text64->setText(QStringLiteral("1200"));
  const QStringList w = b->DruckWerte();
  ASSERT_EQ(w.size(), berth::PlatzhalterDatenblatt().size());
  EXPECT_EQ(w[0], QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(w[3], QStringLiteral("4"));
  EXPECT_EQ(w[7], QStringLiteral("nein"));  // grey counts as not ticked
  EXPECT_EQ(w[8], QStringLiteral("vorhanden"));
  EXPECT_EQ(w[21], QStringLiteral("  Ungespeichert"));
  EXPECT_EQ(w[26], QStringLiteral("071 1"));
  EXPECT_EQ(w[32], QStringLiteral("Ja"));
  EXPECT_EQ(w[33], QStringLiteral("Nein"));
  EXPECT_EQ(w[35], QStringLiteral("1200"));

  // printed through the preview and read back
  QTemporaryDir pdf;
  print::PdfDrucker drucker{pdf.path(), {QStringLiteral("Liste")}};
  p.sDruckerAllgemein = QStringLiteral("Liste");
  h.dirs.schreiben(QStringLiteral("daten/liegeplatzdaten.rtf"),
                   "{\\rtf1\\ansi Platz $platznummer Tel $telefonP Name $pname Ende\\par}");
  QString titel;
  testing_support::WennModal<core::DlgPrintConf>([&](core::DlgPrintConf* d) {
    titel = d->windowTitle();
    d->Command1->click();
  });
  b->Command2->click();
  EXPECT_EQ(titel, QStringLiteral("Liegeplatzdaten - Druckvorschau"));
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(text.contains(QStringLiteral("Platz 4 Tel 071 1 Name"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ungespeichert Ende"))) << text.toStdString();
  core::DlgPrintConf::Entladen();
  b->close();
}

TEST_F(DatenblattAktionen, KarteFotosUndHistorieAufDemPlatzDesBlatts) {
  int64_t fotoSchluessel = 0;
  QString fotoTitel, historie;
  p.dienste.ersetzen(core::einstieg::DLGliegefoto, [&](int64_t id, const QString& titel) {
    fotoSchluessel = id;
    fotoTitel = titel;
  });
  p.dienste.ersetzen(core::einstieg::DlgPachtHistorie, [&](QString nr) { historie = nr; });
  auto* b = Oeffnen(100004);
  b->Command4->click();
  EXPECT_EQ(fotoSchluessel, Id(100004));
  EXPECT_EQ(fotoTitel, QStringLiteral("Liegeplatz: 4 beim Hafen Nord"));
  ASSERT_TRUE(b->Command11->isEnabled());
  b->Command11->click();
  EXPECT_EQ(historie, QStringLiteral("4"));

  b->Text86->clear();
  b->Text87->setText(QStringLiteral("SG 2"));
  ScriptedResponder r;
  r.ok(QStringLiteral("kein Kennzeichen angegeben!"));
  b->Command24->click();
  EXPECT_TRUE(r.allUsed());
  b->close();
}

}  // namespace
