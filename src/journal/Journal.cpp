/*
 * Shows the invoice journal as a list that can be filtered and sorted, and starts what is done
 * with its entries: new invoices, imported deductions, the export, deletion, a period summary and
 * Excel sheets. Fuellen reads the whole journal into Grid1 and keeps a copy of the open entries in
 * offen_, against which a deletion is compared. Each filter builds Grid10 afresh from Grid1, and
 * Ansicht switches between the two. Successful postings, exports and deletions reload through
 * Actu1. Text14 carries the number of the chosen entry to the menu services, which
 * JournalRegistrieren connects with the rest of the program.
 */
#include "journal/Journal.h"

#include "core/Aktion.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Breitendatei.h"
#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "journal/JournalBE.h"
#include "journal/Vorlagen7.h"
#include "journal/model/Buchen.h"
#include "journal/model/Eintrag.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/model/Journalexport.h"
#include "journal/model/Journalfilter.h"
#include "journal/model/Journalliste.h"
#include "journal/model/Rechnungen.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Docx.h"
#include "platform/office/ExcelListe.h"
#include "platform/office/WordVorlage.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "platform/ui/Kalender.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace journal {

namespace {

// Red sits in the low byte of these colour numbers, so 255 is pure red.
constexpr int32_t kRot = 255;
// In twips. The normal height ends above Frame1, which starts at 8280, so the column switches lie
// out of sight. The larger height takes in Frame1 (to 10080) and Command12 (to 10515).
constexpr int kHoehe = 8250;
constexpr int kHoeheMitSchaltern = 10635;
constexpr int kBreite = 15360;

// Two helpers share this name and the argument count tells them apart: with a height it makes a
// grid, without one a combo box.
grid::FlexGrid* Liste(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe) {
  auto* g = core::Platziert(new grid::FlexGrid(eltern), name, x, y, breite, hoehe);
  g->setFixedRows(1);
  g->setFixedCols(1);
  return g;
}

QLabel* Beschriftung(QWidget* eltern, const char* text, int x, int y, int breite) {
  auto* l = new QLabel(QString::fromUtf8(text), eltern);
  core::TwipsSetzen(l, x, y, breite, 240);
  return l;
}

QLineEdit* Feld(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe = 315) {
  return core::Platziert(new QLineEdit(eltern), name, x, y, breite, hoehe);
}

// Editable so that code can empty the text without an entry being selected. NoInsert keeps a typed
// text from joining the entries when Enter is pressed.
QComboBox* Liste(QWidget* eltern, const char* name, int x, int y, int breite) {
  auto* c = core::Platziert(new QComboBox(eltern), name, x, y, breite, 315);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QPushButton* X(QWidget* eltern, const char* name, int x) {
  return core::Platziert(core::Knopf(eltern, name, "X"), name, x, 120, 375, 315);
}

// `ziel` rebuilt from `quelle`: its captions and widths, then its data rows `zeilen` (row
// numbers from 1, in order).
void Uebertragen(const grid::FlexGrid& quelle, grid::FlexGrid& ziel, std::vector<int> zeilen) {
  // Drawing is off until the target is complete. The target gets the source's column count before
  // the widths, which are set per column.
  ziel.setRedraw(false);
  ziel.Clear();
  ziel.setRows(1);
  ziel.setCols(quelle.Cols());
  for (int c = 0; c < quelle.Cols(); ++c) ziel.setColWidth(c, quelle.ColWidth(c));
  // The caption row travels with the data: rows {3, 7} become {0, 3, 7}, and the captions land in
  // row 0 of the target.
  zeilen.insert(zeilen.begin(), 0);
  ziel.ZellenSetzen(quelle.Daten().zeilen(zeilen));
  // Skipped when no data row was chosen and the captions stand alone.
  if (ziel.Rows() > 1) ziel.setFixedRows(1);
  ziel.setRedraw(true);
}

// The same with the rows of `quelle` that pass `passt`.
void Uebertragen(const grid::FlexGrid& quelle, grid::FlexGrid& ziel, const std::function<bool(int)>& passt) {
  // Starts at row 1, because row 0 holds the captions and is added by the other overload.
  std::vector<int> zeilen;
  for (int r = 1; r < quelle.Rows(); ++r)
    if (passt(r)) zeilen.push_back(r);
  Uebertragen(quelle, ziel, std::move(zeilen));
}

// The summary letter's default template: date, period, the ten accounts with their totals.
office::ZipEintraege Zusammenstellungsvorlage() {
  // Counted up for each bookmark, since bookmark ids have to be unique within a Word document.
  int id = 0;
  QString t = QStringLiteral(
      "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr><w:t>Zusammenstellung der Konten</w:t></w:r></w:p>");
  t += office::TextmarkenAbsatz(QStringLiteral("Datum: "), QStringLiteral("Datum"), id++, QStringLiteral("-"), false);
  t += office::TextmarkenAbsatz(QStringLiteral("Zeitraum vom "), QStringLiteral("StartD"), id++, QStringLiteral("-"), false);
  t += office::TextmarkenAbsatz(QStringLiteral("bis zum "), QStringLiteral("EndD"), id++, QStringLiteral("-"), false);
  // Account k gets three bookmarks, for k = 3 these are Kto3, Kto3B and Ge3. Zusammenstellung
  // fills them by these names, so both places have to change together.
  for (int k = 1; k <= kPositionen; ++k) {
    t += office::TextmarkenAbsatz(QStringLiteral("Konto: "), QStringLiteral("Kto%1").arg(k), id++, QStringLiteral("-"), true);
    t += office::TextmarkenAbsatz(QString(), QStringLiteral("Kto%1B").arg(k), id++, QStringLiteral("-"), false);
    t += office::TextmarkenAbsatz(QStringLiteral("Summe: "), QStringLiteral("Ge%1").arg(k), id++, QStringLiteral("0"), false);
  }
  t += office::TextmarkenAbsatz(QStringLiteral("Gesamt: "), QStringLiteral("Ges"), id++, QStringLiteral("0"), true);
  return office::DocxPaket(t);
}

}  // namespace

// Places the controls at fixed twip positions, connects them and then loads the journal. The load
// comes last because it works on the grids, switches and combo boxes made above.
Journal::Journal() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Journal", QStringLiteral("Journal"));
  // Modeless, so other windows can be used while the journal is open; they refresh it through the
  // Journal_Actu1 service.
  setModal(false);

  // the filter bar
  Command5 = X(this, "Command5", 120);
  Command5->setStyleSheet(QStringLiteral("background-color: #80FF80"));
  Beschriftung(this, "Name", 600, 160, 500);
  Text1 = Feld(this, "Text1", 1140, 120, 1800);
  Command4 = X(this, "Command4", 2980);
  Beschriftung(this, "KontoNr", 3480, 160, 800);
  Combo1 = Liste(this, "Combo1", 4320, 120, 1500);
  Command6 = X(this, "Command6", 5860);
  Beschriftung(this, "Hafen", 6360, 160, 600);
  Combo2 = Liste(this, "Combo2", 7000, 120, 2200);
  Command8 = X(this, "Command8", 9240);
  Check20 = core::Platziert(new QCheckBox(QStringLiteral("Zeige nicht Erledigte"), this), "Check20", 9720, 120, 2500, 315);
  Text14 = Feld(this, "Text14", 14040, 120, 1080);
  Text14->setReadOnly(true);

  // Both grids take up the same rectangle, Grid1 for the whole journal and Grid10 for a filtered
  // copy. Ansicht shows one and hides the other.
  Grid1 = Liste(this, "Grid1", 120, 600, 11040, 6600);
  Grid10 = Liste(this, "Grid10", 120, 600, 11040, 6600);

  // "DatumFilter"
  Frame2 = core::Platziert(new QGroupBox(QStringLiteral("DatumFilter"), this), "Frame2", 11280, 540, 3960, 6660);
  Beschriftung(Frame2, "Zeige Alle ab dem:", 120, 240, 2500);
  MonthView1 = core::Platziert(new ui::Kalender(Frame2), "MonthView1", 120, 480, 3720, 2280);
  Command14 = core::Platziert(core::Knopf(Frame2, "Command14", "Heute"), "Command14", 120, 2820, 900, 315);
  Text16 = Feld(Frame2, "Text16", 1080, 2820, 1500);
  Beschriftung(Frame2, "bis zum:", 120, 3240, 2500);
  MonthView2 = core::Platziert(new ui::Kalender(Frame2), "MonthView2", 120, 3480, 3720, 2280);
  Command16 = core::Platziert(core::Knopf(Frame2, "Command16", "Heute"), "Command16", 120, 5820, 900, 315);
  Text15 = Feld(Frame2, "Text15", 1080, 5820, 1500);
  Command9 = core::Platziert(core::Knopf(Frame2, "Command9", "Anwenden"), "Command9", 2700, 5820, 1140, 315);

  // "Neue Rechnung", over the lists while it is shown
  Frame3 = core::Platziert(new QGroupBox(QStringLiteral("Neue Rechnung"), this), "Frame3", 120, 600, 11040, 6600);
  // the form covers the lists below it: without a background of its own their rows would show
  // between its fields
  Frame3->setAutoFillBackground(true);
  Beschriftung(Frame3, "Bestehende Kunden", 120, 240, 2500);
  Grid6 = Liste(Frame3, "Grid6", 120, 480, 4200, 5940);
  // Stays hidden and keeps the full customer list, from which KundenSuchen rebuilds the visible
  // Grid6 at each change of the search text.
  Grid5 = Liste(Frame3, "Grid5", 120, 480, 4200, 5940);
  Grid5->hide();
  Beschriftung(Frame3, "Kunde", 4440, 240, 1500);
  Text11 = Feld(Frame3, "Text11", 4440, 480, 3000);
  Frame4 = core::Platziert(new QGroupBox(QStringLiteral("Kundendaten"), Frame3), "Frame4", 4440, 900, 3000, 4200);
  // Ties each caption to the member it fills, so the loop creates label and field together. Entry
  // 2, "Adresse", gets its label at y = 240 + 1280 = 1520 and its field at 1760.
  const struct {
    const char* text;
    const char* name;
    QLineEdit** feld;
  } kunde[] = {{"Vorname", "Text5", &Text5}, {"Name", "Text6", &Text6}, {"Adresse", "Text7", &Text7},
               {"PLZ", "Text8", &Text8},     {"Ort", "Text9", &Text9},   {"Nationalität", "Text10", &Text10}};
  for (int i = 0; i < 6; ++i) {
    Beschriftung(Frame4, kunde[i].text, 120, 240 + 640 * i, 2700);
    *kunde[i].feld = Feld(Frame4, kunde[i].name, 120, 480 + 640 * i, 2760);
  }
  Beschriftung(Frame3, "Kontonummer", 7560, 240, 2000);
  Combo4 = Liste(Frame3, "Combo4", 7560, 480, 3300);
  Text13 = Feld(Frame3, "Text13", 7560, 840, 3300);
  Beschriftung(Frame3, "Menge", 7560, 1260, 1000);
  Text2 = Feld(Frame3, "Text2", 7560, 1500, 1000);
  Beschriftung(Frame3, "Einheit", 8640, 1260, 1000);
  Text12 = Feld(Frame3, "Text12", 8640, 1500, 1000);
  Beschriftung(Frame3, "Gebühr", 9720, 1260, 1000);
  Text3 = Feld(Frame3, "Text3", 9720, 1500, 1140);
  Beschriftung(Frame3, "Bemerkung", 7560, 1980, 2000);
  Text4 = Feld(Frame3, "Text4", 7560, 2220, 3300, 1500);
  Command15 = core::Platziert(core::Knopf(Frame3, "Command15", "Vorlage wählen"), "Command15", 7560, 3840, 1600, 375);
  Command18 = core::Platziert(core::Knopf(Frame3, "Command18", "ABBRUCH"), "Command18", 7560, 6000, 1500, 375);
  Command13 = core::Platziert(core::Knopf(Frame3, "Command13", "Speichern"), "Command13", 9360, 6000, 1500, 375);

  // the button row
  Command3 = core::Platziert(core::Knopf(this, "Command3", "Tabelle > Excel"), "Command3", 120, 7320, 1500, 375);
  // Same place as Command3. This one exports the filtered Grid10, the other one Grid1, and the
  // button shown follows the grid shown.
  Command11 = core::Platziert(core::Knopf(this, "Command11", "Tabelle > Excel"), "Command11", 120, 7320, 1500, 375);
  Command7 = core::Platziert(core::Knopf(this, "Command7", "Neue Rechnung Erstellen"), "Command7", 1740, 7320, 2200, 375);
  Command17 = core::Platziert(core::Knopf(this, "Command17", "<< Gebührenabzüge aus Datenblatt Importieren"), "Command17",
                              4060, 7320, 3800, 375);
  Command2 = core::Platziert(core::Knopf(this, "Command2", "VRSG Abrechnung >>"), "Command2", 7980, 7320, 2200, 375);
  Command10 = core::Platziert(core::Knopf(this, "Command10", "Einstellungen"), "Command10", 10300, 7320, 1400, 375);
  OKButton = core::Platziert(core::Knopf(this, "OKButton", "Beenden"), "OKButton", 13800, 7320, 1320, 375);

  // the column switches, below the normal height
  Frame1 = core::Platziert(new QGroupBox(QStringLiteral("Spalten EIN / AUS"), this), "Frame1", 120, 8280, 15000, 1800);
  // Switches count from 1 and are stored under that number. Ten stand in a row: switch 13 gets x =
  // 120 + 1480 * 2 = 3080 and y = 300 + 420 = 720.
  for (int i = 1; i <= kSpaltenschalter; ++i) {
    const QByteArray name = "Check" + QByteArray::number(i);
    Schalter[static_cast<size_t>(i)] = core::Platziert(new QCheckBox(Schalterbeschriftung(i), Frame1), name.constData(),
                                                        120 + 1480 * ((i - 1) % 10), 300 + 420 * ((i - 1) / 10), 1400, 315);
  }
  Command1 = core::Platziert(core::Knopf(Frame1, "Command1", "Speichern"), "Command1", 13400, 1260, 1400, 375);
  Command12 = core::Platziert(core::Knopf(this, "Command12", "Command12"), "Command12", 120, 10140, 1320, 375);
  core::TwipsSetzen(this, 0, 0, kBreite, kHoehe);

  connect(Grid1, &grid::FlexGrid::Click, this, &Journal::Grid1_Click);
  connect(Grid10, &grid::FlexGrid::Click, this, &Journal::Grid10_Click);
  connect(Grid6, &grid::FlexGrid::Click, this, &Journal::Grid6_Click);
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int b, int, int r, int) { Grid1_MouseDown(b, r); });
  connect(Grid10, &grid::FlexGrid::MouseDown, this, [this](int b, int, int r, int) { Grid10_MouseDown(b, r); });
  connect(Check20, &QCheckBox::toggled, this, core::Abgesichert([this] { Check20_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command12, &QPushButton::clicked, this, [this] { Color(); });
  connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
  // filters
  connect(Text1, &QLineEdit::textChanged, this, [this] { NameFiltern(); });
  // The activated signal comes from a choice by the user alone, so emptying the box in code does
  // not start the filter.
  connect(Combo1, &QComboBox::activated, this, [this] { ListenFiltern(Combo1->currentText(), &KontoPasst<grid::Zeilenansicht>); });
  connect(Combo2, &QComboBox::activated, this, [this] { ListenFiltern(Combo2->currentText(), &HafenPasst<grid::Zeilenansicht>); });
  connect(Command4, &QPushButton::clicked, this, [this] { Zurueck(); });
  // setEditText does not fire activated, so the return to the full list has to be called here. The
  // journal is not read again.
  connect(Command6, &QPushButton::clicked, this, [this] {
    Combo1->setEditText(QString());
    Zurueck();
  });
  connect(Command8, &QPushButton::clicked, this, [this] {
    Combo2->setEditText(QString());
    Zurueck();
  });
  connect(Command5, &QPushButton::clicked, this, core::Abgesichert([this] { Command5_Click(); }));
  // the period
  connect(Command14, &QPushButton::clicked, this, [this] {
    // Selecting a date in code does not fire the calendar's clicked signal, so the text box has to
    // be filled here as well.
    MonthView1->setSelectedDate(QDate::currentDate());
    Text16->setText(vb::FormatDatum(QDate::currentDate()));
  });
  connect(Command16, &QPushButton::clicked, this, [this] {
    MonthView2->setSelectedDate(QDate::currentDate());
    Text15->setText(vb::FormatDatum(QDate::currentDate()));
  });
  // A click fills the box and moves the focus to "Anwenden", ready to apply the period from the
  // keyboard.
  connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate d) {
    Text16->setText(vb::Format(d, QStringLiteral("d.m.yyyy")));
    Command9->setFocus();
  });
  connect(MonthView2, &QCalendarWidget::clicked, this, [this](QDate d) {
    Text15->setText(vb::Format(d, QStringLiteral("d.m.yyyy")));
    Command9->setFocus();
  });
  // Comes when Enter is pressed or the box loses the focus. An empty box is let through, so
  // passing through it brings no date message.
  connect(Text16, &QLineEdit::editingFinished, this, [this] {
    if (!Text16->text().isEmpty()) DatumUebernehmen(Text16, MonthView1);
  });
  connect(Text15, &QLineEdit::editingFinished, this, [this] {
    if (!Text15->text().isEmpty()) DatumUebernehmen(Text15, MonthView2);
  });
  connect(Command9, &QPushButton::clicked, this, core::Abgesichert([this] { Command9_Click(); }));
  // the column switches
  connect(Command10, &QPushButton::clicked, this, [this] { resize(width(), core::Pixel(kHoeheMitSchaltern)); });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] {
            // Switch i goes to list position i - 1, where Blende2 looks for it again. If writing
            // fails, the message appears, but the choice still takes effect in the open window.
            QList<bool> an;
            for (int i = 1; i <= kSpaltenschalter; ++i) an << Schalter[static_cast<size_t>(i)]->isChecked();
            QString fehler;
            if (!SpaltenschalterSchreiben(core::P().sDatenverzeichnis, an, &fehler)) ui::MsgBox(fehler, ui::vbExclamation);
            Blende();
            resize(width(), core::Pixel(kHoehe));
          }));
  // Excel
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Excel(false); }));
  connect(Command11, &QPushButton::clicked, this, core::Abgesichert([this] { Excel(true); }));
  // "Neue Rechnung" and the deductions
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { NeueRechnungOeffnen(); }));
  connect(Command18, &QPushButton::clicked, this, [this] { Frame3->hide(); });
  connect(Command13, &QPushButton::clicked, this, core::Abgesichert([this] { Command13_Click(); }));
  connect(Text11, &QLineEdit::textChanged, this, [this] { KundenSuchen(); });
  // Shows the description that belongs to the chosen number. If a number stands at two positions,
  // the later one wins.
  connect(Combo4, &QComboBox::activated, this, [this] {
    for (int k = 1; k <= kPositionen; ++k)
      if (Combo4->currentText() == konten_.nummer(k)) Text13->setText(Kontobezeichnung(k));
  });
  // Text3 is among the inputs as well as being the output; the comparison in berexx keeps this
  // from running in circles.
  for (QLineEdit* e : {Text2, Text12, Text3}) connect(e, &QLineEdit::textChanged, this, [this] { berexx(); });
  connect(Command17, &QPushButton::clicked, this, core::Abgesichert([this] { Command17_Click(); }));
  // the invoice letter, modeless: the frame stays editable while it is open
  connect(Command15, &QPushButton::clicked, this, core::Abgesichert([] { Vorlagen7::Vorholen(); }));

  // the load
  core::P().sJournalOffen = QStringLiteral("True");
  Frame3->hide();
  Command3->show();
  Command11->hide();
  MonthView1->setSelectedDate(QDate::currentDate());
  MonthView2->setSelectedDate(QDate::currentDate());
  // The first entries added to an empty combo box select the first of them. The text is emptied
  // afterwards so that no harbour seems to be chosen; the account boxes below do the same.
  Combo2->addItems(Filterhaefen());
  Combo2->setEditText(QString());
  Grid1->hide();
  Grid10->hide();
  // Read before the account boxes are filled from it. Posting, import and the summary letter use
  // this same copy later on.
  konten_ = KontenLesen(core::P().sDatenverzeichnis);
  Combo1->addItems(konten_.nummern);
  Combo1->setEditText(QString());
  Combo4->addItems(konten_.nummern);
  Combo4->setEditText(QString());
  core::AktionAusfuehren([this] {
    // The false picks the captions of the first load. An empty journal stops here, so the mouse
    // wheel is not registered either.
    if (Fuellen(false) == 0) return;  // an empty journal: the grid stays hidden
    core::MausradAnmelden(this);
    Ansicht(false);
    Color();
  });
}

Journal::~Journal() {
  // the invoice letter reads this window's fields: it goes with it
  Vorlagen7::Entladen();
  core::MausradAbmelden(this);
  core::P().sJournalOffen = QStringLiteral("False");
}

void Journal::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

void Journal::closeEvent(QCloseEvent* e) {
  // the berth data sheet fills itself again as soon as the journal is closed, whichever way
  core::P().sJournalOffen = QStringLiteral("False");
  QDialog::closeEvent(e);
}

QString Journal::journalIni() const { return vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("journal.ini")); }

// Shows each distinct message once per window. Fuellen runs at every refresh and would otherwise
// repeat the same complaint about a settings file each time.
void Journal::DateiMelden(const QString& meldung) {
  if (meldung.isEmpty() || gemeldet_.contains(meldung)) return;
  gemeldet_ << meldung;
  ui::MsgBox(meldung, ui::vbExclamation);
}

// A column whose item is empty or absent keeps the width it has; value(c) gives an empty text
// beyond the end of the list.
void Journal::BreitenLesen() {
  QStringList items;
  QString meldung;
  core::BreitenLesen(journalIni(), kGridSpalten, &items, &meldung,
                     core::BreitenFolge(QStringLiteral("der nächste Klick in die Liste")));
  DateiMelden(meldung);
  for (int c = 0; c < kGridSpalten; ++c)
    if (!items.value(c).isEmpty()) Grid1->setColWidth(c, items.value(c).toInt());
}

// Saves the widths as they stand, including the zero widths of columns that Blende has switched
// off.
void Journal::BreitenSchreiben() {
  QList<int> breiten;
  for (int c = 0; c < kGridSpalten; ++c) breiten << Grid1->ColWidth(c);
  QString fehler;
  core::BreitenSchreiben(journalIni(), breiten, &fehler);
}

// Reads the journal anew into Grid1 and returns the number of entries. nachLaden affects only the
// captions. The filtered list is emptied as well, so a caller has to show Grid1 or build the
// filter again.
int Journal::Fuellen(bool nachLaden) {
  db::Database vrsg = VrsgOeffnen(core::P().sDatenverzeichnis);
  // the entries shown go before the table is read again: a long journal is never held twice
  // (the filtered list, which shares their texts, keeps only those of its own rows)
  Grid10->SpeicherLoesen();
  Grid1->Clear();
  // The cells are about to be replaced, so Color has to walk over the rows again at its next call.
  gefaerbt_ = false;
  grid::GridDaten zellen;
  {
    // the list and the copy of its open entries, which their deletes compare with, from one
    // state of the file
    db::Lesesperre sperre(vrsg);
    offen_ = core::Gezeigt();
    zellen = JournalZellen(vrsg, Spaltentitel(nachLaden), &offen_);
  }
  // One row is the captions, so a result of 1 row means 0 entries. This has to be taken before
  // zellen is moved into the grid.
  const int anzahl = zellen.Rows() - 1;
  // Drawing is switched off only after the read, so an exception from the read does not leave the
  // grid frozen.
  Grid1->setRedraw(false);
  // The columns have to exist before BreitenLesen gives them their widths.
  Grid1->setCols(kGridSpalten);
  BreitenLesen();
  Blende2();
  Grid1->ZellenSetzen(std::move(zellen));  // an empty journal: the caption row alone
  Grid1->setRedraw(true);
  return anzahl;
}

// Keeps grid and Excel button in step, so the export button on show writes the list on show.
void Journal::Ansicht(bool gefiltert) {
  Schalter[1]->setChecked(false);
  Grid1->setVisible(!gefiltert);
  Grid10->setVisible(gefiltert);
  Command3->setVisible(!gefiltert);
  Command11->setVisible(gefiltert);
}

// The refresh after a posting: rereads the file and returns to the full list. It does not colour
// the open entries; a caller that needs them red calls Color afterwards, as Command2_Click does
// after a conflict.
void Journal::Actu1() {
  Fuellen(true);
  Ansicht(false);
}

// Rereads the file like Actu1, but also colours the open entries.
void Journal::Command5_Click() {
  Command3->show();
  Command11->hide();
  Schalter[1]->setChecked(false);
  Fuellen(true);
  // an empty journal too: the grid with its captions, as after a refresh
  Grid1->show();
  Grid10->hide();
  Color();
}

// Paints the entries whose VRSGExport cell is empty, which are those not yet exported. Column 0 is
// left out, as it holds the entry number and the click mark. The walk covers Grid1 only.
void Journal::Color() {
  // every filter key asks again: the walk over every entry is needed once after a fill
  if (!gefaerbt_)
    for (int r = 1; r < Grid1->Rows(); ++r)
      if (Grid1->Daten().leer(r, jsp::VRSGExport))
        for (int c = 1; c < kGridSpalten; ++c) Grid1->setCellBackColor(r, c, kRot);
  gefaerbt_ = true;
  if (Grid1->Rows() > 1) Grid1->setFixedRows(1);
}

// Gives the columns of a switch one common width, or 0 to hide them. A width the user dragged for
// such a column is lost here.
void Journal::Blende() {
  for (int i = 1; i <= kSpaltenschalter; ++i)
    for (int c : SchalterSpalten(i))
      Grid1->setColWidth(c, Schalter[static_cast<size_t>(i)]->isChecked() ? kSchalterbreite : 0);
}

// Ticks the switches stored as on and leaves the others alone. It sets no widths; those come from
// BreitenLesen, which Fuellen calls just before.
void Journal::Blende2() {
  QString meldung;
  const QList<bool> an = SpaltenschalterLesen(core::P().sDatenverzeichnis, &meldung);
  DateiMelden(meldung);
  for (int i = 1; i <= kSpaltenschalter; ++i)
    if (an.value(i - 1)) Schalter[static_cast<size_t>(i)]->setChecked(true);
}

// Copies a row as texts whose list index is the column number, the form PeriodeAuswerten takes.
QStringList Journal::Zeile(int r) const {
  QStringList z;
  z.reserve(Grid1->Cols());
  for (int c = 0; c < Grid1->Cols(); ++c) z << Grid1->TextMatrix(r, c);
  return z;
}

// The test sees a view on the cells of Grid1 instead of a copied row, which saves copying for the
// rows that are dropped.
void Journal::Grid10Aufbauen(const std::function<bool(const grid::Zeilenansicht&)>& test) {
  Uebertragen(*Grid1, *Grid10, [&](int r) { return test(grid::Zeilenansicht(Grid1->Daten(), r)); });
}

// Connected to toggled, so it also runs when code changes the box. OffenenEintragLoeschen uses
// this to rebuild the list of open entries.
void Journal::Check20_Click() {
  if (!Check20->isChecked()) {
    Grid10->hide();
    Grid1->show();
    Command3->show();
    Command11->hide();
    return;
  }
  Command3->hide();
  Command11->show();
  Grid1->hide();
  Grid10->show();
  Grid10Aufbauen([](const grid::Zeilenansicht& z) { return IstOffen(z); });
}

void Journal::NameFiltern() {
  Ansicht(true);
  if (!Text1->text().isEmpty()) {
    const QString text = NamensfilterText(Text1->text());
    if (text != Text1->text()) {
      // Without the blocker the corrected text would fire textChanged and run this filter a second
      // time from within itself.
      const QSignalBlocker sperre(Text1);
      Text1->setText(text);
    }
    Text1->setFocus();
    Text1->setCursorPosition(int(text.size()));
    // the names' column read in place: one key over the whole journal
    Uebertragen(*Grid1, *Grid10, Grid1->Daten().zeilenMitAnfang(jsp::Name, text, 1));
  }
  Color();
}

// The choice is always tested against the full Grid1, so a new filter replaces the one before it
// and does not narrow it further. The name, period and open-entry filters work the same way.
void Journal::ListenFiltern(const QString& text, bool (*test)(const grid::Zeilenansicht&, const QString&)) {
  Ansicht(true);
  if (!text.isEmpty()) Grid10Aufbauen([&](const grid::Zeilenansicht& z) { return test(z, text); });
  Color();
}

// Only switches the view; the file is not read again, unlike in Command5_Click.
void Journal::Zurueck() {
  Ansicht(false);
  Color();
}

void Journal::Grid1_Click(int zeile, int spalte) {
  if (zeile == 0) {
    // A click on the caption of column 1 sorts by column 0. The other columns sort by themselves.
    core::KopfSortieren(Grid1, spalte == 1 ? 0 : spalte);
    return;
  }
  if (zeile >= Grid1->Rows()) return;
  Grid1->setFocus();
  Grid1->setRow(zeile);
  Grid1->setCol(0);
  // the mark: the number in the background colour; a second click takes it away again
  const int32_t text = Grid1->ForeColor();
  // The first click gives the number the background colour, so it seems to vanish. At the second
  // click the colour no longer equals the text colour, and the normal colour is set again.
  Grid1->setCellForeColor(zeile, 0, Grid1->CellForeColor(zeile, 0) == text ? Grid1->BackColor() : text);
  Text14->setText(Grid1->TextMatrix(zeile, 0));
}

void Journal::Grid10_Click(int zeile, int spalte) {
  // Emptied first, so that after a click on the captions or below the last row no earlier entry
  // stays chosen for the menu.
  Text14->clear();
  if (zeile == 0) {
    core::KopfSortieren(Grid10, spalte == 1 ? 0 : spalte);
    return;
  }
  if (zeile >= Grid10->Rows()) return;
  Grid10->setFocus();
  Text14->setText(Grid10->TextMatrix(zeile, 0));
}

// A press with any button saves the widths, which is how columns dragged by the user reach the
// file. Grid10 does not need this, as it takes its widths from Grid1 at each rebuild.
void Journal::Grid1_MouseDown(int button, int zeile) {
  BreitenSchreiben();
  if (button == 2 && MenueZeile(Grid1, zeile)) core::P().dienste.aufrufen(core::einstieg::mousemenu2_mnu16);
}

void Journal::Grid10_MouseDown(int button, int zeile) {
  if (button == 2 && MenueZeile(Grid10, zeile)) core::P().dienste.aufrufen(core::einstieg::mousemenu2_mnu15);
}

// Returns false on the captions and below the last row, so no menu opens there and Text14 keeps
// its number.
bool Journal::MenueZeile(grid::FlexGrid* g, int zeile) {
  // the entries of the menu act on the entry in Text14: the one pressed, not the one
  // clicked before (the grid reports the press before it moves its current row)
  if (zeile < 1 || zeile >= g->Rows()) return false;
  g->setRow(zeile);
  Text14->setText(g->TextMatrix(zeile, 0));
  return true;
}

// On a text that is no date the calendar keeps its old day and the caller gets false. Used both
// when a box is left and again before a period is applied.
bool Journal::DatumUebernehmen(QLineEdit* box, QCalendarWidget* ansicht) {
  const QDate d = vb::ParseDatum(box->text());
  if (!d.isValid()) {
    ui::MsgBox(QStringLiteral("Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015)."), ui::vbExclamation);
    return false;
  }
  ansicht->setSelectedDate(d);
  return true;
}

// Lists the entries of the period in Grid10 and offers the summary letter. With one of the boxes
// empty nothing happens, not even a message.
void Journal::Command9_Click() {
  if (Text15->text().isEmpty() || Text16->text().isEmpty()) return;
  // the boxes and the month views name the same period, the one the letter names
  if (!DatumUebernehmen(Text16, MonthView1) || !DatumUebernehmen(Text15, MonthView2)) return;
  Ansicht(true);
  QList<QStringList> zeilen;
  // Evaluates the whole journal, regardless of a filter that is on at the moment.
  for (int r = 1; r < Grid1->Rows(); ++r) zeilen << Zeile(r);
  const Periodenauswertung a = PeriodeAuswerten(zeilen, MonthView1->selectedDate(), MonthView2->selectedDate());
  // A test that lets nothing pass leaves Grid10 with just the captions and widths of Grid1, the
  // base for the rows added below.
  Grid10Aufbauen([](const grid::Zeilenansicht&) { return false; });
  // The grid takes its cells as one flat list, row after row with the captions first. With 20
  // columns the cell in row 2, column 3 stands at 2 * 20 + 3 = 43. Each row therefore needs
  // exactly Cols() texts, and value(c) fills a short one up with empty texts.
  std::vector<QString> zellen;
  for (int c = 0; c < Grid10->Cols(); ++c) zellen.push_back(Grid10->TextMatrix(0, c));
  for (const QStringList& z : a.zeilen)
    for (int c = 0; c < Grid10->Cols(); ++c) zellen.push_back(z.value(c));
  Grid10->ZellenSetzen(std::move(zellen));
  // No entry in the period: the captions stand alone and no letter is offered.
  if (a.zeilen.isEmpty()) return;
  Grid10->setFixedRows(1);
  if (ui::MsgBox(QStringLiteral("Möchten Sie eine Zusammenstellung Erstellen?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  Zusammenstellung(a.summen, a.gesamt());
}

// Fills the bookmarks of the summary template with the period, the accounts and their totals.
// Without a usable template path no letter is made.
void Journal::Zusammenstellung(const std::array<double, 10>& summen, double gesamt) {
  const QString vorlage = office::VorlageOderStandard(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("Vorlagen")),
                                                      QStringLiteral("KtoNrnZ"), Zusammenstellungsvorlage());
  if (vorlage.isEmpty()) return;
  // The period goes in as the texts of the two boxes. Command9_Click has just set the calendars
  // from them, so letter and evaluation name the same days.
  office::Textmarkenwerte werte{{QStringLiteral("Datum"), QVariant(QDate::currentDate())},
                                {QStringLiteral("StartD"), Text16->text()},
                                {QStringLiteral("EndD"), Text15->text()}};
  for (int k = 1; k <= kPositionen; ++k) {
    werte.append({QStringLiteral("Kto%1").arg(k), konten_.nummer(k)});
    werte.append({QStringLiteral("Kto%1B").arg(k), Kontobezeichnung(k)});
  }
  // Accounts count from 1 and the array from 0, so Ge1 takes summen[0] and Ge10 takes summen[9].
  for (int k = 1; k <= kPositionen; ++k) werte.append({QStringLiteral("Ge%1").arg(k), summen[static_cast<size_t>(k - 1)]});
  werte.append({QStringLiteral("Ges"), gesamt});
  office::BriefErstellen(vorlage, werte);
}

// Exports the chosen grid with its rows in their present order, so sorting and filtering carry
// over to the sheet.
QString Journal::Excel(bool gefiltert) {
  const grid::FlexGrid* g = gefiltert ? Grid10 : Grid1;
  QList<int> breiten;
  // ExcelSpalten works out the columns of the sheet from the widths in the grid at this moment, so
  // a column switched on or off changes what it is given.
  for (int c = 0; c < g->Cols(); ++c) breiten << g->ColWidth(c);
  const Excelspalten spalten = ExcelSpalten(breiten);
  // the grid's cells read row after row as the sheet is written, the account numbers marked
  return office::ExcelListeExportieren(
      QStringLiteral("Jahresgebühren-Valmsee"),
      office::Liste(g->Daten(), spalten.spalten,
                    [spalten](int r, int c, QString text) { return spalten.text(r, c, std::move(text)); }),
      exportVerzeichnis);
}

// Computes the fee from quantity and unit. Setting Text3 fires textChanged and calls this again;
// the second time the texts are equal and it ends. A fee typed by hand is replaced at once by the
// computed one.
void Journal::berexx() {
  const QString gebuehr = Rechnungsgebuehr(Text2->text(), Text12->text());
  if (Text3->text() != gebuehr) Text3->setText(gebuehr);
}

// Opens the form with a quantity of 1 and reads the customers afresh each time. Both grids get the
// same rows: Grid5 is the stock for searching, Grid6 the list on show.
void Journal::NeueRechnungOeffnen() {
  Text2->setText(QStringLiteral("1"));
  Frame3->show();
  Frame3->raise();
  const QList<QStringList> kunden = Kundenzeilen(core::P().dbMarina);
  const QStringList titel{QStringLiteral("Nr"),  QStringLiteral("Name"), QStringLiteral("Adresse"),
                          QStringLiteral("PLZ"), QStringLiteral("Ort"),  QStringLiteral("Nat.")};
  // Percent of the list's width of 4200 twips: PLZ gets 4200 * 12 / 100 = 504. Together they make
  // 117, so the table is somewhat wider than the grid.
  const int prozent[] = {10, 30, 30, 12, 25, 10};
  for (grid::FlexGrid* g : {Grid5, Grid6}) {
    g->setRedraw(false);
    g->Clear();
    g->setCols(6);
    g->setRows(int(kunden.size()) + 2);  // the captions, the berths, one empty row
    for (int c = 0; c < 6; ++c) {
      g->setTextMatrix(0, c, titel[c]);
      g->setColWidth(c, int(std::lround(4200 * prozent[c] / 100.0)));
    }
    // Every customer row has to bring at least six fields, since they are read by index without a
    // check on the length.
    for (int r = 0; r < kunden.size(); ++r)
      for (int c = 0; c < 6; ++c) g->setTextMatrix(r + 1, c, kunden[r][c]);
    g->setFixedRows(1);
    g->setRedraw(true);
  }
}

// Searches the untouched Grid5 each time, so deleting letters brings rows back that a longer text
// had removed.
void Journal::KundenSuchen() {
  QString text = Text11->text();
  if (!text.isEmpty()) {
    const QString gross = NamensfilterText(text);
    if (gross != text) {
      // Keeps the corrected text from firing textChanged and starting the search once more from
      // inside.
      const QSignalBlocker sperre(Text11);
      Text11->setText(gross);
      text = gross;
    }
    Text11->setCursorPosition(int(text.size()));
  }
  Uebertragen(*Grid5, *Grid6, Grid5->Daten().zeilenMitAnfang(1, text, 1));
}

void Journal::Grid6_Click(int zeile, int spalte) {
  if (zeile == 0) {
    core::KopfSortieren(Grid6, spalte == 1 ? 0 : spalte);
    return;
  }
  // Cleared before the row is checked, so a click below the last row empties the form. Text5 has
  // no column in the grid and stays empty after a choice too.
  for (QLineEdit* e : {Text5, Text6, Text7, Text8, Text9, Text10}) e->clear();
  if (zeile >= Grid6->Rows()) return;
  Text6->setText(Grid6->TextMatrix(zeile, 1));
  Text7->setText(Grid6->TextMatrix(zeile, 2));
  Text8->setText(Grid6->TextMatrix(zeile, 3));
  Text9->setText(Grid6->TextMatrix(zeile, 4));
  Text10->setText(Grid6->TextMatrix(zeile, 5));
}

// Checks the input, posts it and only then reloads the list. A failed check or posting returns
// early with the form still open, so nothing typed is lost.
void Journal::Command13_Click() {
  NeueRechnung r;
  r.name = Text6->text();
  r.adresse = Text7->text();
  r.plz = Text8->text();
  r.ort = Text9->text();
  r.nation = Text10->text();
  r.konto = Combo4->currentText();
  r.menge = Text2->text();
  r.einheit = Text12->text();
  r.gebuehr = Text3->text();
  r.bemerkung = Text4->text();
  const QString fehler = NeueRechnungPruefen(r, konten_);
  if (!fehler.isEmpty()) {
    ui::MsgBox(fehler, ui::vbOKOnly);
    return;
  }
  // Buchen takes a list of postings; a new invoice is a list of one, dated today.
  const Buchungsergebnis e = Buchen(core::P().sDatenverzeichnis, {NeueRechnungBuchung(r, konten_, QDate::currentDate())});
  if (!e.ok()) {
    ui::MsgBox(e.fehler, ui::vbExclamation);
    return;
  }
  // stored: only now the frame goes
  Frame3->hide();
  Actu1();
}

// Works in two stages: AbzuegeLesen collects what could be posted, and after the question
// AbzuegeBuchen posts it. Both report through the same e, which is why its error text is checked
// twice.
void Journal::Command17_Click() {
  const QString daten = core::P().sDatenverzeichnis;
  Abzugsimport e = AbzuegeLesen(core::P().dbMarina, daten, konten_, QDate::currentDate());
  if (!e.fehler.isEmpty()) {
    ui::MsgBox(e.fehler, ui::vbExclamation);
    return;
  }
  // A warning only; the deductions that could be read go on to the question.
  if (!e.keineZahl.isEmpty())
    ui::MsgBox(QStringLiteral("Diese Gebührenabzüge sind keine Zahl und wurden nicht importiert:\r%1")
                   .arg(e.keineZahl.join(u'\r')),
               ui::vbExclamation);
  const QString schon =
      QStringLiteral("%1 Gebührenabzüge waren in diesem Jahr schon importiert und wurden nicht noch einmal gebucht.");
  // Nothing left to post. Deductions already imported this year are mentioned in the same message,
  // so the user can see why the import has nothing to do.
  if (e.buchungen.isEmpty()) {
    QString t = QStringLiteral("Es sind keine Gebührenabzüge zu importieren.");
    if (e.schonImportiert > 0) t += u' ' + schon.arg(e.schonImportiert);
    ui::MsgBox(t, ui::vbOKOnly);
    return;
  }
  // the import posts: it asks first
  if (ui::MsgBox(QStringLiteral("%1 Gebührenabzüge als offene Buchungen importieren?").arg(e.buchungen.size()),
                 ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
    return;
  AbzuegeBuchen(core::P().dbMarina, daten, e);
  // The posting stopped because data had changed in the meantime. It is reported and the list
  // stays as it is, without a count of imported entries.
  if (!e.geaendert.isEmpty()) {
    core::GeaendertMelden(e.geaendert);
    return;
  }
  if (!e.fehler.isEmpty()) {
    ui::MsgBox(e.fehler, ui::vbExclamation);
    return;
  }
  Actu1();
  // Names the number actually posted, as counted by AbzuegeBuchen, not the number offered in the
  // question.
  ui::MsgBox(QStringLiteral("%1 Datensätze Importiert!").arg(e.gebucht), ui::vbOKOnly);
  if (e.schonImportiert > 0) ui::MsgBox(schon.arg(e.schonImportiert), ui::vbOKOnly);
}

// Exports the open entries after a question that names their number. They are taken from Grid1
// even while a filter is on, so entries the filter hides are exported too.
void Journal::Command2_Click() {
  // the open entries as the list shows them: what the question counts and the export sends
  const core::Listenstand offen = OffeneBuchungenDerListe(Grid1->Daten());
  if (offen.Leer()) {
    ui::MsgBox(QStringLiteral("Es sind keine offenen Buchungen vorhanden."));
    return;
  }
  if (ui::MsgBox(QStringLiteral("%1 offene Buchungen an VRSG übertragen?").arg(offen.Anzahl()),
                 ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
    return;
  // Gets the entries as the list showed them, so that differences from the stored state can come
  // back in geaendert.
  const JournalExportErgebnis e = JournalExportieren(core::P().sDatenverzeichnis, offen, QDateTime::currentDateTime());
  if (!e.geaendert.isEmpty()) {
    // the list stays as it is, unless the user wants the entries as stored now: then with the
    // open ones red again, so the next question can be checked against what the list shows
    if (core::KonfliktMelden(e.geaendert)) {
      Actu1();
      Color();
    }
    return;
  }
  if (!e.ok()) {
    ui::MsgBox(e.fehler, ui::vbExclamation);
    return;
  }
  // No open entry was found in the file although the list showed some, so the list is out of date
  // and is loaded again.
  if (e.nichtsOffen) {
    ui::MsgBox(QStringLiteral("Es sind keine offenen Buchungen vorhanden."));
    Actu1();
    return;
  }
  // From here on nothing returns early. Part of the entries may have been exported and others not,
  // so each result has its own message and the list is reloaded in any case.
  if (!e.ohnePosition.isEmpty())
    ui::MsgBox(QStringLiteral("Ohne ausgefüllte Kontoposition nicht übertragen (bleiben offen): %1")
                   .arg(e.ohnePosition.join(QStringLiteral(", "))),
               ui::vbExclamation);
  if (!e.exportiert.isEmpty()) ui::MsgBox(QStringLiteral("Daten wurden an VRSG übertragen !"));
  // These two messages do not undo the export; they come after the report of what was sent, and
  // the refresh still follows.
  if (!e.ablageFehler.isEmpty()) ui::MsgBox(e.ablageFehler, ui::vbExclamation);
  if (!e.datumFehler.isEmpty()) ui::MsgBox(e.datumFehler, ui::vbExclamation);
  Actu1();
}

void Journal::OffenenEintragLoeschen(qint64 nr) {
  if (ui::MsgBox(QStringLiteral("Wollen Sie den Datendatz wirklich Löschen?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  // Reloads and shows the open entries again. The box is switched off and then on because
  // setChecked(true) on a ticked box fires no toggled signal, and Grid10 would not be rebuilt.
  auto neuFuellen = [this] {
    Actu1();
    Check20->setChecked(false);
    Check20->setChecked(true);
  };
  // the entry as the list's fill showed it, or nothing
  Loeschergebnis e = Loeschergebnis::Geloescht;
  // The deletion is checked against offen_, the copy made when the list was filled. A false result
  // ends the work here, without the message and refresh below.
  if (!core::WieGezeigt([&] { e = EintragLoeschen(VrsgOeffnen(core::P().sDatenverzeichnis), nr, offen_); }, neuFuellen))
    return;
  // The entry was not deleted and the message says why. The refresh follows even so, to bring the
  // list up to date.
  if (e != Loeschergebnis::Geloescht) ui::MsgBox(LoeschMeldung(e), ui::vbExclamation);
  core::AktionAusfuehren(neuFuellen);
}

// Registers the journal's functions under service names, so that menus and other windows can call
// them without using this class directly.
void JournalRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::Journal, [] { Journal::Vorholen(); });
  // other windows after they posted: the journal shows the new rows when it is open
  d.registrieren(core::einstieg::Journal_Actu1, [] {
    // Without a loaded journal there is nothing to refresh, and the next opening reads the file
    // anyway.
    if (Journal::Geladen()) core::AktionAusfuehren([] { Journal::Instanz()->Actu1(); });
  });
  // the single invoice of the berth data sheet, on its controls as they stand
  d.registrieren(core::einstieg::Einzelrechnung, [](const QMap<QString, QString>& werte) {
    // The keys are the control names of the calling sheet; a missing key gives an empty text.
    const QString platz =
        core::Platzbezeichnung(werte.value(QStringLiteral("Text12")), werte.value(QStringLiteral("RNummer")));
    if (ui::MsgBox(QStringLiteral("Einzelrechnung für Platz %1 erstellen?").arg(platz),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
      return;
    // Taken once, so the posting and the message name the same day even if midnight falls between
    // them.
    const QDateTime jetzt = QDateTime::currentDateTime();
    const Einzelrechnungsergebnis e = EinzelrechnungErstellen(core::P().sDatenverzeichnis, werte, jetzt);
    if (!e.ok()) {
      ui::MsgBox(e.fehler, ui::vbExclamation);
      return;
    }
    ui::MsgBox(e.meldung(jetzt.date()), ui::vbOKOnly);
    // The invoice already exists at this point, so these two problems are only reported and the
    // journal is refreshed all the same.
    if (!e.ablageFehler.isEmpty()) ui::MsgBox(e.ablageFehler, ui::vbExclamation);
    if (!e.datumFehler.isEmpty()) ui::MsgBox(e.datumFehler, ui::vbExclamation);
    if (Journal::Geladen()) core::AktionAusfuehren([] { Journal::Instanz()->Actu1(); });
  });
  // at the program's start: an export file an earlier run could not give its name gets it now,
  // a draft whose entries were never marked goes
  d.registrieren(core::einstieg::ExportdateienAbschliessen, [] {
    const QString meldung = ExportdateienAbschliessen(core::P().sDatenverzeichnis);
    if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  });
  // the entry dialog: "markierten Datensatz Bearbeiten" of the open entries corrects, "Storno"
  // and "markierten Datensatz Bearbeiten" of the whole journal offer cancelling too
  d.registrieren(core::einstieg::mousemenu2_MBE, [] { JournalBEOeffnen(JournalBE::Art::Korrektur); });
  d.registrieren(core::einstieg::mousemenu2_Storno, [] { JournalBEOeffnen(JournalBE::Art::Storno); });
  d.registrieren(core::einstieg::mousemenu2_datensatzbe2, [] { JournalBEOeffnen(JournalBE::Art::StornoAusJournal); });
  // "markierten Datensatz Löschen" of the open-entries list: only an entry not yet exported
  d.registrieren(core::einstieg::mousemenu2_DLOE, [] {
    // Works on the number that the last click or right press put into Text14. Without an open
    // journal or a chosen entry it does nothing.
    if (!Journal::Geladen()) return;
    Journal* j = Journal::Instanz();
    if (j->Text14->text().isEmpty()) return;
    j->OffenenEintragLoeschen(j->Text14->text().toLongLong());
  });
}

}  // namespace journal
