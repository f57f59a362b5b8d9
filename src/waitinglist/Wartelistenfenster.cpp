/*
 * Gives the base class Listenfenster what this window needs: the names and places of its controls,
 * its opening state and its reactions to clicks. The constructor passes the static table from Bild
 * to the base, builds the lists, adds the transfer controls and ends with Laden, which reads the
 * settings and fills the lists. A row click runs through GridKlick, which renews the panel of its
 * list; Zuweisen later works on the remembered row and that panel. JournalUebertragen covers all
 * four lists in one go and passes on what gezeigt_ holds for them.
 */
#include "waitinglist/Wartelistenfenster.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "waitinglist/Warteliste2.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace waitinglist {

namespace {

// The panel labels of its own; three of them are spelled by the list (see Liste).
QString Beschriftung(int ordinal, const Liste& l) {
  // An ordinal without a case, such as 3, gets an empty string instead of a label of this window's
  // own.
  switch (ordinal) {
    case 8: return QStringLiteral("Land");
    case 10: return l.beschriftungTelG;
    case 11: return l.beschriftungTelP;
    case 15: return QStringLiteral("Tiefgang");
    case 16: return l.beschriftungEMail;
    default: return {};
  }
}

// The four lists' controls by name: the panel's by applicant ordinal (1..17).
const Fensterbild& Bild() {
  // Built on first use and kept until the program ends, so the reference handed to the base class
  // stays valid for each window made from it.
  static const Fensterbild b = [] {
    Fensterbild f;
    f.listen = 4;
    // The outer index is the ordinal, the inner one the list number less 1: felder[4][1] is
    // "Text27", the name box of list 2. Row 0 holds null pointers because ordinals start at 1.
    f.felder = {{{nullptr, nullptr, nullptr, nullptr},    {"Combo6", "Combo5", "Combo7", "Combo12"},
                 {"Text63", "Text62", "Text61", "Text65"}, {"Text1", "Text28", "Text46", "Text78"},
                 {"Text2", "Text27", "Text47", "Text77"},  {"Text3", "Text26", "Text48", "Text76"},
                 {"Text4", "Text25", "Text49", "Text75"},  {"Text5", "Text24", "Text50", "Text74"},
                 {"Text6", "Text23", "Text51", "Text73"},  {"Text7", "Text22", "Text52", "Text72"},
                 {"Text8", "Text21", "Text53", "Text71"},  {"Text9", "Text20", "Text54", "Text70"},
                 {"Text10", "Text19", "Text57", "Text67"}, {"Text11", "Text18", "Text58", "Text66"},
                 {"Combo1", "Combo4", "Combo8", "Combo11"}, {"Text83", "Text82", "Text80", "Text81"},
                 {"Text13", "Text16", "Text55", "Text69"}, {"Text12", "Text17", "Text56", "Text68"}}};
    f.achtung = {"Check1", "Check2", "Check19", "Check20"};
    f.rahmen = {"Frame1", "Frame3", "Frame6", "Frame8"};
    f.details = {"Frame2", "Frame4", "Frame7", "Frame9"};
    f.zaehler = {"Label57", "Label55", "Label56", "Label58"};
    f.eingangKopie = {"Text15", "Text30", "Text60", "Text60"};  // list 4 shares list 3's copies
    f.nameKopie = {"Text14", "Text29", "Text59", "Text59"};
    f.neu = {{"Command1", "Command10", "Command19", "Command46"}, "Neu Anmeldung"};
    f.aendern = {{"Command2", "Command9", "Command20", "Command45"}, "Daten Ändern"};
    f.loeschen = {{"Command3", "Command8", "Command21", "Command44"}, "Löschen"};
    f.drucken = {{"Command4", "Command7", "Command22", "Command43"}, "Liste Drucken"};
    f.excel = {{"Command5", "Command6", "Command23", "Command42"}, "Liste nach Excel"};
    f.vorlagen = {{"Command15", "Command14", "Command24", "Command41"}, "Vorlagen"};
    f.einstellungen = {{"Command13", "Command12", "Command25", "Command40"}, "Einstellungen >>"};
    f.alle = {{"Command31", "Command27", "Command29", "Command38"}, "Alle Markieren"};
    f.aufheben = {{"Command32", "Command28", "Command30", "Command37"}, "Markierung aufheben"};
    f.serienbrief = {{"Command35", "Command33", "Command34", "Command36"}, "Serienbrief"};
    f.zuweisen = {{"Command18", "Command17", "Command26", "Command39"}, "<<  markierter Datensatz dem Liegeplatz zuweisen"};
    // One layout serves all four lists, so changing an entry moves that control on every tab. The
    // first number is an applicant ordinal or one of the two kPanel constants.
    const std::vector<Panelplatz> panel{
        {1, 0, 0},          {3, 0, 2},          {4, 0, 4},      {14, 0, 6},  {5, 1, 0, 5},         {12, 1, 6},
        {6, 2, 0},          {7, 2, 2},          {8, 2, 4},      {13, 2, 6},  {11, 3, 0},           {9, 3, 2},
        {15, 3, 6},         {10, 4, 0},         {16, 4, 2, 3},  {kPanelZaehler, 5, 1, 3},  {17, 6, 0, 5},
        {2, 6, 6},          {kPanelAchtung, 7, 7}};
    f.plaetze = {panel, panel, panel, panel};
    f.beschriftung = Beschriftung;
    f.koepfe = [](const Liste&) { return Kopfzeile(); };
    f.briefName = {4, 3, 4, 4};  // list 2 wants the first name
    f.aenderungsfelder = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};
    f.excelKopf = QStringLiteral("Hafenverwaltung Valmsee");
    return f;
  }();
  return b;
}

}  // namespace

// The order counts: the three transfer controls must exist before SeiteAufbauen takes them, and
// Laden comes last because it writes to Text79 and hides Command11. The controls created here are
// children of the window, so Qt deletes them with it.
Wartelistenfenster::Wartelistenfenster(const Listensatz& satz, int64_t liegeplatzId)
    : Listenfenster(satz, Bild(), liegeplatzId) {
  ListenAufbauen();
  Command47 = core::Knopf(this, "Command47", ">> JOURNAL");
  Command47->setStyleSheet(QStringLiteral("background-color: #FFC0FF"));
  auto* label54 = new QLabel(QStringLiteral("letzter Export"), this);
  label54->setObjectName(QStringLiteral("Label54"));
  Text79 = new QLineEdit(this);
  Text79->setObjectName(QStringLiteral("Text79"));
  Text79->setStyleSheet(QStringLiteral("background-color: #FFC0FF"));
  // switch Check<n> shows or hides grid column n - 1
  SeiteAufbauen({Command47, label54, Text79},
                {u"Anrede", u"Vorname", u"Name", u"Adresse", u"PLZ", u"Ort", u"Land", u"Mobil", u"Telefon G.",
                 u"Telefon P.", u"BootsBreite", u"BootsLänge", u"BootsType", u"Tiefgang", u"E-Mail", u"Bemerkung"});
  Command11->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  connect(Command47, &QPushButton::clicked, this, core::Abgesichert([this] { JournalUebertragen(); }));
  Laden();
}

void Wartelistenfenster::Laden() {
  for (const Listenteil& t : teile_) t.text[15]->clear();
  teile_[3].rahmen->hide();
  const QString dir = core::P().sDatenverzeichnis;
  QString datum;
  // The return value is the text for the date box. Despite its name, `datum` receives a notice for
  // the user, and a message box appears only when it is not empty.
  Text79->setText(journal::ExportdatumLesen(dir, satz_.exportdatumDatei, &datum));
  if (!datum.isEmpty()) ui::MsgBox(datum, ui::vbExclamation, QStringLiteral("Hinweis"));
  KategorieFarbenSetzen(teile_[0].grid, teile_[1].grid, teile_[2].grid);
  // User level 1 may look but not edit: new, change and delete are disabled in all four lists. The
  // letter buttons depend on the registered services instead, not on the level.
  const bool stufe1 = core::P().lBenutzerstufe == 1;
  const bool ausBlatt = liegeplatzId_ != 0;
  const core::Dienste& dienste = core::P().dienste;
  for (Listenteil& t : teile_) {
    for (QPushButton* k : {t.neu, t.aendern, t.loeschen}) k->setEnabled(!stufe1);
    t.zuweisen->setVisible(ausBlatt);
    t.vorlagen->setEnabled(dienste.vorhanden(satz_.brief));
    t.serienbrief->setEnabled(dienste.vorhanden(satz_.serienbrief));
  }
  for (int n = 1; n <= 4; ++n) PanelLeeren(n);
  for (int n = 1; n <= 3; ++n) BemerkungZaehlen(teil(n).bemerkung, teil(n).zaehler);  // the counters start at 0
  Text64->clear();
  // Lists 1 to 3 get the preset salutations; list 4 is left out, in line with its anredenVorgabe
  // of false.
  for (int n : {2, 3, 1}) teile_[static_cast<size_t>(n - 1)].anrede->addItems(satz_.anreden);
  Frame5->hide();
  Command11->hide();
  TabWaehlen(1);
  teile_[0].aendern->hide();
  for (int n : {2, 1, 3, 4}) {
    // Adding entries to an empty combo box selects the first one, so index -1 and the empty text
    // must follow addItems; otherwise a boat kind would seem chosen before any row click.
    QComboBox* c = teile_[static_cast<size_t>(n - 1)].bootstyp;
    c->clear();
    c->addItems(satz_.liste(n).bootsarten);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  // The result is not used, so the rest of Laden runs whether or not the lists could be filled.
  core::AktionAusfuehren([&] {
    for (int n = 1; n <= 4; ++n) ListeFuellen(n);
  });
  finner();
  core::MausradAnmelden(this);
}

// A click on row 0 only sorts. Any other click toggles the mark if the row exists, then empties
// the panel and the state of list n, and refills them only for an existing row.
void Wartelistenfenster::GridKlick(int n, int zeile, int spalte) {
  for (const Listenteil& t : teile_) t.text[15]->clear();
  const Listenteil& t = teil(n);
  grid::FlexGrid* g = t.grid;
  if (zeile == 0) {
    // The header of column 1 sorts by column 0, while every other header sorts by its own column.
    core::KopfSortieren(g, spalte == 1 ? 0 : spalte);
    return;
  }
  g->setFocus();
  g->setCol(0);
  // Rows() counts the header row too: with 5 rows, 1 to 4 are applicants.
  if (zeile >= 1 && zeile < g->Rows()) MarkeUmschalten(n, zeile);
  Text64->clear();
  if (n == 1) t.aendern->hide();
  PanelLeeren(n);
  // Reset ahead of the range check, so a click outside the rows leaves nothing behind from the row
  // chosen before.
  staende_[static_cast<size_t>(n - 1)] = {};
  if (zeile < 1 || zeile >= g->Rows()) return;
  ZeileUebernehmen(n, zeile);
}

// Needs a remembered row of this list, a key other than 0 and a filled name box. A refusal at any
// stage leaves the window open for another choice; it closes only after a successful assignment.
void Wartelistenfenster::Zuweisen(int n) {
  const std::optional<GewaehlteZeile> z = auswahl_.FuerZuweisung(n);
  const Listenteil& t = teil(n);
  if (!z || z->id == 0 || t.text[4]->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Mieter gewählt"), ui::vbOKOnly);
    return;
  }
  QString meldung;
  // the applicant as the list showed him: one changed elsewhere since gets no berth
  if (!PanelSchreiben(n, z->id, [&] {
        // The namespace is needed because the plain name would find this member function instead
        // of the free one that does the work.
        meldung = waitinglist::Zuweisen(core::P().dbMarina, core::P().sDatenverzeichnis, satz_, satz_.liste(n),
                                        {liegeplatzId_, z->id, PanelAngaben(n), QDate::currentDate(), &angezeigt(n)});
      }))
    return;
  if (!meldung.isEmpty()) {
    ui::MsgBox(meldung, ui::vbOKOnly);
    return;
  }
  // The berth sheet is opened only if its service is registered; the window closes in either case.
  const int64_t platz = liegeplatzId_;
  if (core::P().dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_boxxer))
    core::P().dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, platz);
  close();
}

// Settings are checked and the user asked before anything is written. Afterwards the outcomes are
// tested in order: changed rows, then an error, then the posted count with its closing message.
void Wartelistenfenster::JournalUebertragen() {
  // read at the press: the settings windows its message names may have saved the files since
  // the window opened
  const Uebertragungsvorgaben vorgaben = UebertragungsvorgabenLesen(core::P().sDatenverzeichnis);
  if (!vorgaben.fehler.isEmpty()) {
    ui::MsgBox(vorgaben.fehler + QStringLiteral("\n\nEs wurde nichts übertragen."), ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(QStringLiteral("Warteliste wird nun an VRSG Übertragen, Stichtag > ") +
                     vorgaben.stichtag.toString(QStringLiteral("dd.MM.yyyy")),
                 ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  Uebertragungsergebnis e;
  // Taken once, so the transfer and the date box show the same day even if midnight passes in
  // between.
  const QDate heute = QDate::currentDate();
  GezeigteListen gezeigt;
  // std::copy checks no bounds, so GezeigteListen needs at least as many elements as gezeigt_.
  std::copy(gezeigt_.begin(), gezeigt_.end(), gezeigt.begin());
  if (!core::AktionAusfuehren([&] {
        e = Uebertragen(datenbank(), core::P().sDatenverzeichnis, satz_, vorgaben, heute, gezeigt);
      }))
    return;
  if (!e.geaendert.isEmpty()) {
    // nothing posted: the lists keep what they show unless the user asks for the stored state
    if (core::KonfliktMelden(e.geaendert))
      for (int n = 1; n <= 4; ++n) ListeFuellen(n);
    return;
  }
  if (!e.fehler.isEmpty()) {
    ui::MsgBox(e.fehler, ui::vbOKOnly);
    return;
  }
  // the day of the last transfer changes only when something was posted
  if (e.gebucht > 0) Text79->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
  if (!e.meldung.isEmpty()) ui::MsgBox(e.meldung, ui::vbOKOnly);
}

// Only list n is refilled through the callback. The dialog is a local object and exists just as
// long as Oeffnen runs, so the captured window pointer is not kept beyond this call.
void Wartelistenfenster::NeuAnmeldung(int n) {
  Warteliste2 dlg(satz_, n, [this, n] { ListeFuellen(n); });
  dlg.Oeffnen();
}

}  // namespace waitinglist
