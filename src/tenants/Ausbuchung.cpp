/*
 * Takes a tenant off a berth with a reason, books a tenant from the swap list in on a target
 * berth, and lists and deletes earlier tenants of a berth number. The dialogs gather the choice
 * and show the outcome; the checks and the storing are left to functions such as MieterAusbuchen,
 * Einbuchen and PachtHistorieLoeschen. Each write runs inside core::WieGezeigt together with the
 * dialog's gezeigt_, which comes from the opener for the booking out and from the last fill for
 * the two lists. When WieGezeigt returns false, nothing counts as written, and its second function
 * has closed the dialog or filled the list anew.
 */
#include "tenants/Ausbuchung.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "plan/PlanHelfer.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace tenants {

namespace {

namespace L = spalten::marina::Liegeplatz;

// Column width as a percentage of the grid's present width, rounded to the nearest whole number:
// at a width of 609, 17 percent is 103.53 and gives 104. The result is fixed when computed and
// does not follow a later resize.
int Anteil(const grid::FlexGrid* g, int prozent) {
  return static_cast<int>(std::lround(g->Width() / 100.0 * prozent));
}

// After a booking out: a sheet that shows the berth shows it free, the cursor stands on it.
void NachAusbuchung(int64_t id) {
  auto& p = core::P();
  // The sheet is refreshed only when it shows this very berth; one open for another berth is left
  // alone. The entry is asked for with vorhanden before it is called.
  if (p.dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_Schluessel) &&
      p.dienste.rufen(core::einstieg::dlgLiegeplatzeigenschaft_Schluessel) == id)
    p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_Actu1, id);
  // Moves the shared record set's cursor, so code that reads the current berth from it afterwards
  // finds the one just booked out.
  if (p.rsLiegeplatz.isOpen())
    p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(id))));
}

}  // namespace

// --- DLGAusbuchen ----------------------------------------------------------------------------

DLGAusbuchen::DLGAusbuchen(int64_t liegeplatzId, QWidget* besitzer, core::Gezeigt gezeigt)
    : QDialog(besitzer), schluessel_(liegeplatzId), gezeigt_(std::move(gezeigt)) {
  // No option is checked at the start, so Grund() gives Keiner until the user picks one. The
  // berth's key is set here and does not change while the dialog lives.
  setObjectName(QStringLiteral("DLGAusbuchen"));
  setWindowTitle(QStringLiteral("Grund für Ausbuchung"));
  Option1 = new QRadioButton(QStringLiteral("wegen Umplatzierung (Mieter kommt auf Tauschliste)"), this);
  Option2 = new QRadioButton(QStringLiteral("Mietvertrag erledigt"), this);
  Option3 = new QRadioButton(QStringLiteral("Mieter Verstorben"), this);
  Option4 = new QRadioButton(QStringLiteral("andere Bemerkung"), this);
  Text1 = new QLineEdit(this);
  Text1->setMaxLength(255);  // what Ausbuchungsgrund holds
  Command1 = new QPushButton(QStringLiteral("Weiter >>"), this);
  Command2 = new QPushButton(QStringLiteral("Abbrechen"), this);
  auto* gruppe = new QButtonGroup(this);
  int n = 1;
  for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
    o->setObjectName(QStringLiteral("Option%1").arg(n++));
    gruppe->addButton(o);
  }
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* lay = new QGridLayout(this);
  // The rows on screen run Option2, Option3, Option1, Option4; the numbers in the names are not
  // the order shown.
  lay->addWidget(Option2, 0, 0, 1, 3);
  lay->addWidget(Option3, 1, 0, 1, 3);
  lay->addWidget(Option1, 2, 0, 1, 3);
  lay->addWidget(Option4, 3, 0);
  lay->addWidget(Text1, 3, 1, 1, 2);
  lay->addWidget(Command2, 4, 1);
  lay->addWidget(Command1, 4, 2);
  core::PlatzHalten(Text1);  // the other remark shows in a place kept for it
  Text1->hide();
  // clicked comes from a user's click, not from setChecked: code that checks Option4 by setChecked
  // must show Text1 itself. Hiding keeps the text already typed, so it is there again when Option4
  // is chosen once more.
  for (QRadioButton* o : {Option1, Option2, Option3})
    connect(o, &QRadioButton::clicked, this, [this] { Text1->hide(); });
  connect(Option4, &QRadioButton::clicked, this, [this] { Text1->show(); });
  connect(Command1, &QPushButton::clicked, this, &DLGAusbuchen::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
  Option1->setFocus();
}

DLGAusbuchen* DLGAusbuchen::Zeigen(int64_t liegeplatzId, QWidget* besitzer, const core::Gezeigt& gezeigt) {
  auto* d = new DLGAusbuchen(liegeplatzId, besitzer, gezeigt);
  // Qt deletes the dialog after it closes, so the returned pointer must not be kept beyond that.
  // The deletion is deferred to the event loop, which is why Command1_Click can still finish after
  // its own close().
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setModal(false);
  d->show();
  d->Option1->setFocus();
  return d;
}

Ausbuchungsgrund DLGAusbuchen::Grund() const {
  if (Option1->isChecked()) return Ausbuchungsgrund::Umplatzierung;
  if (Option2->isChecked()) return Ausbuchungsgrund::Erledigt;
  if (Option3->isChecked()) return Ausbuchungsgrund::Verstorben;
  if (Option4->isChecked()) return Ausbuchungsgrund::Andere;
  // Nothing chosen is a value of its own, handed to MieterAusbuchen like the other reasons.
  return Ausbuchungsgrund::Keiner;
}

void DLGAusbuchen::Command1_Click() {
  // Both are filled from within the function passed to WieGezeigt; the switch below is reached
  // only when the berth was still as shown.
  QString meldung;
  auto ergebnis = Ausbuchungsergebnis::Nichts;
  // the berth as its opener showed it, or nothing: one changed or gone elsewhere since is not
  // booked out, and the dialog closes (nothing is left to book out as shown), while the plans'
  // selections show the berth anew, so that the next booking out acts on what is shown then
  if (!core::WieGezeigt([&] { ergebnis = MieterAusbuchen(schluessel_, Grund(), Text1->text(), &meldung, gezeigt_); },
                        [this] {
                          close();
                          plan::AuswahlNeuZeigen();
                        }))
    return;
  switch (ergebnis) {
    // Neither booked out nor refused with a text: the dialog stays open without a message. After
    // Abgelehnt it stays open too, so the user can change the reason and go on.
    case Ausbuchungsergebnis::Nichts:
      return;
    case Ausbuchungsergebnis::Abgelehnt:
      ui::MsgBox(meldung);
      return;
    case Ausbuchungsergebnis::Ausgebucht:
      NachAusbuchung(schluessel_);
      close();
      return;
  }
}

// --- DLGPlatzbuchung -------------------------------------------------------------------------

DLGPlatzbuchung::DLGPlatzbuchung() : QDialog(core::Hauptfenster()) {
  setObjectName(QStringLiteral("DLGPlatzbuchung"));
  setWindowTitle(QStringLiteral("Übersicht Ausgebuchte Pächter"));
  Grid1 = new grid::FlexGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  // Whole-number division without remainder: 609 by 185 here, 609 by 105 for Grid2.
  Grid1->setMinimumSize(9135 / 15, 2775 / 15);
  Grid2 = new grid::FlexGrid(this);
  Grid2->setObjectName(QStringLiteral("Grid2"));
  Grid2->setMinimumSize(9135 / 15, 1575 / 15);
  Command1 = new QPushButton(QStringLiteral("markierten Datensatz auf Platz zuweisen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* lay = new QGridLayout(this);
  lay->addWidget(Grid1, 0, 0, 2, 1);
  lay->addWidget(Command1, 0, 1, Qt::AlignTop);
  lay->addWidget(Command2, 1, 1, Qt::AlignBottom);
  lay->addWidget(Grid2, 2, 0);
  connect(Grid1, &grid::FlexGrid::Click, this, [this](int r, int) { Markieren(r); });
  connect(Command1, &QPushButton::clicked, this, &DLGPlatzbuchung::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
  // Has to come last: Fuellen uses both grids and Command1, and takes the column widths from
  // Grid1's size.
  Fuellen();
}

void DLGPlatzbuchung::Zeigen(int64_t zielId) {
  // A list already open gets the new target while its rows and marking stay, so a tenant marked
  // earlier would now be booked in on this berth.
  Instanz()->ziel_ = zielId;
  Vorholen();
}

// Rereads the swap list and drops the marking. markiert_ counts rows of zeilen_, so it would point
// at another tenant if it outlived the reading. gezeigt_ is renewed in the same call and so
// matches the rows on screen.
void DLGPlatzbuchung::Fuellen() {
  Command1->hide();
  zeilen_ = TauschlisteLesen(&gezeigt_);
  markiert_ = 0;
  Grid1->Clear();
  // Grid columns carry the same numbers as the berth table's columns, so a column number serves
  // for the grid and for z.texte alike. Grid row r shows zeilen_.at(r - 1), row 0 being the
  // heading.
  Grid1->setCols(L::Spaltenanzahl);
  Grid1->setRows(static_cast<int>(zeilen_.size()) + 1);
  Grid1->setFixedRows(1);
  struct Sichtbar {
    int spalte;
    const char16_t* kopf;
    int anteil;
  };
  // Column number, heading and share of the width; the shares add up to 100. A column added here
  // needs its share taken from the others.
  static constexpr Sichtbar kSichtbar[] = {{5, u"Bootstype", 17},  {6, u"Schiffsart", 14}, {8, u"Breite", 6},
                                           {9, u"Länge", 6},       {87, u"Vorname", 17},   {88, u"Name", 20},
                                           {91, u"Herkunft", 20}};
  // Columns not listed above get width 0 but are still filled, since Markieren copies the whole
  // row.
  for (int c = 0; c < L::Spaltenanzahl; ++c) Grid1->setColWidth(c, 0);
  for (const Sichtbar& s : kSichtbar) {
    Grid1->setColWidth(s.spalte, Anteil(Grid1, s.anteil));
    Grid1->setTextMatrix(0, s.spalte, QString::fromUtf16(s.kopf));
  }
  for (int r = 1; r <= zeilen_.size(); ++r) {
    const Tauschzeile& z = zeilen_.at(r - 1);
    Grid1->setTextMatrix(r, 0, QString::number(r));
    // Starts at 1 because column 0 holds the running number set just before.
    for (int i = 1; i < L::Spaltenanzahl; ++i) Grid1->setTextMatrix(r, i, z.texte.value(i));
  }
  Grid2->Clear();
  Grid2->setRows(1);
  Grid2->setFixedRows(0);
  Grid2->setCols(L::Spaltenanzahl);
}

void DLGPlatzbuchung::Markieren(int zeile) {
  // A click on the heading or outside the rows keeps the earlier marking: with three tenants, rows
  // 1 to 3 are taken.
  if (zeile < 1 || zeile > zeilen_.size()) return;
  markiert_ = zeile;
  Command1->show();
  Grid2->Clear();
  Grid2->setRows(1);
  Grid2->setCols(L::Spaltenanzahl);
  for (int c = 0; c < L::Spaltenanzahl; ++c) Grid2->setTextMatrix(0, c, Grid1->TextMatrix(zeile, c));
}

void DLGPlatzbuchung::Command1_Click() {
  if (markiert_ < 1) {
    ui::MsgBox(QStringLiteral("keine Auswahl"));
    return;
  }
  // A copy, not a reference: Fuellen assigns zeilen_ anew, while this row is needed from the
  // question through to the booking.
  const Tauschzeile zeile = zeilen_.at(markiert_ - 1);
  // the target may have been let since the list was opened
  if (const std::optional<QString> nein = ZielPruefen(ziel_)) {
    ui::MsgBox(*nein);
    return;
  }
  // The dialog is out of sight during the question and the booking. Each way out that does not
  // book the tenant in must call show() again, or the list stays hidden.
  hide();
  if (ui::MsgBox(EinbuchenFrage(zeile, ziel_), ui::vbYesNo, QStringLiteral("Mieter Einbuchen")) != ui::vbYes) {
    show();
    return;
  }
  QString fehler;
  bool ok = false;
  // a tenant whose row changed or went elsewhere since the list showed it is not booked in;
  // the list then shows the rows as stored
  if (!core::WieGezeigt([&] { ok = Einbuchen(zeile.schluessel, gezeigt_, ziel_, &fehler); }, [this] { Fuellen(); })) {
    // Fuellen has already run here, so the list returns without a marking and with Command1
    // hidden; the user has to mark a tenant again.
    show();
    return;
  }
  // The row was as shown but the booking failed: the list is not reread and the marking stays, so
  // the user can try again.
  if (!ok) {
    ui::MsgBox(fehler);
    show();
    return;
  }
  close();
}

// --- DlgPachtHistorie ------------------------------------------------------------------------

DlgPachtHistorie::DlgPachtHistorie(const QString& platzNr, QWidget* eltern) : QDialog(eltern), platzNr_(platzNr) {
  // Builds an empty dialog; the entries come with doIt, which Zeigen calls before exec.
  setObjectName(QStringLiteral("DlgPachtHistorie"));
  setWindowTitle(QStringLiteral("Übersicht"));
  Grid1 = new grid::FlexGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setMinimumSize(7695 / 15, 3735 / 15);
  Command1 = new QPushButton(QStringLiteral("markierten Eintrag Löschen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Text1 = new QLineEdit(this);
  Text2 = new QLineEdit(this);
  // Neither field is in the layout; they just carry the key and the row from Markieren to
  // Command1_Click.
  Text1->hide();  // the marking, never shown
  Text2->hide();
  auto* lay = new QGridLayout(this);
  lay->addWidget(Grid1, 0, 0);
  lay->addWidget(Command1, 0, 1, Qt::AlignTop);
  connect(Grid1, &grid::FlexGrid::Click, this, [this](int r, int) { Markieren(r); });
  connect(Command1, &QPushButton::clicked, this, &DlgPachtHistorie::Command1_Click);
}

void DlgPachtHistorie::Zeigen(const QString& platzNr) {
  // over the window whose button opened it (the data sheet)
  QWidget* eltern = QApplication::activeModalWidget();
  if (!eltern) eltern = QApplication::activeWindow();
  // Lives on the stack, as exec returns only once the dialog is closed.
  DlgPachtHistorie d(platzNr, eltern ? eltern : core::Hauptfenster());
  d.doIt();
  d.exec();
}

void DlgPachtHistorie::doIt() {
  setWindowTitle(QStringLiteral("Übersicht der vorigen Mieter auf PlatzNr. ") + platzNr_);
  QList<Historienzeile> zeilen;
  QString fehler;
  const bool gelesen = PachtHistorieLesen(platzNr_, zeilen, &fehler, &gezeigt_);
  Grid1->Clear();
  Grid1->setCols(4);
  Grid1->setRows(static_cast<int>(zeilen.size()) + 1);
  Grid1->setFixedRows(1);
  Grid1->setTextMatrix(0, 0, QStringLiteral("Name"));
  Grid1->setTextMatrix(0, 1, QStringLiteral("Ausgebucht am"));
  Grid1->setTextMatrix(0, 2, QStringLiteral("Grund der Ausbuchung"));
  Grid1->setColWidth(0, Anteil(Grid1, 45));
  Grid1->setColWidth(1, Anteil(Grid1, 20));
  Grid1->setColWidth(2, Anteil(Grid1, 35));
  // Holds the entry's key, without a heading, to the right of the three columns that share the
  // full width. Markieren reads the key from here.
  Grid1->setColWidth(3, 300);
  for (int r = 1; r <= zeilen.size(); ++r) {
    const Historienzeile& z = zeilen.at(r - 1);
    Grid1->setTextMatrix(r, 0, z.name);
    Grid1->setTextMatrix(r, 1, z.ausgebucht);
    Grid1->setTextMatrix(r, 2, z.grund);
    Grid1->setTextMatrix(r, 3, z.schluessel);
  }
  // Told last, so that the headings and whatever rows were read are in place before the message
  // appears.
  if (!gelesen) ui::MsgBox(QStringLiteral("Die Pachthistorie konnte nicht gelesen werden: ") + fehler);
}

void DlgPachtHistorie::Markieren(int zeile) {
  // Noted even for a click that marks nothing. Both texts are emptied before the check, so a click
  // on the heading after one on row 2 leaves no entry marked.
  mausZeile_ = zeile;
  Text1->clear();
  Text2->clear();
  if (zeile < 1 || zeile >= Grid1->Rows()) return;
  Text1->setText(Grid1->TextMatrix(zeile, 3));
  Text2->setText(QString::number(zeile));
}

void DlgPachtHistorie::Command1_Click() {
  // Row 0 is the heading: after a click there the button does nothing. Before the first click the
  // value is -1, which passes on to the message below.
  if (mausZeile_ == 0) return;
  if (Text1->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Eintrag zum Löschen gewählt!"));
    return;
  }
  // The row serves the wording of the question; the deletion goes by the key in Text1.
  const int r = Text2->text().toInt();
  if (ui::MsgBox(QStringLiteral("Wollen Sie wirklich den Eintrag: ") + Grid1->TextMatrix(r, 0) + QStringLiteral("/") +
                     Grid1->TextMatrix(r, 1) + QStringLiteral(" Löschen?"),
                 ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  QString fehler;
  bool ok = false;
  // an entry changed or deleted elsewhere since the list showed it is not deleted; the list
  // then shows the entries as stored, none marked
  const bool wieGezeigt = core::WieGezeigt([&] { ok = PachtHistorieLoeschen(Text1->text(), gezeigt_, &fehler); },
                                           [this] { doIt(); });
  // On a failed deletion the marking stays, so the button can be pressed again for the same entry.
  if (wieGezeigt && !ok) {
    ui::MsgBox(QStringLiteral("Der Eintrag konnte nicht gelöscht werden: ") + fehler);
    return;
  }
  // When the entry was no longer as shown, the list has already been filled anew by the function
  // passed above, so it is filled here only after a deletion.
  if (wieGezeigt) doIt();
  // Ends the marking on both ways that refill the list; otherwise the next press would use the key
  // of an entry that may be gone.
  Text1->clear();
}

}  // namespace tenants
