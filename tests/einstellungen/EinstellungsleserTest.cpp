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

// Literals in this test hold umlauts and German quotation marks, so they go through fromUtf8;
// compared as Latin-1 they would match no message and no value.
QString T(const char* s) { return QString::fromUtf8(s); }

// Turns a numeric list into the text form in which the rows compare values. A bool picks the int
// overload of QString::number, so true becomes "1" and false "0", and start checks can stand in
// one list with colours.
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
  // Program directory and data directory are two different folders, and each row must return the
  // path from the one its reader searches: ve.ini, sp.ini, printer.ini and lps.ini lie here,
  // ph.ini and the status files in the data directory.
  QString programm(const char* datei) const { return vb::Pfad(dirs.programm, T(datei)); }
  QString daten(const char* datei) const { return vb::Pfad(dirs.daten, T(datei)); }

  // "Voreinstellungen" writes ve.ini, sp.ini and ph.ini: opened on the files as they lie, its
  // messages answered (given back), `eingeben` run on it, then OK.
  static QString Voreinstellungen(const std::function<void(core::DlgEigenschaften&)>& eingeben = {}) {
    // The responder has to exist before the dialog does, because the messages about the files can
    // come while the dialog is being opened.
    ScriptedResponder r;
    r.ok(T("beschädigt"));
    core::DlgEigenschaften dlg;
    // An empty function tests false. OK then writes what the dialog itself loaded or fell back to,
    // which is how the rows have a damaged file replaced without entering anything.
    if (eingeben) eingeben(dlg);
    dlg.OKButton->click();
    return r.texts().join(u'\n');
  }
  // With names this is the writer of printer.ini; without names it is the plain "open and press
  // OK" that replaces a damaged file. The names go into the boxes by position, so there must not
  // be more of them than Combo has boxes.
  static QString Druckerdialog(const QStringList& namen = {}) {
    ScriptedResponder r;
    r.ok(T("printer.ini"));
    core::dlgAusgaben dlg;
    // setCurrentText keeps a text that is not in the list only if the box is editable; on a fixed
    // list it would leave the old choice, and the made-up printer names would not reach the file.
    for (int i = 0; i < namen.size(); ++i) dlg.Combo[i]->setCurrentText(namen[i]);
    dlg.OKButton->click();
    return r.texts().join(u'\n');
  }
  // Works like Druckerdialog for lieferant.bez: angaben[i] goes into Text[i], and an empty list
  // leaves the fields as the dialog filled them before OK writes.
  static QString Schluesseldienst(const QStringList& angaben = {}) {
    ScriptedResponder r;
    r.ok(T("lieferant.bez"));
    locking::dlgschluesseldienst dlg;
    for (int i = 0; i < angaben.size(); ++i) dlg.Text[static_cast<size_t>(i)]->setText(angaben[i]);
    dlg.OKButton->click();
    return r.texts().join(u'\n');
  }

};

// One row stands for one reader: its name, a lambda that writes the file and returns its path, the
// values expected back, a lambda that reads and returns values with message, the words that tell
// what is done instead, and, where a dialog writes the file, a lambda that runs it. A new reader
// is added as a further row; printer.ini and ver.ini have two rows because two places read them.
TEST_F(Leserzeilen, EveryReaderKnowsWhatItsWriterWrites) {
  // Seven lines, one for each of the fields Text[0] to Text[6] that the ph.ini row fills. The ß in
  // the second one makes the row check the character encoding as well.
  const QStringList kopf{T("Hafenamt Tolm"), T("Seestraße 1"), T("8000 Tolm"), T("Kai 3"), T("Tel. 1"), T("Fax 2"),
                         T("amt@tolm")};
  QStringList sp;
  // Gives 11, 22, 33 and so on up to kSpIniZeilen lines. As no value occurs twice, a line that is
  // skipped or moved shows up in the comparison.
  for (int i = 1; i <= locking::kSpIniZeilen; ++i) sp << QString::number(i * 11);
  const QStringList drucker{T("Büro"), T("Plotter"), T("Kran"), T("Quittung"), T("Serienbrief")};
  const QStringList lieferant{T("Schloss AG"), T("Gasse 1"), T("8001"), T("Tolm"), T("01"), T("02"), T("a@b"), T("Frau B")};
  core::Statuseinstellungen status;
  // Colours count up from 100 and the start checks alternate, beginning with true, so the expected
  // texts are "100", "101" and so on, followed by "1", "0", "1". A shift by one place changes both
  // parts.
  for (size_t i = 0; i < status.farben.size(); ++i) status.farben[i] = static_cast<int32_t>(100 + i);
  for (size_t i = 0; i < status.start.size(); ++i) status.start[i] = i % 2 == 0;
  QStringList gebuehren;
  for (int i = 1; i <= berth::kGebuehrenEintraege; ++i) gebuehren << QStringLiteral("%1,5").arg(i);
  QStringList kim;
  // The definition has 54 fields: "1" first, then "Feld 2" to "Feld 54", each text carrying its
  // own position.
  kim << T("1");
  for (int i = 2; i <= 54; ++i) kim << QStringLiteral("Feld %1").arg(i);

  // The lambdas hold the lists above by reference and run only in the loop at the end, so those
  // lists must live until then. The expected values, in contrast, are copied while the table is
  // built, so status and the lists have to be filled before this point.
  const std::vector<Einstellungsleser> zeilen = {
      {"ve.ini, read at the start",
       [&] {
         // The box is ticked so that the file holds "1", the opposite of the "bleibt aus" that the
         // message announces for a damaged file. A reader that merely fell back could not pass for
         // one that read the file.
         Voreinstellungen([](core::DlgEigenschaften& d) { d.Check1->setChecked(true); });
         return programm("ve.ini");
       },
       {T("1")},
       [&] {
         // This reader returns only the message and puts the value into zustand, so it must run
         // before the flag is looked at. zustand is the same object throughout the test: a flag
         // left untouched by a failed read would still show its earlier value.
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
         // Written by the function and not through the dialog, so that the test chooses every line
         // itself. EXPECT_TRUE is needed here because ASSERT_TRUE returns without a value, which a
         // lambda returning a path does not allow.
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
         // The dialog is the reader here: building it loads the file and raises the message, and
         // the boxes then show the result. OK is not pressed, since that would write the file in
         // the middle of a reading check.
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
         // The order has to be that of the boxes in the dialog. "Plotter", typed into Combo[1],
         // must come back in sDruckerPlan, and "Serienbrief" from Combo[4] in sDruckerSerienbrief.
         return Gelesen{{zustand.sDruckerAllgemein, zustand.sDruckerPlan, zustand.sDruckerKran, zustand.sDruckerQuittung,
                         zustand.sDruckerSerienbrief},
                        meldung};
       },
       T("gedruckt wird auf dem Standarddrucker des Systems"), [] { return Druckerdialog(); }},
      {"verrechnung.ini, the receipt template's fixed texts (written by hand)",
       [&] {
         // The two texts differ from the defaults quoted in the message, so defaults cannot be
         // taken for values read. No dialog writes this file, hence the row ends without a lambda
         // for one.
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
         // One call returns the colours, the start checks and the ver colours together, and may
         // have several messages, so they come as a list and are joined for the row.
         const core::Statuseinstellungen e = core::EinstellungenLesen(dirs.daten, {}, &meldungen);
         // the start checks alone, as the start reads them: the same
         QStringList auchStart;
         // StartflagsLesen reads the same file by a second way in. Checking it inside the lambda
         // compares flags and messages on whatever state the file is in when the row is read, not
         // just on the sound one.
         EXPECT_EQ(core::StartflagsLesen(dirs.daten, &auchStart), e.start);
         EXPECT_EQ(auchStart, meldungen);
         return Gelesen{Texte(e.farben) + Texte(e.start), meldungen.join(u'\n')};
       },
       T("Es gelten die Vorgaben.")},
      {"ver.ini, the status view colours of the tenants",
       [&] {
         // The tenants' view gets these colours through EinstellungenLesen, which always hands
         // back a full set, so a damaged file shows as defaults plus a message. The next row reads
         // the same file through VerIniLesen, which can return nothing.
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
         // No result becomes an empty list, which keeps "nothing read" apart from a set of default
         // colours.
         return Gelesen{farben ? Texte(*farben) : QStringList(), meldung};
       },
       {}},  // its callers say what they do instead
      {"status2.ini, the berth layer's colour",
       [&] {
         // The single entry is written as a number through the general settings writer, and
         // Status2Farbe has to give back the same 4210752.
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
         // The size is kept as text and the colour as a number; both are compared as texts, "7"
         // and "255", in the order in which they are written.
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
         // Two values go into the file, "1,5" and "3", but LpsMargeLesen returns only the margin,
         // so just "1,5" is expected.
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
         // Writer and reader take the full path of the file here, not a directory as most others
         // do, so both must be given the same one.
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
         // The order inside the braces matters: a braced list is evaluated from left to right, so
         // KIMlesen has filled fehler before it is copied into the result. With a refused file
         // value_or gives an empty list and fehler carries the reason.
         return Gelesen{letters::KIMlesen(dirs.programm, &fehler).value_or(QStringList()), fehler};
       },
       {},  // an export refuses to run, naming it
       [] {
         ScriptedResponder r;
         r.ok(T("kim.ini"));
         letters::KIMEINST dlg;
         // Checked before any button is pressed: the notice must already have come when the dialog
         // opened. The lambda therefore fits only a file that the dialog complains about.
         EXPECT_TRUE(r.texts().join(u'\n').contains(T("„Übernehmen“ schreibt die Datei neu.")));
         dlg.Option1->setChecked(true);
         dlg.Command1->click();
         return r.texts().join(u'\n');
       }},
  };
  // Rows run one after another in the same temporary directories, and some writers touch several
  // files: "Voreinstellungen" writes ph.ini and sp.ini along with ve.ini. That is why each row
  // writes its own file and does not rely on what an earlier one left.
  for (const Einstellungsleser& z : zeilen) testing_support::LeserPruefen(z);
}

// Readers that do something else than without the file: they are named, and say what.
TEST_F(Leserzeilen, ReadersThatDoOtherwiseThanWithoutTheFile) {
  QStringList gebuehren;
  for (int i = 1; i <= berth::kGebuehrenEintraege; ++i) gebuehren << QStringLiteral("%1,5").arg(i);
  // Both rows end with false, a field the table above leaves at its default. Since the fields are
  // filled by position, a row without a dialog must still give an empty lambda before it, as
  // gebuehren.def does.
  const std::vector<Einstellungsleser> zeilen = {
      {"dravex.ini, the directories (without it the program makes its own)",
       [&] {
         EXPECT_TRUE(core::DravexIniSchreiben(dirs.programm, dirs.daten, dirs.zeichnungen, nullptr));
         return programm("dravex.ini");
       },
       {dirs.daten, dirs.zeichnungen},
       [&] {
         QString fehler;
         // The function creates the file when there is none, so a missing file yields directories
         // while a damaged one yields no result and a text in fehler. The empty result is turned
         // into an empty list for the comparison.
         const auto v = core::DravexIniLesenOderAnlegen(dirs.programm, &fehler);
         return Gelesen{v ? QStringList{v->datenverzeichnis, v->zeichnungsverzeichnis} : QStringList(), fehler};
       },
       {},  // the start ends: "Das Programm wird beendet."
       [&] {
         ScriptedResponder r;
         // Two different messages are answered, one naming the file and one with "ACHTUNG". Both
         // directories are then typed in anew, because a damaged file supplies none.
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
         // Values and error text can come together: from a short file the list holds the entries
         // that were there, so its length must not be taken for kGebuehrenEintraege.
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

}  // namespace
