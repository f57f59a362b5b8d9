// The guest overview windows on receipts of gaeste.mdb: the load with its switches and order,
// the settings band, the month list, prints and Excel sheets, the comparison boxes, the
// header-row message and a cancellation refreshing the window it started from, and the
// transfer of the CHF fees to the journal (sums, marks, repeated and concurrent presses, a
// locked journal).
#include "core/model/Programm.h"
#include "guests/DlgPrintConf2.h"
#include "guests/Gaesteuebersicht.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Gastgebuehrenuebertragung.h"
#include "guests/model/Quittung.h"
#include "journal/model/Buchen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Zip.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "Gaestehilfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::Ereignisse;
using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::WennModal;
using namespace guests;
using namespace Qt::StringLiterals;

namespace {

struct Beleg {
  int64_t nr;
  QDate ausgestellt;
  db::Value chf;  // text, Null for an EUR receipt
  db::Value eur;  // number, Null for a CHF receipt
  db::Value vorname = u"Hans"_s;
  db::Value nachname = u"Muster"_s;
};

void Speichern(const QList<Beleg>& belege) {
  db::Database g = GaesteOeffnen();
  for (const Beleg& b : belege)
    g.Execute(u"INSERT INTO gaeste (Beleg, Vorname, Nachname, Personen, Hafen, PlatzNr, \"TürCode\", GebuehrCHF, "
              u"Ausgestellt, GebuehrEUR) VALUES (?, ?, ?, '2', 'Valmsee', 'A 7', '4711', ?, ?, ?)"_s,
              {db::Value(static_cast<qlonglong>(b.nr)), b.vorname, b.nachname, b.chf, db::Value(b.ausgestellt), b.eur});
}

QStringList Spalte(const grid::FlexGrid* g, int c) {
  QStringList s;
  for (int r = 1; r < g->Rows(); ++r) s << g->TextMatrix(r, c);
  return s;
}

void Waehlen(QComboBox* c, const QString& text) {
  const int i = c->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  c->setCurrentIndex(i);
}

class Gaesteuebersichten : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;
  QTemporaryDir exporte;
  QString dir() const { return hafen.zustand.sDatenverzeichnis; }

  void TearDown() override {
    Gaesteuebersicht::Entladen();
    Gaesteuebersicht2::Entladen();
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
  QString drucken(const std::function<bool()>& knopf, const char* name) {
    const QString pdf = vb::Pfad(exporte.path(), QString::fromUtf8(name));
    antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(pdf); });
    EXPECT_TRUE(knopf());
    return testing_support::PdfText(pdf);
  }
  // The overview `w` showing one receipt only: a CHF rental of 50,00 that lets the berth 100001.
  void einenBelegZeigen(Gaesteuebersicht* w, int64_t* beleg) {
    GaesteOeffnen().Execute(u"DELETE FROM gaeste"_s);
    Gastbeleg b;
    b[gast::Kennzeichen] = u"ZH 50"_s;
    b.anreise = b.abreise = QDate(2026, 7, 1);
    b.gebuehrCHF = u"50,00"_s;
    const auto nr = VermietungSpeichern({b, std::nullopt, gaeste_test::Id(hafen, 100001)}, QDate(2026, 7, 1));
    ASSERT_TRUE(nr);
    ASSERT_TRUE(gaeste_test::Belegt(hafen, 100001));
    w->aktualisierung10();
    ASSERT_EQ(Spalte(w->Grid1, 0), QStringList{QString::number(*nr)});
    *beleg = *nr;
  }
  // When another workstation changes the receipt of a press on the overview's menu.
  enum class Wann { Nie, VorDemMenue, WaehrendDieSeiteSteht, WaehrendDerDruckdialogSteht };
  // The right press on the first row of `w` and its menu entry `eintrag`, whose print page
  // `Seite` gets "Drucken" pressed, the page printed into the PDF file `pdf` (no printer
  // installed); `aendern` (another workstation's change) runs at `wann`, and the refusal
  // `meldung` is expected (none when empty). True when the page showed.
  template <class Seite>
  bool imMenueDrucken(GaesteuebersichtFenster* w, const QString& eintrag, Wann wann, const std::function<void()>& aendern,
                      const QString& pdf, const QString& meldung) {
    antworten.menu(u"mnu2"_s, eintrag);
    if (wann == Wann::VorDemMenue) {
      aendern();
    } else {
      antworten.print(u"Drucken"_s);
      if (wann == Wann::WaehrendDerDruckdialogSteht) antworten.dabei(aendern);
      antworten.file(u"In PDF-Datei drucken"_s, pdf);
    }
    if (!meldung.isEmpty()) antworten.ok(meldung);
    const bool gezeigt = testing_support::ModalGezeigt(
        [&] { testing_support::ZelleKlicken(*w->Grid1, 1, 3, Qt::RightButton); },
        [&](QWidget* d) {
          auto* seite = qobject_cast<Seite*>(d);
          if (!seite) return;
          if (wann == Wann::WaehrendDieSeiteSteht) aendern();
          testing_support::Klicken(*seite->Command1);
        });
    Ereignisse();
    return gezeigt;
  }
  static QString Blatt(const QString& datei) {
    const auto teile = office::ZipLesen(datei);
    QString alles;
    if (teile)
      for (const auto& [name, inhalt] : *teile)
        if (name.startsWith(u"xl/"_s)) alles += QString::fromUtf8(inhalt);
    return alles;
  }
};

}  // namespace

TEST_F(Gaesteuebersichten, LadenSchalterUndReihenfolge) {
  Speichern({{100, QDate(2010, 5, 2), u"70,00"_s, {}, u"Hans"_s, {}},
             {9, QDate(2010, 5, 3), {}, 25.5, {}, u"Muster"_s},
             {10, QDate(2010, 6, 1), u"10"_s, {}, {}, {}}});
  QStringList gu(kSchalterAnzahl, u"1"_s);
  gu[25] = u"0"_s;  // the total list's name
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir(), u"gu.ini"_s), gu));

  Gaesteuebersicht* w = Gaesteuebersicht::Instanz();
  EXPECT_EQ(w->windowTitle(), u"Gästeliegeplatz - Übersicht"_s);
  ASSERT_EQ(w->Grid1->Rows(), 4);
  ASSERT_EQ(w->Grid1->Cols(), 15);
  EXPECT_EQ(Spalte(w->Grid1, 0), (QStringList{u"9"_s, u"10"_s, u"100"_s}));
  EXPECT_EQ(Spalte(w->Grid1, 3), (QStringList{u" Muster"_s, QString(), u"Hans"_s}));
  EXPECT_EQ(Spalte(w->Grid1, 9), (QStringList{u"03.05.2010"_s, u"01.06.2010"_s, u"02.05.2010"_s}));
  EXPECT_EQ(Spalte(w->Grid1, 14), (QStringList{u"25,5"_s, QString(), QString()}));
  EXPECT_EQ(w->Grid1->ColWidth(3), 0);
  EXPECT_GT(w->Grid1->ColWidth(4), 0);
  EXPECT_FALSE(w->Check[25]->isChecked());
  EXPECT_TRUE(w->Check[26]->isChecked());
  EXPECT_EQ(w->Check[25]->objectName(), u"Check26"_s);
  // the parked controls are out of sight and out of the tab order
  EXPECT_TRUE(w->Command2->isHidden());
  EXPECT_EQ(w->Command2->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(w->Text1->isHidden());
  EXPECT_TRUE(w->Command14->isHidden());
  EXPECT_EQ(w->Combo2->currentText(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(w->Combo6->itemText(0), u"2005"_s);

  // the settings band: a greyed box is saved "0"; the widths follow at once
  EXPECT_FALSE(w->EinstellungenOffen());
  w->Command6_Click();
  EXPECT_TRUE(w->EinstellungenOffen());
  EXPECT_TRUE(w->Command6->isHidden());
  w->Check[25]->setChecked(true);
  w->Check[0]->setCheckState(Qt::PartiallyChecked);
  w->Command7_Click();
  EXPECT_FALSE(w->EinstellungenOffen());
  const auto gespeichert = vb::Einstellungsdatei::Lesen(vb::Pfad(dir(), u"gu.ini"_s));
  ASSERT_TRUE(gespeichert);
  ASSERT_EQ(gespeichert->size(), kSchalterAnzahl);
  EXPECT_EQ(gespeichert->at(0), u"0"_s);
  EXPECT_EQ(gespeichert->at(25), u"1"_s);
  EXPECT_EQ(w->Grid1->ColWidth(0), 0);
  EXPECT_GT(w->Grid1->ColWidth(3), 0);
  Gaesteuebersicht::Entladen();

  // the second window: what the first saved, the list by receipt number, GridH in table order
  Gaesteuebersicht2* z = Gaesteuebersicht2::Instanz();
  EXPECT_EQ(z->Grid1->ColWidth(0), 0);
  EXPECT_EQ(Spalte(z->Grid1, 0), (QStringList{u"9"_s, u"10"_s, u"100"_s}));
  ASSERT_EQ(z->GridH->Rows(), 3);
  ASSERT_EQ(z->GridH->Cols(), 28);
  EXPECT_EQ(z->GridH->TextMatrix(0, 0), u"9"_s);
  EXPECT_EQ(z->GridH->TextMatrix(2, 18), u"70,00"_s);
  EXPECT_EQ(z->Text16->text(), QString());  // no transfer yet
  EXPECT_FALSE(z->Command14->isHidden());
  z->zeiger();
  EXPECT_EQ(z->TabStrip1->currentIndex(), 0);
  EXPECT_FALSE(z->Grid2->isHidden());
  EXPECT_FALSE(z->Text1->isHidden());
  EXPECT_TRUE(z->Grid1->isHidden());
  z->TabStrip1_Click(3);
  EXPECT_FALSE(z->Frame3->isHidden());
  EXPECT_TRUE(z->Grid2->isHidden());
}

TEST_F(Gaesteuebersichten, MonatslisteDruckUndExcel) {
  Speichern({{1, QDate(2013, 7, 2), {}, 12.5},
             {2, QDate(2013, 7, 31), u"25,50"_s, {}},
             {3, QDate(2010, 5, 2), {}, 7.5},
             {4, QDate(2010, 12, 31), {}, 100.5},
             {5, QDate(2013, 8, 1), {}, 1000.0}});
  QStringList gu(kSchalterAnzahl, u"1"_s);
  gu[19] = u"0"_s;  // the month list's "TürCode"
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir(), u"gu.ini"_s), gu));
  for (int fenster = 1; fenster <= 2; ++fenster) {
    SCOPED_TRACE(fenster);
    GaesteuebersichtFenster* w = fenster == 1 ? static_cast<GaesteuebersichtFenster*>(Gaesteuebersicht::Instanz())
                                              : Gaesteuebersicht2::Instanz();
    w->exportVerzeichnis = exporte.path();
    // the Excel check before any month
    antworten.ok(u"keine Auswertung zum Übertragen!"_s);
    EXPECT_EQ(w->Command3_Click(), QString());

    Waehlen(w->Combo1, u"Juli"_s);
    Waehlen(w->Combo2, u"2013"_s);
    w->Combo1_Click();
    EXPECT_EQ(w->Label1->text(), u"Einnahmen vom Juli 2013"_s);
    EXPECT_EQ(Spalte(w->Grid2, 0), (QStringList{u"1"_s, u"2"_s, u"Gesamt"_s}));
    EXPECT_EQ(w->Grid2->TextMatrix(3, 11), u"12,5"_s);
    EXPECT_EQ(w->Text2->text(), u"EUR 12,5,-"_s);
    EXPECT_EQ(w->Text1->text(), fenster == 1 ? u"-"_s : u"CHF 25,5,-"_s);
    EXPECT_EQ(w->Grid2->ColWidth(6), 0);

    const QString monat = drucken([w] { return w->Command1_Click(); }, "monat.pdf");
    // the total row's "Gesamt" whole in its narrow column
    for (const char* t : {"Gästeliegeplatzvermietung - Monatsliste Juli-2013", "Valmsee, am", "Seite 1 von 1", "Beleg",
                          "Abreise", "25,50", "Gesamt"})
      EXPECT_TRUE(monat.contains(QString::fromUtf8(t))) << t << '\n' << monat.toStdString();
    EXPECT_FALSE(monat.contains(u"TürCode"_s)) << monat.toStdString();

    Waehlen(w->Combo6, u"2010"_s);
    w->Combo6_Click();
    EXPECT_EQ(w->Grid20->TextMatrix(1, 0), u"2010"_s);
    EXPECT_EQ(w->Grid20->TextMatrix(1, 3), u"108"_s);
    const QString jahre = drucken([w] { return w->Command13_Click(); }, "jahre.pdf");
    EXPECT_TRUE(jahre.contains(u"Gästeliegeplatzvermietung - Jahresübersicht ab 2010"_s)) << jahre.toStdString();
    EXPECT_TRUE(jahre.contains(u"Einnahmen Gesamt"_s));
    // a later year than today: the message, the table stays
    if (w->Combo6->findText(QString::number(QDate::currentDate().year() + 1)) < 0)
      w->Combo6->addItem(QString::number(QDate::currentDate().year() + 1));
    Waehlen(w->Combo6, QString::number(QDate::currentDate().year() + 1));
    antworten.ok(u"Datum liegt in der Zukunft!"_s);
    w->Combo6_Click();
    EXPECT_EQ(w->Grid20->TextMatrix(1, 0), u"2010"_s);

    // the month list's sheet, hidden column and total row included
    Waehlen(w->Combo1, u"Mai"_s);
    Waehlen(w->Combo2, u"2010"_s);
    w->Combo1_Click();
    const QString datei = w->Command3_Click();
    ASSERT_FALSE(datei.isEmpty());
    const QString blatt = Blatt(datei);
    EXPECT_TRUE(blatt.contains(u"name=\"Mai-2010\""_s)) << blatt.toStdString();
    EXPECT_TRUE(blatt.contains(u"TürCode"_s));
    EXPECT_TRUE(blatt.contains(u"Gesamt"_s));
    EXPECT_TRUE(Blatt(w->Command4_Click()).contains(u"name=\"Jahresgebühren-Valmsee\""_s));

    // the saved query's variant of the month list (nothing in the program calls it)
    w->monatsfrage();
    ASSERT_EQ(w->Grid2->Rows(), 2);
    EXPECT_EQ(w->Grid2->TextMatrix(1, 0), u"3"_s);
    EXPECT_EQ(w->Grid2->TextMatrix(1, 3), u"Hans Muster"_s);
    EXPECT_EQ(w->Grid2->TextMatrix(1, 11), u"7,5,-"_s);
    EXPECT_EQ(w->Text2->text(), u"EUR 7,5,-"_s);
    EXPECT_EQ(w->Text1->text(), u"CHF 0,-"_s);
  }
}

TEST_F(Gaesteuebersichten, VergleichInZweiWaehrungen) {
  Speichern({{1, QDate(2010, 3, 5), u"980"_s, {}},
             {2, QDate(2010, 3, 6), {}, 40.0},
             {3, QDate(2011, 3, 1), u"1130,5"_s, {}},
             {4, QDate(2011, 4, 1), u"5"_s, {}}});
  Gaesteuebersicht2* w = Gaesteuebersicht2::Instanz();
  w->TabStrip1_Click(3);
  // no base year yet: the boxes stay neutral
  Waehlen(w->Combo5, u"2011"_s);
  w->Combo5_Click();
  EXPECT_EQ(w->Grid11->TextMatrix(3, 2), u"1130,5"_s);
  for (QLineEdit* f : w->Differenzfelder) EXPECT_EQ(f->text(), QString());

  Waehlen(w->Combo4, u"2010"_s);
  w->Combo4_Click();
  EXPECT_EQ(w->Grid10->TextMatrix(0, 3), u"Umsatz EUR"_s);
  EXPECT_EQ(w->Grid10->TextMatrix(3, 1), u"2"_s);
  EXPECT_EQ(w->Grid10->TextMatrix(3, 2), u"980"_s);
  EXPECT_EQ(w->Grid10->TextMatrix(3, 3), u"40"_s);
  EXPECT_EQ(w->Grid11->TextMatrix(3, 2), QString());  // the comparison cleared
  w->Combo5_Click();
  EXPECT_EQ(w->Differenzfelder[2]->text(), u"- 150,5"_s);
  EXPECT_TRUE(w->Differenzfelder[2]->styleSheet().contains(u"#ffe0c0"_s)) << w->Differenzfelder[2]->styleSheet().toStdString();
  EXPECT_EQ(w->Differenzfelder[3]->text(), u"- 5"_s);
  EXPECT_EQ(w->Differenzfelder[0]->text(), u"gleich"_s);
  EXPECT_EQ(w->Differenzfelder[12]->text(), u"- 155,5"_s);
  EXPECT_EQ(w->Grid11->TextMatrix(13, 1), QString());

  // a picture of the tab for the notes, when asked for
  const QString bild = qEnvironmentVariable("VELMARO_BILD_MONATSUEBERSICHT");
  if (!bild.isEmpty()) {
    w->show();
    Ereignisse();
    w->grab().save(bild);
    w->hide();
  }
}

TEST_F(Gaesteuebersichten, DruckPressenUndStorno) {
  Speichern({{10, QDate(2010, 5, 2), u"70"_s, {}}, {9, QDate(2010, 5, 3), u"20"_s, {}}, {100, QDate(2010, 5, 4), u"5"_s, {}}});
  Gaesteuebersicht2* w = Gaesteuebersicht2::Instanz();
  w->exportVerzeichnis = exporte.path();
  const QString gesamt = drucken([w] { return w->Command5_Click(); }, "gesamt.pdf");
  for (const char* t : {"Gästeliegeplatzvermietung - Gesamtliste", "Seite 1 von 1", "Boots-Nr", "Valmsee, am"})
    EXPECT_TRUE(gesamt.contains(QString::fromUtf8(t))) << t << '\n' << gesamt.toStdString();
  // GridH's raw sheet: no heading row, 28 columns
  EXPECT_TRUE(Blatt(w->Command15_Click()).contains(u"name=\"Jahresgebühren-Valmsee\""_s));

  w->show();
  core::P().sGastZeile = u"7"_s;
  antworten.ok(u"Diese Zeile kann nicht gelöscht werden!"_s);
  testing_support::ZelleKlicken(*w->Grid1, 0, 3, Qt::RightButton);
  EXPECT_EQ(core::P().sGastZeile, u"7"_s);
  testing_support::ZelleKlicken(*w->Grid1, 3, 3);
  EXPECT_EQ(core::P().sGastZeile, u"3"_s);
  // below the rows: no menu (an unscripted one would fail), the row pressed before stays
  testing_support::UnterDenZeilenKlicken(*w->Grid1, Qt::RightButton);
  EXPECT_EQ(core::P().sGastZeile, u"3"_s);

  // row 2 holds receipt 10 (sorted); the cancellation deletes it and refills this window
  ASSERT_EQ(w->Grid1->TextMatrix(2, 0), u"10"_s);
  const QString pdf = vb::Pfad(exporte.path(), u"storno.pdf"_s);
  antworten.menu(u"mnu2"_s, u"Buchung Stornieren"_s);
  antworten.ok(u"Standardvorlage"_s);
  antworten.print(u"Drucken"_s, [&](QPrinter& q) { q.setOutputFileName(pdf); });
  WennModal<DlgPrintConf4>([](DlgPrintConf4* d) { d->Command1->click(); });
  testing_support::ZelleKlicken(*w->Grid1, 2, 3, Qt::RightButton);  // row 3 is the current row
  Ereignisse();
  EXPECT_EQ(core::P().sGastZeile, u"2"_s);
  EXPECT_FALSE(BelegLesen(10));
  EXPECT_EQ(w->Grid1->Cols(), 15);
  EXPECT_EQ(Spalte(w->Grid1, 0), (QStringList{u"9"_s, u"100"_s}));
  EXPECT_EQ(w->Grid1->TextMatrix(0, 3), u"Name"_s);
}

// A cancellation acts on the receipt as the overview showed it. Another workstation changes it
// (its fee 50,00 to 80,00, its departure confirmed) after the overview showed it and before
// the menu press, while the slip stands, or while the print dialog stands: nothing is
// cancelled or printed, the berth stays let, the message names the receipt and what changed,
// and the overview is filled anew; the next press cancels the receipt as it is now shown, its
// slip printed into the PDF file asked for (no printer installed) with what is now stored.
TEST_F(Gaesteuebersichten, StornoNurWieDieUebersichtDenBelegZeigte) {
  print::PdfDrucker keinDrucker(exporte.path(), {});
  testing_support::AndererArbeitsplatz anderer(GaesteOeffnen().path());
  const struct {
    const char* fall;
    Wann wann;
    const char* sql;
    const char* spalte;
    const char* gebuehr;  // on the slip of the cancellation that follows
  } faelle[] = {
      {"Gebühr vor dem Menü", Wann::VorDemMenue, "UPDATE gaeste SET GebuehrCHF = '80,00' WHERE Beleg = ?",
       "GebuehrCHF", "80,00"},
      {"Abreise vor dem Menü", Wann::VorDemMenue, "UPDATE gaeste SET Abgereist = -1 WHERE Beleg = ?", "Abgereist",
       "50,00"},
      {"Gebühr beim Storno", Wann::WaehrendDieSeiteSteht, "UPDATE gaeste SET GebuehrCHF = '80,00' WHERE Beleg = ?",
       "GebuehrCHF", "80,00"},
      {"Abreise beim Druckdialog", Wann::WaehrendDerDruckdialogSteht,
       "UPDATE gaeste SET Abgereist = -1 WHERE Beleg = ?", "Abgereist", "50,00"},
  };
  Gaesteuebersicht* w = Gaesteuebersicht::Instanz();
  w->show();
  int n = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    int64_t beleg = 0;
    ASSERT_NO_FATAL_FAILURE(einenBelegZeigen(w, &beleg));
    const QString pdf = vb::Pfad(exporte.path(), u"storno%1.pdf"_s.arg(++n));
    const auto aendern = [&] { anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(qlonglong(beleg))}); };

    const bool stornoGezeigt = imMenueDrucken<DlgPrintConf4>(
        w, u"Buchung Stornieren"_s, f.wann, aendern, pdf,
        u"(Beleg %1: %2); er wurde nicht storniert."_s.arg(beleg).arg(QString::fromUtf8(f.spalte)));
    EXPECT_EQ(stornoGezeigt, f.wann != Wann::VorDemMenue) << "a receipt changed before the press shows no slip";
    EXPECT_EQ(antworten.asked().back().title, u"Datensatz geändert"_s);
    EXPECT_TRUE(BelegLesen(beleg)) << "cancelled";
    EXPECT_TRUE(gaeste_test::Belegt(hafen, 100001)) << "the berth freed";
    EXPECT_FALSE(QFile::exists(pdf)) << "a slip printed";
    EXPECT_EQ(Spalte(w->Grid1, gesamtspalte::CHF), QStringList{QString::fromUtf8(f.gebuehr)})
        << "the overview as stored";

    // the next press acts on the receipt as the overview now shows it
    EXPECT_TRUE(imMenueDrucken<DlgPrintConf4>(w, u"Buchung Stornieren"_s, Wann::Nie, aendern, pdf, {}));
    EXPECT_FALSE(BelegLesen(beleg));
    EXPECT_TRUE(Spalte(w->Grid1, 0).isEmpty());
    const QString storno = testing_support::PdfText(pdf);
    EXPECT_TRUE(storno.contains(QString::fromUtf8(f.gebuehr))) << storno.toStdString();
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
}

// "Buchung Einsehen" prints the receipt again only as the overview showed it. Another
// workstation changes it (its fee 50,00 to 80,00, its departure confirmed) or cancels it after
// the overview showed it and before the menu press, while the page stands, or while the print
// dialog stands: nothing is printed, the message names the receipt and what changed, and the
// overview is filled anew; the next press prints the receipt as it is now shown.
TEST_F(Gaesteuebersichten, NachdruckNurWieDieUebersichtDenBelegZeigte) {
  print::PdfDrucker keinDrucker(exporte.path(), {});
  testing_support::AndererArbeitsplatz anderer(GaesteOeffnen().path());
  ASSERT_TRUE(VorlageSicherstellen(dir(), kQuittungsvorlage, nullptr, nullptr));  // the default page, once
  const struct {
    const char* fall;
    Wann wann;
    const char* sql;
    const char* meldung;  // with the receipt's number
    const char* titel;
    const char* gebuehr;  // the overview's fee afterwards, empty when the receipt is gone
  } faelle[] = {
      {"Gebühr vor dem Menü", Wann::VorDemMenue, "UPDATE gaeste SET GebuehrCHF = '80,00' WHERE Beleg = ?",
       "(Beleg %1: GebuehrCHF); er wurde nicht gedruckt.", "Datensatz geändert", "80,00"},
      {"Storniert vor dem Menü", Wann::VorDemMenue, "DELETE FROM gaeste WHERE Beleg = ?", "gelöscht (Beleg %1)",
       "Datensatz gelöscht", ""},
      {"Gebühr bei der Seite", Wann::WaehrendDieSeiteSteht, "UPDATE gaeste SET GebuehrCHF = '80,00' WHERE Beleg = ?",
       "(Beleg %1: GebuehrCHF); er wurde nicht gedruckt.", "Datensatz geändert", "80,00"},
      {"Storniert bei der Seite", Wann::WaehrendDieSeiteSteht, "DELETE FROM gaeste WHERE Beleg = ?",
       "gelöscht (Beleg %1)", "Datensatz gelöscht", ""},
      {"Abreise beim Druckdialog", Wann::WaehrendDerDruckdialogSteht,
       "UPDATE gaeste SET Abgereist = -1 WHERE Beleg = ?", "(Beleg %1: Abgereist); er wurde nicht gedruckt.",
       "Datensatz geändert", "50,00"},
  };
  Gaesteuebersicht* w = Gaesteuebersicht::Instanz();
  w->show();
  int n = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    int64_t beleg = 0;
    ASSERT_NO_FATAL_FAILURE(einenBelegZeigen(w, &beleg));
    const QString pdf = vb::Pfad(exporte.path(), u"nachdruck%1.pdf"_s.arg(++n));
    const auto aendern = [&] { anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(qlonglong(beleg))}); };

    const bool seiteGezeigt = imMenueDrucken<DlgPrintConf3>(w, u"Buchung Einsehen"_s, f.wann, aendern, pdf,
                                                            QString::fromUtf8(f.meldung).arg(beleg));
    EXPECT_EQ(seiteGezeigt, f.wann != Wann::VorDemMenue) << "a receipt changed before the press shows no page";
    EXPECT_EQ(antworten.asked().back().title, QString::fromUtf8(f.titel));
    EXPECT_FALSE(QFile::exists(pdf)) << "printed";
    EXPECT_EQ(Spalte(w->Grid1, gesamtspalte::CHF),
              *f.gebuehr ? QStringList{QString::fromUtf8(f.gebuehr)} : QStringList{})
        << "the overview as stored";
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    if (!*f.gebuehr) continue;

    // the next press prints the receipt as the overview now shows it
    EXPECT_TRUE(imMenueDrucken<DlgPrintConf3>(w, u"Buchung Einsehen"_s, Wann::Nie, aendern, pdf, {}));
    const QString seite = testing_support::PdfText(pdf);
    EXPECT_TRUE(seite.contains(QString::fromUtf8(f.gebuehr))) << seite.toStdString();
    EXPECT_TRUE(BelegLesen(beleg));
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
}

// The overviews keep of the receipts they show the columns they show and those their presses
// read, whether the window reads only those (the first) or every column for its hidden copy
// (the second). Another workstation changes the receipt after the window showed it and before
// the menu press: a column the list neither shows nor its press reads (address, phone, e-mail)
// refuses nothing, and the page shows the receipt as the list showed it; a shown column or one
// the cancellation tests or releases refuses the press, naming the column.
TEST_F(Gaesteuebersichten, KopieHaeltGezeigteUndGeleseneSpalten) {
  print::PdfDrucker keinDrucker(exporte.path(), {});
  testing_support::AndererArbeitsplatz anderer(GaesteOeffnen().path());
  for (const QString& vorlage : {kQuittungsvorlage, kStornovorlage})
    ASSERT_TRUE(VorlageSicherstellen(dir(), vorlage, nullptr, nullptr));
  const struct {
    bool zweites;
    bool storno;
    const char* sql;
    const char* spalte;  // named by the refusal; none: the press goes through
  } faelle[] = {
      {false, false, "UPDATE gaeste SET Adresse = 'Neuweg 2' WHERE Beleg = ?", nullptr},
      {true, false, "UPDATE gaeste SET Telefon = '071 111 11 11' WHERE Beleg = ?", nullptr},
      {false, true, "UPDATE gaeste SET EMail = 'neu@see.ch' WHERE Beleg = ?", nullptr},
      {true, true, "UPDATE gaeste SET Ort = 'Arbon' WHERE Beleg = ?", nullptr},
      {false, false, "UPDATE gaeste SET Nachname = 'Neu' WHERE Beleg = ?", "Nachname"},
      {true, false, "UPDATE gaeste SET TarifCHF = '9,00' WHERE Beleg = ?", "TarifCHF"},
      {false, true, "UPDATE gaeste SET PlatzID = '0' WHERE Beleg = ?", "PlatzID"},
      {true, true, "UPDATE gaeste SET Uebertragen = 'JA' WHERE Beleg = ?", "Uebertragen"},
  };
  int n = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.sql);
    GaesteOeffnen().Execute(u"DELETE FROM gaeste"_s);
    Gastbeleg b;
    b[gast::Vorname] = u"Hans"_s;
    b[gast::Nachname] = u"Muster"_s;
    b[gast::Adresse] = u"Seeweg 1"_s;
    b[gast::PlatzNr] = u"B12"_s;
    b[gast::Kennzeichen] = u"ZH 50"_s;
    b.anreise = b.abreise = QDate(2026, 7, 1);
    b.gebuehrCHF = u"50,00"_s;
    b.tarifCHF = u"7,50"_s;
    const auto beleg = VermietungSpeichern({b, std::nullopt, gaeste_test::Id(hafen, 100001)}, QDate(2026, 7, 1));
    ASSERT_TRUE(beleg);
    // the window's own load: the second reads every column
    Gaesteuebersicht::Entladen();
    Gaesteuebersicht2::Entladen();
    GaesteuebersichtFenster* w = f.zweites ? static_cast<GaesteuebersichtFenster*>(Gaesteuebersicht2::Instanz())
                                           : Gaesteuebersicht::Instanz();
    w->show();
    ASSERT_EQ(Spalte(w->Grid1, 0), QStringList{QString::number(*beleg)});
    anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(qlonglong(*beleg))});

    const QString pdf = vb::Pfad(exporte.path(), u"kopie%1.pdf"_s.arg(++n));
    const QString tat = f.storno ? u"storniert"_s : u"gedruckt"_s;
    const QString eintrag = f.storno ? u"Buchung Stornieren"_s : u"Buchung Einsehen"_s;
    const auto nichts = [] {};
    if (f.spalte) {
      const QString meldung = u"(Beleg %1: %2); er wurde nicht %3."_s.arg(*beleg).arg(QString::fromUtf8(f.spalte), tat);
      if (f.storno)
        EXPECT_FALSE(imMenueDrucken<DlgPrintConf4>(w, eintrag, Wann::VorDemMenue, nichts, pdf, meldung));
      else
        EXPECT_FALSE(imMenueDrucken<DlgPrintConf3>(w, eintrag, Wann::VorDemMenue, nichts, pdf, meldung));
      EXPECT_FALSE(QFile::exists(pdf)) << "printed";
      EXPECT_TRUE(BelegLesen(*beleg)) << "cancelled";
    } else {
      if (f.storno)
        EXPECT_TRUE(imMenueDrucken<DlgPrintConf4>(w, eintrag, Wann::Nie, nichts, pdf, {}));
      else
        EXPECT_TRUE(imMenueDrucken<DlgPrintConf3>(w, eintrag, Wann::Nie, nichts, pdf, {}));
      const QString seite = testing_support::PdfText(pdf);
      for (const char* t : {"Hans Muster", "50,00", "7,50", "B12", "ZH 50"})
        EXPECT_TRUE(seite.contains(QString::fromUtf8(t))) << t << '\n' << seite.toStdString();
      EXPECT_EQ(BelegLesen(*beleg).has_value(), !f.storno);
    }
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
}

// --- the transfer to the journal -------------------------------------------------------------

namespace {

QStringList Journalzeilen(const QString& dir) {
  QStringList z;
  db::Database v = journal::VrsgOeffnen(dir);
  for (db::Recordset rs = v.OpenRecordset(u"SELECT Name, Adresse, PLZ, Ort, KtoNR5, KtoNR5Menge, KtoNR5Einheit, "
                                          u"KtoNR5Geb, \"ÜbergabeDatum\", VRSGExport FROM Journal ORDER BY NR"_s,
                                          db::Art::Snapshot);
       !rs.Eof(); rs.MoveNext()) {
    QStringList f;
    for (int c = 0; c < 10; ++c) f << rs(c).toString();
    z << f.join(u'|');
  }
  return z;
}

QStringList Offen() {
  QStringList z;
  for (db::Recordset rs = GaesteOeffnen().OpenRecordset(
           u"SELECT Beleg FROM gaeste WHERE Uebertragen IS NULL OR Uebertragen = '' ORDER BY Beleg"_s, db::Art::Snapshot);
       !rs.Eof(); rs.MoveNext())
    z << rs(0).toString();
  return z;
}

void Einstellungen(const QString& dir) {
  QStringList konten;
  for (int k = 1; k <= 10; ++k) konten << QString::number(3000 + k);
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir, u"kont.ini"_s), konten));
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir, u"verwaltung.ini"_s),
                                                    {u"Seestrasse 1"_s, u"8999"_s, u"Valmsee"_s}));
}

QProcess* Kind(const char* test, const QString& verzeichnis) {
  auto* p = new QProcess;
  p->setProgram(QCoreApplication::applicationFilePath());
  p->setArguments({u"--gtest_filter=GaesteuebersichtKind."_s + QString::fromUtf8(test)});
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"VELMARO_GAESTE_UEBERTRAGEN"_s, verzeichnis);
  p->setProcessEnvironment(env);
  return p;
}

}  // namespace

TEST_F(Gaesteuebersichten, Uebertragung) {
  Einstellungen(dir());
  Speichern({{1, QDate(2020, 5, 2), u"70,00"_s, {}},
             {2, QDate(2020, 5, 3), u"30,55"_s, {}},
             {3, QDate(2020, 5, 4), {}, 50.0},
             {4, QDate(2020, 5, 5), u"20"_s, {}}});
  GaesteOeffnen().Execute(u"UPDATE gaeste SET Uebertragen = 'JA' WHERE Beleg = 4"_s);
  const QString heute = vb::FormatDatum(QDate::currentDate());

  Gaesteuebersicht2* w = Gaesteuebersicht2::Instanz();
  // asked first; No leaves everything
  antworten.no(u"3 Belege mit zusammen CHF 100,55 ins Journal übertragen?"_s);
  w->Command14_Click();
  EXPECT_TRUE(antworten.texts().last().contains(u"1 EUR-Belege werden ohne Buchung als übertragen markiert."_s));
  EXPECT_EQ(Offen(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
  EXPECT_TRUE(Journalzeilen(dir()).isEmpty());

  antworten.yes(u"3 Belege mit zusammen CHF 100,55"_s);
  w->Command14_Click();
  EXPECT_EQ(Offen(), QStringList());
  EXPECT_EQ(Journalzeilen(dir()),
            QStringList{u"HM-Gästeabrechnung vom %1|Seestrasse 1|8999|Valmsee|3005|1|100,55|100,55|%1|"_s.arg(heute)});
  EXPECT_EQ(w->Text16->text(), heute);
  QFile datum(vb::Pfad(dir(), u"vrsgexpdatg.ini"_s));
  ASSERT_TRUE(datum.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(datum.readAll()), heute + u"\r\n"_s + heute + u"\r\n"_s);
  datum.close();

  // a second press: nothing pending, nothing written
  antworten.ok(u"Es gibt keine neuen Belege zum Übertragen."_s);
  w->Command14_Click();
  EXPECT_EQ(Journalzeilen(dir()).size(), 1);

  // EUR receipts alone: marked, no journal entry
  Speichern({{5, QDate(2020, 6, 1), {}, 80.0}});
  antworten.yes(u"1 Belege mit zusammen CHF 0,00"_s);
  w->Command14_Click();
  EXPECT_EQ(Offen(), QStringList());
  EXPECT_EQ(Journalzeilen(dir()).size(), 1);

  // vrsg.mdb held by another workstation: nothing posted, nothing marked, the date as it was
  Speichern({{6, QDate(2020, 6, 2), u"12,5"_s, {}}});
  QFile::remove(vb::Pfad(dir(), u"vrsgexpdatg.ini"_s));
  w->Text16->clear();
  {
    testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(dir()));
    anderer.Sperren();
    const Gastuebertragung r = GastgebuehrenUebertragen(dir(), QDate::currentDate(), *OffeneGastgebuehrenLesen());
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.fehler.isEmpty());
  }
  EXPECT_EQ(Offen(), QStringList{u"6"_s});
  EXPECT_EQ(Journalzeilen(dir()).size(), 1);
  EXPECT_FALSE(QFile::exists(vb::Pfad(dir(), u"vrsgexpdatg.ini"_s)));

  // reopened: the date of the last transfer
  Gaesteuebersicht2::Entladen();
  ASSERT_TRUE(GastgebuehrenUebertragen(dir(), QDate(2026, 3, 1), *OffeneGastgebuehrenLesen()).ok());
  EXPECT_EQ(Gaesteuebersicht2::Instanz()->Text16->text(), u"01.03.2026"_s);
}

// No receipt open: the transfer posts nothing and neither opens nor makes the journal's file.
TEST_F(Gaesteuebersichten, UebertragungOhneOffeneMachtKeinJournal) {
  Einstellungen(dir());
  ASSERT_FALSE(QFile::exists(journal::VrsgPfad(dir())));
  const Gastuebertragung r = GastgebuehrenUebertragen(dir(), QDate(2026, 3, 1), *OffeneGastgebuehrenLesen());
  EXPECT_TRUE(r.ok()) << r.fehler.toStdString();
  EXPECT_EQ(r.belege, 0);
  EXPECT_FALSE(QFile::exists(journal::VrsgPfad(dir())));
}

// The question "2 Belege mit zusammen CHF 20,00" stands while another workstation adds a
// receipt, transfers one, or changes a fee: nothing is posted or marked, the message says what
// changed and what is pending now; the next press asks with the receipts as they are.
TEST_F(Gaesteuebersichten, UebertragungNurDerGefragtenBelege) {
  Einstellungen(dir());
  const struct {
    const char* fall;
    const char* sql;
    const char* meldung;
  } faelle[] = {
      {"hinzugekommen", "INSERT INTO gaeste (Beleg, GebuehrCHF) VALUES (3, '94,00')",
       "Hinzugekommen: Beleg 3.\nOffen sind jetzt 3 Belege mit zusammen CHF 114,00."},
      {"EUR-Beleg hinzugekommen", "INSERT INTO gaeste (Beleg, GebuehrEUR) VALUES (3, 50)",
       "Hinzugekommen: Beleg 3.\nOffen sind jetzt 3 Belege mit zusammen CHF 20,00, davon 1 EUR-Belege."},
      {"anderswo übertragen", "UPDATE gaeste SET Uebertragen = 'JA' WHERE Beleg = 1",
       "Nicht mehr offen (übertragen oder storniert): Beleg 1.\nOffen sind jetzt 1 Belege mit zusammen CHF 10,00."},
      {"Gebühr geändert", "UPDATE gaeste SET GebuehrCHF = '99,00' WHERE Beleg = 2",
       "Geändert: Beleg 2 (GebuehrCHF).\nOffen sind jetzt 2 Belege mit zusammen CHF 109,00."},
  };
  Gaesteuebersicht2* w = Gaesteuebersicht2::Instanz();
  w->show();
  testing_support::AndererArbeitsplatz anderer(vb::Pfad(dir(), u"gaeste.mdb"_s));
  const QString alles = u"SELECT * FROM gaeste ORDER BY Beleg"_s;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    GaesteOeffnen().Execute(u"DELETE FROM gaeste"_s);
    Speichern({{1, QDate(2020, 5, 2), u"10,00"_s, {}}, {2, QDate(2020, 5, 3), u"10,00"_s, {}}});
    QByteArray vorher;
    antworten.yes(u"2 Belege mit zusammen CHF 20,00 ins Journal übertragen?"_s).dabei([&] {
      anderer.Ausfuehren(QString::fromUtf8(f.sql));
      vorher = anderer.Abdruck(alles);
    });
    antworten.ok(u"Die offenen Belege sind nicht mehr die, nach denen gefragt wurde; es wurde nichts übertragen."_s);
    testing_support::Klicken(*w->Command14);
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    const QString meldung = antworten.texts().last();
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
    EXPECT_EQ(anderer.Abdruck(alles), vorher);
    EXPECT_FALSE(QFile::exists(journal::VrsgPfad(dir())));
    EXPECT_FALSE(QFile::exists(vb::Pfad(dir(), u"vrsgexpdatg.ini"_s)));
    EXPECT_TRUE(w->Text16->text().isEmpty());
  }
  // asked again: the receipts as they are now go
  antworten.yes(u"2 Belege mit zusammen CHF 109,00 ins Journal übertragen?"_s);
  testing_support::Klicken(*w->Command14);
  EXPECT_TRUE(antworten.allUsed());
  EXPECT_EQ(Offen(), QStringList());
  ASSERT_EQ(Journalzeilen(dir()).size(), 1);
  EXPECT_TRUE(Journalzeilen(dir())[0].contains(u"|109|109|"_s)) << Journalzeilen(dir())[0].toStdString();
}

// Two processes press at once: every receipt is posted once, whoever wins.
TEST_F(Gaesteuebersichten, UebertragungZweierProzesse) {
  Einstellungen(dir());
  QList<Beleg> belege;
  for (int i = 1; i <= 200; ++i) belege << Beleg{i, QDate(2020, 5, 2), u"1,25"_s, {}};
  Speichern(belege);
  journal::VrsgOeffnen(dir());  // created before both start
  std::unique_ptr<QProcess> a(Kind("Uebertragen", dir())), b(Kind("Uebertragen", dir()));
  a->start();
  b->start();
  ASSERT_TRUE(a->waitForFinished(60000));
  ASSERT_TRUE(b->waitForFinished(60000));
  EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
  EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
  const QString ausgabe = QString::fromUtf8(a->readAllStandardError() + b->readAllStandardError());
  EXPECT_EQ(Offen(), QStringList());
  const QStringList j = Journalzeilen(dir());
  // a press that found the receipts taken posts nothing and says so; a locked press may fail
  // and post nothing
  double summe = 0;
  for (const QString& z : j) summe += z.section(u'|', 7, 7).replace(u',', u'.').toDouble();
  EXPECT_DOUBLE_EQ(summe, 250.0) << j.join(u'\n').toStdString() << '\n' << ausgabe.toStdString();
  EXPECT_GE(j.size(), 1);
}

// Run as a child process by the test above: one transfer on the data directory given.
TEST(GaesteuebersichtKind, Uebertragen) {
  const QString verzeichnis = qEnvironmentVariable("VELMARO_GAESTE_UEBERTRAGEN");
  if (verzeichnis.isEmpty()) GTEST_SKIP() << "nur als Kindprozess";
  core::ProgrammZustand z;
  z.sDatenverzeichnis = verzeichnis;
  core::SetzeProgramm(&z);
  const Gastuebertragung r = GastgebuehrenUebertragen(verzeichnis, QDate::currentDate(), *OffeneGastgebuehrenLesen());
  std::fprintf(stderr, "belege %d fehler %s geaendert %s\n", r.belege, qPrintable(r.fehler), qPrintable(r.geaendert));
  core::SetzeProgramm(nullptr);
}

// The menu entries: "Gästeabrechnung" shows the first window, "Platzvermietung >
// Monatsauswertung" the second in its month view with tab 1 chosen.
TEST_F(Gaesteuebersichten, Einstiege) {
  bool gezeigt = false;
  WennModal<Gaesteuebersicht>([&](Gaesteuebersicht* w) {
    gezeigt = true;
    EXPECT_FALSE(w->Grid1->isHidden());
    w->OKButton->click();
  });
  core::P().dienste.aufrufen(core::einstieg::Gaesteuebersicht);
  EXPECT_TRUE(gezeigt);
  EXPECT_FALSE(Gaesteuebersicht::Geladen());

  gezeigt = false;
  WennModal<Gaesteuebersicht2>([&](Gaesteuebersicht2* w) {
    gezeigt = true;
    EXPECT_EQ(w->TabStrip1->currentIndex(), 0);
    EXPECT_FALSE(w->Grid2->isHidden());
    EXPECT_FALSE(w->Combo1->isHidden());
    EXPECT_TRUE(w->Grid1->isHidden());
    w->TabStrip1_Click(1);
    EXPECT_FALSE(w->Grid1->isHidden());
    w->OKButton->click();
  });
  core::P().dienste.aufrufen(core::einstieg::Gaesteuebersicht2_Monatsauswertung);
  EXPECT_TRUE(gezeigt);
}
