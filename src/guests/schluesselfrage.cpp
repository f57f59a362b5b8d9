/*
 * Finds the rentals a guest key was issued for within a chosen period and lists them in Grid2,
 * from where they can be printed or exported. The constructor builds the window, connects the
 * controls and fills the drop-down key list once. Picking a key, choosing the option for all
 * issues and picking a date each end in Abfrage, which takes the key from Text5 and the period
 * from the radio buttons and date boxes. Abfrage empties the grid before it checks its input, so a
 * question it cannot answer leaves bare headers, not older rows.
 */
#include "guests/schluesselfrage.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/DlgDatum.h"
#include "core/model/Programm.h"
#include "guests/model/Gaestedaten.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace guests {

namespace {

// Serves both as the grid's minimum width and as the base of the column percentages in
// ueberschriften, so the two change together.
constexpr int kErgebnisbreite = 5655;  // twips
constexpr int kSchluesselbreite = 3615;
const QString kRot = QStringLiteral("background-color: #FFC0C0");
// Abfrage reads the date back out of the box through vb::ParseDatum, so this has to stay a form
// that function can parse.
const QString kDatumsform = QStringLiteral("d.mmm.yyyy");

}  // namespace

schluesselfrage::schluesselfrage() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "schlüsselfrage", QStringLiteral("Schlüsselausgabe Übersicht"));
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Schlüssel wählen:"));
  Text5 = core::Element<QLineEdit>(this, "Text5");
  Text5->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  Command6 = core::Knopf(this, "Command6", "▼");
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Ergebnisliste (Schlüssel - Historie)"));
  Grid2 = core::Element<grid::FlexGrid>(this, "Grid2");
  Grid2->setMinimumSize(core::Pixel(kErgebnisbreite), core::Pixel(3615));
  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Zeitraum"));
  Option1 = core::Element<QRadioButton>(Frame1, "Option1", QStringLiteral("Bis Jetzt (alle Ausgaben)"));
  Option3 = core::Element<QRadioButton>(Frame1, "Option3", QStringLiteral("ab Dato"));
  Option4 = core::Element<QRadioButton>(Frame1, "Option4", QStringLiteral("bis Dato"));
  Option5 = core::Element<QRadioButton>(Frame1, "Option5", QStringLiteral("zwischen"));
  Label2 = core::Element<QLabel>(Frame1, "Label2", QStringLiteral("und"));
  Text1 = core::Element<QLineEdit>(Frame1, "Text1");
  Text2 = core::Element<QLineEdit>(Frame1, "Text2");
  Text3 = core::Element<QLineEdit>(Frame1, "Text3");
  Text4 = core::Element<QLineEdit>(Frame1, "Text4");
  for (QLineEdit* datum : {Text1, Text2, Text3, Text4}) core::Wertbreite(datum, core::kDatumswert);
  Command1 = core::Knopf(Frame1, "Command1", "<<");
  Command2 = core::Knopf(Frame1, "Command2", "<<");
  Command3 = core::Knopf(Frame1, "Command3", "<<");
  Command4 = core::Knopf(Frame1, "Command4", "<<");
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setStyleSheet(kRot);
  {
    // Box and button in a row carry the same number, the n that DatumKnopf works with. Option5
    // owns the last two rows, since a range needs two dates.
    auto* f = new QGridLayout(Frame1);
    f->addWidget(Option1, 0, 0, 1, 3);
    f->addWidget(Option3, 1, 0);
    f->addWidget(Text1, 1, 1);
    f->addWidget(Command1, 1, 2);
    f->addWidget(Option4, 2, 0);
    f->addWidget(Text2, 2, 1);
    f->addWidget(Command2, 2, 2);
    f->addWidget(Option5, 3, 0);
    f->addWidget(Text3, 3, 1);
    f->addWidget(Command3, 3, 2);
    f->addWidget(Label2, 4, 0, Qt::AlignRight);
    f->addWidget(Text4, 4, 1);
    f->addWidget(Command4, 4, 2);
  }
  Command5 = core::Knopf(this, "Command5", "Liste Drucken");
  Command5->setStyleSheet(kRot);
  CancelButton = core::Knopf(this, "CancelButton", "MS-Excel");
  CancelButton->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
  OKButton = core::Knopf(this, "OKButton", "Beenden");
  Cell1 = core::Element<grid::CellGrid>(this, "Cell1");
  Cell1->hide();  // the print engine only
  // the key list drops down over the key box and the period frame
  keytabelle = core::Element<grid::FlexGrid>(this, "keytabelle");
  keytabelle->setMinimumSize(core::Pixel(kSchluesselbreite), core::Pixel(3615));

  auto* lay = new QGridLayout(this);
  lay->addWidget(Label1, 0, 0, 1, 2);
  lay->addWidget(Text5, 1, 0);
  lay->addWidget(Command6, 1, 1);
  lay->addWidget(Frame1, 2, 0, 1, 2);
  // Lies in the same layout cells as Text5, Command6 and Frame1. Which of them is seen is decided
  // by show, hide and raise, not by the layout.
  lay->addWidget(keytabelle, 1, 0, 2, 2);
  lay->addWidget(Label3, 0, 2);
  lay->addWidget(Grid2, 1, 2, 2, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Command5);
  rechts->addWidget(CancelButton);
  rechts->addStretch();
  rechts->addWidget(OKButton);
  lay->addLayout(rechts, 1, 3, 2, 1);
  keytabelle->hide();
  keytabelle->raise();
  OKButton->setFocus();

  // QLineEdit has no signal for a mouse press, so eventFilter watches for it.
  Text5->installEventFilter(this);
  // Also runs when keytabelle_Click sets the text. Typing a key clears the old result and opens
  // the list, but does not start the query.
  connect(Text5, &QLineEdit::textChanged, this, [this] {
    ueberschriften();
    SchluesselZeigen();
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    ueberschriften();
    SchluesselZeigen();
  });
  connect(keytabelle, &grid::FlexGrid::Click, this, [this](int r, int) { keytabelle_Click(r); });
  // The clicked signal comes from the user alone, so the setChecked call in Option_Click does not
  // lead back into it.
  for (QRadioButton* o : {Option1, Option3, Option4, Option5})
    connect(o, &QRadioButton::clicked, this, [this, o] { Option_Click(o); });
  connect(Command1, &QPushButton::clicked, this, [this] { DatumKnopf(1); });
  connect(Command2, &QPushButton::clicked, this, [this] { DatumKnopf(2); });
  connect(Command3, &QPushButton::clicked, this, [this] { DatumKnopf(3); });
  connect(Command4, &QPushButton::clicked, this, [this] { DatumKnopf(4); });
  connect(Command5, &QPushButton::clicked, this, [this] { core::AktionAusfuehren([this] { Drucken(); }); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { core::AktionAusfuehren([this] { ExcelExport(); }); });
  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);

  // load: date boxes empty, the result list reset, the key list filled and hidden
  ueberschriften();
  keytabelle->setCols(2);
  keytabelle->setRows(1);
  keytabelle->setTextMatrix(0, 0, QStringLiteral("SchlüsselNr."));
  keytabelle->setTextMatrix(0, 1, QStringLiteral("Bezeichnung"));
  // Half of 3615 is 1807.5, which is rounded to 1808 for each of the two columns.
  keytabelle->setColWidth(0, static_cast<int>(vb::CLng(kSchluesselbreite / 2.0)));
  keytabelle->setColWidth(1, static_cast<int>(vb::CLng(kSchluesselbreite / 2.0)));
  QString fehler;
  // Read once per window. If the read fails, the list keeps just its header row and a key can
  // still be typed.
  const auto schluessel = KatalogLesen(kSchluesseltabelle, &fehler);
  if (!schluessel) {
    ui::MsgBox(fehler, ui::vbExclamation);
  } else {
    // One row more than there are keys: entry i goes to row i + 1, below the header.
    keytabelle->setRows(static_cast<int>(schluessel->size()) + 1);
    for (int i = 0; i < schluessel->size(); ++i) {
      keytabelle->setTextMatrix(i + 1, 0, schluessel->at(i).wert1);
      keytabelle->setTextMatrix(i + 1, 1, schluessel->at(i).wert2);
    }
  }
}

// Opens the key list but does not swallow the press, so the box still receives it and can place
// its cursor.
bool schluesselfrage::eventFilter(QObject* o, QEvent* e) {
  if (o == Text5 && e->type() == QEvent::MouseButtonPress) SchluesselZeigen();
  return QDialog::eventFilter(o, e);
}

void schluesselfrage::ueberschriften() {
  grid::FlexGrid& g = *Grid2;
  g.Clear();
  g.setCols(10);
  // The header and one empty row. Abfrage later sets the count to hits + 1, so the first hit takes
  // the place of the empty row.
  g.setRows(2);
  g.setFixedRows(1);
  g.setFixedCols(1);
  struct Kopf {
    const char* text;
    int prozent;
  };
  // The order must match the fields of a row from Schluesselausgaben, because Abfrage copies field
  // c to column c. The percentages add up to 258, so the table is wider than the grid's minimum
  // width; "Nat." gets 5655 * 8 / 100 = 452.4, rounded to 452.
  static constexpr Kopf koepfe[10] = {{"SchlüsselNr.", 20}, {"Kennzeichen", 30}, {"Nachname", 30}, {"Vorname", 30},
                                      {"Adresse", 40},      {"Plz.", 20},        {"Ort", 30},      {"Nat.", 8},
                                      {"Telefon", 30},      {"Ausgabe", 20}};
  for (int c = 0; c < 10; ++c) {
    g.setTextMatrix(0, c, QString::fromUtf8(koepfe[c].text));
    g.setColWidth(c, static_cast<int>(vb::CLng(kErgebnisbreite * koepfe[c].prozent / 100.0)));
  }
}

void schluesselfrage::SchluesselZeigen() {
  keytabelle->show();
  keytabelle->raise();
}

// A click on the header or below the last row is ignored. Setting a new text fires textChanged,
// which shows the list again, so hiding it has to be the last step.
void schluesselfrage::keytabelle_Click(int zeile) {
  if (zeile <= 0 || zeile >= keytabelle->Rows()) return;
  Text5->setText(keytabelle->TextMatrix(zeile, 0));
  Abfrage();
  keytabelle->hide();
}

// Checks the button itself because DatumKnopf calls this without a click on it. Only Option1 needs
// no date and can query at once; the others wait for a date button.
void schluesselfrage::Option_Click(QRadioButton* option) {
  option->setChecked(true);
  ueberschriften();
  if (option != Option1) return;
  for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->clear();
  Abfrage();
}

void schluesselfrage::DatumKnopf(int n) {
  QRadioButton* option = n == 1 ? Option3 : n == 2 ? Option4 : Option5;
  if (!option->isChecked()) {
    Option_Click(option);  // the first press only chooses the period
    return;
  }
  QLineEdit* boxen[4] = {Text1, Text2, Text3, Text4};
  // For n = 1 or 2 the three other boxes are emptied. For n = 3 or 4 only boxes 1 and 2 are, so
  // the two ends of a range can be filled in either order.
  for (int i = 1; i <= 4; ++i) {
    const bool leeren = n <= 2 ? i != n : i <= 2;
    if (leeren) boxen[i - 1]->clear();
  }
  std::optional<QDateTime> gewaehlt = core::DatumWaehlen();
  // closed without "OK": the date chosen before, if there was one
  if (!gewaehlt && core::P().dDatum.isValid()) gewaehlt = core::P().dDatum;
  if (!gewaehlt) return;
  boxen[n - 1]->setText(vb::Format(gewaehlt->date(), kDatumsform));
  Abfrage();
}

// *datum is overwritten before the check, so after false it holds an invalid date and the caller
// has to stop, as Abfrage does.
bool schluesselfrage::DatumLesen(QLineEdit* box, QDate* datum) {
  *datum = vb::ParseDatum(box->text());
  if (datum->isValid()) return true;
  if (!box->text().trimmed().isEmpty())
    ui::MsgBox(QStringLiteral("Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015)."), ui::vbExclamation);
  return false;
}

// A bound the period does not name stays a null QDate: "ab Dato" passes von with a null bis. The
// period is checked before the key, so without a complete period there is no message about a
// missing key.
void schluesselfrage::Abfrage() {
  ueberschriften();
  QDate von, bis;
  if (Option1->isChecked()) {
    bis = QDate::currentDate();
  } else if (Option3->isChecked()) {
    if (!DatumLesen(Text1, &von)) return;
  } else if (Option4->isChecked()) {
    if (!DatumLesen(Text2, &bis)) return;
  } else if (Option5->isChecked()) {
    // One end still missing is the normal state between the two date buttons, so it ends without a
    // message.
    if (Text3->text().isEmpty() || Text4->text().isEmpty()) return;
    if (!DatumLesen(Text3, &von) || !DatumLesen(Text4, &bis)) return;
  } else {
    return;  // no period chosen yet
  }
  if (Text5->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("Bitte zuerst Schlüssel wählen!"));
    return;
  }
  core::AktionAusfuehren([&] {
    QString fehler;
    // No value means the read failed and fehler says why. An empty list means no rental matched,
    // and the headers stay as they are.
    const auto zeilen = Schluesselausgaben(Text5->text(), von, bis, &fehler);
    if (!zeilen) {
      ui::MsgBox(fehler, ui::vbExclamation);
      return;
    }
    if (zeilen->isEmpty()) return;
    Grid2->setRows(static_cast<int>(zeilen->size()) + 1);
    for (int r = 0; r < zeilen->size(); ++r)
      for (int c = 0; c < 10; ++c) Grid2->setTextMatrix(r + 1, c, zeilen->at(r).value(c));
  });
}

// The title can take the key from Text5 as it stands: a change of that text clears the grid, so
// the rows belong to the key named.
bool schluesselfrage::Drucken() {
  return grid::TabelleDrucken(*Cell1, *Grid2, QStringLiteral("Schlüsselausgabeliste für Nr: ") + Text5->text(),
                              QStringLiteral("Tolm, am &D"));
}

// Passes on all columns of Grid2, with the key in the list's name.
QString schluesselfrage::ExcelExport(const QString& verzeichnis) {
  return office::ExcelListeExportieren(QStringLiteral("Schlüsselausgabeliste-") + Text5->text(),
                                       office::Liste(*Grid2, office::Spaltenwahl::Alle), verzeichnis);
}

}  // namespace guests
