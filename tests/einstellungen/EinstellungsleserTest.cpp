// Every reader of a settings file over the variants an office meets of the file its own writer
// wrote (tests/support/Einstellungsleser.h): the writer's file and an old DOS copy read as
// written; a file cut inside an item, with fewer items, empty or 20 MB large is named with what
// is done instead, and the dialog that writes the file (where there is one) writes it sound.
#include "core/KernTest.h"
#include "berth/model/Freiplatz.h"
#include "berth/model/Gebuehren.h"
#include "core/Einstellungsdialoge.h"
#include "core/Main.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "core/model/Statuseinstellungen.h"
#include "core/model/Verzeichnisse.h"
#include "core/model/Breitendatei.h"
#include "crane/Artikel_m.h"
#include "crane/model/Tarifartikel.h"
#include "crane/model/Uebersicht.h"
#include "fees/TarifMelvo.h"
#include "fees/VRSGST.h"
#include "fees/ValmVorgaben.h"
#include "fees/dlgKontonummern.h"
#include "fees/model/Tarifdateien.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Uebersicht.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Gebuehrendateien.h"
#include "journal/model/Journalliste.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "locking/model/Personen.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Warteliste.h"
#include "letters/KIMEINST.h"
#include "letters/model/Datenexport.h"
#include "locking/dlgschluesseldienst.h"
#include "locking/model/Schliessplan.h"
#include "plan/dlgsymboleinstellung.h"
#include "plan/model/Planeinstellungen.h"
#include "platform/ui/Vorlagenwahl.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/Einstellungsleser.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <vector>

using testing_support::Einstellungsleser;
using testing_support::Gelesen;
using testing_support::ScriptedResponder;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

template <typename Liste>
QStringList Texte(const Liste& werte) {
  QStringList t;
  for (const auto& w : werte) t << QString::number(w);
  return t;
}

// The program state over temporary program, data and drawings directories (no databases: the
// settings files need none).
class Leserzeilen : public KernTest {
 protected:
  QString programm(const char* datei) const { return vb::Pfad(dirs.programm, T(datei)); }
  QString daten(const char* datei) const { return vb::Pfad(dirs.daten, T(datei)); }

  // "Voreinstellungen" writes ve.ini, sp.ini and ph.ini: opened on the files as they lie, its
  // messages answered (given back), `eingeben` run on it, then OK.
  static QString Voreinstellungen(const std::function<void(core::DlgEigenschaften&)>& eingeben = {}) {
    ScriptedResponder r;
    r.ok(T("beschädigt"));
    core::DlgEigenschaften dlg;
    if (eingeben) eingeben(dlg);
    dlg.OKButton->click();
    return r.texts().join(u'\n');
  }
  static QString Druckerdialog(const QStringList& namen = {}) {
    ScriptedResponder r;
    r.ok(T("printer.ini"));
    core::dlgAusgaben dlg;
    for (int i = 0; i < namen.size(); ++i) dlg.Combo[i]->setCurrentText(namen[i]);
    dlg.OKButton->click();
    return r.texts().join(u'\n');
  }
  static QString Schluesseldienst(const QStringList& angaben = {}) {
    ScriptedResponder r;
    r.ok(T("lieferant.bez"));
    locking::dlgschluesseldienst dlg;
    for (int i = 0; i < angaben.size(); ++i) dlg.Text[static_cast<size_t>(i)]->setText(angaben[i]);
    dlg.OKButton->click();
    return r.texts().join(u'\n');
  }

};

TEST_F(Leserzeilen, EveryReaderKnowsWhatItsWriterWrites) {
  const QStringList kopf{T("Hafenamt Tolm"), T("Seestraße 1"), T("8000 Tolm"), T("Kai 3"), T("Tel. 1"), T("Fax 2"),
                         T("amt@tolm")};
  QStringList sp;
  for (int i = 1; i <= locking::kSpIniZeilen; ++i) sp << QString::number(i * 11);
  const QStringList drucker{T("Büro"), T("Plotter"), T("Kran"), T("Quittung"), T("Serienbrief")};
  const QStringList lieferant{T("Schloss AG"), T("Gasse 1"), T("8001"), T("Tolm"), T("01"), T("02"), T("a@b"), T("Frau B")};
  core::Statuseinstellungen status;
  for (size_t i = 0; i < status.farben.size(); ++i) status.farben[i] = static_cast<int32_t>(100 + i);
  for (size_t i = 0; i < status.start.size(); ++i) status.start[i] = i % 2 == 0;
  QStringList gebuehren;
  for (int i = 1; i <= berth::kGebuehrenEintraege; ++i) gebuehren << QStringLiteral("%1,5").arg(i);
  QStringList kim;
  kim << T("1");
  for (int i = 2; i <= 54; ++i) kim << QStringLiteral("Feld %1").arg(i);

  const std::vector<Einstellungsleser> zeilen = {
      {"ve.ini, read at the start",
       [&] {
         Voreinstellungen([](core::DlgEigenschaften& d) { d.Check1->setChecked(true); });
         return programm("ve.ini");
       },
       {T("1")},
       [&] {
         const QString meldung = core::VeIniLesen(zustand);
         return Gelesen{{zustand.bZoomAufAuswahl ? T("1") : T("0")}, meldung};
       },
       T("„Zoom auf selektierte Objekte“ bleibt aus"), [] { return Voreinstellungen(); }},
      {"ph.ini, the project head of the locking part",
       [&] {
         Voreinstellungen([&](core::DlgEigenschaften& d) {
           for (int i = 0; i < 7; ++i) d.Text[i]->setText(kopf[i]);
         });
         return daten("ph.ini");
       },
       kopf,
       [&] {
         QString meldung;
         const QStringList werte = locking::ProjektkopfLesen(dirs.daten, &meldung);
         return Gelesen{werte, meldung};
       },
       T("der Projektkopf bleibt leer"), [] { return Voreinstellungen(); }},
      {"sp.ini, the locking plan's layout",
       [&] {
         EXPECT_TRUE(locking::SpIniSchreiben(dirs.programm, sp, nullptr));
         return programm("sp.ini");
       },
       sp,
       [&] {
         QString meldung;
         const QStringList werte = locking::SpIniLesen(dirs.programm, nullptr, &meldung);
         return Gelesen{werte, meldung};
       },
       T("es gelten die Vorgaben des Schließplans"), [] { return Voreinstellungen(); }},
      {"printer.ini, in its dialog",
       [&] {
         Druckerdialog(drucker);
         return programm("printer.ini");
       },
       drucker,
       [&] {
         ScriptedResponder r;
         r.ok(T("printer.ini"));
         core::dlgAusgaben dlg;
         QStringList werte;
         for (QComboBox* c : dlg.Combo) werte << c->currentText();
         return Gelesen{werte, r.texts().join(u'\n')};
       },
       T("„OK“ schreibt die Datei neu."), [] { return Druckerdialog(); }},
      {"printer.ini, read as the main window loads",
       [&] {
         Druckerdialog(drucker);
         return programm("printer.ini");
       },
       drucker,
       [&] {
         const QString meldung = core::DruckernamenLesen(zustand);
         return Gelesen{{zustand.sDruckerAllgemein, zustand.sDruckerPlan, zustand.sDruckerKran, zustand.sDruckerQuittung,
                         zustand.sDruckerSerienbrief},
                        meldung};
       },
       T("gedruckt wird auf dem Standarddrucker des Systems"), [] { return Druckerdialog(); }},
      {"verrechnung.ini, the receipt template's fixed texts (written by hand)",
       [&] {
         EXPECT_TRUE(vb::Einstellungsdatei::SchreibenTexte(daten("verrechnung.ini"), {T("AB12"), T("CD34")}));
         return daten("verrechnung.ini");
       },
       {T("AB12"), T("CD34")},
       [&] {
         QString meldung;
         const QStringList texte = core::VerrechnungstexteLesen(dirs.daten, &meldung);
         return Gelesen{texte, meldung};
       },
       T("die Vorlage erhält die Vorgaben „BYQQH“ und „5967UIUXB“.")},
      {"lieferant.bez, the locksmith",
       [&] {
         Schluesseldienst(lieferant);
         return daten("lieferant.bez");
       },
       lieferant,
       [&] {
         QString meldung;
         const QStringList werte = locking::LieferantLesen(dirs.daten, nullptr, &meldung);
         return Gelesen{werte, meldung};
       },
       T("die Angaben zum Schlüsseldienst bleiben leer"), [] { return Schluesseldienst(); }},
      {"status.ini, the tenant status colours and start checks",
       [&] {
         EXPECT_TRUE(core::StatusIniSchreiben(dirs.daten, status, nullptr));
         return daten("status.ini");
       },
       Texte(status.farben) + Texte(status.start),
       [&] {
         QStringList meldungen;
         const core::Statuseinstellungen e = core::EinstellungenLesen(dirs.daten, {}, &meldungen);
         // the start checks alone, as the start reads them: the same
         QStringList auchStart;
         EXPECT_EQ(core::StartflagsLesen(dirs.daten, &auchStart), e.start);
         EXPECT_EQ(auchStart, meldungen);
         return Gelesen{Texte(e.farben) + Texte(e.start), meldungen.join(u'\n')};
       },
       T("Es gelten die Vorgaben.")},
      {"ver.ini, the status view colours of the tenants",
       [&] {
         EXPECT_TRUE(plan::VerIniSchreiben(dirs.daten, {255, 65280, 16711680}, nullptr));
         return daten("ver.ini");
       },
       {T("255"), T("65280"), T("16711680")},
       [&] {
         QStringList meldungen;
         const core::Statuseinstellungen e = core::EinstellungenLesen(dirs.daten, {}, &meldungen);
         return Gelesen{Texte(e.ver), meldungen.join(u'\n')};
       },
       T("Es gelten die Vorgaben.")},
      {"ver.ini, the status view colours of the plans",
       [&] {
         EXPECT_TRUE(plan::VerIniSchreiben(dirs.daten, {255, 65280, 16711680}, nullptr));
         return daten("ver.ini");
       },
       {T("255"), T("65280"), T("16711680")},
       [&] {
         QString meldung;
         const auto farben = plan::VerIniLesen(dirs.daten, &meldung);
         return Gelesen{farben ? Texte(*farben) : QStringList(), meldung};
       },
       {}},  // its callers say what they do instead
      {"status2.ini, the berth layer's colour",
       [&] {
         EXPECT_TRUE(vb::Einstellungsdatei::Schreiben(daten("status2.ini"), {vb::EinstellungsEintrag::Zahl(4210752)}));
         return daten("status2.ini");
       },
       {T("4210752")},
       [&] {
         QString meldung;
         const auto farbe = core::Status2Farbe(dirs.daten, &meldung);
         return Gelesen{farbe ? QStringList{QString::number(*farbe)} : QStringList(), meldung};
       },
       T("Es gelten die Vorgaben.")},
      {"pla.ini, the provisional berth symbol",
       [&] {
         EXPECT_TRUE(plan::PlaIniSchreiben(dirs.daten, {T("7"), 255}, nullptr));
         return daten("pla.ini");
       },
       {T("7"), T("255")},
       [&] {
         QString meldung;
         const auto pla = plan::PlaIniLesen(dirs.daten, &meldung);
         return Gelesen{pla ? QStringList{pla->groesse, QString::number(pla->farbe)} : QStringList(), meldung};
       },
       {},  // its callers say what they do instead
       [] {
         ScriptedResponder r;
         r.ok(T("pla.ini"));
         plan::dlgsymboleinstellung dlg;
         // without a plan window the size box is empty of a size
         dlg.Text4->setText(T("7"));
         dlg.OKButton->click();
         return r.texts().join(u'\n');
       }},
      {"lps.ini, the free-berth margin",
       [&] {
         EXPECT_TRUE(berth::LpsSchreiben(dirs.programm, T("1,5"), T("3"), nullptr));
         return programm("lps.ini");
       },
       {T("1,5")},
       [&] {
         QString meldung;
         const QString marge = berth::LpsMargeLesen(dirs.programm, &meldung);
         return Gelesen{{marge}, meldung};
       },
       T("die Marge ist „0,00“.")},
      {"vorlage.ini, the place of the last template",
       [&] {
         EXPECT_TRUE(ui::VorlagenortSchreiben(daten("vorlage.ini"), {T("/"), dirs.daten}));
         return daten("vorlage.ini");
       },
       {T("/"), dirs.daten},
       [&] {
         QString meldung;
         const ui::Vorlagenort ort = ui::VorlagenortLesen(daten("vorlage.ini"), &meldung);
         return Gelesen{{ort.laufwerk, ort.ordner}, meldung};
       },
       T("die Wahl beginnt, wo sie ohne die Datei beginnt.")},
      {"kim.ini, the active export definition",
       [&] {
         EXPECT_TRUE(letters::DefinitionSchreiben(letters::KimIniPfad(dirs.programm), kim));
         return letters::KimIniPfad(dirs.programm);
       },
       kim,
       [&] {
         QString fehler;
         return Gelesen{letters::KIMlesen(dirs.programm, &fehler).value_or(QStringList()), fehler};
       },
       {},  // an export refuses to run, naming it
       [] {
         ScriptedResponder r;
         r.ok(T("kim.ini"));
         letters::KIMEINST dlg;
         EXPECT_TRUE(r.texts().join(u'\n').contains(T("„Übernehmen“ schreibt die Datei neu.")));
         dlg.Option1->setChecked(true);
         dlg.Command1->click();
         return r.texts().join(u'\n');
       }},
  };
  for (const Einstellungsleser& z : zeilen) testing_support::LeserPruefen(z);
}

// Readers that do something else than without the file: they are named, and say what.
TEST_F(Leserzeilen, ReadersThatDoOtherwiseThanWithoutTheFile) {
  QStringList gebuehren;
  for (int i = 1; i <= berth::kGebuehrenEintraege; ++i) gebuehren << QStringLiteral("%1,5").arg(i);
  const std::vector<Einstellungsleser> zeilen = {
      {"dravex.ini, the directories (without it the program makes its own)",
       [&] {
         EXPECT_TRUE(core::DravexIniSchreiben(dirs.programm, dirs.daten, dirs.zeichnungen, nullptr));
         return programm("dravex.ini");
       },
       {dirs.daten, dirs.zeichnungen},
       [&] {
         QString fehler;
         const auto v = core::DravexIniLesenOderAnlegen(dirs.programm, &fehler);
         return Gelesen{v ? QStringList{v->datenverzeichnis, v->zeichnungsverzeichnis} : QStringList(), fehler};
       },
       {},  // the start ends: "Das Programm wird beendet."
       [&] {
         ScriptedResponder r;
         r.ok(T("dravex.ini")).ok(T("ACHTUNG"));
         core::dlgverzeichnisse dlg;
         dlg.Text1->setText(dirs.daten);
         dlg.Text2->setText(dirs.zeichnungen);
         dlg.OKButton->click();
         return r.texts().join(u'\n');
       },
       false},
      {"gebuehren.def, the sheet's fee settings (a short file gives what it holds)",
       [&] {
         EXPECT_TRUE(berth::GebuehrenSchreiben(dirs.daten, gebuehren));
         return daten("gebuehren.def");
       },
       gebuehren,
       [&] {
         QString fehler;
         const QStringList werte = berth::GebuehrenLesen(dirs.daten, &fehler);
         return Gelesen{werte, fehler};
       },
       {},  // its windows say it: "Berechnen" refuses, the fee settings leave the rest empty
       {},
       false},
  };
  for (const Einstellungsleser& z : zeilen) testing_support::LeserPruefen(z);
}

// ---------------------------------------------------------------------------------------------
// The readers of the guests, fees, journal, crane, waiting-list and notes parts: their rows
// stand here, in the form of the rows above.
// ---------------------------------------------------------------------------------------------

// A settings window of those parts, opened on its files as they lie (its messages given back);
// `speichern` fills what the window needs and saves, and the window goes.
template <class Fenster>
QString Fensterdialog(const std::function<void(Fenster&)>& speichern) {
  ScriptedResponder r;
  Fenster* f = Fenster::Instanz();
  speichern(*f);
  Fenster::Entladen();
  return r.texts().join(u'\n');
}

QStringList Nummeriert(const char* muster, int anzahl) {
  QStringList t;
  for (int i = 1; i <= anzahl; ++i) t << QString::fromUtf8(muster).arg(i);
  return t;
}

void BoxenFuellen(const QList<QLineEdit*>& boxen, const QStringList& texte) {
  for (int i = 0; i < boxen.size(); ++i) boxen[i]->setText(texte.value(i));
}

// What an accounting settings reader gave: it names a missing file too (the first action that
// needs it says what to set up), which the table does not count as a message about the file.
Gelesen Abrechnung(const QString& pfad, const QStringList& werte, const QString& fehler) {
  return {werte, QFile::exists(pfad) ? fehler : QString()};
}

// A tariff file of the fee part (one box an item in `Fenster`, "Speichern" its Command1).
template <class Fenster>
Einstellungsleser Tarifzeile(const char* name, const QString& d, const char* datei, const QStringList& werte) {
  const QString n = T(datei);
  return {name,
          [=] {
            EXPECT_TRUE(fees::TarifdateiSchreiben(d, n, werte, nullptr));
            return vb::Pfad(d, n);
          },
          werte,
          [=] {
            QString m;
            const QStringList w = fees::TarifdateiLesen(d, n, static_cast<int>(werte.size()), &m);
            return Gelesen{w, m};
          },
          T("die Einträge bleiben leer"),
          [=] {
            return Fensterdialog<Fenster>([&](Fenster& f) {
              for (int i = 1; i <= werte.size(); ++i) f.Box(i)->setText(werte[i - 1]);
              EXPECT_TRUE(f.Command1_Click());
            });
          }};
}

TEST_F(Leserzeilen, EveryReaderOfTheAccountsAndListsKnowsWhatItsWriterWrites) {
  const QString d = dirs.daten;
  const QStringList artikel{T("Kran bis 5 t"), T("Slip"), T("Mast"), T("Lager"), T("120"), T("40,5"), T("60"), T("8")};
  const QStringList konten = Nummeriert("10%1", 10);
  const QStringList gebq = Nummeriert("%1,5", 12);
  const QStringList melvo2 = Nummeriert("%1,25", fees::kMelvo2Eintraege);
  const QStringList melvo = Nummeriert("%1,75", fees::kMelvoEintraege);
  const QString exportordner = vb::Pfad(dirs.wurzel(), T("Export"));
  ASSERT_TRUE(QDir().mkpath(exportordner));
  std::array<bool, guests::kSchalterAnzahl> gu{};
  QStringList guTexte;
  for (size_t k = 0; k < gu.size(); ++k) {
    gu[k] = k % 3 != 0;
    guTexte << (gu[k] ? T("1") : T("0"));
  }
  QList<bool> journals;
  QStringList journalsTexte;
  for (int i = 0; i < journal::kSpaltenschalter; ++i) {
    journals << (i % 2 == 0);
    journalsTexte << (journals.last() ? T("true") : T("false"));
  }
  auto breiten = [](int anzahl) {
    QList<int> b;
    for (int i = 0; i < anzahl; ++i) b << (i % 4 == 1 ? 0 : 700 + 10 * i);
    return b;
  };
  // a width file read by core::BreitenLesen for its window, which says what it does instead
  auto breitenLesen = [](const QString& pfad, int anzahl, const QString& folge) {
    QStringList items;
    QString meldung;
    core::BreitenLesen(pfad, anzahl, &items, &meldung, folge);
    return Gelesen{items, meldung};
  };
  // the windows that write two files each: GebQ.ini and GebQ2.ini, exvrsg.ini and exvrsg2.ini
  const std::function<QString()> valmVorgaben = [&] {
    return Fensterdialog<fees::ValmVorgaben>([&](fees::ValmVorgaben& f) {
      BoxenFuellen(QList<QLineEdit*>(f.Text.begin(), f.Text.end()), gebq + QStringList{T("20"), T("30")});
      EXPECT_TRUE(f.Command1_Click());
    });
  };
  const std::function<QString()> exportverweise = [&] {
    return Fensterdialog<fees::VRSGST>([&](fees::VRSGST& f) {
      f.Text1->setText(T(".txt"));
      f.Text2->setText(exportordner);
      f.Text3->setText(T("01.01.2026"));
      EXPECT_TRUE(f.Command2_Click());
    });
  };
  const QString kranFolge = T("die Artikel bleiben leer");
  const QString breitenFolge = T("es gelten die vorgegebenen Spaltenbreiten");

  const std::vector<Einstellungsleser> zeilen = {
      {"tcode.cfg, the door code of the guest berths",
       [&] {
         EXPECT_TRUE(guests::TuercodeSchreiben(d, T("4711"), nullptr));
         return daten("tcode.cfg");
       },
       {T("4711")},
       [&] {
         QString m;
         const QString code = guests::TuercodeLesen(d, &m);
         return Gelesen{{code}, m};
       },
       T("der Türcode bleibt leer")},
      {"satz.ini, currency and daily rate of the guest berths",
       [&] {
         EXPECT_TRUE(guests::SatzSchreiben(d, T("CHF"), T("25,50"), nullptr));
         return daten("satz.ini");
       },
       {T("CHF"), T("25,50")},
       [&] {
         QString m;
         const QStringList satz = guests::SatzLesen(d, &m);
         return Gelesen{satz, m};
       },
       T("Währung und Tagessatz bleiben leer")},
      {"gu.ini, the column switches of the guest overviews",
       [&] {
         EXPECT_TRUE(guests::SchalterSchreiben(d, gu));
         return daten("gu.ini");
       },
       guTexte,
       [&] {
         QString m;
         const guests::Schalter s = guests::SchalterLesen(d, &m);
         return Gelesen{QStringList(s.begin(), s.end()), m};
       },
       T("alle Spalten werden gezeigt")},
      {"kran.ini, the crane articles, in „Artikel Definition“",
       [&] {
         EXPECT_TRUE(crane::TarifartikelSchreiben(d, artikel, nullptr));
         return daten("kran.ini");
       },
       artikel,
       [&] {
         QString m;
         const QStringList a = crane::TarifartikelLesen(d, &m);
         return Gelesen{a, m};
       },
       kranFolge,
       [&] {
         return Fensterdialog<crane::Artikel_m>([&](crane::Artikel_m& f) {
           BoxenFuellen({f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7, f.Text8}, artikel);
           f.OKButton->click();
         });
       }},
      {"kran.ini, the articles of the tariff list",
       [&] {
         EXPECT_TRUE(crane::TarifartikelSchreiben(d, artikel, nullptr));
         return daten("kran.ini");
       },
       artikel,
       [&] {
         QString m;
         const QStringList a = fees::TarifdateiLesen(d, T("kran.ini"), 8, &m);
         return Gelesen{a, m};
       },
       T("die Einträge bleiben leer")},
      Tarifzeile<fees::TarifMelvo2>("melvo2.ini, the Melvo rates", d, "melvo2.ini", melvo2),
      Tarifzeile<fees::TarifMelvo>("melvo.ini, the Melvo form", d, "melvo.ini", melvo),
      {"kont.ini, the account numbers",
       [&] {
         EXPECT_TRUE(journal::KontenSchreiben(d, konten, nullptr));
         return daten("kont.ini");
       },
       konten,
       [&] {
         const journal::Kontonummern k = journal::KontenLesen(d);
         return Abrechnung(daten("kont.ini"), k.nummern, k.fehler);
       },
       T("Bitte unter Verwaltung › Vorgaben Kontonummern neu speichern."),
       [&] {
         return Fensterdialog<fees::dlgKontonummern>([&](fees::dlgKontonummern& f) {
           BoxenFuellen(QList<QLineEdit*>(f.Text.begin(), f.Text.end()), konten);
           EXPECT_TRUE(f.Command1_Click());
         });
       }},
      {"GebQ.ini, the Valmsee fees",
       [&] {
         EXPECT_TRUE(journal::GebQSchreiben(d, gebq, nullptr));
         return daten("GebQ.ini");
       },
       gebq,
       [&] {
         const journal::Gebuehrenposten g = journal::GebQLesen(d);
         return Abrechnung(daten("GebQ.ini"), g.posten, g.fehler);
       },
       T("Bitte unter Verwaltung › Vorgaben Gebühren Valmsee neu speichern."),
       valmVorgaben},
      {"GebQ2.ini, the waiting-list fees",
       [&] {
         EXPECT_TRUE(journal::WartelistengebuehrenSchreiben(d, T("20"), T("30"), nullptr));
         return daten("GebQ2.ini");
       },
       {T("20"), T("30")},
       [&] {
         const journal::Wartelistengebuehren g = journal::WartelistengebuehrenLesen(d);
         return Abrechnung(daten("GebQ2.ini"), {g.bearbeitung, g.neuanmeldung}, g.fehler);
       },
       T("Bitte unter Verwaltung › Vorgaben Gebühren Valmsee neu speichern."),
       valmVorgaben},
      {"exvrsg.ini, designation and folder of the export",
       [&] {
         EXPECT_TRUE(journal::ExportVerweiseSchreiben(d, {T(".txt"), exportordner}, nullptr));
         return daten("exvrsg.ini");
       },
       {T(".txt"), exportordner},
       [&] {
         QString f;
         const auto v = journal::ExportVerweiseLesen(d, &f);
         return Abrechnung(daten("exvrsg.ini"), v ? QStringList{v->bezeichnung, v->ordner} : QStringList(), f);
       },
       T("Bitte unter Verwaltung › VRSG-Exportverweise neu speichern."),
       exportverweise},
      {"exvrsg2.ini, the cut-off date of the waiting lists",
       [&] {
         EXPECT_TRUE(journal::WartelistenstichtagSchreiben(d, T("01.01.2026"), nullptr));
         return daten("exvrsg2.ini");
       },
       {T("01.01.2026")},
       [&] {
         QString f;
         const auto s = journal::WartelistenstichtagLesen(d, &f);
         return Abrechnung(daten("exvrsg2.ini"), s ? QStringList{*s} : QStringList(), f);
       },
       T("Bitte unter Verwaltung › VRSG-Exportverweise neu speichern."),
       exportverweise},
      {"verwaltung.ini, the harbour administration's address",
       [&] {
         EXPECT_TRUE(journal::VerwaltungsanschriftSchreiben(d, {T("Seeweg 1"), T("8000"), T("Tolm")}, nullptr));
         return daten("verwaltung.ini");
       },
       {T("Seeweg 1"), T("8000"), T("Tolm")},
       [&] {
         QString m;
         const journal::Verwaltungsanschrift a = journal::VerwaltungsanschriftLesen(d, &m);
         return Gelesen{{a.strasse, a.plz, a.ort}, m};
       },
       T("nur den Ort „Valmsee“")},
      {"vrsgexpdat.ini, the day of the last export",
       [&] {
         EXPECT_TRUE(journal::ExportdatumSchreiben(d, journal::kExportdatumJournal, QDate(2026, 3, 15), nullptr));
         return daten("vrsgexpdat.ini");
       },
       {T("15.03.2026")},
       [&] {
         QString m;
         const QString tag = journal::ExportdatumLesen(d, journal::kExportdatumJournal, &m);
         return Gelesen{{tag}, m};
       },
       T("der Tag des letzten Exports wird nicht gezeigt")},
      {"journals.ini, the journal's column switches",
       [&] {
         EXPECT_TRUE(journal::SpaltenschalterSchreiben(d, journals, nullptr));
         return daten("journals.ini");
       },
       journalsTexte,
       [&] {
         QString m;
         QStringList t;
         for (bool an : journal::SpaltenschalterLesen(d, &m)) t << (an ? T("true") : T("false"));
         return Gelesen{t, m};
       },
       T("die Spaltenschalter bleiben aus")},
      {"journal.ini, the journal's column widths",
       [&] {
         EXPECT_TRUE(core::BreitenSchreiben(daten("journal.ini"), breiten(journal::kGridSpalten), nullptr));
         return daten("journal.ini");
       },
       Texte(breiten(journal::kGridSpalten)),
       [&] { return breitenLesen(daten("journal.ini"), journal::kGridSpalten, core::BreitenFolge(T("ein Klick"))); },
       breitenFolge},
      {"wmelvo.ini, the waiting lists' column widths",
       [&] {
         EXPECT_TRUE(waitinglist::BreitenSpeichern(d, waitinglist::Wasserliegeplaetze(),
                                                   breiten(waitinglist::kBreiten), nullptr));
         return daten("wmelvo.ini");
       },
       Texte(breiten(waitinglist::kBreiten)),
       [&] {
         QString m;
         const waitinglist::Spaltenbreiten b = waitinglist::BreitenLaden(d, waitinglist::Wasserliegeplaetze(), &m);
         return Gelesen{Texte(b.breiten), m};
       },
       breitenFolge},
      {"wmelvo1.ini, the tenant search's column widths",
       [&] {
         EXPECT_TRUE(core::BreitenSchreiben(daten("wmelvo1.ini"), breiten(66), nullptr));
         return daten("wmelvo1.ini");
       },
       Texte(breiten(66)),
       [&] { return breitenLesen(daten("wmelvo1.ini"), 66, core::BreitenFolge(T("„Beenden“"))); },
       breitenFolge},
      {"abre.ini, the Melvo fee list's column widths",
       [&] {
         EXPECT_TRUE(fees::AbreSchreiben(d, breiten(fees::kAbreEintraege), nullptr));
         return daten("abre.ini");
       },
       Texte(breiten(fees::kAbreEintraege)),
       [&] {
         QString m;
         const QStringList b = fees::AbreLesen(d, &m);
         return Gelesen{b, m};
       },
       breitenFolge},
      {"kranl.ini, the crane overview's column view",
       [&] {
         QList<bool> an;
         for (int c = 0; c < crane::kAnsichtsspalten; ++c) an << (c % 4 != 1);
         EXPECT_TRUE(crane::SpaltenansichtSchreiben(d, breiten(crane::kAnsichtsspalten), an, nullptr));
         return daten("kranl.ini");
       },
       Texte(QList<int>{0} + breiten(crane::kAnsichtsspalten).mid(1)),
       [&] {
         QString m;
         const QList<int> b = crane::SpaltenansichtLesen(d, &m);
         return Gelesen{Texte(b), m};
       },
       T("alle Spalten werden gezeigt")},
      {"pd.ini, the locking part's person list widths",
       [&] {
         EXPECT_TRUE(core::BreitenSchreiben(programm("pd.ini"), breiten(13), nullptr));
         return programm("pd.ini");
       },
       Texte(breiten(13)),
       [&] {
         QString m;
         const QList<int> b =
             locking::SpaltenbreitenLesen(programm("pd.ini"), 13, &m, core::BreitenFolge(T("„Schliessen“")));
         return Gelesen{Texte(b), m};
       },
       breitenFolge},
  };
  for (const Einstellungsleser& z : zeilen) testing_support::LeserPruefen(z);
}

// gebuehren2.ini: its writer writes the seventeen rates and the residents' postcode; a file of
// the seventeen rates alone (as older versions wrote it) is sound and gives no postcode. Every
// other variant is damaged, and the rates and the postcode are left empty.
TEST_F(Leserzeilen, Gebuehren2IniWithAndWithoutItsPostcode) {
  const QStringList saetze = Nummeriert("%1,5", journal::kGebuehren2Posten);
  ASSERT_TRUE(journal::Gebuehren2Schreiben(dirs.daten, saetze, T("8000"), nullptr));
  const QString pfad = daten("gebuehren2.ini");
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray geschrieben = datei.readAll();
  datei.close();
  using testing_support::Fassung;
  for (Fassung f : testing_support::kFassungen) {
    SCOPED_TRACE(testing_support::FassungName(f));
    ASSERT_TRUE(testing_support::FassungSchreiben(pfad, geschrieben, f));
    const journal::Gebuehrenposten g = journal::Gebuehren2Lesen(dirs.daten);
    const QString plz = journal::RabattPostleitzahlLesen(dirs.daten);
    if (f == Fassung::Geschrieben || f == Fassung::DosEnde || f == Fassung::WenigerEintraege) {
      EXPECT_EQ(g.posten, saetze);
      EXPECT_EQ(g.fehler, QString());
      EXPECT_EQ(plz, f == Fassung::WenigerEintraege ? QString() : T("8000"));
      continue;
    }
    EXPECT_EQ(g.posten, QStringList(journal::kGebuehren2Posten, QString()));
    EXPECT_EQ(plz, QString());
    EXPECT_TRUE(g.fehler.startsWith(T("Die Einstellungsdatei %1 ist beschädigt").arg(pfad)) &&
                g.fehler.endsWith(T("Bitte unter Hafenmeister › Jahresgebührenberechnung › Voreinstellungen neu "
                                    "speichern.")))
        << g.fehler.toStdString();
  }
}

}  // namespace
