/*
 * Shows berths by the state of their contracts, one of five lists at a time in a single grid. Two
 * date boxes with year arrows and three check boxes choose the list, and each route ends in
 * fuellen(), which puts the finished rows into the grid. sListenArt and the ticks together record
 * which list is on show; refresh, print title and sheet name are derived from them, so they must
 * be set before a list is built. A row click hands the hidden Text2 and the data sheet button to a
 * shared helper, and that button opens the sheet for the number in Text2.
 */
#include "tenants/VetragSuche.h"

#include "core/Aktion.h"
#include "core/Listendruck.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "tenants/Listenhilfen.h"
#include "tenants/model/Trefferliste.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tenants {

namespace {
QString Heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
}  // namespace

VetragSuche::VetragSuche() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "VetragSuche", QStringLiteral("Übersicht auslaufende Verträge"));
  auto zeile = [this](const char* name) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(name));
    return t;
  };
  auto box = [this](const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  Text1 = zeile("Text1");
  Text3 = zeile("Text3");
  Text2 = zeile("Text2");
  Text2->hide();
  Command4 = core::Knopf(this, "Command4", "▲");
  Command5 = core::Knopf(this, "Command5", "▼");
  Command7 = core::Knopf(this, "Command7", "▲");
  Command8 = core::Knopf(this, "Command8", "▼");
  Check2 = box("Check2", "Zeige alle ohne Vertragsende");
  Check3 = box("Check3", "Zeige alle gekündeten Plätze");
  Check1 = box("Check1", "Zeige alle gekündeten Plätze Frei zur Vermietung");
  Grid1 = new grid::FlexGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  // The integer divisions give a minimum size of 817 by 177 pixels.
  Grid1->setMinimumSize(12255 / 15, 2655 / 15);
  Command3 = core::Knopf(this, "Command3", "Datenblatt");
  Command6 = core::Knopf(this, "Command6", "Liste nach Excel");
  Command2 = core::Knopf(this, "Command2", "Liste Drucken");
  Command1 = core::Knopf(this, "Command1", "Beenden");

  auto* lay = new QGridLayout(this);
  lay->addWidget(new QLabel(QStringLiteral("Vertragsablauf bis"), this), 0, 0);
  lay->addWidget(Text1, 0, 1);
  lay->addWidget(Command4, 0, 2);
  lay->addWidget(Command5, 0, 3);
  lay->addWidget(Check2, 0, 4, 1, 3);
  lay->addWidget(new QLabel(QStringLiteral("Ablauf Jahr:"), this), 1, 0);
  lay->addWidget(Text3, 1, 1);
  lay->addWidget(Command7, 1, 2);
  lay->addWidget(Command8, 1, 3);
  lay->addWidget(Check3, 1, 4, 1, 3);
  lay->addWidget(Check1, 2, 4, 1, 3);
  lay->addWidget(Grid1, 3, 0, 1, 7);
  lay->addWidget(Command3, 4, 0);
  lay->addWidget(Command6, 4, 1);
  lay->addWidget(Command2, 4, 2, 1, 2);
  lay->addWidget(Command1, 4, 6);

  connect(Command4, &QPushButton::clicked, this, [this] { JahrSchritt(Text1, 1); });
  connect(Command5, &QPushButton::clicked, this, [this] { JahrSchritt(Text1, -1); });
  connect(Command7, &QPushButton::clicked, this, [this] { JahrSchritt(Text3, 1); });
  connect(Command8, &QPushButton::clicked, this, [this] { JahrSchritt(Text3, -1); });
  // The signal clicked is not sent by setChecked(), so unticking the other boxes in code does not
  // start further list builds; toggled would.
  for (QCheckBox* b : {Check1, Check2, Check3}) connect(b, &QCheckBox::clicked, this, [this, b] { Box_Click(b); });
  connect(Grid1, &grid::FlexGrid::Click, this, &VetragSuche::Grid1_Click);
  connect(Command3, &QPushButton::clicked, this, [this] { DatenblattZuNummer(Text2->text()); });
  connect(Command2, &QPushButton::clicked, this, [this] { core::ListeDrucken(*Grid1, Titel()); });
  connect(Command6, &QPushButton::clicked, this,
          [this] {
            office::ExcelListeExportieren(Blattname(), office::Liste(*Grid1, office::Spaltenwahl::Sichtbare));
          });
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);

  // load
  Command3->hide();
  // The registry is asked once, while the window is being built; the button is enabled only if the
  // data sheet entry exists by then.
  Command3->setEnabled(core::P().dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel));
  sListenArt = QStringLiteral("1");
  // Both boxes start at 31 March of the current year, whatever today's date is. The starter() call
  // below uses Text1 only, so it needs the text set first and the grid already created.
  const QString stichtag = QDate(QDate::currentDate().year(), 3, 31).toString(QStringLiteral("dd.MM.yyyy"));
  Text1->setText(stichtag);
  Text3->setText(stichtag);
  starter();
  core::MausradAnmelden(this);
}

void VetragSuche::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

// The headings are the same for all five lists; the two date lists only give the third and fourth
// columns a share of 8 instead of 10.
void VetragSuche::fuellen(Vertragsliste art, const std::vector<QStringList>& zeilen) {
  const bool datum = art == Vertragsliste::BisDatum || art == Vertragsliste::AmDatum;
  const QList<int> prozente = datum ? QList<int>{8, 8, 8, 8, 12, 12, 16, 14, 14} : QList<int>{8, 8, 10, 10, 12, 12, 16, 14, 14};
  UebersichtFuellen(*Grid1, VertragslisteKoepfe(), prozente, zeilen);
}

// Common body of starter() and starterX(): art selects the kind of list, box supplies its date.
// The date is checked before the action begins, so bad input never reaches the list builder.
bool VetragSuche::datumsliste(Vertragsliste art, QLineEdit* box) {
  const QDate d = DatumLesen(box->text());
  if (!d.isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return false;
  }
  // The rows are built completely before fuellen() is entered, so an exception during the build
  // leaves the grid untouched.
  return core::AktionAusfuehren([&] { fuellen(art, VertragslisteBauen(art, d)); });
}

bool VetragSuche::starter() { return datumsliste(Vertragsliste::BisDatum, Text1); }
bool VetragSuche::starterX() { return datumsliste(Vertragsliste::AmDatum, Text3); }
// This list and the next two depend on no date box, so an empty value stands in for the date.
void VetragSuche::starter2() {
  core::AktionAusfuehren([&] { fuellen(Vertragsliste::FreiZurVermietung, VertragslisteBauen(Vertragsliste::FreiZurVermietung, {})); });
}
void VetragSuche::starter3() {
  core::AktionAusfuehren([&] { fuellen(Vertragsliste::OhneVertragsende, VertragslisteBauen(Vertragsliste::OhneVertragsende, {})); });
}
void VetragSuche::starter5() {
  core::AktionAusfuehren([&] { fuellen(Vertragsliste::Gekuendet, VertragslisteBauen(Vertragsliste::Gekuendet, {})); });
}

// The ticks are tested first because sListenArt is "3" for all three check box lists and cannot
// tell them apart. Without a tick it decides between the two date lists.
void VetragSuche::Auffrischen() {
  if (Check1->isChecked()) starter2();
  else if (Check2->isChecked()) starter3();
  else if (Check3->isChecked()) starter5();
  else if (sListenArt == QStringLiteral("2")) starterX();
  else starter();
}

// Moves the date in box by the given number of years and shows the list of that box. An unreadable
// date returns before anything is changed, so ticks and sListenArt still match the grid.
void VetragSuche::JahrSchritt(QLineEdit* box, int jahre) {
  const QDate d = DatumLesen(box->text());
  if (!d.isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return;
  }
  // The ticks must go, as Auffrischen() would otherwise rebuild a check box list and Titel() would
  // add its line to the date title.
  for (QCheckBox* b : {Check1, Check2, Check3}) b->setChecked(false);
  sListenArt = box == Text1 ? QStringLiteral("1") : QStringLiteral("2");
  // The button refers to a row of the old list, so it is hidden before the rows are replaced.
  Command3->hide();
  // The qualifier is needed: inside the class the plain name finds this method and hides the
  // namespace function that does the date arithmetic.
  box->setText(tenants::JahrSchritt(d, jahre).toString(QStringLiteral("dd.MM.yyyy")));
  if (box == Text1) starter();
  else starterX();
}

// The box already has its new state when this runs. Ticking one clears the other two, so at most
// one stays set. Unticking it goes back to the list of Text1, even if the list of Text3 was on
// show before.
void VetragSuche::Box_Click(QCheckBox* box) {
  Command3->hide();
  if (box->isChecked()) {
    for (QCheckBox* b : {Check1, Check2, Check3})
      if (b != box) b->setChecked(false);
    sListenArt = QStringLiteral("3");
    if (box == Check1) starter2();
    else if (box == Check2) starter3();
    else starter5();
  } else {
    sListenArt = QStringLiteral("1");
    starter();
  }
}

void VetragSuche::Grid1_Click(int zeile, int spalte) { UebersichtZeileKlicken(*Grid1, zeile, spalte, Text2, Command3); }

// The handlers set kind "1" or "2" only with no box ticked and "3" only with one, so a single line
// results. The check box lists have no cut-off date and carry today's date instead.
QStringList VetragSuche::Titel() const {
  QStringList t;
  if (sListenArt == QStringLiteral("1")) t << QStringLiteral("Auslaufende Veträge bis zum ") + Text1->text();
  if (sListenArt == QStringLiteral("2")) t << QStringLiteral("Auslaufende Veträge im Jahr vom ") + Text3->text();
  if (Check1->isChecked()) t << QStringLiteral("Gekündete Plätze Frei zur Vermietung, ") + Heute();
  if (Check3->isChecked()) t << QStringLiteral("Gekündete Plätze, ") + Heute();
  if (Check2->isChecked()) t << QStringLiteral("Plätze ohne Vetragsende, ") + Heute();
  return t;
}

// Chooses like Titel(), but with short texts, because Excel limits sheet names to 31 characters.
// "Gek. Plätze Frei zur Vermietung" has exactly 31, so it cannot grow; "Ausl.Vetr.bis " plus a
// ten-character date comes to 24.
QString VetragSuche::Blattname() const {
  QString name;
  if (sListenArt == QStringLiteral("1")) name = QStringLiteral("Ausl.Vetr.bis ") + Text1->text();
  if (sListenArt == QStringLiteral("2")) name = QStringLiteral("Ausl.Veträge am ") + Text3->text();
  if (Check1->isChecked()) name = QStringLiteral("Gek. Plätze Frei zur Vermietung");
  if (Check3->isChecked()) name = QStringLiteral("Gekündete Plätze");
  if (Check2->isChecked()) name = QStringLiteral("Plätze ohne Vetragsende");
  return name;
}

}  // namespace tenants
