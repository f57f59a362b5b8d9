/*
 * Builds the settings window for guest berths, whose two pages share one set of handlers told
 * apart by a bool: true works on the currencies with their rate, false on the key numbers. Fuellen
 * reads a catalogue into its grid and keeps what was shown; a click goes through Uebernehmen,
 * which copies the row into the boxes and marks its ID; Hinzu and Loeschen change the stored
 * catalogue and call Fuellen again. The current currency and rate take another way: Command3_Click
 * copies the boxes into two labels, and OKButton_Click writes those labels to disk.
 */
#include "guests/Tagessatz.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gaestedaten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace guests {

namespace {

constexpr int kTabellenbreite = 3615;  // twips; columns 0 and 1 take half each, the key lies beyond

grid::FlexGrid* Tabelle(QWidget* eltern, const char* name) {
  auto* g = core::Element<grid::FlexGrid>(eltern, name);
  g->setMinimumSize(core::Pixel(kTabellenbreite), core::Pixel(2895));
  return g;
}

}  // namespace

Tagessatz::Tagessatz() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Tagessatz", QStringLiteral("Voreinstellungen für Liegeplatzvermietung"));
  TabStrip1 = core::Element<QTabBar>(this, "TabStrip1");
  TabStrip1->addTab(QStringLiteral("Tagessatz"));
  TabStrip1->addTab(QStringLiteral("Schlüsselnummern"));

  Frame2 = core::Element<QGroupBox>(this, "Frame2", QStringLiteral("Währung und Einheitspreis pro Tag (Gästeliegeplätze)"));
  Tabelle1 = Tabelle(Frame2, "Tabelle1");
  Command1 = core::Knopf(Frame2, "Command1", "mark Zeile Löschen");
  Command2 = core::Knopf(Frame2, "Command2", "<< Hinzu");
  Text2 = core::Element<QLineEdit>(Frame2, "Text2");
  Text3 = core::Element<QLineEdit>(Frame2, "Text3");
  Command3 = core::Knopf(Frame2, "Command3", "mark. Zeile Aktuell");
  Frame3 = core::Element<QGroupBox>(Frame2, "Frame3", QStringLiteral("Aktuelle Einstellung"));
  Label3 = core::Element<QLabel>(Frame3, "Label3");
  Label4 = core::Element<QLabel>(Frame3, "Label4");
  {
    auto* f3 = new QGridLayout(Frame3);
    f3->addWidget(Label3, 0, 0);
    f3->addWidget(Label4, 1, 0);
    auto* l = new QGridLayout(Frame2);
    l->addWidget(Tabelle1, 0, 0, 7, 1);
    l->addWidget(Command1, 0, 1);
    l->addWidget(Command2, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Währung"), Frame2), 2, 1);
    l->addWidget(Text2, 3, 1);
    l->addWidget(new QLabel(QStringLiteral("Tarif"), Frame2), 4, 1);
    l->addWidget(Text3, 5, 1);
    l->addWidget(Command3, 6, 1);
    l->addWidget(Frame3, 7, 0, 1, 2);
  }

  Frame4 = core::Element<QGroupBox>(this, "Frame4", QStringLiteral("Vorhandene Schlüssel"));
  Tabelle2 = Tabelle(Frame4, "Tabelle2");
  Command4 = core::Knopf(Frame4, "Command4", "mark. Zeile Löschen");
  Command5 = core::Knopf(Frame4, "Command5", "<< Hinzu");
  Text4 = core::Element<QLineEdit>(Frame4, "Text4");
  Text5 = core::Element<QLineEdit>(Frame4, "Text5");
  {
    auto* l = new QGridLayout(Frame4);
    l->addWidget(Tabelle2, 0, 0, 7, 1);
    l->addWidget(Command4, 0, 1);
    l->addWidget(Command5, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Schlüsselnummer:"), Frame4), 2, 1);
    l->addWidget(Text4, 3, 1);
    l->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), Frame4), 4, 1);
    l->addWidget(Text5, 5, 1);
    l->setRowStretch(6, 1);
  }

  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  auto* lay = new QGridLayout(this);
  lay->addWidget(TabStrip1, 0, 0);
  lay->addWidget(Frame2, 1, 0);
  lay->addWidget(Frame4, 1, 0);  // the pages take turns in one place
  lay->addWidget(OKButton, 0, 1, Qt::AlignTop);
  lay->addWidget(CancelButton, 1, 1, Qt::AlignTop);

  // QTabBar counts its tabs from 0, TabStrip1_Click from 1.
  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i + 1); });
  connect(Tabelle1, &grid::FlexGrid::Click, this, [this](int r, int) { Uebernehmen(true, r); });
  connect(Tabelle2, &grid::FlexGrid::Click, this, [this](int r, int) { Uebernehmen(false, r); });
  connect(Command2, &QPushButton::clicked, this, [this] { Hinzu(true); });
  connect(Command5, &QPushButton::clicked, this, [this] { Hinzu(false); });
  connect(Command1, &QPushButton::clicked, this, [this] { Loeschen(true); });
  connect(Command4, &QPushButton::clicked, this, [this] { Loeschen(false); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);

  // load
  Fuellen(true);
  Fuellen(false);
  QString meldung;
  // value() gives an empty text for an index the list does not have, so a short or empty result
  // leaves the labels blank instead of reading past its end.
  const QStringList satz = SatzLesen(core::P().sDatenverzeichnis, &meldung);
  Label3->setText(satz.value(0));
  Label4->setText(satz.value(1));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  // The first addTab already made tab 0 current, before the signal was connected, so the page has
  // to be chosen by hand here; without this call both frames would lie on top of each other.
  TabStrip1_Click(1);
}

void Tagessatz::TabStrip1_Click(int tab) { core::Tauschen(tab == 1 ? Frame2 : Frame4, {Frame2, Frame4}); }

// Rebuilds one grid from its catalogue. The grid is first cut down to the header row, so when the
// read fails the early return leaves an empty list behind, not rows that may no longer be stored.
void Tagessatz::Fuellen(bool waehrung) {
  grid::FlexGrid& g = waehrung ? *Tabelle1 : *Tabelle2;
  g.setRows(1);
  g.setCols(3);
  g.setFixedRows(1);
  g.setFixedCols(1);
  for (int c = 0; c < 3; ++c) g.setColAlignment(c, grid::flexAlignLeftCenter);
  // Whole-number division comes first: 3615 / 100 * 50 gives 36 * 50 = 1800 for each of the two
  // columns, which together fill 3600 of the 3615 and push the third column out of view.
  g.setColWidth(0, kTabellenbreite / 100 * 50);
  g.setColWidth(1, kTabellenbreite / 100 * 50);
  g.setTextMatrix(0, 0, waehrung ? QStringLiteral("Währung") : QStringLiteral("SchlüsselNr."));
  g.setTextMatrix(0, 1, waehrung ? QStringLiteral("Tagessatz") : QStringLiteral("Bezeichnung"));
  Liste& l = liste(waehrung);
  l = {};  // nothing marked in the list shown anew
  QString fehler;
  const auto eintraege = KatalogLesen(waehrung ? kWaehrungstabelle : kSchluesseltabelle, &fehler, &l.gezeigt);
  if (!eintraege) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  g.setRows(static_cast<int>(eintraege->size()) + 1);
  for (int i = 0; i < eintraege->size(); ++i) {
    g.setTextMatrix(i + 1, 0, eintraege->at(i).wert1);
    g.setTextMatrix(i + 1, 1, eintraege->at(i).wert2);
    // The ID travels in the third column, outside the visible width; Uebernehmen reads it back
    // from there to know which stored row was clicked.
    g.setTextMatrix(i + 1, 2, QString::number(eintraege->at(i).id));
  }
}

// Copies the clicked row into the boxes of its page and remembers its ID for Loeschen. Row 0 is
// the header and is ignored, as is a row beyond the end, so boxes and mark then keep their values.
void Tagessatz::Uebernehmen(bool waehrung, int zeile) {
  const grid::FlexGrid& g = waehrung ? *Tabelle1 : *Tabelle2;
  if (zeile <= 0 || zeile >= g.Rows()) return;
  (waehrung ? Text2 : Text4)->setText(g.TextMatrix(zeile, 0));
  (waehrung ? Text3 : Text5)->setText(g.TextMatrix(zeile, 1));
  liste(waehrung).markiert = g.TextMatrix(zeile, 2).toLongLong();
}

// Checks the first box before the second, so with both empty only the message for the first
// appears. Nothing is written until both hold text.
void Tagessatz::Hinzu(bool waehrung) {
  const QString erstes = (waehrung ? Text2 : Text4)->text();
  const QString zweites = (waehrung ? Text3 : Text5)->text();
  if (erstes.isEmpty()) {
    ui::MsgBox(waehrung ? QStringLiteral("keine Währung angegeben!") : QStringLiteral("keine Schlüsselnummer angegeben!"));
    return;
  }
  if (zweites.isEmpty()) {
    ui::MsgBox(waehrung ? QStringLiteral("keine Tarif angegeben!") : QStringLiteral("keine Bezeichnung angegeben!"));
    return;
  }
  QString fehler;
  if (!KatalogHinzufuegen(waehrung ? kWaehrungstabelle : kSchluesseltabelle, erstes, zweites, &fehler))
    ui::MsgBox(fehler, ui::vbExclamation);
  // Runs after a failed addition too, so the grid shows the catalogue as it can be read now. It
  // also drops the mark: a row clicked before has to be clicked again before it can be deleted.
  Fuellen(waehrung);
}

// Works from the marked ID, not from the text boxes, so editing the boxes after the click does not
// change which row goes. `l` refers to the member itself and Fuellen resets it, which is why the
// refill comes after the deletion has used both the ID and the shown rows.
void Tagessatz::Loeschen(bool waehrung) {
  const Liste& l = liste(waehrung);
  if (l.markiert == 0) {
    ui::MsgBox(QStringLiteral("keine Zeile markiert"));
    return;
  }
  // the clicked row by its ID, as the list showed it: a tariff changed elsewhere since, or a
  // row gone, is not deleted (nor a twin of the same name) and said so; the list then shows
  // what is stored, nothing marked, so the next press acts on that
  core::WieGezeigt([&] { KatalogLoeschen(waehrung ? kWaehrungstabelle : kSchluesseltabelle, l.markiert, l.gezeigt); },
                   nullptr);
  Fuellen(waehrung);
}

// Takes over the two boxes, whether a click or typing filled them, into the labels of the current
// setting. Nothing is stored yet: leaving with CancelButton drops the choice, because the file is
// written from the labels in OKButton_Click.
void Tagessatz::Command3_Click() {
  if (Text2->text().isEmpty() || Text3->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Zeile markiert"));
    return;
  }
  Label3->setText(Text2->text());
  Label4->setText(Text3->text());
}

void Tagessatz::OKButton_Click() {
  QString fehler;
  if (!SatzSchreiben(core::P().sDatenverzeichnis, Label3->text(), Label4->text(), &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation);  // the window stays open with its setting
    return;
  }
  // A rental dialog already loaded would otherwise go on showing the old key list, so it is told
  // to read again; one that is not loaded is left alone, since it fills its list itself in Laden.
  if (dlgplatzmiete::Geladen()) {
    dlgplatzmiete::Instanz()->DatenAktualisieren();
    dlgplatzmiete::Instanz()->refresher3();
  }
  close();
}

}  // namespace guests
