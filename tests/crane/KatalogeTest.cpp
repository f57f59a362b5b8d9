// The crane catalogues on the fixture harbour: the marked duplicate changes and goes by its
// key, the price boxes, the messages of both entry dialogs, the two list prints.
#include "core/model/Programm.h"
#include "crane/Kataloge.h"
#include "platform/db/Fehler.h"
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "Kranhafen.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Modal.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using kran_test::T;
using testing_support::UnterDenZeilenKlicken;
using testing_support::WennModal;
using testing_support::ZelleKlicken;
using namespace crane;

namespace {

class Kataloge : public kran_test::Kranhafen {
 protected:
  void TearDown() override {
    Artikel::Entladen();
    Awerft::Entladen();
  }
  QStringList tabelle(Katalog k) const {
    QStringList r;
    for (const Katalogzeile& z : KatalogLesen(hafen.zustand.dbMarina, k)) r << z.werte.join(u'|');
    return r;
  }
  static QStringList raster(const Katalogfenster* w) {
    QStringList r;
    for (int z = 0; z < w->Tabelle1->Rows(); ++z) {
      QStringList zelle;
      for (int c = 0; c < w->Tabelle1->Cols(); ++c) zelle << w->Tabelle1->TextMatrix(z, c);
      r << zelle.join(u'|');
    }
    return r;
  }
};

}  // namespace

TEST_F(Kataloge, DerMarkierteDoppelteArtikelWirdGeaendertUndGeloescht) {
  core::P().dienste.aufrufen(core::einstieg::Artikel);
  Artikel* w = Artikel::Instanz();
  EXPECT_EQ(w->windowTitle(), T("Artikel Definition"));
  EXPECT_EQ(raster(w), QStringList({T("Artikelbezeichnung|Preis CHF|Preis EUR"), T("Kran|8|7"), T("Slip|5|4"),
                                    T("Kran|12,5|10")}));
  // the header row cannot be edited
  ZelleKlicken(*w->Tabelle1, 0, 0, Qt::RightButton);
  EXPECT_TRUE(antworten.texts().contains(T("Diese Zeile kann nicht gelöscht werden!")));
  // the second "Kran" marked; the change keeps its EUR price until one is typed
  ZelleKlicken(*w->Tabelle1, 3, 0);
  EXPECT_EQ(w->Text4->text(), T("10"));
  antworten.menu(T("mnu3"), T("Eintrag Ändern"));
  QStringList gesehen;
  WennModal<Artikelaendern>([&](Artikelaendern* d) {
    gesehen << d->Text1->text() << d->Text2->text() << d->Text3->text();
    d->Text2->setText(T("13"));
    gesehen << d->Text3->text();  // follows the CHF price
    d->Text3->setText(T("11"));
    Q_EMIT d->Text3->textEdited(T("11"));
    d->Text2->setText(T("14"));
    gesehen << d->Text3->text();  // typed: stays
    d->OKButton->click();
  });
  ZelleKlicken(*w->Tabelle1, 3, 0, Qt::RightButton);
  EXPECT_EQ(gesehen, QStringList({T("Kran"), T("12,5"), T("10"), T("13"), T("11")}));
  EXPECT_EQ(tabelle(Katalog::Artikel), QStringList({T("Kran|8|7"), T("Slip|5|4"), T("Kran|14|11")}))
      << "the marked row went, the other of the same name stays";
  // delete by the key of the row pressed, whichever row was marked before; No first keeps it
  antworten.menu(T("mnu3"), T("Eintrag Löschen"));
  antworten.no(T("Wollen Sie den Eintrag Kran wirklich Löschen?"));
  ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
  EXPECT_EQ(tabelle(Katalog::Artikel).size(), 3);
  ZelleKlicken(*w->Tabelle1, 1, 0);
  antworten.menu(T("mnu3"), T("Eintrag Löschen"));
  antworten.yes(T("Wollen Sie den Eintrag Kran wirklich Löschen?"));
  ZelleKlicken(*w->Tabelle1, 3, 0, Qt::RightButton);
  EXPECT_EQ(tabelle(Katalog::Artikel), QStringList({T("Kran|8|7"), T("Slip|5|4")}));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// Another workstation deletes the marked article while its change dialog is open: OK says so,
// writes nothing (the article does not come back with the new price), the dialog keeps the
// entries. Changed there instead: the conflict message, nothing written; on request the dialog
// shows the stored values.
TEST_F(Kataloge, GeloeschterOderFremdGeaenderterArtikelWirdNichtUeberschrieben) {
  core::P().dienste.aufrufen(core::einstieg::Artikel);
  Artikel* w = Artikel::Instanz();
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  const QString alle = T("SELECT * FROM Artikel ORDER BY ID");

  w->Tabelle1_MouseDown(1, 2);  // "Slip"
  antworten.menu(T("mnu3"), T("Eintrag Ändern"));
  bool offen = false;
  QString preis;
  WennModal<Artikelaendern>([&](Artikelaendern* d) {
    d->Text2->setText(T("6"));
    anderer.Ausfuehren(T("DELETE FROM Artikel WHERE Artikelbezeichnung = 'Slip'"));
    const QByteArray vorher = anderer.Abdruck(alle);
    testing_support::GeloeschtErwarten([&] { d->OKButton->click(); });
    EXPECT_EQ(anderer.Abdruck(alle), vorher);
    offen = d->isVisible();
    preis = d->Text2->text();
    d->CancelButton->click();
  });
  w->Tabelle1_MouseDown(2, 2);
  EXPECT_TRUE(offen);
  EXPECT_EQ(preis, T("6"));
  EXPECT_EQ(tabelle(Katalog::Artikel), QStringList({T("Kran|8|7"), T("Kran|12,5|10")}));

  w->refresher();
  w->Tabelle1_MouseDown(1, 2);  // the second "Kran"
  antworten.menu(T("mnu3"), T("Eintrag Ändern"));
  QStringList gesehen;
  WennModal<Artikelaendern>([&](Artikelaendern* d) {
    d->Text2->setText(T("13"));
    anderer.Ausfuehren(T("UPDATE Artikel SET PreisEUR = '11' WHERE PreisCHF = '12,5'"));
    const QByteArray vorher = anderer.Abdruck(alle);
    testing_support::KonfliktBeantworten(T("(Artikel Kran: PreisEUR)."), false, [&] { d->OKButton->click(); });
    EXPECT_EQ(anderer.Abdruck(alle), vorher);
    gesehen << d->Text2->text();
    // changed there once more (the list shows the entry as stored since the refusal)
    anderer.Ausfuehren(T("UPDATE Artikel SET PreisEUR = '12' WHERE PreisCHF = '12,5'"));
    testing_support::KonfliktBeantworten(T("(Artikel Kran: PreisEUR)."), true, [&] { d->OKButton->click(); });
    gesehen << d->Text2->text() << d->Text3->text();
    d->CancelButton->click();
  });
  w->Tabelle1_MouseDown(2, 2);
  EXPECT_EQ(gesehen, QStringList({T("13"), T("12,5"), T("12")}));
  EXPECT_EQ(tabelle(Katalog::Artikel), QStringList({T("Kran|8|7"), T("Kran|12,5|12")}));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// "Eintrag Ändern" on an entry another workstation deleted since the list was filled: the
// message of a deleted entry at once, in both catalogues; the dialog does not open (and typed
// into and confirmed, would store nothing), the list shows what is stored, nothing is marked.
TEST_F(Kataloge, AendernEinesAnderswoGeloeschtenEintragsSagtEsSofort) {
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  for (const Katalog k : {Katalog::Artikel, Katalog::Bootswerft}) {
    SCOPED_TRACE(Tabellenname(k).toStdString());
    const bool artikel = k == Katalog::Artikel;
    core::P().dienste.aufrufen(artikel ? core::einstieg::Artikel : core::einstieg::Awerft);
    Katalogfenster* w = artikel ? static_cast<Katalogfenster*>(Artikel::Instanz()) : Awerft::Instanz();
    const int zeilen = w->Tabelle1->Rows();
    const QString alle = T("SELECT * FROM ") + Tabellenname(k) + T(" ORDER BY ID");
    anderer.Ausfuehren(T("DELETE FROM ") + Tabellenname(k) + T(" WHERE ID = (SELECT min(ID) FROM ") + Tabellenname(k) + u')');
    const QByteArray vorher = anderer.Abdruck(alle);
    antworten.menu(artikel ? T("mnu3") : T("mnu4"), T("Eintrag Ändern")).ok(db::Geloescht::Text());
    const bool offen = testing_support::ModalGezeigt([&] { ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton); },
        [](QWidget* d) {
          auto* e = qobject_cast<Katalogeintrag*>(d);
          if (!e) return;
          for (QLineEdit* t : {e->Text1, e->Text2, e->Text3})
            if (t) t->setText(T("9"));
          e->OKButton->click();
        });
    EXPECT_FALSE(offen);
    EXPECT_EQ(antworten.asked().back().title, T("Datensatz gelöscht"));
    EXPECT_EQ(anderer.Abdruck(alle), vorher);
    EXPECT_EQ(w->Tabelle1->Rows(), zeilen - 1);
    EXPECT_EQ(w->Markiert(), 0);
    EXPECT_TRUE(w->Text1->text().isEmpty());
  }
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// Another workstation changes the entry pressed for "Eintrag Löschen" after the list showed
// it (before the press) or while the question stands, in both catalogues: nothing is deleted,
// the message names the entry as shown and what changed, and the list is filled anew, so the
// next press deletes the entry as it is now shown.
TEST_F(Kataloge, LoeschenEinesAnderswoGeaendertenEintragsLoeschtNichts) {
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  const struct {
    Katalog k;
    bool vorDemKlick;
    const char* menue;
    const char* eintrag;
    const char* frage;
    const char* sql;
    const char* meldung;
    const char* danach;  // the list's row once filled anew
  } faelle[] = {
      {Katalog::Artikel, true, "mnu3", "Eintrag Löschen", "Wollen Sie den Eintrag Kran wirklich Löschen?",
       "UPDATE Artikel SET PreisCHF = '9'", "(Artikel Kran: PreisCHF); er wurde nicht gelöscht.", "Kran|9|7"},
      {Katalog::Artikel, false, "mnu3", "Eintrag Löschen", "Wollen Sie den Eintrag Kran wirklich Löschen?",
       "UPDATE Artikel SET PreisCHF = '9'", "(Artikel Kran: PreisCHF); er wurde nicht gelöscht.", "Kran|9|7"},
      {Katalog::Bootswerft, true, "mnu4", "Kunde Löschen", "Wollen Sie den Eintrag Werft Seeblick wirklich Löschen?",
       "UPDATE Bootswerft SET Kunde = 'Werft Ried'", "(Kunde Werft Seeblick: Kunde); er wurde nicht gelöscht.",
       "Werft Ried|Valmsee"},
      {Katalog::Bootswerft, false, "mnu4", "Kunde Löschen", "Wollen Sie den Eintrag Werft Seeblick wirklich Löschen?",
       "UPDATE Bootswerft SET Ort = 'Quelmund'", "(Kunde Werft Seeblick: Ort); er wurde nicht gelöscht.",
       "Werft Seeblick|Quelmund"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(Tabellenname(f.k).toStdString() + (f.vorDemKlick ? " vor dem Klick" : " bei der Frage"));
    const bool artikel = f.k == Katalog::Artikel;
    const db::Database& m = hafen.zustand.dbMarina;
    m.Execute(T("DELETE FROM ") + Tabellenname(f.k));
    KatalogAnhaengen(m, f.k,
                     artikel ? QStringList{T("Kran"), T("8"), T("7")} : QStringList{T("Werft Seeblick"), T("Valmsee")});
    core::P().dienste.aufrufen(artikel ? core::einstieg::Artikel : core::einstieg::Awerft);
    Katalogfenster* w = artikel ? static_cast<Katalogfenster*>(Artikel::Instanz()) : Awerft::Instanz();
    w->show();
    w->refresher();  // the list shows the entry as stored
    const QString alle = T("SELECT * FROM ") + Tabellenname(f.k) + T(" ORDER BY ID");
    QByteArray vorher;
    const auto aendern = [&] {
      anderer.Ausfuehren(T(f.sql));
      vorher = anderer.Abdruck(alle);
    };
    antworten.menu(T(f.menue), T(f.eintrag)).yes(T(f.frage));
    if (f.vorDemKlick)
      aendern();
    else
      antworten.dabei(aendern);
    antworten.ok(T(f.meldung));
    ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
    EXPECT_EQ(antworten.asked().back().title, T("Datensatz geändert"));
    EXPECT_EQ(anderer.Abdruck(alle), vorher);
    EXPECT_EQ(raster(w).value(1), T(f.danach)) << "the list as stored";
    EXPECT_EQ(w->Markiert(), 0);
    // the next press deletes the entry as the list now shows it
    antworten.menu(T(f.menue), T(f.eintrag)).yes(T("wirklich Löschen?"));
    ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
    EXPECT_TRUE(tabelle(f.k).isEmpty());
    EXPECT_EQ(w->Tabelle1->Rows(), 1);
  }
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// A change opened on an entry another workstation changed after the list showed it (before the
// click that marked it) is refused: the entry as shown is what the change compares with.
TEST_F(Kataloge, AenderungNachAndererBearbeitungVorDemKlickAbgewiesen) {
  core::P().dienste.aufrufen(core::einstieg::Artikel);
  Artikel* w = Artikel::Instanz();
  w->show();
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  const QString alle = T("SELECT * FROM Artikel ORDER BY ID");
  anderer.Ausfuehren(T("UPDATE Artikel SET PreisEUR = '6' WHERE Artikelbezeichnung = 'Slip'"));
  const QByteArray vorher = anderer.Abdruck(alle);
  ZelleKlicken(*w->Tabelle1, 2, 0);
  EXPECT_EQ(w->Text4->text(), T("4")) << "the entry as the list shows it";
  antworten.menu(T("mnu3"), T("Eintrag Ändern"));
  QByteArray abgewiesen;
  QStringList gezeigt;
  QString eingabe;
  WennModal<Artikelaendern>([&](Artikelaendern* d) {
    d->Text2->setText(T("5,5"));
    testing_support::KonfliktBeantworten(T("(Artikel Slip: PreisEUR)."), false, [&] { d->OKButton->click(); });
    abgewiesen = anderer.Abdruck(alle);
    gezeigt = {raster(w).value(2), w->Text4->text(), d->Text2->text()};
    eingabe = T("Slip|") + d->Text2->text() + u'|' + d->Text3->text();
    d->OKButton->click();  // declined: acts on the entry as the list now shows it
  });
  ZelleKlicken(*w->Tabelle1, 2, 0, Qt::RightButton);
  EXPECT_EQ(abgewiesen, vorher);
  EXPECT_EQ(gezeigt, (QStringList{T("Slip|5|6"), T("6"), T("5,5")})) << "the list as stored, the entry kept";
  EXPECT_TRUE(tabelle(Katalog::Artikel).contains(eingabe));
  EXPECT_FALSE(tabelle(Katalog::Artikel).contains(T("Slip|5|6")));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// The customers beside another workstation: its change of the marked customer is asked about
// (No keeps the user's entries and the list shows what is stored, so the next press writes;
// Yes shows the stored place), its delete is named at every press; nothing is created anew.
TEST_F(Kataloge, KundeAnderswoGeaendertOderGeloeschtWirdNichtUeberschrieben) {
  core::P().dienste.aufrufen(core::einstieg::Awerft);
  Awerft* w = Awerft::Instanz();
  testing_support::AndererArbeitsplatz anderer(hafen.zustand.dbMarina.path());
  const QString alle = T("SELECT * FROM Bootswerft ORDER BY ID");
  QStringList gesehen;
  QByteArray vorher, abgewiesen;
  QStringList gezeigt;
  ZelleKlicken(*w->Tabelle1, 1, 0);
  antworten.menu(T("mnu4"), T("Eintrag Ändern"));
  WennModal<AWerftaendern>([&](AWerftaendern* d) {
    d->Text2->setText(T("Serwin"));
    anderer.Ausfuehren(T("UPDATE Bootswerft SET Ort = 'Quelmund'"));
    vorher = anderer.Abdruck(alle);
    testing_support::KonfliktBeantworten(T("(Kunde Werft Seeblick: Ort)."), false, [&] { d->OKButton->click(); });
    gesehen << d->Text2->text();
    abgewiesen = anderer.Abdruck(alle);
    gezeigt = raster(w);
    d->OKButton->click();  // acts on the customer as the list now shows it
  });
  ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
  EXPECT_EQ(abgewiesen, vorher) << "nothing written";
  EXPECT_EQ(gezeigt.value(1), T("Werft Seeblick|Quelmund")) << "the list as stored";
  EXPECT_EQ(tabelle(Katalog::Bootswerft), QStringList{T("Werft Seeblick|Serwin")});

  ZelleKlicken(*w->Tabelle1, 1, 0);
  antworten.menu(T("mnu4"), T("Eintrag Ändern"));
  WennModal<AWerftaendern>([&](AWerftaendern* d) {
    d->Text2->setText(T("Lindau"));
    anderer.Ausfuehren(T("UPDATE Bootswerft SET Ort = 'Quelmund'"));
    testing_support::KonfliktBeantworten(T("(Kunde Werft Seeblick: Ort)."), true, [&] { d->OKButton->click(); });
    gesehen << d->Text2->text();
    d->Text2->setText(T("Serwin"));
    anderer.Ausfuehren(T("DELETE FROM Bootswerft"));
    testing_support::GeloeschtErwarten([&] { d->OKButton->click(); });
    gesehen << d->Text2->text();
    gezeigt = raster(w);
    testing_support::GeloeschtErwarten([&] { d->OKButton->click(); });  // still the customer pressed
    d->CancelButton->click();
  });
  ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
  EXPECT_EQ(gesehen, (QStringList{T("Serwin"), T("Quelmund"), T("Serwin")}));
  EXPECT_EQ(gezeigt.size(), 1) << "the list as stored";
  EXPECT_TRUE(tabelle(Katalog::Bootswerft).isEmpty()) << "never re-created";
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

TEST_F(Kataloge, NeuerArtikelPreiseUndMeldungen) {
  core::P().dienste.aufrufen(core::einstieg::Artikel);
  Artikel* w = Artikel::Instanz();
  antworten.menu(T("mnu3"), T("Neuer Eintrag"));
  WennModal<Artikelaendern>([&](Artikelaendern* d) {
    EXPECT_TRUE(d->Command1->isVisibleTo(d));
    EXPECT_FALSE(d->OKButton->isVisibleTo(d));
    d->Command1->click();
    d->Text1->setText(T("Boje"));
    d->Command1->click();
    d->Text2->setText(T("abc"));
    EXPECT_TRUE(d->Text2->text().isEmpty());
    d->Text2->setText(T("2,5"));
    d->Text3->clear();
    d->Command1->click();
    d->Text3->setText(T("2"));
    d->Command1->click();
  });
  ZelleKlicken(*w->Tabelle1, 1, 0, Qt::RightButton);
  const QStringList erwartet{T("keine Bezeichnung eingegeben!"), T("kein CHF Preis eingegeben!"),
                             T("bei den Preisen nur Zahlenwerte eingeben!"), T("kein EUR Preis eingegeben!")};
  for (const QString& m : erwartet) EXPECT_TRUE(antworten.texts().contains(m)) << m.toStdString();
  EXPECT_EQ(tabelle(Katalog::Artikel).last(), T("Boje|2,5|2"));
  EXPECT_EQ(w->Tabelle1->Rows(), 5);
}

TEST_F(Kataloge, KundenOhneMarkierungNurHinzufuegen) {
  core::P().dienste.aufrufen(core::einstieg::Awerft);
  Awerft* w = Awerft::Instanz();
  EXPECT_EQ(w->Tabelle1->Cols(), 2);
  EXPECT_EQ(w->windowTitle(), T("Kundenübersicht"));
  // a press below the rows acts on no entry, not on the one marked before: the change opens
  // empty and only adds
  ZelleKlicken(*w->Tabelle1, 1, 0);
  ASSERT_EQ(w->Text1->text(), T("Werft Seeblick"));
  antworten.menu(T("mnu4"), T("Eintrag Ändern"));
  WennModal<AWerftaendern>([&](AWerftaendern* d) {
    EXPECT_TRUE(d->Text1->text().isEmpty());
    d->Text1->setText(T("Bootsbau Ried"));
    d->OKButton->click();
    d->Text2->setText(T("Serwin"));
    d->OKButton->click();
  });
  UnterDenZeilenKlicken(*w->Tabelle1, Qt::RightButton);
  EXPECT_TRUE(antworten.texts().contains(T("kein Ort Preis eingegeben!")));
  EXPECT_EQ(tabelle(Katalog::Bootswerft), QStringList({T("Werft Seeblick|Valmsee"), T("Bootsbau Ried|Serwin")}));
  antworten.menu(T("mnu4"), T("Neuer Kunde"));
  WennModal<AWerftaendern>([&](AWerftaendern* d) {
    d->Text1->setText(T("X"));
    d->Command1->click();
    d->CancelButton->click();
  });
  UnterDenZeilenKlicken(*w->Tabelle1, Qt::RightButton);
  EXPECT_TRUE(antworten.texts().contains(T("kein Ort eingegeben!")));
  EXPECT_EQ(tabelle(Katalog::Bootswerft).size(), 2);
}

TEST_F(Kataloge, ListenDrucke) {
  KatalogAnhaengen(hafen.zustand.dbMarina, Katalog::Artikel, {T("Boje|gross"), T("3"), T("2")});
  core::P().dienste.aufrufen(core::einstieg::Artikel);
  Artikel* w = Artikel::Instanz();
  // a cancelled print dialog prints nothing
  antworten.cancel(QString());
  w->Command6->click();
  EXPECT_FALSE(antworten.texts().contains(T("Liste wird gedruckt!")));
  const QString tabellenPdf = hafen.dirs.daten + T("/artikel.pdf");
  antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(tabellenPdf); });
  w->Command6->click();
  EXPECT_TRUE(antworten.texts().contains(T("Liste wird gedruckt!")));
  const QString text = testing_support::PdfText(tabellenPdf);
  EXPECT_TRUE(text.contains(T("Artikel Übersicht - Hafen Serwin, Stand: ") + vb::FormatDatum(QDate::currentDate())))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(T("Artikelbezeichnung\\s+Preis CHF\\s+Preis EUR"))));
  EXPECT_TRUE(text.contains(QRegularExpression(T("Kran\\s+12,5\\s+10"))));
  // "|" in a cell moves the following cells one column on; the last is not printed
  EXPECT_TRUE(text.contains(QRegularExpression(T("Boje\\s+gross\\s+3\\n")))) << text.toStdString();
  const QString einfachPdf = hafen.dirs.daten + T("/einfach.pdf");
  antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(einfachPdf); });
  w->Command5->click();
  const QString einfach = testing_support::PdfText(einfachPdf);
  EXPECT_TRUE(einfach.contains(T("Artikel Definition  Datum:")) || einfach.contains(T("Artikel Definition Datum:")))
      << einfach.toStdString();
  EXPECT_TRUE(einfach.contains(T("12,5 - Kran")));
}
