/*
 * Shows to whom a key was issued and when it came back. Tabelle2 offers group keys and cylinders'
 * own keys, periode_ limits the time, and HistoryAnzeigen puts both together and fills Tabelle1; a
 * new key or period ends up there. ListTuer holds the cylinders selected on the plans and leads to
 * their own keys. Several lists run parallel to widgets: schluessel_ to Tabelle2, iZylinderID_ to
 * ListTuer and zeilenPerson_ to Tabelle1, so each must change together with its widget. While
 * laedt_ is set, rows can be chosen in Tabelle2 without loading a history.
 */
#include "locking/DlgHistory.h"

#include "core/Listenhilfen.h"
#include "core/Aktion.h"
#include "core/DlgDatum.h"
#include "core/DlgRVPrint.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgAbfTuerPers.h"
#include "locking/Gitter.h"
#include "locking/model/Personen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QEvent>
#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

// The position in this list is the column number in Tabelle1. Its 17 entries must match the 17
// used for loading and saving the widths and for copying the cells, and the column numbers picked
// in Command7_Click.
const QStringList& HistoryKoepfe() {
  static const QStringList k = {T("Ausgabe"),    T("Rückgabe"),   T("Typ/Nr."), T("Bezeichnung (Schlüssel)"),
                                T("Name"),       T("Vorname"),    T("Straße"),  T("HNr"),
                                T("PLZ"),        T("Ort"),        T("Tel.gesch."), T("Tel.privat"),
                                T("FAX"),        T("Email"),      T("Firma"),   T("Abteilung"),
                                T("Bemerkungen")};
  return k;
}
}  // namespace

// Column widths are read from this file on opening and written back to it on closing.
QString HsIni() { return vb::DateiFinden(core::P().sProgrammverzeichnis, T("hs.ini")); }

DlgHistory::DlgHistory() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgHistory", T("History"));
  setWindowFlag(Qt::Window);
  laedt_ = true;
  auto* frame1 = core::Element<QGroupBox>(this, "Frame1", T("Selektierte Zylinder"));
  ListTuer = core::Element<QListWidget>(frame1, "ListTuer");
  (new QVBoxLayout(frame1))->addWidget(ListTuer);
  auto* frame2 = core::Element<QGroupBox>(this, "Frame2", T("Schlüssel"));
  Tabelle2 = core::Element<grid::FlexGrid>(frame2, "Tabelle2");
  Tabelle2->setMinimumSize(core::Pixel(3255), core::Pixel(2895));
  (new QVBoxLayout(frame2))->addWidget(Tabelle2);
  auto* zeitraum = new QGroupBox(T("Zeitraum"), this);
  zeitraum->setObjectName(T("Zeitraum"));
  auto* zl = new QGridLayout(zeitraum);
  const char* optionen[5] = {"jetzt", "irgendwann (alle)", "von", "bis", "zwischen"};
  for (int k = 0; k < 5; ++k) {
    const QByteArray name = "Option" + QByteArray::number(k + 1);
    Option[static_cast<size_t>(k)] = core::Element<QRadioButton>(zeitraum, name.constData(), T(optionen[k]));
    zl->addWidget(Option[static_cast<size_t>(k)], k, 0);
  }
  // Fields 0 to 3 sit in rows 2 to 5: "von", "bis", and the start and end of "zwischen". They are
  // read-only, so their text comes from Waehlen alone and matches a stored date.
  for (int k = 0; k < 4; ++k) {
    const QByteArray name = "Text" + QByteArray::number(k + 1);
    Text[static_cast<size_t>(k)] = core::Element<QLineEdit>(zeitraum, name.constData());
    Text[static_cast<size_t>(k)]->setReadOnly(true);
    const QByteArray knopf = "Command" + QByteArray::number(k + 3);
    Datum[static_cast<size_t>(k)] = core::Knopf(zeitraum, knopf.constData(), "Datum");
    zl->addWidget(Text[static_cast<size_t>(k)], k + 2, 1);
    zl->addWidget(Datum[static_cast<size_t>(k)], k + 2, 2);
  }
  // the chosen moments whole: the widest month's name, the widest digits
  QStringList momente;
  for (int monat = 1; monat <= 12; ++monat)
    momente << HistoryDatumText(QDateTime(QDate(2000, monat, 20), QTime(20, 0)));
  for (QLineEdit* moment : Text) core::Wertbreite(moment, momente);
  zl->addWidget(new QLabel(T("und"), zeitraum), 5, 0, Qt::AlignRight);
  Command2 = core::Knopf(this, "Command2", "Aktualisieren");
  Command7 = core::Knopf(this, "Command7", "Drucken");
  Command1 = core::Knopf(this, "Command1", "Schließen");
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumSize(core::Pixel(10455), core::Pixel(3015));
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(zeitraum);
  rechts->addLayout(core::KnopfZeile({Command2, Command7, Command1}));
  auto* oben = new QHBoxLayout;
  oben->addWidget(frame1);
  oben->addWidget(frame2);
  oben->addLayout(rechts);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addWidget(core::Element<QLabel>(this, "Label1", T("History")));
  lay->addWidget(Tabelle1, 1);

  // load
  auto& p = core::P();
  p.bHistoryOffen = true;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 14, true);
  // Without an answer from the service the type counts as 0, so the layer mode is set in that case
  // too.
  if (p.dienste.rufen(core::einstieg::AktiverLayerTyp).value_or(0) != 1)
    p.dienste.aufrufen(core::einstieg::LayerModusSetzen, 1);
  breiten_ = BreitenLaden(HsIni(), 17, T("das Schließen des Fensters"));
  KopfzeileSetzen(Tabelle2, {T("Typ/Nr."), T("Bezeichnung")});
  Tabelle2->setColWidth(0, 3255 * 3 / 10);
  Tabelle2->setColWidth(1, 3255 * 7 / 10);
  Tabelle2->setColAlignment(1, 1);
  core::AktionAusfuehren([this] {
    schluessel_ = HistorySchluesselLesen(core::P().dbMarina);
    // At least two rows, the heading and one blank one, even without any keys. HistoryAnzeigen
    // turns the blank row away because schluessel_ has no entry for it.
    Tabelle2->setRows(std::max<int>(2, static_cast<int>(schluessel_.size()) + 1));
    for (size_t r = 0; r < schluessel_.size(); ++r) {
      Tabelle2->setTextMatrix(static_cast<int>(r) + 1, 0, schluessel_[r].typNr);
      Tabelle2->setTextMatrix(static_cast<int>(r) + 1, 1, schluessel_[r].bezeichnung);
    }
  });
  HistoryGitterLeeren();
  BreitenSetzen(Tabelle1, breiten_);
  Tabelle1->setAllowUserResizing(true);
  Tabelle2->setRow(1);
  Tabelle2->setRowSel(1);
  Tabelle2->setCol(0);
  Tabelle2->setColSel(1);

  for (int k = 0; k < 5; ++k)
    connect(Option[static_cast<size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { core::AktionAusfuehren([&] { OptionClick(k); }); });
  for (int k = 0; k < 4; ++k)
    connect(Datum[static_cast<size_t>(k)], &QPushButton::clicked, this,
            [this, k] { core::AktionAusfuehren([&] { DatumClick(k); }); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { Command7_Click(); }));
  connect(Tabelle2, &grid::FlexGrid::SelChange, this, core::Abgesichert([this] {
            // Rows chosen by code set laedt_ and load the history themselves. For a user's choice
            // the mark in ListTuer is dropped, as it may no longer belong to the key shown.
            if (laedt_) return;
            ListTuer->clearSelection();
            Tabelle2->setRowSel(Tabelle2->Row());
            HistoryAnzeigen(Tabelle2->Row());
          }));
  connect(ListTuer, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { core::AktionAusfuehren([&] { ListTuer_Click(ListTuer->row(it)); }); });
  connect(Tabelle1, &grid::FlexGrid::SelChange, this, [this] { ZeileMarkieren(Tabelle1, Tabelle1->Row(), 12); });
  connect(Tabelle1, &grid::FlexGrid::MouseDown, this,
          [this](int button, int, int row, int) { core::AktionAusfuehren([&] { Tabelle1_MouseDown(button, row); }); });

  core::AktionAusfuehren([this] {
    // setChecked sends no clicked signal, so OptionClick doesn't run and the first history is
    // loaded explicitly below.
    Option[0]->setChecked(true);
    Command2_Click();
    HistoryAnzeigen(1);
  });
  laedt_ = false;
}

DlgHistory::~DlgHistory() {
  auto& p = core::P();
  p.bHistoryOffen = false;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 14, false);
  // The grid is a child widget and is destroyed only after this body, so its widths can still be
  // read here.
  BreitenSpeichern(Tabelle1, 17, HsIni());
}

bool DlgHistory::event(QEvent* e) {
  // The check on laedt_ keeps an activation from reaching into a window that is still being built.
  if (e->type() == QEvent::WindowActivate && !laedt_) core::AktionAusfuehren([this] { Vorauswahl(); });
  return QDialog::event(e);
}

// Jumps to the group key that DlgAllKey left in lHistoryKeyNr on a right click. Zero or less means
// there is no such request, and the choice stays as it is.
void DlgHistory::Vorauswahl() {
  auto& p = core::P();
  if (p.lHistoryKeyNr <= 0) return;
  for (size_t r = 0; r < schluessel_.size(); ++r)
    if (schluessel_[r].gruppe && schluessel_[r].id == p.lHistoryKeyNr) {
      laedt_ = true;
      Tabelle2->setRow(static_cast<int>(r) + 1);
      Tabelle2->setRowSel(static_cast<int>(r) + 1);
      Tabelle2->setTopRow(static_cast<int>(r) + 1);
      laedt_ = false;
    }
  // The request is used up even if no row matched; otherwise every later activation would throw
  // the user back to this key.
  p.lHistoryKeyNr = 0;
  HistoryAnzeigen(Tabelle2->Row());
}

void DlgHistory::HistoryGitterLeeren() {
  KopfzeileSetzen(Tabelle1, HistoryKoepfe());
  // Emptied along with the grid, so that no row can lead to a person from the previous key.
  zeilenPerson_.clear();
}

void DlgHistory::Command2_Click() {
  ListTuer->clear();
  HistoryGitterLeeren();
  const ZylinderListe l = SelektierteZylinderLesen(core::P().dbMarina, PlanZeichnungen(), 501);
  for (int i = 0; i < l.bereichFehlt; ++i) ui::MsgBox(T("Fehler: Bereich in der DB fehlt"));
  ListTuer->addItems(l.zeilen);
  // Entry k belongs to line k of ListTuer; ListTuer_Click relies on this order.
  iZylinderID_ = l.ids;
  if (l.gekappt) ui::MsgBox(T("Selektierung ist zu groß (max.500)"));
}

// Stores a moment and shows it in its field, or leaves both untouched if there is neither a chosen
// date nor a valid last one.
bool DlgHistory::Waehlen(QDateTime* ziel, QLineEdit* feld) {
  const auto d = core::DatumWaehlen();
  // closed without "OK": the date picked last
  const QDateTime wert = d ? *d : core::P().dDatum;
  if (!wert.isValid()) return false;
  *ziel = wert;
  feld->setText(HistoryDatumText(wert));
  return true;
}

void DlgHistory::OptionClick(int k) {
  // For each option, the fields that do not belong to it. "von" (2) clears 1, 2 and 3 but keeps 0,
  // so its earlier date stays readable if no new one is picked.
  const std::array<std::vector<int>, 5> leeren = {{{0, 1, 2, 3}, {0, 1, 2, 3}, {1, 2, 3}, {0, 2, 3}, {0, 1}}};
  for (int t : leeren[static_cast<size_t>(k)]) Text[static_cast<size_t>(t)]->clear();
  // The cast relies on Zeitraum having its values in the order of the option buttons, 0 to 4.
  periode_.art = static_cast<Zeitraum>(k);
  if (k == 2) Waehlen(&periode_.von, Text[0]);
  if (k == 3) Waehlen(&periode_.bis, Text[1]);
  if (k == 4) {
    Waehlen(&periode_.von, Text[2]);
    Waehlen(&periode_.bis, Text[3]);
  }
  HistoryAnzeigen(Tabelle2->Row());
}

void DlgHistory::DatumClick(int k) {
  // Buttons 0 and 1 belong to options 2 and 3, buttons 2 and 3 both to option 4.
  const int option = k < 2 ? k + 2 : 4;
  if (!Option[static_cast<size_t>(option)]->isChecked()) {
    // A date button also switches to its option. As setChecked sends no clicked signal,
    // OptionClick is called by hand; it asks for the dates itself, both of them for "zwischen",
    // hence the return.
    Option[static_cast<size_t>(option)]->setChecked(true);
    OptionClick(option);
    return;
  }
  const std::array<std::vector<int>, 4> leeren = {{{1, 2, 3}, {0, 2, 3}, {0, 1}, {0, 1}}};
  for (int t : leeren[static_cast<size_t>(k)]) Text[static_cast<size_t>(t)]->clear();
  // Reached only if the option was already active, so just this one date is asked for. Even
  // buttons set the start, odd ones the end; for button 3 the start in field 2 is kept.
  if (k == 0 || k == 2)
    Waehlen(&periode_.von, Text[static_cast<size_t>(k)]);
  else
    Waehlen(&periode_.bis, Text[static_cast<size_t>(k)]);
  HistoryAnzeigen(Tabelle2->Row());
}

// Reloads Tabelle1 for one row of Tabelle2 with the current period. A row outside the key list
// returns before anything is cleared, so the history shown so far stays.
void DlgHistory::HistoryAnzeigen(int zeile) {
  if (zeile < 1 || static_cast<size_t>(zeile) > schluessel_.size()) return;
  const HistorySchluessel& s = schluessel_[static_cast<size_t>(zeile - 1)];
  HistoryGitterLeeren();
  auto& p = core::P();
  // The qualification is needed: inside the class the plain name would find this method, not the
  // function that reads the data.
  const auto zeilen = locking::HistoryAnzeigen(p.dbMarina, p.dbProtocol, s, periode_, QDateTime::currentDateTime());
  // Redrawing is off while up to 17 cells per row are set one by one, and must be switched on
  // again at the end.
  Tabelle1->setRedraw(false);
  Tabelle1->setRows(std::max<int>(2, static_cast<int>(zeilen.size()) + 1));
  for (size_t r = 0; r < zeilen.size(); ++r) {
    for (int c = 0; c < 17; ++c) Tabelle1->setTextMatrix(static_cast<int>(r) + 1, c, zeilen[r].zellen[static_cast<size_t>(c)]);
    // Grid row r + 1 gets entry r, which Tabelle1_MouseDown uses to find the person.
    zeilenPerson_.push_back(zeilen[r].personId);
  }
  Tabelle1->setRedraw(true);
}

void DlgHistory::ListTuer_Click(int k) {
  if (k < 0 || static_cast<size_t>(k) >= iZylinderID_.size()) return;
  const int64_t c = iZylinderID_[static_cast<size_t>(k)];
  for (size_t r = 0; r < schluessel_.size(); ++r)
    if (!schluessel_[r].gruppe && schluessel_[r].id == c) {
      // Without this the selection handler would clear the line just clicked in ListTuer and load
      // the history a second time.
      laedt_ = true;
      Tabelle2->setRow(static_cast<int>(r) + 1);
      Tabelle2->setRowSel(static_cast<int>(r) + 1);
      Tabelle2->setCol(0);
      Tabelle2->setColSel(1);
      Tabelle2->setTopRow(static_cast<int>(r) + 1);
      laedt_ = false;
      HistoryAnzeigen(static_cast<int>(r) + 1);
      ZylinderAufPlanZeigen(c);
      return;
    }
}

void DlgHistory::Tabelle1_MouseDown(int button, int row) {
  // An empty history still has a blank row 1; zeilenPerson_ is empty then, so no menu opens on it.
  if (button != 2 || zeilenPerson_.empty() || !core::Datenzeile(Tabelle1, row)) return;
  ZeileMarkieren(Tabelle1, row, 12);
  const size_t i = static_cast<size_t>(Tabelle1->Row() - 1);
  auto& p = core::P();
  // Written even when no person belongs to the row: 0 replaces the earlier number, and the menu
  // stays closed.
  p.lPersonNr = i < zeilenPerson_.size() ? static_cast<int32_t>(zeilenPerson_[i]) : 0;
  if (p.lPersonNr > 0) p.dienste.aufrufen(core::einstieg::mousemenu_mnuZylPers);
}

void DlgHistory::Command7_Click() {
  if (!core::P().Berechtigung[9]) return core::KeineBerechtigung();
  core::DlgRVPrint* d = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  print::CrvPrint* rv = d->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  const int k = Tabelle2->Row();
  rv->SetTitle(T("Ergebnisliste Schlüssel (") + Tabelle2->TextMatrix(k, 1) + T(" / ") + Tabelle2->TextMatrix(k, 0) + u')');
  // Columns 2 and 3, type and designation of the key, are not printed; the title names the key
  // instead. That leaves 15 columns: 0, 1 and 4 to 16.
  QList<int> spalten = {0, 1};
  for (int c = 4; c <= 16; ++c) spalten << c;
  // A column without a loaded width is taken as 1200 wide.
  for (int c : spalten) rv->AddColumn(Druckbreite(breiten_.value(c, 1200)), HistoryKoepfe().at(c));
  // Cells are added without a position, so they must run row by row in the same column order as
  // AddColumn above.
  for (int r = 1; r < Tabelle1->Rows(); ++r)
    for (int c : spalten) rv->AddCell(Tabelle1->TextMatrix(r, c));
  d->DatenAktualisieren();
}

}  // namespace locking
