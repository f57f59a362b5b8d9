/*
 * Lists the guest rentals by departure date and lets the user mark a rental's berth on the plans,
 * confirm the departure or print the list. Changes of date or option lead to Dater, which reads
 * the rentals anew, rebuilds the grid and refills gezeigt_, the record of what is on display. A
 * click on a row copies its cells into gewaehlt_ and selects the berth's objects. Command1_Click
 * needs both: the receipt number from gewaehlt_ and gezeigt_ to confirm against what the user saw.
 */
#include "berth/PlatzTimer1.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/Listendruck.h"
#include "core/model/Programm.h"
#include "guests/model/Gastbeleg.h"
#include "plan/Markierung.h"
#include "plan/PlanHelfer.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace berth {

namespace {

constexpr int kListenbreite = 9015;  // the list's width in twips; the columns take shares of it
const QString kHeute = QStringLiteral("Abreisetag (heute)");

}  // namespace

PlatzTimer1::PlatzTimer1() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "PlatzTimer1", QStringLiteral("Übersicht der Plätze die Frei werden"));
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid1->setMinimumSize(core::Pixel(9015), core::Pixel(6495));
  Command1 = core::Knopf(this, "Command1", "Freigabe Bestätigen (bereits Abgereist)");
  Command1->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
  Option1 = core::Element<QRadioButton>(this, "Option1", QStringLiteral("Zeige Alle bis"));
  Option2 = core::Element<QRadioButton>(this, "Option2", QStringLiteral("Zeige Alle vom"));
  Label17 = core::Element<QLabel>(this, "Label17", kHeute);
  Command9 = core::Knopf(this, "Command9", ">");
  Text7 = core::Element<QLineEdit>(this, "Text7");
  Text7->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  core::Wertbreite(Text7, core::kDatumswert);
  Command7 = core::Knopf(this, "Command7", "▲");
  Command7->setToolTip(QStringLiteral("einen Tag später"));
  Command8 = core::Knopf(this, "Command8", "▼");
  Command8->setToolTip(QStringLiteral("einen Tag früher"));
  Command2 = core::Knopf(this, "Command2", "Liste Drucken");
  Command2->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  Command3 = core::Knopf(this, "Command3", "Beenden");

  auto* lay = new QGridLayout(this);
  lay->addWidget(Grid1, 0, 0, 9, 1);
  lay->addWidget(Command1, 0, 1, 1, 3);
  lay->addWidget(Option1, 1, 1, 1, 3);
  lay->addWidget(Option2, 2, 1, 1, 3);
  lay->addWidget(Label17, 3, 1, 1, 3);
  lay->addWidget(Command9, 4, 1);
  lay->addWidget(Text7, 4, 2);
  auto* pfeile = new QVBoxLayout;
  pfeile->addWidget(Command7);
  pfeile->addWidget(Command8);
  lay->addLayout(pfeile, 4, 3);
  // Row 5 holds no widget and takes the spare height, which pushes printing and closing to the
  // bottom.
  lay->setRowStretch(5, 1);
  lay->addWidget(Command2, 6, 1, 1, 3);
  lay->addWidget(Command3, 8, 1, 1, 3);

  connect(Option1, &QRadioButton::clicked, this, [this] { Dater(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { Dater(); });
  // textChanged also fires for setText, which is how DatumSetzen gets the list rebuilt without
  // calling Dater itself.
  connect(Text7, &QLineEdit::textChanged, this, [this] { Dater(); });
  connect(Command7, &QPushButton::clicked, this, [this] { TagSchritt(1); });
  connect(Command8, &QPushButton::clicked, this, [this] { TagSchritt(-1); });
  connect(Command9, &QPushButton::clicked, this, [this] { Heute(); });
  connect(Grid1, &grid::FlexGrid::Click, this, [this](int r, int) { Grid1_Click(r); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);

  // load: today, "Zeige Alle bis", the list
  {
    // Keeps setText from running Dater before an option is chosen; the list is loaded once, below.
    const QSignalBlocker still(Text7);
    Text7->setText(vb::FormatDatum(QDate::currentDate()));
  }
  Option1->setChecked(true);
  // Called explicitly because setChecked emits no clicked signal.
  Dater();
}

void PlatzTimer1::Dater() {
  const QDate tag = vb::ParseDatum(Text7->text());
  if (!tag.isValid()) return;  // typing: the list stays until the box holds a date again
  core::AktionAusfuehren([&] {
    QString fehler;
    const auto zeilen = guests::Abreiseliste(tag, Option2->isChecked(), &fehler, &gezeigt_);
    if (!zeilen) {
      ui::MsgBox(fehler, ui::vbExclamation);
      return;
    }
    grid::FlexGrid& g = *Grid1;
    g.setRedraw(false);
    g.Clear();
    g.setFixedCols(0);
    // Starts with the header and one empty row, which is also the final state when no rental
    // matches. Two rentals end with four rows: header, two rentals, empty row.
    g.setRows(2);
    g.setCols(5);
    g.setFixedRows(1);
    const QStringList koepfe{QStringLiteral("PlatzNr."), QStringLiteral("Gast"), QStringLiteral("Kennzeichen"),
                             QStringLiteral("Abreisetag"), QString()};
    // Shares of kListenbreite: 0.35 gives 3155 twips for the guest, 0.20 gives 1803 for the
    // licence plate. The last column has width 0 and carries the receipt number, which Grid1_Click
    // and Command1_Click read back as cell 4.
    const double anteile[5] = {0.30, 0.35, 0.20, 0.15, 0};
    for (int c = 0; c < 5; ++c) {
      g.setTextMatrix(0, c, koepfe[c]);
      g.setColWidth(c, static_cast<int>(vb::CLng(kListenbreite * anteile[c])));
    }
    int r = 1;
    for (const guests::Abreisezeile& z : *zeilen) {
      const QString zellen[5] = {z.platzNr, z.gast, z.kennzeichen, z.abreise, QString::number(z.beleg)};
      for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c, zellen[c]);
      ++r;
      g.setRows(r + 1);  // the list always ends with one empty row
    }
    for (int c = 0; c < 5; ++c) g.setColAlignment(c, grid::flexAlignLeftCenter);
    g.setRedraw(true);
  });
}

// When the box already shows this date, setText changes nothing, so no signal comes and the list
// is not read again.
void PlatzTimer1::DatumSetzen(const QDate& d) {
  Label17->setText(d == QDate::currentDate() ? kHeute : QStringLiteral("Abreisetag"));
  Text7->setText(vb::FormatDatum(d));  // its change rebuilds the list
}

// Steps from the date in the box, across month ends too: 31.03.2015 plus 1 gives 01.04.2015.
// Unlike Dater, which ignores unfinished input, it reports an invalid date, because here a button
// was pressed.
void PlatzTimer1::TagSchritt(int tage) {
  const QDate d = vb::ParseDatum(Text7->text());
  if (!d.isValid()) {
    ui::MsgBox(QStringLiteral("Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015)."), ui::vbExclamation);
    return;
  }
  DatumSetzen(d.addDays(tage));
}

void PlatzTimer1::Heute() { DatumSetzen(QDate::currentDate()); }

void PlatzTimer1::Grid1_Click(int zeile) {
  const grid::FlexGrid& g = *Grid1;
  // A click on the header (row 0) keeps the earlier pick, which is then marked again. Cell texts
  // are copied instead of the row number, so a rebuilt list cannot shift the pick to another
  // rental.
  if (zeile > 0 && zeile < g.Rows()) {
    gewaehlt_.clear();
    for (int c = 0; c < g.Cols(); ++c) gewaehlt_ << g.TextMatrix(zeile, c);
  }
  // Covers both no pick so far (empty list) and the empty last row, whose five cells are blank;
  // the plans then stay untouched.
  if (gewaehlt_.size() < 5 || gewaehlt_[4].isEmpty()) return;
  const bool provisorisch = gewaehlt_[0] == guests::kProvisorisch;
  core::AktionAusfuehren([&] {
    const auto beleg = guests::BelegLesen(gewaehlt_[4].toLongLong());
    double nummer = 0;
    // "0", an empty key or one that is no number stands for no berth: nothing is selected
    const bool mitPlatz = beleg && vb::ParseBetrag(beleg->platzID, &nummer) && nummer != 0;
    plan::Markierlauf lauf;
    // The old selection goes even if the callback returns no handles, so a rental without a berth
    // does not leave the previous one's berth marked.
    lauf.abwahl = plan::Abwahl::Alle;
    plan::ObjekteMarkieren(lauf, [&](int, const plan::Nummernindex& index) {
      std::vector<int32_t> diese;
      if (!mitPlatz) return diese;
      // An ordinary berth is looked up by number in the plan's index; the provisional case below
      // has to walk the objects.
      if (!provisorisch) return plan::ObjekteMitZahlen(index, std::initializer_list<double>{nummer});
      // the provisional point lies on "Liegeplatz_PR" only, where the index files nothing
      const map::Zeichnung& z = index.zeichnung();
      const map::Layer* pr = z.layerNachName(QStringLiteral("Liegeplatz_PR"));
      if (!pr) return diese;
      z.fuerJedesObjekt([&](const map::Objekt& o) {
        // Layer and number must both match, so an object with the same number on another layer is
        // not selected.
        if (o.layer == pr->handle && !o.primaryId.trimmed().isEmpty() && plan::FuehrendeZahl(o.primaryId) == nummer)
          diese.push_back(o.handle);
      });
      return diese;
    });
  });
}

void PlatzTimer1::Command1_Click() {
  // the empty last row of the list stands for no rental either
  if (gewaehlt_.size() < 5 || gewaehlt_[4].isEmpty()) {
    ui::MsgBox(QStringLiteral("Keine Zeile markiert"), ui::vbOKOnly);
    return;
  }
  const int64_t nummer = gewaehlt_[4].toLongLong();
  // Filled inside the first callback and dereferenced only after WieGezeigt has returned true.
  std::optional<guests::Gastbeleg> beleg;
  if (!core::WieGezeigt([&] { beleg = guests::AbreiseBestaetigen(nummer, gezeigt_); },
                        [&] {
                          // the list as it is now: a departure confirmed or a receipt cancelled
                          // elsewhere leaves it, a row it no longer shows is picked no more
                          Dater();
                          // Asked after Dater, which has refilled gezeigt_; asked earlier, it
                          // would test the outdated list.
                          if (!gezeigt_.Enthaelt(db::Value(qint64(nummer)))) gewaehlt_.clear();
                        }))
    return;
  core::AktionAusfuehren([&] {
    // The pick is used up: a second click on the button reports that no row is marked instead of
    // confirming the same receipt again.
    gewaehlt_.clear();
    auto& p = core::P();
    // Removes the selection that Grid1_Click made for this rental.
    plan::MarkierungAufheben();
    p.bProvLiegeplatz = false;
    p.bProvPunktSetzen = false;
    // a provisional rental's point leaves "Liegeplatz_PR" (only there); the plans it left are saved
    if ((*beleg)[guests::gast::PlatzNr] == guests::kProvisorisch && !beleg->platzID.trimmed().isEmpty())
      plan::ProvPunktEntfernen(beleg->platzID);
    // Comes last, after the confirmation, so the list is read from the state it left behind.
    Dater();
  });
}

void PlatzTimer1::Command2_Click() {
  core::AktionAusfuehren([&] {
    // Prints the grid as Dater last built it. If ListeDrucken returns false, the message about
    // printing is left out.
    if (!core::ListeDrucken(*Grid1, {QStringLiteral("Kontrolliste für Gästeabreise"), QString()})) return;
    ui::MsgBox(QStringLiteral("Liste wird gedruckt!"), ui::vbInformation, QStringLiteral("Drucken..."));
  });
}

}  // namespace berth
