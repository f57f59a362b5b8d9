// The tab bar stands above the list frames, where the user reaches all three lists; the table
// view "Tabellenansicht" stands at the right beside them. Each fill reads its view anew.
#include "waitinglist/Warteliste3.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listenhilfen.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "waitinglist/Fensterregistrierung.h"
#include "waitinglist/Warteliste4.h"
#include "waitinglist/model/Umplatzierung.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace waitinglist {

namespace {

// The panel labels of its own; the others are every list window's.
QString Beschriftung(int ordinal, const Liste& l) {
  const bool liste1 = l.nr == 1;
  switch (ordinal) {
    case 8: return QStringLiteral("Tel.P");
    case 10: return QStringLiteral("Tel.G");
    case 11: return liste1 ? QStringLiteral("E-Mail") : QStringLiteral("Geprüft:");
    case 15: return liste1 ? QStringLiteral("Tiefgang") : QStringLiteral("Platztype Wunsch");
    case 16: return QStringLiteral("jetztiger Standort");
    case kPanelLand: return QStringLiteral("Land");
    default: return {};
  }
}

// The headers of a relocation grid: the waiting list's with the telephone first, the e-mail (list
// 1) or the check (lists 2 and 3) in column 11, the draught or the wish in 15 and the tenant's
// berth in 16; 22 columns in list 1, 20 in lists 2 and 3.
QStringList Koepfe(const Liste& l) {
  const bool liste1 = l.nr == 1;
  QStringList k = Kopfzeile();
  k[8] = QStringLiteral("Telefon P");
  k[11] = liste1 ? QStringLiteral("Mail") : QStringLiteral("Geprüft");
  k[15] = liste1 ? QStringLiteral("Tiefgang") : QStringLiteral("Platzwunsch");
  k[16] = QStringLiteral("j.Standort");
  k[17] = QStringLiteral("Bemerkung");
  if (liste1) k << QString() << QString();
  return k;
}

// The three lists' controls by name: the panel's by entry ordinal (1..17); 15 is a line edit in
// list 1 only (lists 2 and 3 show the place wish there).
const Fensterbild& Bild() {
  static const Fensterbild b = [] {
    Fensterbild f;
    f.listen = 3;
    f.felder = {{{nullptr, nullptr, nullptr},    {"Combo6", "Combo5", "Combo7"},  {"Text63", "Text62", "Text61"},
                 {"Text1", "Text28", "Text46"},  {"Text2", "Text27", "Text47"},   {"Text3", "Text26", "Text48"},
                 {"Text4", "Text25", "Text49"},  {"Text5", "Text24", "Text50"},   {"Text6", "Text23", "Text51"},
                 {"Text7", "Text22", "Text52"},  {"Text8", "Text21", "Text53"},   {"Text9", "Text20", "Text54"},
                 {"Text10", "Text19", "Text57"}, {"Text11", "Text18", "Text58"},  {"Combo1", "Combo4", "Combo8"},
                 {"Text65", nullptr, nullptr},   {"Text13", "Text16", "Text55"},  {"Text12", "Text17", "Text56"}}};
    f.wunsch = {"Combo2", "Combo3", "Combo9"};  // list 1's is hidden: the draught for the letters
    f.land = {"Text66", nullptr, nullptr};
    f.achtung = {"Check1", "Check2", "Check19"};
    f.rahmen = {"Frame1", "Frame3", "Frame6"};
    f.details = {"Frame2", "Frame4", "Frame7"};
    f.zaehler = {"Label52", "Label54", "Label55"};
    f.eingangKopie = {"Text15", "Text30", "Text60"};
    f.nameKopie = {"Text14", "Text29", "Text59"};
    f.neu = {{"Command1", "Command10", "Command27"}, "Neu Anmeldung"};
    f.aendern = {{"Command2", "Command9", "Command20"}, "Daten Ändern"};
    f.loeschen = {{"Command3", "Command8", "Command21"}, "Löschen"};
    f.drucken = {{"Command4", "Command7", "Command22"}, "Liste Drucken"};
    f.excel = {{"Command5", "Command6", "Command23"}, "Liste nach Excel"};
    f.vorlagen = {{"Command15", "Command14", "Command24"}, "Vorlagen"};
    f.serienbrief = {{"Command37", "Command36", "Command35"}, "Serienbrief"};
    f.alle = {{"Command31", "Command33", "Command29"}, "Alle Markieren"};
    f.aufheben = {{"Command32", "Command34", "Command30"}, "Markierung aufheben"};
    f.einstellungen = {{"Command13", "Command12", "Command25"}, "Einstellungen >>"};
    f.zuweisen = {{"Command17", "Command16", "Command26"}, "<<  markierter Datensatz dem Liegeplatz zuweisen"};
    f.pruefen = {{"Command19", "Command18", "Command28"}, "Prüfen"};
    f.pruefenFarbe = {"#FFFFC0", "#FFFFC0", "#FFFF80"};
    // the person left, the boat at the right; list 1 asks for the country, the draught and the
    // e-mail, lists 2 and 3 for the wish and the check
    const std::vector<Panelplatz> gemeinsam{
        {1, 0, 0},  {3, 0, 2},  {4, 0, 4},  {14, 0, 6}, {5, 1, 0, 5},          {12, 1, 6},
        {6, 2, 0},  {7, 2, 2},  {13, 2, 6}, {8, 4, 0},  {9, 4, 2},             {10, 5, 0},
        {16, 6, 6}, {kPanelPruefen, 7, 7},  {kPanelZaehler, 7, 1, 3},          {17, 8, 0, 5}, {2, 8, 6}};
    f.plaetze = {gemeinsam, gemeinsam, gemeinsam};
    f.plaetze[0].insert(f.plaetze[0].end(), {{kPanelLand, 2, 4}, {15, 3, 6}, {11, 5, 2, 3}, {kPanelAchtung, 9, 7}});
    for (size_t i : {1, 2})
      f.plaetze[i].insert(f.plaetze[i].end(), {{kPanelWunsch, 3, 6}, {kPanelAchtung, 6, 3}, {11, 9, 6}});
    f.beschriftung = Beschriftung;
    f.koepfe = Koepfe;
    f.aenderungsfelder = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    f.markierenRechts = true;
    f.zuweisenOben = true;
    f.excelKopf = QStringLiteral("Hafenverwaltung der Stadt Valmsee");
    return f;
  }();
  return b;
}

}  // namespace

Warteliste3::Warteliste3()
    : Listenfenster(Umplatzierungen(), Bild(), core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {
  ListenAufbauen();
  teile_[0].wunsch->hide();
  for (int n = 1; n <= 3; ++n)
    connect(teil(n).pruefen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Pruefen(n); }));
  SeiteAufbauen({}, {u"Anrede", u"Vorname", u"Name", u"Adresse", u"PLZ", u"Ort", u"Telefon P", u"Mobilfon",
                     u"Telefon G", u"E-Mail", u"BootsBreite", u"BootsLänge", u"BootsType", u"Tiefgang",
                     u"Standort Jetzt", u"Bemerkung"});
  Laden();
}

void Warteliste3::Laden() {
  KategorieFarbenSetzen(teile_[0].grid, teile_[1].grid, teile_[2].grid);
  const bool stufe1 = core::P().lBenutzerstufe == 1;
  const core::Dienste& dienste = core::P().dienste;
  for (const Listenteil& t : teile_) {
    for (QPushButton* k : {t.neu, t.aendern, t.loeschen}) k->setEnabled(!stufe1);
    t.zuweisen->setVisible(liegeplatzId_ != 0);
    t.vorlagen->setEnabled(dienste.vorhanden(satz_.brief));
    t.serienbrief->setEnabled(dienste.vorhanden(satz_.serienbrief));
  }
  for (int n = 1; n <= 3; ++n) {
    const Listenteil& t = teil(n);
    t.anrede->addItems(satz_.anreden);
    t.wunsch->addItems(Platzwuensche());
    t.bootstyp->addItems(satz_.liste(n).bootsarten);
  }
  Frame5->hide();
  Command11->hide();
  TabWaehlen(1);
  teile_[0].aendern->hide();
  for (int n = 1; n <= 3; ++n) PanelLeeren(n);
  Text64->clear();
  core::AktionAusfuehren([&] {
    for (int n = 1; n <= 3; ++n) ListeFuellen(n);
  });
  finner();
  core::MausradAnmelden(this);
}

void Warteliste3::GridKlick(int n, int zeile, int spalte) {
  const Listenteil& t = teil(n);
  grid::FlexGrid* g = t.grid;
  if (zeile == 0) {
    core::KopfSortieren(g, spalte == 1 ? 0 : spalte);
    return;
  }
  if (zeile < 1 || zeile >= g->Rows()) return;
  g->setFocus();
  g->setCol(0);
  g->setRow(zeile);
  MarkeUmschalten(n, zeile);
  if (n == 1) t.aendern->hide();
  PanelLeeren(n);
  Text64->clear();
  ZeileUebernehmen(n, zeile);
}

void Warteliste3::Pruefen(int n) {
  // a query of its own: the shared berth cursor and the sheet behind stay where they are
  ui::MsgBox(PlatzPruefen(core::P().dbMarina, teil(n).text[16]->text()), ui::vbOKOnly);
}

void Warteliste3::Zuweisen(int n) {
  const std::optional<GewaehlteZeile> z = auswahl_.FuerZuweisung(n);
  const Umzug u{liegeplatzId_, z ? z->id : 0, PanelAngaben(n), &angezeigt(n)};
  Umzugspruefung pr;
  if (!core::AktionAusfuehren([&] { pr = UmzugPruefen(core::P().dbMarina, core::P().dbWarteliste, satz_.liste(n), u); }))
    return;
  if (!pr.fehler.isEmpty()) {
    ui::MsgBox(pr.fehler, ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(pr.frage, ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes) return;
  const QDate heute = QDate::currentDate();
  QString fehler;
  // the entry as the list showed it: one changed elsewhere since (its present berth above all)
  // moves nobody
  if (!PanelSchreiben(n, u.eintragId, [&] { fehler = Umziehen(satz_.liste(n), u, pr, heute); })) return;
  if (!fehler.isEmpty()) {
    ui::MsgBox(fehler, ui::vbOKOnly);
    return;
  }
  core::Dienste& dienste = core::P().dienste;
  auto blattFuellen = [&] {
    // the sheet shows the new berth, the shared cursor stands on it
    if (dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_boxxer))
      dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, u.neuerPlatz);
  };
  blattFuellen();
  if (ui::MsgBox(QStringLiteral("Daten von Umbuchungstabelle übernehmen ?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  const QString uebernahme = Uebernehmen(core::P().dbMarina, satz_.liste(n), u.neuerPlatz, u.angaben, heute);
  if (!uebernahme.isEmpty()) {
    ui::MsgBox(uebernahme, ui::vbOKOnly);
    return;
  }
  blattFuellen();
  close();
}

void Warteliste3::NeuAnmeldung(int n) {
  Warteliste4 dlg(n, [this, n] { ListeFuellen(n); });
  dlg.Oeffnen();
}

void UmplatzierungRegistrieren() {
  namespace e = core::einstieg;
  FensterRegistrieren<Warteliste3>(
      {e::Warteliste3, e::Warteliste3_Zuweisung, e::Warteliste3_Panel, e::Warteliste3_Markiert},
      QStringLiteral("Die Umplatzierungsliste ist bereits geöffnet; bitte zuerst schliessen."));
}

}  // namespace waitinglist
