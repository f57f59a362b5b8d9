// The action buttons of the berth data sheet: the fee tools, the printed sheet from the
// sheet's controls, the parking card's guard, photos and lease history on the sheet's berth.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/model/Datenblattdruck.h"
#include "berth/model/Pachtersuche.h"
#include "core/DlgPrintConf.h"
#include "core/model/Archiv.h"
#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace L = spalten::marina::Liegeplatz;
using berth::dlgLiegeplatzeigenschaft;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

// Drives the buttons of the berth sheet through clicks and compares the controls with what reaches
// the tables. The fixture's helpers read and write the berth table directly, past the sheet: a
// value set before opening is what the sheet loads, and a value read afterwards is what was
// stored. Messages are answered by a scripted responder, which has to know its answer before the
// click that raises the message. Ended exemptions go to a separate archive database, and its row
// count shows at which step the archiving happens.
class DatenblattAktionen : public ::testing::Test {
 protected:
  Hafen h;
  // Refers into h, so h has to be declared first: members are initialised in the order of their
  // declaration.
  core::ProgrammZustand& p = h.zustand;

  // Tests name berths by RNummer, while the sheet and the services work with the key in ID; this
  // translates. The number is bound as a double, and the berth has to exist because the first row
  // is read unchecked.
  int64_t Id(int32_t nummer) {
    db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                                {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
    return rs(0).toLongLong();
  }
  // The column name is put into the SQL text because an identifier cannot be bound; the value
  // itself is bound. An open sheet is not told of the change, so call this before Oeffnen() when
  // the sheet is meant to show it.
  void Setzen(int32_t nummer, db::Spaltenname s, const db::Value& v) {
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(s.name.toString()),
                       {v, db::Value(static_cast<double>(nummer))});
  }
  // Queries the table anew on each call, so the result is the stored value and not what a box of
  // the sheet displays.
  db::Value Lesen(int32_t nummer, db::Spaltenname s) {
    db::Recordset rs = p.dbMarina.OpenRecordset(
        QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE RNummer = ?").arg(s.name.toString()),
        {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
    return rs(0);
  }
  // Opens the archive in the data directory anew on each call, so a count taken through it reads
  // what the archive holds at that moment.
  db::Database Freistellung() {
    return db::Database::Open(vb::Pfad(h.dirs.daten, QStringLiteral("freistellung.mdb")));
  }
  int Archivzeilen() {
    return Freistellung().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Mieter"), db::Art::Snapshot)(0).toInt();
  }
  // A temporary tenant with a value in every column, under an exemption up to 2030.
  void Temporaer(int32_t nummer) {
    Setzen(nummer, L::Freistellung, db::Value(QStringLiteral("31.12.2030")));
    Setzen(nummer, L::TmAnrede, db::Value(QStringLiteral("Frau")));
    Setzen(nummer, L::TmVorname, db::Value(QStringLiteral("Eva")));
    Setzen(nummer, L::TmName, db::Value(QStringLiteral("Temp")));
    Setzen(nummer, L::TmStrasse, db::Value(QStringLiteral("Weg 1")));
    Setzen(nummer, L::TmPLZ, db::Value(QStringLiteral("9000")));
    Setzen(nummer, L::TmOrt, db::Value(QStringLiteral("Tolm")));
    Setzen(nummer, L::TmLand, db::Value(QStringLiteral("CH")));
    Setzen(nummer, L::TmTelefon, db::Value(QStringLiteral("071 2")));
    Setzen(nummer, L::TmGebDatum, db::Value(QStringLiteral("01.02.1990")));
    Setzen(nummer, L::TmKennzeichen, db::Value(QStringLiteral("SG 9")));
    // Despite its name the column feeds Text77, the box that Command14 fills with the current day;
    // that is why a date stands here while the plate goes into TmKennzeichen.
    Setzen(nummer, L::TmSegelNr, db::Value(QStringLiteral("01.05.2026")));
    Setzen(nummer, L::TmEMail, db::Value(QStringLiteral("eva@x.ch")));
  }
  // The sheet is a single shared instance: Zeigen() loads the berth by its key and Instanz() hands
  // out the window. The pointer must be fetched again once the sheet has been closed and
  // destroyed.
  dlgLiegeplatzeigenschaft* Oeffnen(int32_t nummer) {
    dlgLiegeplatzeigenschaft::Zeigen(Id(nummer), false, nullptr);
    return dlgLiegeplatzeigenschaft::Instanz();
  }
};

// Worked fee: 2.5 by 8 makes 20 square metres, times 10 gives 200; the dry berth pays 75 %, which
// is 150; the surcharge of 150 % adds 225, so Text18 shows 375. Code 75 is the fifth of 71 to 79,
// hence tariff number 5.
TEST_F(DatenblattAktionen, GebuehrenwerkzeugeAufDemBlatt) {
  // fee codes 71 to 79, 10 per square metre, minima 150, dry berths 75 %
  QStringList tarif = {QStringLiteral("40"), QStringLiteral("45")};
  for (int r = 3; r <= 9; ++r) tarif << QStringLiteral("10");
  tarif << QStringLiteral("150") << QStringLiteral("150") << QStringLiteral("75");
  for (int k = 71; k <= 79; ++k) tarif << QString::number(k);
  for (int r = 1; r <= 9; ++r) tarif << QStringLiteral("Zeile %1").arg(r);
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(h.dirs.daten + QStringLiteral("/gebuehren.def"), tarif));
  Setzen(100004, L::PlatzArt, db::Value(QStringLiteral("1")));  // a dry berth
  // Differs from the computed 375, so the query after the calculation can tell a value that was
  // merely shown from one that was stored.
  Setzen(100004, L::Jahresgebuehr, db::Value(QStringLiteral("99")));
  auto* b = Oeffnen(100004);
  ASSERT_EQ(b->Combo8->count(), 9);
  b->Text7->setText(QStringLiteral("B"));
  b->Text6->setText(QStringLiteral("Wien"));
  b->Combo8->setCurrentText(QStringLiteral("75"));
  b->Combo4->setCurrentText(QStringLiteral("2,5"));
  b->Combo5->setCurrentText(QStringLiteral("8"));
  ScriptedResponder r;
  // Scripts the next message and answers it with OK; allUsed() then proves that the message really
  // came. Part of the message text is enough to match it.
  r.ok(QStringLiteral("+150% Ausländeraufschlag"));
  b->Command1->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(b->Text22->text(), QStringLiteral("5"));
  EXPECT_EQ(b->Text18->text(), QStringLiteral("375"));
  db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT Jahresgebuehr FROM Liegeplatz WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(Id(100004)))}, db::Art::Snapshot);
  EXPECT_EQ(rs(0).toString(), QStringLiteral("99"));  // stored only by the save

  b->Combo8->setCurrentIndex(2);
  // Setting the index from code does not emit activated(), which Qt reserves for a choice made by
  // the user, so the signal is raised by hand. Index 2 is the third code, 73.
  b->Combo8->activated(2);  // picking 73 shows its tariff number at once
  EXPECT_EQ(b->Text22->text(), QStringLiteral("3"));
  r.ok(QStringLiteral("noch nicht Aktiviert"));
  b->Command10->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_TRUE(b->Command15->isEnabled());  // the tariff calculator is registered
  EXPECT_TRUE(b->Command25->isEnabled());  // the single invoice is registered
  b->close();
}

TEST_F(DatenblattAktionen, BerechnenOhneGebuehrendateiAendertNichts) {
  auto* b = Oeffnen(100004);  // no gebuehren.def in the data directory
  b->Text7->setText(QStringLiteral("A"));
  b->Text6->setText(QStringLiteral("Tolm"));
  b->Combo8->setCurrentText(QStringLiteral("75"));
  b->Combo4->setCurrentText(QStringLiteral("2,5"));
  b->Combo5->setCurrentText(QStringLiteral("8"));
  // A marker that no calculation has produced: if the click wrote a result in spite of the missing
  // file, the text would change.
  b->Text18->setText(QStringLiteral("000"));
  b->Text22->clear();
  ScriptedResponder r;
  r.ok(QStringLiteral("Die Gebühreneinstellungen (gebuehren.def) fehlen oder sind unvollständig."));
  b->Command1->click();
  EXPECT_TRUE(r.allUsed());
  // One message and no second one: the calculation ends at the missing file and does not get as
  // far as a surcharge notice.
  EXPECT_EQ(r.asked().size(), 1u);
  EXPECT_EQ(b->Text18->text(), QStringLiteral("000"));
  EXPECT_TRUE(b->Text22->text().isEmpty());
  b->close();
}

TEST_F(DatenblattAktionen, DruckwerteAusDenSteuerelementenDesBlatts) {
  auto* b = Oeffnen(100004);
  b->Text12->setText(QStringLiteral("4"));
  // Title and first name are emptied, but the blanks that join them to the surname stay, so the
  // printed name becomes two blanks followed by "Ungespeichert".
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
  // Placeholders and values are paired by index, so the two lists must have the same length; the
  // assertion also protects the fixed indices used below.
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
  // Declared after the temporary directory and therefore destroyed before it, so the directory
  // outlives the printer that writes into it.
  print::PdfDrucker drucker{pdf.path(), {QStringLiteral("Liste")}};
  p.sDruckerAllgemein = QStringLiteral("Liste");
  h.dirs.schreiben(QStringLiteral("daten/liegeplatzdaten.rtf"),
                   "{\\rtf1\\ansi Platz $platznummer Tel $telefonP Name $pname Ende\\par}");
  QString titel;
  // The handler is registered before the click on Command2, because that click does not return
  // until the modal preview is closed. The title is copied out here and checked afterwards.
  testing_support::WennModal<core::DlgPrintConf>([&](core::DlgPrintConf* d) {
    titel = d->windowTitle();
    d->Command1->click();
  });
  b->Command2->click();
  EXPECT_EQ(titel, QStringLiteral("Liegeplatzdaten - Druckvorschau"));
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  // Checked in two pieces because the name value starts with two blanks; this avoids relying on
  // how the PDF text reproduces a run of blanks.
  EXPECT_TRUE(text.contains(QStringLiteral("Platz 4 Tel 071 1 Name"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ungespeichert Ende"))) << text.toStdString();
  core::DlgPrintConf::Entladen();
  b->close();
}

TEST_F(DatenblattAktionen, KarteFotosUndHistorieAufDemPlatzDesBlatts) {
  int64_t fotoSchluessel = 0;
  QString fotoTitel, historie;
  // The replaced services record their arguments instead of opening windows. They write to locals
  // of this test, so the buttons may be clicked only while its body runs. Photos are asked for by
  // key, the lease history by the berth number as text.
  p.dienste.ersetzen(core::einstieg::DLGliegefoto, [&](int64_t id, const QString& titel) {
    fotoSchluessel = id;
    fotoTitel = titel;
  });
  p.dienste.ersetzen(core::einstieg::DlgPachtHistorie, [&](QString nr) { historie = nr; });
  auto* b = Oeffnen(100004);
  b->Command4->click();
  EXPECT_EQ(fotoSchluessel, Id(100004));
  EXPECT_EQ(fotoTitel, QStringLiteral("Liegeplatz: 4 beim Hafen Nord"));
  // A click on a disabled button does nothing, so without this check the empty history text would
  // hide the cause.
  ASSERT_TRUE(b->Command11->isEnabled());
  b->Command11->click();
  EXPECT_EQ(historie, QStringLiteral("4"));

  // The first plate decides: with Text86 empty the card is refused even though Text87 holds a
  // plate.
  b->Text86->clear();
  b->Text87->setText(QStringLiteral("SG 2"));
  ScriptedResponder r;
  r.ok(QStringLiteral("kein Kennzeichen angegeben!"));
  b->Command24->click();
  EXPECT_TRUE(r.allUsed());
  b->close();
}

TEST_F(DatenblattAktionen, FreistellungBeginnenUndAufheben) {
  auto* b = Oeffnen(100004);
  ASSERT_TRUE(b->Frame9->isHidden());
  {
    ScriptedResponder r;  // no exemption: "<" asks nothing
    b->Command19->click();
    EXPECT_TRUE(r.asked().empty());
  }
  // Beginning an exemption proposes the last day of the current year as its end and the current
  // day in Text77. Begun on 15.05.2026, it would run to 31.12.2026.
  b->Command14->click();
  const QDate heute = QDate::currentDate();
  EXPECT_EQ(b->Text67->text(), QDate(heute.year(), 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(b->Text77->text(), heute.toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_FALSE(b->Frame9->isHidden());
  EXPECT_TRUE(b->Frame2->isHidden());
  // Command21 and Command22 merely switch between the frames of the main and the temporary tenant;
  // exactly one of the two is visible after each click.
  b->Command21->click();
  EXPECT_FALSE(b->Frame2->isHidden());
  EXPECT_TRUE(b->Frame9->isHidden());
  b->Command22->click();
  EXPECT_FALSE(b->Frame9->isHidden());
  b->close();
}

TEST_F(DatenblattAktionen, AufhebenArchiviertMitDemSpeichernWieDieAblaufpruefung) {
  // Two berths get the same tenant so that one can be archived by the sheet and the other by the
  // expiry routine, and the two rows compared.
  Temporaer(100004);
  Temporaer(100006);
  auto* b = Oeffnen(100004);
  ASSERT_FALSE(b->Frame9->isHidden());
  ScriptedResponder r;
  r.no(QStringLiteral("Sind Sie Sicher, daß die Freistellung aufgehoben wird?"));
  b->Command19->click();
  EXPECT_EQ(b->Text67->text(), QStringLiteral("31.12.2030"));
  // Yes empties the boxes and hides the frame, but that is still an unsaved edit; archiving and
  // clearing the columns belong to the save that follows.
  r.yes(QStringLiteral("Sind Sie Sicher, daß die Freistellung aufgehoben wird?"));
  b->Command19->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_TRUE(b->Text67->text().isEmpty());
  EXPECT_TRUE(b->Text69->text().isEmpty());
  EXPECT_TRUE(b->Frame9->isHidden());
  EXPECT_EQ(Archivzeilen(), 0);  // not before the store
  b->OKButton->click();
  EXPECT_EQ(Archivzeilen(), 1);
  EXPECT_TRUE(Lesen(100004, L::Freistellung).isNull());
  EXPECT_TRUE(Lesen(100004, L::TmName).isNull());
  EXPECT_TRUE(Lesen(100004, L::TmSegelNr).isNull());
  b->OKButton->click();  // a second store archives nothing more
  EXPECT_EQ(Archivzeilen(), 1);
  b->close();

  // the expiry routine archives the same tenant into the same columns
  QString fehler;
  // The exemption is passed as it was last seen, since the routine refuses to end one whose stored
  // value differs from it.
  ASSERT_TRUE(core::FreistellungBeenden(Id(100006), Lesen(100006, L::Freistellung), &fehler)) << fehler.toStdString();
  db::Recordset rs = Freistellung().OpenRecordset(QStringLiteral("SELECT * FROM Mieter ORDER BY ID"), db::Art::Snapshot);
  QList<QStringList> zeilen;
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList z;
    // Columns 0 and 1 are left out of the comparison. An index in z is the column number minus 2,
    // so [7] is column 9 and [8] is column 10.
    for (int c = 2; c <= 15; ++c) z << rs(c).toString();
    zeilen << z;
  }
  ASSERT_EQ(zeilen.size(), 2);
  EXPECT_EQ(zeilen[0], zeilen[1]);
  EXPECT_EQ(zeilen[0][7], QStringLiteral("01.02.1990"));  // GebDatum before the phone
  EXPECT_EQ(zeilen[0][8], QStringLiteral("071 2"));
}

// The expiry routine refuses an exemption changed since it was shown, naming the berth and the
// column, and archives nothing.
TEST_F(DatenblattAktionen, AblaufEinerGeaendertenFreistellungNenntPlatzUndSpalte) {
  // The berth keeps the fixture's exemption value, which is not the date handed in below; that
  // mismatch stands for a change made in between.
  QString fehler;
  EXPECT_FALSE(core::FreistellungBeenden(Id(100006), db::Value(QStringLiteral("01.01.1999")), &fehler));
  db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT PlatzNr, RNummer FROM Liegeplatz WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(Id(100006)))}, db::Art::Snapshot);
  EXPECT_EQ(fehler, QStringLiteral("Der Liegeplatz wurde inzwischen an einem anderen Arbeitsplatz geändert (%1: Freistellung).")
                        .arg(core::Liegeplatzname(rs(0).toString(), rs(1).toString())));
  EXPECT_EQ(Archivzeilen(), 0);
}

TEST_F(DatenblattAktionen, AufhebenUndAbbrechenSchreibtNichts) {
  Temporaer(100004);
  auto* b = Oeffnen(100004);
  ScriptedResponder r;
  r.yes(QStringLiteral("Freistellung aufgehoben"));
  b->Command19->click();
  b->CancelButton->click();
  // No event loop runs here, so a deletion the closing sheet has posted is carried out by hand.
  // After this, b must not be used until it is assigned again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Archivzeilen(), 0);
  EXPECT_EQ(Lesen(100004, L::Freistellung).toString(), QStringLiteral("31.12.2030"));
  EXPECT_EQ(Lesen(100004, L::TmName).toString(), QStringLiteral("Temp"));
  // and a move to another berth refills unsaved "<" away as well
  b = Oeffnen(100004);
  r.yes(QStringLiteral("Freistellung aufgehoben"));
  b->Command19->click();
  // The key is that of the berth already shown: the refill from the table alone brings the emptied
  // boxes back, so the save that follows finds no exemption to end.
  b->Actu1(Id(100004));
  b->OKButton->click();
  EXPECT_EQ(Archivzeilen(), 0);
  EXPECT_EQ(Lesen(100004, L::TmName).toString(), QStringLiteral("Temp"));
  b->close();
}

TEST_F(DatenblattAktionen, PaechtersucheZeigtDenTrefferUndSpeichertVorher) {
  auto* b = Oeffnen(100004);
  ASSERT_TRUE(b->Text24->isVisibleTo(b->Frame2));
  b->Text19->setText(QStringLiteral("vor dem Wechsel"));
  // The search must leave this flag as it found it. Both values are tried, because a search that
  // set it to a fixed value would still pass with one of them.
  for (bool melden : {false, true}) {
    p.bSelektionMelden = melden;
    b->Text24->setText(QStringLiteral("br"));
    // setText() does not emit textEdited(), which Qt keeps for typing, so the signal that starts
    // the search is raised by hand.
    b->Text24->textEdited(b->Text24->text());
    EXPECT_EQ(p.bSelektionMelden, melden);
  }
  ASSERT_EQ(b->Grid1->Rows(), 2);
  EXPECT_EQ(b->Grid1->TextMatrix(0, 2), QStringLiteral("Platznummer"));
  EXPECT_EQ(b->Grid1->TextMatrix(1, 0), QStringLiteral("Brändli"));
  EXPECT_EQ(b->Grid1->TextMatrix(1, 2), QStringLiteral("6"));
  b->Grid1->Click(0, 0);  // the heading: nothing
  EXPECT_EQ(b->Schluessel(), Id(100004));
  // Choosing a hit first stores the berth being left, then moves the sheet and the shared cursor
  // to the new one; the remark typed above therefore ends up on berth 4.
  b->Grid1->Click(1, 0);
  EXPECT_EQ(b->Schluessel(), Id(100006));
  EXPECT_EQ(b->Text12->text(), QStringLiteral("6"));
  EXPECT_TRUE(b->Grid1->isHidden());
  EXPECT_EQ(Lesen(100004, L::Bemerkung).toString(), QStringLiteral("vor dem Wechsel"));
  EXPECT_EQ(p.rsLiegeplatz(L::ID).toLongLong(), Id(100006));
  b->close();
}

TEST_F(DatenblattAktionen, FruehereTemporaereMieterNachschlagenUndUebernehmen) {
  {
    // no archive yet: no hit, and the search makes no file
    const QString archiv = vb::Pfad(h.dirs.daten, QStringLiteral("freistellung.mdb"));
    ASSERT_FALSE(QFile::exists(archiv));
    // Starts with an old entry to show that a search without an archive empties the list instead
    // of leaving earlier hits in it.
    QList<QStringList> keine{{QStringLiteral("alt")}};
    EXPECT_TRUE(berth::FruehereMieterSuchen(h.dirs.daten, QStringLiteral("mu"), false, keine, nullptr));
    EXPECT_TRUE(keine.isEmpty());
    EXPECT_FALSE(QFile::exists(archiv));
  }
  {
    const db::Database fs = Freistellung();
    const char* const zeilen[][13] = {
        {"1", "Herr", "Anton", "Muster", "Gasse 2", "8000", "Zürich", "CH", "03.03.1970", "044", "a@m.ch", "ZH 12", "x"},
        {"2", "Frau", "Berta", "Meier", "", "", "", "", "", "", "", "SG 7", ""},
        {"3", "", "Carl", "mustermann", "", "", "", "", "", "", "", "zh 5", ""}};
    for (const auto& z : zeilen) {
      core::MieterWerte w;
      // Entry i goes to index i + 1, so "Muster" at 3 lands at 4, the index from which the lambda
      // below reads the surname.
      for (int i = 0; i < 13; ++i) w[static_cast<size_t>(i + 1)] = db::Value(QString::fromUtf8(z[i]));
      w[14] = db::Value(QStringLiteral("31.12.2020"));
      core::MieterAnhaengen(fs, QStringLiteral("Mieter"), w, QDate(2021, 1, 1));
    }
  }
  QList<QStringList> t;
  const auto namen = [&](const char* text, bool kennz) {
    EXPECT_TRUE(berth::FruehereMieterSuchen(h.dirs.daten, QString::fromUtf8(text), kennz, t, nullptr));
    QStringList n;
    for (const QStringList& z : t) n << z[4];
    return n.join(u',');
  };
  EXPECT_EQ(namen("mu", false), QStringLiteral("Muster,mustermann"));
  EXPECT_EQ(namen("ster", false), QString());  // the surname begins with the text
  // An empty text lists all three, ordered by surname and not by their number in the archive.
  EXPECT_EQ(namen("", false), QStringLiteral("Meier,Muster,mustermann"));
  EXPECT_EQ(namen("zh", true), QStringLiteral("Muster,mustermann"));  // by plate, case ignored: "ZH 12", "zh 5"
  // The quote is searched for like any other character, and no surname begins with it.
  EXPECT_EQ(namen("' OR 1=1 --", false), QString());

  Temporaer(100004);
  auto* b = Oeffnen(100004);
  b->Text69->setText(QStringLiteral("mu"));
  b->Text69->textEdited(b->Text69->text());
  ASSERT_FALSE(b->GridX->isHidden());
  ASSERT_EQ(b->GridX->Rows(), 3);  // exactly the hits
  EXPECT_EQ(b->GridX->TextMatrix(0, 2), QStringLiteral("Anrede"));
  EXPECT_EQ(b->GridX->ColWidth(1), 0);
  b->GridX->Click(0, 2);  // the heading: the list stays
  EXPECT_FALSE(b->GridX->isHidden());
  b->GridX->Click(1, 2);
  EXPECT_TRUE(b->GridX->isHidden());
  // The last two boxes are not taken over: the day in Text77 and the end in Text67 belong to the
  // running exemption, so they keep the values of Temporaer() and not the archived 31.12.2020.
  const struct {
    QString box;
    QString wert;
  } erwartet[] = {{QStringLiteral("Text68"), QStringLiteral("Anton")},   {QStringLiteral("Text69"), QStringLiteral("Muster")},
                  {QStringLiteral("Text70"), QStringLiteral("Gasse 2")}, {QStringLiteral("Text71"), QStringLiteral("8000")},
                  {QStringLiteral("Text72"), QStringLiteral("Zürich")},  {QStringLiteral("Text73"), QStringLiteral("CH")},
                  {QStringLiteral("Text75"), QStringLiteral("03.03.1970")}, {QStringLiteral("Text74"), QStringLiteral("044")},
                  {QStringLiteral("Text78"), QStringLiteral("a@m.ch")},  {QStringLiteral("Text76"), QStringLiteral("ZH 12")},
                  {QStringLiteral("Text77"), QStringLiteral("01.05.2026")}, {QStringLiteral("Text67"), QStringLiteral("31.12.2030")}};
  for (const auto& e : erwartet) EXPECT_EQ(b->SteuerelementLesen(e.box), e.wert) << e.box.toStdString();
  EXPECT_EQ(b->Combo20->currentText(), QStringLiteral("Herr"));

  // by plate; a click below the hits empties no box
  b->Text76->setText(QStringLiteral("sg"));
  b->Text76->textEdited(b->Text76->text());
  ASSERT_EQ(b->GridX->Rows(), 2);
  EXPECT_EQ(b->GridX->TextMatrix(1, 4), QStringLiteral("Meier"));
  // The list has two rows, so row 5 is no hit: the click closes it and leaves the boxes as they
  // are.
  b->GridX->Click(5, 0);
  EXPECT_TRUE(b->GridX->isHidden());
  EXPECT_EQ(b->Text68->text(), QStringLiteral("Anton"));
  b->Text69->setText(QStringLiteral("mu"));
  b->Text69->textEdited(b->Text69->text());
  b->Text71->setText(QStringLiteral("9000"));  // the other boxes close the list
  EXPECT_TRUE(b->GridX->isHidden());
  b->close();
}

}  // namespace
