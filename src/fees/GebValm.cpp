/*
 * Computes the yearly Valmsee fees into Grid1 once on opening, and the later actions read the rows
 * back from that grid. Laden sets the rates, the keys, the names and the record of what was read
 * from each berth together, so they must stay in step. Because Grid1 can be sorted, rows are
 * traced to their berth through the LfNr cell and not through their position. Both the transfer to
 * the berth records and the yearly export pass the recorded state along, so that berths changed
 * since the calculation are reported instead of written. Without complete rates vorgaben_ stays
 * empty and both actions stop at once.
 */
#include "fees/GebValm.h"

#include "core/Aktion.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "fees/model/Jahresexport.h"
#include "platform/db/Fehler.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace fees {

namespace {
const QString kSumme = QStringLiteral("Summen");
const QString kSicherheit = QStringLiteral("Sicherheitsabfrage");
}  // namespace

// The loading comes after the widgets and the layout, because Laden writes into the text boxes and
// Grid1 and switches Command2 and Command3.
GebValm::GebValm() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "GebValm", QStringLiteral("Gebührenberechnung - Valmsee"));
  setModal(false);
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid1->setMinimumSize(core::Pixel(14000), core::Pixel(7000));
  GridC = core::Element<grid::FlexGrid>(this, "GridC");
  GridC->hide();  // the work grid of the yearly export, outside the visible area
  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Datum VRSG Export"));
  auto* fl = new QHBoxLayout(Frame1);
  // The index is one below the number in the name: i = 9 is Text10, the only box placed in Frame1
  // and left visible.
  for (int i = 0; i < 14; ++i) {
    Text[static_cast<size_t>(i)] =
        core::Element<QLineEdit>(i == 9 ? static_cast<QWidget*>(Frame1) : this,
                                 QStringLiteral("Text%1").arg(i + 1).toLatin1().constData());
    if (i != 9) Text[static_cast<size_t>(i)]->hide();  // working values, outside the visible area
  }
  Text[9]->setReadOnly(true);
  fl->addWidget(Text[9]);
  Command1 = core::Knopf(this, "Command1", "Tabelle nach Excel");
  Command2 = core::Knopf(this, "Command2", "Gebühren in Datenbank übertragen");
  Command3 = core::Knopf(this, "Command3", "VRSG Schnittstelle");
  Command4 = core::Knopf(this, "Command4", "Beenden");
  Command7 = core::Knopf(this, "Command7", "Command7");
  Command7->hide();
  auto* l = new QGridLayout(this);
  l->addWidget(Grid1, 0, 0, 1, 6);
  l->addWidget(Frame1, 1, 0);
  l->addWidget(Command1, 1, 1);
  l->addWidget(Command2, 1, 2);
  l->addWidget(Command3, 1, 3);
  l->addWidget(Command4, 1, 5);
  l->setColumnStretch(4, 1);
  l->setRowStretch(0, 1);

  // The lambdas take no argument, so the click handlers run with their defaults: an empty
  // directory for the Excel lists and the current time for the export.
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { Command7_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
  connect(Grid1, &grid::FlexGrid::Click, this, &GebValm::Grid1_Click);

  core::AktionAusfuehren([this] { Laden(); });
  core::MausradAnmelden(this);
}

// Sends command 400 to the plan windows in the first iPlanAnzahl slots of frmPlan. A slot may be
// null and is then skipped.
void GebValm::PlaeneNeuZeichnen() {
  auto& p = core::P();
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)]) f->MapCommand(400);
}

// Runs on opening and again when the user asks for a new calculation after a conflict. With
// incomplete rates the grid still gets its heading row, but the result is false and both transfer
// buttons are locked.
bool GebValm::Laden() {
  const QString d = core::P().sDatenverzeichnis;
  PlaeneNeuZeichnen();
  QString meldung;
  ValmseeVorgaben teilweise;
  vorgaben_ = ValmseeVorgabenLesen(d, &meldung, &teilweise);
  // The boxes are filled from teilweise and not from vorgaben_, which may be empty here; this way
  // the values are set in either case.
  for (size_t i = 0; i < 14; ++i) Text[i]->setText(teilweise.text[i]);
  Grid1->setRedraw(false);
  Grid1->Clear();
  // The fixed rows and columns are dropped before the content is replaced; the heading is fixed
  // again below, once the new rows are in.
  Grid1->setFixedRows(0);
  Grid1->setFixedCols(0);
  Grid1->setCols(kValmseeSpalten);
  std::vector<QString> zellen;
  const QStringList kopf = ValmseeKopf();
  ValmseeListe liste;
  if (vorgaben_) {
    // berths and plans from one state of the file: the record holds the harbour names the
    // rents were computed from
    std::vector<ValmseePlatz> plaetze;
    QHash<QString, QString> hafen;
    {
      // The read lock lasts only for this block, so the calculation below no longer holds it.
      const db::Lesesperre sperre(core::P().dbMarina);
      plaetze = ValmseePlaetzeLesen(core::P().dbMarina, &berechnet_);
      hafen = Hafennamen(core::P().dbMarina);
    }
    liste = ValmseeBerechnen(*vorgaben_, std::move(plaetze), hafen);
    ids_ = liste.ids;
    namen_ = liste.namen;
    // Two rows are added for the heading and the sums: 100 berth rows reserve 102 times
    // kValmseeSpalten cells.
    zellen.reserve((liste.zeilen.size() + 2) * kValmseeSpalten);
  }
  for (const QString& k : kopf) zellen.push_back(k);
  if (vorgaben_) {
    for (QStringList& z : liste.zeilen)
      for (QString& c : z) zellen.push_back(std::move(c));
    for (const QString& c : std::as_const(liste.summen)) zellen.push_back(c);
  }
  // The cells lie row after row in one vector, and no row count is set here. Each row must
  // therefore bring exactly kValmseeSpalten strings, or the rows after it would shift sideways.
  Grid1->ZellenSetzen(std::move(zellen));
  // With the heading alone there is just one row, and it stays unfixed so that the grid keeps an
  // ordinary row.
  if (Grid1->Rows() > 1) Grid1->setFixedRows(1);
  for (int c = 0; c < kValmseeSpalten; ++c) {
    Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
    // wide enough for the harbour names and the captions; the empty columns 15-19 are not
    // shown (the Excel list still takes them)
    static constexpr int kBreiten[kValmseeSpalten] = {600,  900,  2100, 900, 900, 900, 700, 1100, 1300, 1100,
                                                      1400, 1100, 1500, 1100, 1400, 0,   0,   0,    0,    0};
    Grid1->setColWidth(c, kBreiten[c]);
  }
  Grid1->setRedraw(true);
  // fees computed from missing rates must never reach the records or the accounting
  Command2->setEnabled(vorgaben_.has_value());
  Command3->setEnabled(vorgaben_.has_value());
  if (!vorgaben_) {
    // A reload can fail after an earlier success. Clearing the keys, names and recorded state
    // keeps the former list from being matched to the now empty grid.
    ids_.clear();
    namen_.clear();
    berechnet_ = core::Listenstand();
    ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  // These hints do not stop anything: the list is already shown and the buttons are enabled, so
  // loading still counts as successful.
  if (!vorgaben_->hinweis.isEmpty()) ui::MsgBox(vorgaben_->hinweis, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  if (!liste.meldungen.isEmpty())
    ui::MsgBox(liste.meldungen.join(u'\n'), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  return true;
}

// Goes by the LfNr in the cell, which travels with its row when the list is sorted. If row 1 shows
// LfNr 7 after a sort, the result is 6 and ids_[6] is its berth. The heading, a row outside the
// grid, a text that is no number and a number beyond the list give no index.
std::optional<size_t> GebValm::Listenplatz(int zeile) const {
  if (zeile < 1 || zeile >= Grid1->Rows()) return std::nullopt;
  bool ok = false;
  const int lfnr = Grid1->TextMatrix(zeile, valm::LfNr).toInt(&ok);
  if (!ok || lfnr < 1 || static_cast<size_t>(lfnr) > ids_.size()) return std::nullopt;
  return static_cast<size_t>(lfnr - 1);
}

qint64 GebValm::Schluessel(int zeile) const {
  const std::optional<size_t> i = Listenplatz(zeile);
  return i ? ids_[*i] : 0;
}

// Listenplatz checks the index against ids_ only, so it is checked against namen_ here. A row
// without a name falls back to the text in its PNr cell.
QString GebValm::Platzname(int zeile) const {
  const std::optional<size_t> i = Listenplatz(zeile);
  return i && *i < namen_.size() ? namen_[*i] : Grid1->TextMatrix(zeile, valm::PNr);
}

// Only the heading row sorts. A click on column 1 sorts by column 0; the other columns sort by
// themselves.
void GebValm::Grid1_Click(int zeile, int spalte) {
  if (zeile != 0) return;
  core::KopfSortieren(Grid1, spalte == 1 ? 0 : spalte);
}

// Takes the grid as it stands, so the workbook follows the current sort order.
QString GebValm::Command1_Click(const QString& verzeichnis) {
  return office::ExcelListeExportieren(QStringLiteral("Mieter aus Abfrage"), office::Liste(*Grid1, office::Spaltenwahl::Alle),
                                       verzeichnis);
}

// GridC is filled at the end of a successful Command3_Click; before that there are no work rows to
// export.
QString GebValm::Command7_Click(const QString& verzeichnis) {
  return office::ExcelListeExportieren(QStringLiteral("Mieter aus Abfrage"), office::Liste(*GridC, office::Spaltenwahl::Alle),
                                       verzeichnis);
}

// Collects the values of all berth rows first and writes afterwards. One amount that is no number
// ends the transfer before the question is asked, so no part of the list is stored in that case.
bool GebValm::Command2_Click() {
  if (!vorgaben_) return false;
  std::vector<Gebuehrenuebertrag> werte;
  for (int r = 1; r < Grid1->Rows(); ++r) {
    const qint64 id = Schluessel(r);
    if (id == 0) continue;  // the sums row never writes
    QStringList zeile;
    for (int c = 0; c < kValmseeSpalten; ++c) zeile << Grid1->TextMatrix(r, c);
    const std::optional<Gebuehrenuebertrag> w = UebertragAusZeile(id, Platzname(r), zeile);
    if (!w) {
      ui::MsgBox(QStringLiteral("In der Zeile von Platz %1 steht ein Betrag, der keine Zahl ist; es wurde nichts übertragen.")
                     .arg(Platzname(r)),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
      return false;
    }
    werte.push_back(*w);
  }
  if (ui::MsgBox(QStringLiteral("Gebühren von %1 Liegeplätzen in die Datenbank übertragen?").arg(werte.size()),
                 ui::vbYesNo + ui::vbQuestion, kSicherheit) != ui::vbYes)
    return false;
  // berechnet_ goes along so that the stored berths can be compared with what the fees were
  // computed from.
  const Listenschreibung e = GebuehrenUebertragen(core::P().dbMarina, werte, berechnet_);
  // Changed berths are handled before other errors, because here the user is offered a new
  // calculation and not just an error text. Even after a reload the result is false: the new list
  // has to be transferred by a new click.
  if (!e.geaendert.isEmpty()) {
    // the list stays as computed; on request it is computed anew from the berths as stored
    if (core::KonfliktMelden(e.geaendert)) Laden();
    return false;
  }
  if (!e.ok()) {
    ui::MsgBox(e.fehler, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  ui::MsgBox(QStringLiteral("Datenbank ist nun Aktualiesiert!"), ui::vbOKOnly);
  return true;
}

// Works in stages: take the computed rows, read the berths anew, drop those already posted for the
// year, settle the incomplete ones, ask, then export and post. Every exit before
// JahresexportAusfuehren leaves file and journal untouched. The date, the year and the export all
// use the one value jetzt, so they agree even when a question stays open past midnight.
bool GebValm::Command3_Click(const QDateTime& jetzt) {
  if (!vorgaben_) return false;
  auto& p = core::P();
  const QDate heute = jetzt.date();
  const int jahr = heute.year();
  PlaeneNeuZeichnen();
  // each berth's values from its own row, by key (also after a sort)
  QHash<qint64, QStringList> zeilen;
  for (int r = 1; r < Grid1->Rows(); ++r) {
    const qint64 id = Schluessel(r);
    if (id == 0) continue;
    QStringList z;
    for (int c = 0; c < kValmseeSpalten; ++c) z << Grid1->TextMatrix(r, c);
    zeilen.insert(id, z);
  }
  // the berths and plans of one state of the file, recorded for the posting's check
  core::Listenstand gelesen;
  std::vector<JahresexportPlatz> plaetze;
  QHash<QString, QString> hafen;
  {
    const db::Lesesperre sperre(p.dbMarina);
    plaetze = JahresexportPlaetzeLesen(p.dbMarina, &gelesen);
    hafen = Hafennamen(p.dbMarina);
  }
  // Joins the berths read just now with the rows computed earlier. A berth created after the
  // window was opened has no row in zeilen and comes back marked as incomplete.
  std::vector<JahresexportBerth> alle = JahresexportVorbereiten(*vorgaben_, plaetze, hafen, zeilen, heute);
  if (alle.empty()) {
    // no berth at all: nothing is due, no file, no posting, no date
    ui::MsgBox(QStringLiteral("Es sind keine Gebühren zu übertragen."), ui::vbOKOnly + ui::vbInformation,
               QStringLiteral("Hinweis"));
    return false;
  }
  QSet<QString> gebucht;
  try {
    // The postings already made decide what is still open. If they cannot be read the run ends,
    // since berths could otherwise be billed twice.
    gebucht = JahresexportGebucht(p.sDatenverzeichnis, alle, jahr);
  } catch (const db::Fehler& f) {
    ui::MsgBox(f.meldung() + QStringLiteral("\nEs wurde nichts übertragen und nichts verbucht."),
               ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  const QString alleGebucht =
      QStringLiteral("Die Jahresgebühren %1 sind für alle Liegeplätze bereits übertragen.").arg(jahr);
  std::vector<JahresexportBerth> neu;
  QStringList unvollstaendig;
  // Matches by the source mark of the posting. With 120 berths and 117 of them posted, three go
  // into neu. The entries are moved out, so alle must not be used after this loop, and the mark
  // and the name are read before the move.
  for (JahresexportBerth& b : alle) {
    if (gebucht.contains(b.buchung.quelle)) continue;
    if (b.unvollstaendig) unvollstaendig << b.bezeichnung;
    neu.push_back(std::move(b));
  }
  if (neu.empty()) {
    ui::MsgBox(alleGebucht, ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
    return false;
  }
  if (!unvollstaendig.isEmpty()) {
    const QString fehlen = QStringLiteral("Für diese verrechneten Liegeplätze fehlen Mietpreis oder Mietkonto "
                                          "(Hafen weder \"Nerrau\" noch \"Kursschifffahrtshafen\" und nicht \"TP\", "
                                          "oder nach dem Öffnen des Fensters angelegt):\n%1\n\n")
                               .arg(unvollstaendig.join(QStringLiteral(", ")));
    // every berth still open lacks its rate: there is nothing to go on with
    if (unvollstaendig.size() == static_cast<qsizetype>(neu.size())) {
      ui::MsgBox(fehlen + QStringLiteral("Alle anderen Liegeplätze sind für %1 bereits übertragen; es wurde nichts "
                                         "übertragen.")
                              .arg(jahr),
                 ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
      return false;
    }
    const QString frage =
        fehlen + QStringLiteral("Ohne diese Liegeplätze fortfahren? Sie bleiben für einen späteren Lauf offen.");
    if (ui::MsgBox(frage, ui::vbYesNo + ui::vbQuestion, kSicherheit) != ui::vbYes) return false;
    // Removed only after a yes. As they are not posted, the next run finds them open again. With
    // three open berths and one incomplete, the next question names two.
    std::erase_if(neu, [](const JahresexportBerth& b) { return b.unvollstaendig; });
  }
  if (ui::MsgBox(QStringLiteral("Jahresgebühren %1 für %2 Liegeplätze an VRSG übertragen und verbuchen?")
                     .arg(jahr)
                     .arg(neu.size()),
                 ui::vbYesNo + ui::vbQuestion, kSicherheit) != ui::vbYes)
    return false;
  // Hands over two states, the one the fees were computed from and the one read in this run, so
  // that a change after either reading can be noticed.
  const Jahrespruefung pruefung{p.dbMarina, berechnet_, gelesen};
  const JahresexportErgebnis e = JahresexportAusfuehren(p.sDatenverzeichnis, std::move(neu), jetzt, &pruefung);
  if (!e.geaendert.isEmpty()) {
    // the list stays as computed, unless the user wants it computed from the berths as stored
    if (core::KonfliktMelden(e.geaendert)) Laden();
    return false;
  }
  if (!e.ok()) {
    ui::MsgBox(e.fehler + QStringLiteral("\nEs wurde nichts übertragen und nichts verbucht."),
               ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  // The postings were looked up before the questions, so the export can still report nothing new
  // although neu was not empty.
  if (e.nichtsNeu) {
    ui::MsgBox(alleGebucht, ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
    return false;
  }
  // The date is shown only now that the export has succeeded; the earlier exits leave the old one
  // in the box.
  Text[9]->setText(vb::FormatDatum(heute));
  GridC->setRedraw(false);
  GridC->Clear();
  GridC->setFixedRows(0);
  GridC->setFixedCols(0);
  GridC->setCols(kArbeitsSpalten);
  std::vector<QString> zellen;
  zellen.reserve(e.arbeitszeilen.size() * kArbeitsSpalten);
  for (const QStringList& z : e.arbeitszeilen)
    for (const QString& c : z) zellen.push_back(c);
  GridC->ZellenSetzen(std::move(zellen));
  GridC->setRedraw(true);
  // File and postings are done at this point. The two messages below are therefore warnings, and
  // the result stays true.
  if (!e.ablageFehler.isEmpty())
    ui::MsgBox(e.ablageFehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  if (!e.datumFehler.isEmpty()) ui::MsgBox(e.datumFehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  ui::MsgBox(QStringLiteral("Daten Übertragung abgeschossen >>"), ui::vbOKOnly);
  return true;
}

void GebValm::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

}  // namespace fees
