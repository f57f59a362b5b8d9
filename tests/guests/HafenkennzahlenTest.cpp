// The harbour code list and its editor: new entry, the numbers-only code box, the menu mnu1
// acting on the entry under the right press, a change refused after another
// workstation's edit, delete, and the printed list.
#include "core/model/Programm.h"
#include "guests/Hafenkennzahlen1.h"
#include "guests/model/Gaestedaten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::UnterDenZeilenKlicken;
using testing_support::WennModal;
using testing_support::ZelleKlicken;
using namespace guests;

namespace {

class Hafenkennzahlen : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;

  Hafenkennzahlen1* liste() { return Hafenkennzahlen1::Vorholen(); }
  // the list's rows as "name|code"
  static QStringList zeilen(const Hafenkennzahlen1* w) {
    QStringList l;
    for (int r = 1; r < w->Tabelle1->Rows(); ++r) l << w->Tabelle1->TextMatrix(r, 0) + u'|' + w->Tabelle1->TextMatrix(r, 1);
    return l;
  }
  // "OK" of the editor after typing name and code
  static void eingeben(const QString& name, const QString& code) {
    WennModal<hbezaendern>([=](hbezaendern* d) {
      d->Text1->setText(name);
      d->Text2->setText(code);
      (d->Command1->isHidden() ? d->OKButton : d->Command1)->click();
      if (d->isVisible()) d->CancelButton->click();
    });
  }
};

}  // namespace

TEST_F(Hafenkennzahlen, NeuerEintragUndNurZahlen) {
  Hafenkennzahlen1* w = liste();
  EXPECT_EQ(w->Tabelle1->Rows(), 1);  // an empty table: the header alone
  antworten.ok(QStringLiteral("Diese Zeile kann nicht gelöscht werden!"));
  ZelleKlicken(*w->Tabelle1, 0, 0, Qt::RightButton);
  WennModal<hbezaendern>([](hbezaendern* d) {
    EXPECT_FALSE(d->Command1->isHidden());  // new-entry mode
    d->Text1->setText(QStringLiteral("Hafen West"));
    d->Text2->setText(QStringLiteral("12a"));  // refused, the box emptied
    EXPECT_EQ(d->Text2->text(), QString());
    d->Command1->click();  // no code
    EXPECT_TRUE(d->isVisible());
    d->Text1->clear();
    d->Command1->click();  // no name
    d->Text1->setText(QStringLiteral("Hafen West"));
    d->Text2->setText(QStringLiteral("12"));
    d->Command1->click();
  });
  antworten.ok(QStringLiteral("bei der Kennzahl nur Zahlenwerte eingeben!"));
  antworten.ok(QStringLiteral("keine Kennzahl eingegeben!"));
  antworten.ok(QStringLiteral("keine Bezeichnung eingegeben!"));
  HafenkennzahlNeu();
  // the same name again is stored too
  eingeben(QStringLiteral("Hafen West"), QStringLiteral("13"));
  HafenkennzahlNeu();
  EXPECT_EQ(zeilen(w), (QStringList{QStringLiteral("Hafen West|12"), QStringLiteral("Hafen West|13")}));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  Hafenkennzahlen1::Entladen();
}

// The parked commands: "Neu" with its two input boxes (an empty name stores nothing), the
// narrow refill, the list's colour (a cancelled colour dialog changes nothing).
TEST_F(Hafenkennzahlen, GeparkteKnoepfe) {
  Hafenkennzahlen1* w = liste();
  w->show();
  for (QPushButton* k : {w->Command4, w->Command1, w->Command2, w->Command3})
    EXPECT_GE(k->x(), w->width()) << k->objectName().toStdString();  // beyond the right edge
  antworten.input(QStringLiteral("Bitte neue Bezeichnung eingeben:"), QString());
  w->Command4->click();
  EXPECT_EQ(w->Tabelle1->Rows(), 1);
  w->Text1->setText(QStringLiteral("alt"));
  antworten.input(QStringLiteral("Bitte neue Bezeichnung eingeben:"), QStringLiteral("Hafen Ost"))
      .input(QStringLiteral("Dazugehörige Kennzahl eingeben:"), QStringLiteral("7"));
  w->Command4->click();
  EXPECT_EQ(zeilen(w), QStringList{QStringLiteral("Hafen Ost|7")});
  EXPECT_EQ(w->Text1->text(), QString());
  EXPECT_EQ(w->Tabelle1->ColWidth(1), 506);  // 10 % of the list's 5055 twips
  w->refresher();
  EXPECT_EQ(w->Tabelle1->ColWidth(1), 1516);  // 30 %, 1516.5 rounded to even
  const int32_t vorher = w->Tabelle1->BackColor();
  antworten.cancel(QStringLiteral(""));
  w->Command2->click();
  EXPECT_EQ(w->Tabelle1->BackColor(), vorher);
  antworten.color(QStringLiteral(""), 0x00FF00);
  w->Command2->click();
  EXPECT_EQ(w->Tabelle1->BackColor(), 0x00FF00);
  w->Command3->click();  // no action
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  Hafenkennzahlen1::Entladen();
}

TEST_F(Hafenkennzahlen, MenueWirktAufDenGedruecktenEintrag) {
  for (const char* n : {"Nord", "Mitte", "Süd"}) ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("1"), QString::fromUtf8(n)));
  Hafenkennzahlen1* w = liste();
  const QString idSued = w->Tabelle1->TextMatrix(3, 2);
  // a press below the rows acts on no entry, not on the one marked before: the change opens
  // empty and stores a new entry, deleting nothing
  ZelleKlicken(*w->Tabelle1, 2, 0);
  ASSERT_EQ(w->Text1->text(), QStringLiteral("Mitte"));
  antworten.menu(QStringLiteral("mnu1"), QStringLiteral("Bezeichnung Ändern"));
  QString vorher = QStringLiteral("?");
  WennModal<hbezaendern>([&](hbezaendern* d) {
    vorher = d->Text1->text();
    d->Text1->setText(QStringLiteral("West"));
    d->Text2->setText(QStringLiteral("4"));
    d->OKButton->click();
  });
  UnterDenZeilenKlicken(*w->Tabelle1, Qt::RightButton);
  EXPECT_EQ(vorher, QString());
  EXPECT_EQ(w->Tabelle1->Rows(), 5);

  // row 1 marked, right press on row 3: the change acts on row 3 and gives it a new key
  ZelleKlicken(*w->Tabelle1, 1, 0);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("Nord"));
  antworten.menu(QStringLiteral("mnu1"), QStringLiteral("Bezeichnung Ändern"));
  WennModal<hbezaendern>([&](hbezaendern* d) {
    vorher = d->Text1->text();
    d->Text1->setText(QStringLiteral("Südhafen"));
    d->OKButton->click();
  });
  ZelleKlicken(*w->Tabelle1, 3, 0, Qt::RightButton);
  EXPECT_EQ(vorher, QStringLiteral("Süd"));
  EXPECT_EQ(zeilen(w), (QStringList{QStringLiteral("Nord|1"), QStringLiteral("Mitte|1"), QStringLiteral("West|4"),
                                    QStringLiteral("Südhafen|1")}));
  EXPECT_NE(w->Tabelle1->TextMatrix(4, 2), idSued);

  // delete: row 1 marked, the question names the pressed entry (row 2, "Mitte"), No keeps
  // it, Yes deletes it
  ZelleKlicken(*w->Tabelle1, 1, 0);
  antworten.menu(QStringLiteral("mnu1"), QStringLiteral("Eintrag Löschen"));
  antworten.no(QStringLiteral("Wollen Sie den Eintrag Mitte wirklich Löschen?"));
  ZelleKlicken(*w->Tabelle1, 2, 0, Qt::RightButton);
  EXPECT_EQ(w->Tabelle1->Rows(), 5);
  ZelleKlicken(*w->Tabelle1, 1, 0);
  antworten.menu(QStringLiteral("mnu1"), QStringLiteral("Eintrag Löschen"));
  antworten.yes(QStringLiteral("Wollen Sie den Eintrag Mitte wirklich Löschen?"));
  ZelleKlicken(*w->Tabelle1, 2, 0, Qt::RightButton);
  EXPECT_EQ(zeilen(w), (QStringList{QStringLiteral("Nord|1"), QStringLiteral("West|4"), QStringLiteral("Südhafen|1")}));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  Hafenkennzahlen1::Entladen();
}

// A change refused because another workstation changed the entry since the list showed it:
// declined, the boxes keep the user's entries and the list shows what is stored, so the next
// press writes; on request the boxes show the stored values instead.
TEST_F(Hafenkennzahlen, AenderungNachAndererBearbeitungAbgewiesen) {
  ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("7"), QStringLiteral("Ost")));
  Hafenkennzahlen1* w = liste();
  ZelleKlicken(*w->Tabelle1, 1, 0);
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  const QString alle = QStringLiteral("SELECT Hafenbezeichnung, Kennzahl FROM kennzahlen");
  anderer.Ausfuehren(QStringLiteral("UPDATE kennzahlen SET Hafenbezeichnung = 'Osthafen'"));
  const QByteArray vorher = anderer.Abdruck(alle);
  bool offen = false;
  QString nachher;
  QByteArray abgewiesen;
  QStringList gezeigt;
  WennModal<hbezaendern>([&](hbezaendern* d) {
    d->Text1->setText(QStringLiteral("Ostmole"));
    testing_support::KonfliktBeantworten(QStringLiteral("anderen Arbeitsplatz"), false, [&] { d->OKButton->click(); });
    offen = d->isVisible();
    nachher = d->Text1->text();
    abgewiesen = anderer.Abdruck(alle);
    gezeigt = zeilen(w);
    d->OKButton->click();  // acts on the entry as the list now shows it
  });
  HafenbezeichnungAendern();
  EXPECT_TRUE(offen);
  EXPECT_EQ(nachher, QStringLiteral("Ostmole"));  // the user's entry kept
  EXPECT_EQ(abgewiesen, vorher) << "nothing written";
  EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Osthafen|7")}) << "the list as stored";
  EXPECT_EQ(zeilen(w), QStringList{QStringLiteral("Ostmole|7")});

  // on request the stored values come into the boxes
  ZelleKlicken(*w->Tabelle1, 1, 0);
  anderer.Ausfuehren(QStringLiteral("UPDATE kennzahlen SET Kennzahl = '8'"));
  QStringList boxen;
  WennModal<hbezaendern>([&](hbezaendern* d) {
    d->Text1->setText(QStringLiteral("Westmole"));
    testing_support::KonfliktBeantworten(QStringLiteral("anderen Arbeitsplatz"), true, [&] { d->OKButton->click(); });
    boxen = {d->Text1->text(), d->Text2->text()};
    d->CancelButton->click();
  });
  HafenbezeichnungAendern();
  EXPECT_EQ(boxen, (QStringList{QStringLiteral("Ostmole"), QStringLiteral("8")}));
  EXPECT_EQ(zeilen(w), QStringList{QStringLiteral("Ostmole|8")});
  Hafenkennzahlen1::Entladen();
}

// Another workstation changes the pressed entry after the list showed it (before the press)
// or while "Wollen Sie den Eintrag … wirklich Löschen?" stands: it is not deleted, the message
// names it as shown and what changed, and the list is filled anew, so the next press deletes
// the entry as it is now shown.
TEST_F(Hafenkennzahlen, LoeschenNachAndererBearbeitungAbgewiesen) {
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  const struct {
    bool vorDemKlick;
    const char* sql;
    const char* meldung;
    const char* danach;
  } faelle[] = {
      {true, "UPDATE kennzahlen SET Hafenbezeichnung = 'Osthafen'",
       "(Hafenkennzahl Ost: Hafenbezeichnung); er wurde nicht gelöscht.", "Osthafen|7"},
      {false, "UPDATE kennzahlen SET Kennzahl = '8'", "(Hafenkennzahl Ost: Kennzahl); er wurde nicht gelöscht.",
       "Ost|8"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.vorDemKlick ? "vor dem Klick" : "bei der Frage");
    hafen.zustand.dbMarina.Execute(QStringLiteral("DELETE FROM kennzahlen"));
    ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("7"), QStringLiteral("Ost")));
    Hafenkennzahlen1* w = liste();
    w->show();
    w->refresher();
    QByteArray vorher;
    const auto aendern = [&] {
      anderer.Ausfuehren(QString::fromUtf8(f.sql));
      vorher = anderer.Abdruck(QStringLiteral("SELECT * FROM kennzahlen"));
    };
    antworten.menu(QStringLiteral("mnu1"), QStringLiteral("Eintrag Löschen"));
    antworten.yes(QStringLiteral("Wollen Sie den Eintrag Ost wirklich Löschen?"));
    if (f.vorDemKlick)
      aendern();
    else
      antworten.dabei(aendern);
    antworten.ok(QString::fromUtf8(f.meldung));
    ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    EXPECT_EQ(antworten.asked().back().title, QStringLiteral("Datensatz geändert"));
    EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM kennzahlen")), vorher);
    EXPECT_EQ(zeilen(w), QStringList{QString::fromUtf8(f.danach)}) << "the list as stored";
    EXPECT_TRUE(w->Text3->text().isEmpty());
    // the next press deletes the entry as the list now shows it
    antworten.menu(QStringLiteral("mnu1"), QStringLiteral("Eintrag Löschen"));
    antworten.yes(QStringLiteral("wirklich Löschen?"));
    ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
    EXPECT_TRUE(HafenkennzahlenLesen().isEmpty());
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
  Hafenkennzahlen1::Entladen();
}

TEST_F(Hafenkennzahlen, AenderungEinesAnderswoGeloeschtenEintragsSchreibtNichts) {
  ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("7"), QStringLiteral("Ost")));
  Hafenkennzahlen1* w = liste();
  w->Tabelle1_MouseDown(1, 1);
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  bool offen = false;
  QString nachher;
  QByteArray vorher;
  WennModal<hbezaendern>([&](hbezaendern* d) {
    d->Text1->setText(QStringLiteral("Ostmole"));
    anderer.Ausfuehren(QStringLiteral("DELETE FROM kennzahlen"));
    vorher = anderer.Abdruck(QStringLiteral("SELECT * FROM kennzahlen"));
    testing_support::GeloeschtErwarten([&] { d->OKButton->click(); });
    offen = d->isVisible();
    nachher = d->Text1->text();
    d->CancelButton->click();
  });
  HafenbezeichnungAendern();
  EXPECT_TRUE(offen);
  EXPECT_EQ(nachher, QStringLiteral("Ostmole"));
  EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM kennzahlen")), vorher) << "never re-created";

  // deleted there before the change is opened: the message at once, no dialog, the list as stored
  ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("8"), QStringLiteral("West")));
  w->refresher();
  w->Tabelle1_MouseDown(1, 1);
  ASSERT_EQ(w->Text1->text(), QStringLiteral("West"));
  anderer.Ausfuehren(QStringLiteral("DELETE FROM kennzahlen"));
  bool geoeffnet = true;
  testing_support::GeloeschtErwarten([&] { geoeffnet = testing_support::ModalGezeigt([] { HafenbezeichnungAendern(); }); });
  EXPECT_FALSE(geoeffnet);
  EXPECT_EQ(w->Tabelle1->Rows(), 1);
  EXPECT_TRUE(w->Text1->text().isEmpty());
  Hafenkennzahlen1::Entladen();
}

TEST_F(Hafenkennzahlen, ListeDrucken) {
  ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("12"), QStringLiteral("Hafen West")));
  ASSERT_TRUE(HafenkennzahlAnlegen(QStringLiteral("3"), QStringLiteral("Seebecken")));
  Hafenkennzahlen1* w = liste();
  const QString pdf = hafen.dirs.daten + QStringLiteral("/kennzahlen.pdf");
  antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  w->Command5->click();
  const QString text = testing_support::PdfText(pdf);
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Hafenkennzahl Definition\\s+Datum: ") +
                                               vb::FormatDatum(QDate::currentDate()))))
      << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("12 - Hafen West")), text.indexOf(QStringLiteral("3 - Seebecken")));
  EXPECT_GE(text.indexOf(QStringLiteral("12 - Hafen West")), 0) << text.toStdString();
  Hafenkennzahlen1::Entladen();
}
