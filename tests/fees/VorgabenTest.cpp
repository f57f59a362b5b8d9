// The Serwin and Valmsee settings: the accounting settings files (round trips, the discount
// postcode beside the seventeen CHF items, the cut-off date), the dialogs of the account
// numbers, the export references, the Valmsee fee values and the CHF fees with their refusals
// and their Word lists, and the CHF yearly list over a few berths.
#include "Abrechnungsfixture.h"
#include "core/model/Datenbanken.h"
#include "core/model/Programm.h"
#include "fees/VRSGST.h"
#include "fees/ValmVorgaben.h"
#include "fees/dlgKontonummern.h"
#include "fees/dlgabrechnung_ch.h"
#include "fees/dlgabrechnungvoreinstellung.h"
#include "fees/model/Chftarif.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Gebuehrendateien.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/WordVorlage.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::ScriptedResponder;


TEST_F(Vorgaben, EinstellungsdateienLesenZurueckWasSieSchreiben) {
  const QString d = p.sDatenverzeichnis;
  QString f;
  QStringList gebq;
  for (int i = 1; i <= 12; ++i) gebq << QStringLiteral("%1,5").arg(i);
  ASSERT_TRUE(journal::GebQSchreiben(d, gebq, &f));
  EXPECT_EQ(journal::GebQLesen(d).posten, gebq);
  EXPECT_TRUE(journal::GebQLesen(d).fehler.isEmpty());
  EXPECT_TRUE(Inhalt(QStringLiteral("GebQ.ini")).startsWith("\"1,5\"\r\n\"2,5\"\r\n"));

  // gebuehren2.ini: seventeen items and the postcode; its readers of seventeen items are unaffected
  QStringList g;
  for (int i = 1; i <= 17; ++i) g << QString::number(i);
  ASSERT_TRUE(journal::Gebuehren2Schreiben(d, g, QStringLiteral("7000"), &f));
  EXPECT_EQ(journal::Gebuehren2Lesen(d).posten, g);
  EXPECT_TRUE(journal::Gebuehren2Lesen(d).fehler.isEmpty());
  EXPECT_EQ(journal::RabattPostleitzahlLesen(d), QStringLiteral("7000"));
  // an old file of seventeen items: nobody gets the discount
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(Datei(QStringLiteral("gebuehren2.ini")), g));
  EXPECT_EQ(journal::RabattPostleitzahlLesen(d), QString());

  // a double quote is refused and the file stays as it was
  const QByteArray vorher = Inhalt(QStringLiteral("GebQ.ini"));
  gebq[3] = QStringLiteral("4\"5");
  EXPECT_FALSE(journal::GebQSchreiben(d, gebq, &f));
  EXPECT_FALSE(f.isEmpty());
  EXPECT_EQ(Inhalt(QStringLiteral("GebQ.ini")), vorher);

  // the cut-off date as the dialog takes it
  const struct {
    const char* text;
    const char* gespeichert;  // nullptr: refused
  } faelle[] = {{"1.1.2015", "01.01.2015"}, {"01.01.2015", "01.01.2015"}, {" 31.12.2014 ", "31.12.2014"},
                {"31.02.2015", nullptr},   {"1.1.15", nullptr},        {"2015-01-01", nullptr},
                {"", nullptr},             {"morgen", nullptr}};
  for (const auto& fall : faelle) {
    const std::optional<QString> s = journal::StichtagPruefen(QString::fromUtf8(fall.text));
    if (fall.gespeichert) EXPECT_EQ(s.value_or(QStringLiteral("<keins>")), QString::fromUtf8(fall.gespeichert)) << fall.text;
    else EXPECT_FALSE(s) << fall.text;
  }
}

TEST_F(Vorgaben, KontonummernSpeichernUndDrucken) {
  QString f;
  ASSERT_TRUE(journal::KontenSchreiben(p.sDatenverzeichnis, {QStringLiteral("1000"), QStringLiteral("2000")}, &f));
  const QByteArray vorher = Inhalt(QStringLiteral("kont.ini"));
  fees::dlgKontonummern* w = fees::dlgKontonummern::Instanz();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Kontoanzeige - Übersicht"));
  EXPECT_EQ(w->Text[0]->text(), QStringLiteral("1000"));
  EXPECT_EQ(w->Text[2]->text(), QString());
  EXPECT_EQ(w->Label[7]->text(), QStringLiteral("Gebühren Krananlage"));

  // the list shows the boxes as they stand; kont.ini keeps the old numbers
  w->Text[0]->setText(QStringLiteral("1001"));
  const QString dok = w->Command3_Click();
  ASSERT_FALSE(dok.isEmpty());
  EXPECT_EQ(Textmarke(dok, QStringLiteral("Kto1")), QStringLiteral("1001"));
  EXPECT_EQ(Textmarke(dok, QStringLiteral("Kto10B")), QStringLiteral("Betriebskosten Beiträge"));
  EXPECT_EQ(Inhalt(QStringLiteral("kont.ini")), vorher);
  // the shipped template was written once and is not changed by filling it
  const QString vorlage = vb::DateiFinden(Datei(QStringLiteral("Vorlagen")), QStringLiteral("KtoNrn.docx"));
  ASSERT_TRUE(QFile::exists(vorlage));
  QFile v(vorlage);
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  const QByteArray leer = v.readAll();
  v.close();
  EXPECT_EQ(Textmarke(w->Command3_Click(), QStringLiteral("Kto2")), QStringLiteral("2000"));
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  EXPECT_EQ(v.readAll(), leer);

  // what the settings file or the export file cannot hold is refused, naming the position;
  // the box keeps the entry
  const struct {
    const char* nummer;
    const char* meldung;
  } falsch[] = {
      {"40\"1", "Gebühren Warteliste"},
      {"40;1", "Die Kontonummer kann nicht exportiert werden: Das Feld „Gebühren Warteliste“ enthält das Zeichen „;“, "
               "das die VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."},
      {"40Ω", "„Gebühren Warteliste“ enthält das Zeichen „Ω“ (U+03A9)"},
  };
  for (const auto& f : falsch) {
    w->Text[3]->setText(QString::fromUtf8(f.nummer));
    ScriptedResponder r;
    r.ok(QString::fromUtf8(f.meldung));
    EXPECT_FALSE(w->Command1_Click());
    EXPECT_TRUE(r.allUsed()) << f.nummer;
    EXPECT_EQ(w->Text[3]->text(), QString::fromUtf8(f.nummer));
  }
  EXPECT_EQ(Inhalt(QStringLiteral("kont.ini")), vorher);
  w->Text[3]->setText(QString());
  EXPECT_TRUE(w->Command1_Click());
  const journal::Kontonummern k = journal::KontenLesen(p.sDatenverzeichnis);
  EXPECT_EQ(k.nummer(1), QStringLiteral("1001"));
  EXPECT_EQ(k.nummer(4), QString());
  EXPECT_TRUE(k.fehler.isEmpty());

  // a number stored before the check was there blocks no change of another one; changed, it
  // is refused all the same
  QStringList alt = k.nummern;
  alt[5] = QStringLiteral("60;1");
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(Datei(QStringLiteral("kont.ini")), alt));
  fees::dlgKontonummern::Entladen();
  w = fees::dlgKontonummern::Instanz();
  ASSERT_EQ(w->Text[5]->text(), QStringLiteral("60;1"));
  w->Text[5]->setText(QStringLiteral("61;1"));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Das Feld „Wanderboote“ enthält das Zeichen „;“"));
    EXPECT_FALSE(w->Command1_Click());
    EXPECT_TRUE(r.allUsed());
  }
  w->Text[5]->setText(QStringLiteral("60;1"));
  w->Text[0]->setText(QStringLiteral("1002"));
  EXPECT_TRUE(w->Command1_Click());
  EXPECT_EQ(journal::KontenLesen(p.sDatenverzeichnis).nummer(1), QStringLiteral("1002"));
}

// A fresh data directory: each reader of a file a settings dialog writes names the file and
// that dialog.
TEST_F(Vorgaben, FehlendeEinstellungsdateiNenntDenDialogDerSieSchreibt) {
  const QString d = p.sDatenverzeichnis;
  QString f;
  const struct {
    const char* datei;
    QString fehler;
    const char* dialog;
  } faelle[] = {
      {"kont.ini", journal::KontenLesen(d).fehler, "Verwaltung › Vorgaben Kontonummern"},
      {"exvrsg.ini", journal::ExportVerweiseLesen(d, &f) ? QString() : f, "Verwaltung › VRSG-Exportverweise"},
      {"exvrsg2.ini", journal::WartelistenstichtagLesen(d, &f) ? QString() : f, "Verwaltung › VRSG-Exportverweise"},
      {"GebQ.ini", journal::GebQLesen(d).fehler, "Verwaltung › Vorgaben Gebühren Valmsee"},
      {"GebQ2.ini", journal::WartelistengebuehrenLesen(d).fehler, "Verwaltung › Vorgaben Gebühren Valmsee"},
      {"gebuehren2.ini", journal::Gebuehren2Lesen(d).fehler,
       "Hafenmeister › Jahresgebührenberechnung › Voreinstellungen"},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(fall.fehler, QStringLiteral("Die Einstellungsdatei %1 fehlt. Bitte unter %2 speichern.")
                               .arg(Datei(QString::fromUtf8(fall.datei)), QString::fromUtf8(fall.dialog)));
  // a file no settings dialog writes is only named
  EXPECT_EQ(journal::EinstellungspostenLesen(d, QStringLiteral("journals.ini"), 1).fehler,
            QStringLiteral("Die Einstellungsdatei %1 fehlt.").arg(Datei(QStringLiteral("journals.ini"))));
}

TEST_F(Vorgaben, ExportverweiseOrdnerUndStichtag) {
  const QString ordner = dirs.wurzel() + QStringLiteral("/Export");
  ASSERT_TRUE(QDir().mkpath(ordner));
  QString f;
  ASSERT_TRUE(journal::ExportVerweiseSchreiben(p.sDatenverzeichnis, {QStringLiteral(".txt"), ordner}, &f));
  ASSERT_TRUE(journal::WartelistenstichtagSchreiben(p.sDatenverzeichnis, QStringLiteral("01.01.2015"), &f));
  fees::VRSGST* w = fees::VRSGST::Instanz();
  EXPECT_EQ(w->Text1->text(), QStringLiteral(".txt"));
  EXPECT_EQ(w->Text2->text(), ordner);
  EXPECT_EQ(w->Text3->text(), QStringLiteral("01.01.2015"));
  {
    // a cancelled choice keeps the folder; a chosen one replaces it
    ScriptedResponder r;
    r.cancel(QStringLiteral("Ordner wählen"));
    w->Command1->click();
    EXPECT_EQ(w->Text2->text(), ordner);
    r.file(QStringLiteral("Ordner wählen"), dirs.daten);
    w->Command1->click();
    EXPECT_EQ(w->Text2->text(), dirs.daten);
    EXPECT_TRUE(r.allUsed());
  }
  const QByteArray vorher = Inhalt(QStringLiteral("exvrsg.ini")) + Inhalt(QStringLiteral("exvrsg2.ini"));
  const struct {
    QString ordner, stichtag, meldung;
  } abgelehnt[] = {
      {ordner + QStringLiteral("/fehlt"), QStringLiteral("1.1.2016"),
       QStringLiteral("Der Ordner %1/fehlt besteht nicht.").arg(ordner)},
      {QStringLiteral("(kein)"), QStringLiteral("1.1.2016"), QStringLiteral("Der Ordner (kein) besteht nicht.")},
      {ordner, QStringLiteral("30.2.2016"), QStringLiteral("Der Stichtag \"30.2.2016\" ist kein Datum")},
      {ordner, QStringLiteral("1.1.2016\""), QStringLiteral("Stichtag für Datenexport aus Warteliste")},
  };
  for (const auto& a : abgelehnt) {
    w->Text2->setText(a.ordner);
    w->Text3->setText(a.stichtag);
    ScriptedResponder r;
    r.ok(a.meldung);
    EXPECT_FALSE(w->Command2_Click());
    EXPECT_TRUE(r.allUsed()) << a.meldung.toStdString();
  }
  EXPECT_EQ(Inhalt(QStringLiteral("exvrsg.ini")) + Inhalt(QStringLiteral("exvrsg2.ini")), vorher);
  w->Text2->setText(ordner);
  w->Text3->setText(QStringLiteral("1.1.2016"));
  EXPECT_TRUE(w->Command2_Click());
  EXPECT_EQ(Inhalt(QStringLiteral("exvrsg2.ini")), QByteArray("\"01.01.2016\"\r\n\"01.01.2016\"\r\n"));
  EXPECT_EQ(journal::ExportVerweiseLesen(p.sDatenverzeichnis, &f)->ordner, ordner);
}

TEST_F(Vorgaben, ValmseeVorgabenSpeichernUndTarifliste) {
  fees::ValmVorgaben* w = fees::ValmVorgaben::Instanz();  // no files yet: empty boxes, no message
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Valmsee Gebühren - Vorgaben"));
  for (int i = 0; i < 14; ++i) w->Text[i]->setText(QStringLiteral("%1,5").arg(i + 1));
  w->Text[10]->clear();  // empty is taken
  w->Text[8]->setText(QStringLiteral("zwölf"));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Vor- und Nachsaison: Schiffslänge über 8m"));
    EXPECT_FALSE(w->Command1_Click());
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_FALSE(QFile::exists(Datei(QStringLiteral("GebQ.ini"))));
  // the tariff list shows the boxes as they stand
  const QString dok = w->Command3_Click();
  EXPECT_EQ(Textmarke(dok, QStringLiteral("L9")), QStringLiteral("zwölf"));
  EXPECT_EQ(Textmarke(dok, QStringLiteral("L14")), QStringLiteral("14,5"));
  w->Text[8]->setText(QStringLiteral("9"));
  EXPECT_TRUE(w->Command1_Click());
  const journal::Gebuehrenposten g = journal::GebQLesen(p.sDatenverzeichnis);
  EXPECT_EQ(g.item(1), QStringLiteral("1,5"));
  EXPECT_EQ(g.item(9), QStringLiteral("9"));
  EXPECT_EQ(g.item(11), QString());
  EXPECT_EQ(g.item(12), QStringLiteral("12,5"));
  const journal::Wartelistengebuehren wl = journal::WartelistengebuehrenLesen(p.sDatenverzeichnis);
  EXPECT_EQ(wl.bearbeitung, QStringLiteral("13,5"));
  EXPECT_EQ(wl.neuanmeldung, QStringLiteral("14,5"));
  // opened again, it shows what was saved
  fees::ValmVorgaben::Entladen();
  EXPECT_EQ(fees::ValmVorgaben::Instanz()->Text[13]->text(), QStringLiteral("14,5"));
}

TEST_F(Vorgaben, ChfListeNachDenRegeln) {
  fees::ChfEinstellungen e;
  e.rate = 10;
  e.rabatt = 10;
  e.gd1 = 150;
  e.gd2 = 250;
  e.betrieb = 2;
  e.faktor[0] = 1.5;
  e.faktor[1] = 2;
  e.faktor[2] = 2.256;
  e.mwst = 8;
  e.rabattPostleitzahl = QStringLiteral("7000");
  auto q = [](const char* t) -> std::optional<QString> {
    if (!t) return std::nullopt;
    return QString::fromUtf8(t);
  };
  // Schiffsart, Bemerkung, Belegung, PStrasse, PPlz, POrt, PlatzBreite, PlatzLaenge, TarifBez, Steg, PAnrede, PlatzNr2,
  // PlatzNr, RNummer
  const std::vector<fees::ChfPlatz> plaetze = {
      {q("SB"), q("Bem"), q("Muster"), q("Weg 1"), q("7000"), q("Serwin"), q("2"), q("5"), q("A"), q("S1"), q("Herr"), q("12"), {}, {}},
      {q("SB"), {}, q("Fremd"), q("Weg 2"), q("8000"), {}, q("2"), q("5"), q("C"), {}, {}, q("13"), {}, {}},
      {q("Gondel"), {}, q("Gondel"), q("Weg 3"), q("7000"), q("Serwin"), q("2"), q("5"), q("A"), {}, {}, q("14"), {}, {}},
      {q("Gondel_R"), {}, {}, q("Weg 4"), q("8000"), {}, {}, {}, {}, {}, {}, q("15"), {}, {}},
      {q("Gondel"), {}, q("Frei"), {}, q("7000"), {}, q("2"), q("5"), q("B"), {}, {}, q("16"), {}, {}},
      {q("gondel"), {}, {}, q("Weg 6"), q("7000"), {}, {}, q("5"), q("a"), {}, {}, q("17"), {}, {}},
  };
  const fees::ChfListe l = fees::ChfZeilenBerechnen(e, plaetze);
  ASSERT_EQ(l.zeilen.size(), 6u);
  const std::initializer_list<const char*> erwartet[] = {
      // the example row: a residents' berth of 5 m x 2 m in category A
      {"Muster", "Weg 1", "7000 Serwin", "Herr", "2", "5", "10", "1,5", "S1", "12", "Bem", "100", "-10", "7,2", "97,2",
       "30", "2,4", "32,4", "129,6"},
      // no discount elsewhere; category C's factor rounded half to even
      {"Fremd", "Weg 2", "8000", "", "2", "5", "10", "2,26", "", "13", "", "100", "", "8", "108", "45,2", "3,616",
       "48,816", "156,816"},
      // a gondola pays its base tax with VAT and no discount, also at the residents' postcode
      {"Gondel", "Weg 3", "7000 Serwin", "", "2", "5", "10", "1,5", "", "14", "", "150", "", "12", "162", "0,00", "0,00",
       "0,00", "162"},
      {"", "Weg 4", "8000", "", "", "", "0", "", "", "15", "", "250", "", "20", "270", "0,00", "0,00", "0,00", "270"},
      // a berth not let: address, area and factor, no fee
      {"Frei", "", "7000", "", "2", "5", "10", "2", "", "16", "", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
       "0,00"},
      // area 0, a lower-case kind and category: an area row with the operating fee unweighted
      {"", "Weg 6", "7000", "", "", "5", "0", "", "", "17", "", "0", "-0", "0", "0", "0", "0", "0", "0"},
  };
  for (size_t i = 0; i < l.zeilen.size(); ++i)
    EXPECT_EQ(l.zeilen[i], Texte(erwartet[i])) << "row " << i << ": " << l.zeilen[i].join(u'|').toStdString();
  const QStringList kopf = fees::ChfKopf(e);
  EXPECT_EQ(kopf.size(), 19);
  EXPECT_EQ(kopf[11], QStringLiteral("Platzgebühr (10CHF/qm)"));
  EXPECT_EQ(kopf[12], QStringLiteral("Rabatt (10%)"));
  EXPECT_EQ(kopf[13], QStringLiteral("MwSt (8%)"));
  EXPECT_EQ(kopf[15], QStringLiteral("Betriebsgebühr (2CHF/qm)"));
  EXPECT_EQ(kopf[18], QStringLiteral("Gesamttotal"));

  // a width that is no number counts as 0 and is named: by the list's number, else by the
  // berth's own, else, while it has none, by its drawing's
  const fees::ChfListe m = fees::ChfZeilenBerechnen(
      e, {{q("SB"), {}, {}, q("Weg"), {}, {}, q("zwei"), q("5"), {}, {}, {}, q("20"), q("A-20"), q("100020")},
          {q("SB"), {}, {}, q("Weg"), {}, {}, q("drei"), q("5"), {}, {}, {}, {}, q("A-21"), q("100021")},
          {q("SB"), {}, {}, q("Weg"), {}, {}, q("vier"), q("5"), {}, {}, {}, {}, {}, q("100022")}});
  EXPECT_EQ(m.zeilen[0][6], QStringLiteral("0"));
  EXPECT_EQ(m.meldungen, (QStringList{QStringLiteral("Platz 20: PlatzBreite \"zwei\" ist keine Zahl (als 0 gerechnet)."),
                                      QStringLiteral("Platz A-21: PlatzBreite \"drei\" ist keine Zahl (als 0 gerechnet)."),
                                      QStringLiteral("Platz ohne Nummer mit der ID 100022: PlatzBreite \"vier\" ist keine "
                                                     "Zahl (als 0 gerechnet).")}));
}

TEST_F(Vorgaben, ChfFensterRechnetNachDemSpeichernNeu) {
  // without gebuehren2.ini: one message naming the file, the list empty
  Platz({T("Muster"), T("Weg 1"), T("7000"), T("Serwin"), T("2"), T("5"), T("A"), T("SB"), T("12")});
  Platz({T("Frei"), N, N, N, N, N, N, N, T("13")});
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("gebuehren2.ini"));
    fees::dlgabrechnung_ch* w = fees::dlgabrechnung_ch::Instanz();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(w->Grid1->Rows(), 1);
    EXPECT_EQ(w->Grid1->TextMatrix(0, 11), QString());
    EXPECT_TRUE(p.bAbrechnungCHOffen);
    fees::dlgabrechnung_ch::Entladen();
  }
  EXPECT_FALSE(p.bAbrechnungCHOffen);

  Chf();
  fees::dlgabrechnung_ch* w = fees::dlgabrechnung_ch::Instanz();
  ASSERT_EQ(w->Grid1->Rows(), 3);
  EXPECT_EQ(w->Grid1->TextMatrix(0, 11), QStringLiteral("Platzgebühr (10CHF/qm)"));
  EXPECT_EQ(w->Grid1->TextMatrix(1, 18), QStringLiteral("129,6"));
  EXPECT_EQ(w->Grid1->TextMatrix(2, 18), QStringLiteral("0,00"));
  EXPECT_EQ(w->Grid1->ColWidth(0), 2200);

  // the settings dialog opens from the window, shows every item and makes it compute again
  w->Command2->click();
  ASSERT_TRUE(fees::dlgabrechnungvoreinstellung::Geladen());
  fees::dlgabrechnungvoreinstellung* d = fees::dlgabrechnungvoreinstellung::Instanz();
  EXPECT_EQ(d->parentWidget(), w);
  EXPECT_EQ(d->Text[0]->text(), QStringLiteral("10"));
  EXPECT_EQ(d->Text[17]->text(), QStringLiteral("7000"));
  EXPECT_TRUE(d->Text[0]->isVisibleTo(d));
  d->Text[0]->setText(QStringLiteral("20"));
  d->Text[3]->setText(QStringLiteral("1,5x"));  // "Faktor für Kategorie A"
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Faktor für Kategorie A"));
    EXPECT_FALSE(d->Command2_Click());
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(w->Grid1->TextMatrix(1, 11), QStringLiteral("100"));
  d->Text[3]->setText(QStringLiteral("1,5"));
  d->Text[17]->clear();  // nobody gets the discount
  EXPECT_TRUE(d->Command2_Click());
  EXPECT_EQ(w->Grid1->Rows(), 3);
  EXPECT_EQ(w->Grid1->TextMatrix(0, 11), QStringLiteral("Platzgebühr (20CHF/qm)"));
  EXPECT_EQ(w->Grid1->TextMatrix(1, 11), QStringLiteral("200"));
  EXPECT_EQ(w->Grid1->TextMatrix(1, 12), QString());
  EXPECT_EQ(journal::Gebuehren2Lesen(p.sDatenverzeichnis).item(1), QStringLiteral("20"));

  // closed by its close box: the flag is cleared and a later save computes nothing
  w->close();
  EXPECT_FALSE(p.bAbrechnungCHOffen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(fees::dlgabrechnung_ch::Geladen());
  fees::dlgabrechnungvoreinstellung::Entladen();
  fees::dlgabrechnungvoreinstellung* d2 = fees::dlgabrechnungvoreinstellung::Instanz();
  EXPECT_TRUE(d2->Command2_Click());
  EXPECT_FALSE(fees::dlgabrechnung_ch::Geladen());
}
