/*
 * Prices one berth in a modal dialog whose boxes hold all the values it works with. The
 * constructor creates the boxes, lays them out, then fills them from the berth sheet through
 * service calls and from the rates Melvo2Lesen returns. Command1_Click copies the text of each box
 * into a map, lets Berechne change that map and writes the results back. Command3_Click hands box
 * 29 to the sheet and refuses while that box is empty. Boxes are addressed by number, and their
 * object names double as the keys Berechne works with.
 */
#include "fees/Tarifrechner.h"

#include "core/Fensterhilfen.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "fees/model/Melvotarif.h"
#include "fees/model/Tarifdateien.h"
#include "platform/ui/Dialoge.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fees {

namespace {

QString Hintergrund(int r, int g, int b) { return QStringLiteral("background-color: rgb(%1,%2,%3)").arg(r).arg(g).arg(b); }

// A service call that gives no answer ends as an empty string, so callers see no difference
// between that and a blank control.
QString Blatt(const char* steuerelement) {
  return core::P()
      .dienste.rufen(core::einstieg::dlgLiegeplatzeigenschaft_Lesen, QString::fromUtf8(steuerelement))
      .value_or(QString());
}

}  // namespace

Tarifrechner::Tarifrechner() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Tarifrechner", QStringLiteral("Tarifrechner"));
  setModal(true);
  for (int n = 1; n <= 47; ++n) {
    // Number 26 has no box, so Box(26) returns null. Loops over box numbers must leave it out, as
    // those below do.
    if (n == 26) continue;
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("Text%1").arg(n));
    text_.insert(n, t);
  }
  // the settings column lies outside the window: the user works with the copies
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31, 32, 33, 34, 35, 36, 37, 38}) Box(n)->hide();
  QFont fett = font();
  fett.setBold(true);
  for (int n : {11, 18, 25}) Box(n)->setFont(fett);
  Box(18)->setStyleSheet(Hintergrund(192, 255, 192));
  Box(25)->setStyleSheet(Hintergrund(192, 255, 192));
  Box(20)->setStyleSheet(Hintergrund(255, 192, 255));
  Box(21)->setStyleSheet(Hintergrund(255, 192, 255));
  Box(14)->setStyleSheet(Hintergrund(255, 224, 192));
  Box(16)->setStyleSheet(Hintergrund(255, 224, 192));
  Box(17)->setStyleSheet(Hintergrund(192, 255, 255));
  Box(22)->setStyleSheet(Hintergrund(128, 255, 255));
  for (int n = 41; n <= 47; ++n) Box(n)->setStyleSheet(QStringLiteral("background-color: palette(button)"));
  // the berth's measures and the rates, the amounts and totals
  for (int n : {12, 13, 14, 15, 16, 19, 20, 21}) core::Wertbreite(Box(n), u"0000,00");
  for (int n : {17, 22, 23, 24, 27, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47}) core::Wertbreite(Box(n), core::kBetragswert);
  Label17 = core::Element<QLabel>(this, "Label17");
  Label18 = core::Element<QLabel>(this, "Label18");
  Label32 = core::Element<QLabel>(this, "Label32");
  for (QLabel* l : {Label17, Label18}) {
    l->setFont(fett);
    l->setStyleSheet(QStringLiteral("color: rgb(192,0,0)"));
  }
  Command1 = core::Knopf(this, "Command1", "Berechne");
  Command1->setStyleSheet(Hintergrund(192, 255, 192));
  Command3 = core::Knopf(this, "Command3", "Wert übergeben");
  Command3->setStyleSheet(Hintergrund(255, 255, 192));
  Command2 = core::Knopf(this, "Command2", "Abbrechen");

  auto* lay = new QGridLayout(this);
  int z = 0;
  // Does not advance z, so two calls before the next ++z share a row: box 11 takes columns 0 and
  // 1, box 18 columns 2 and 3.
  auto zeile = [&](const char* text, QWidget* w, int spalte = 0) {
    lay->addWidget(new QLabel(QString::fromUtf8(text), this), z, spalte);
    lay->addWidget(w, z, spalte + 1);
  };
  zeile("Liegeplatznummer", Box(11));
  zeile("Kategorie", Box(18), 2);
  ++z;
  zeile("Status:", Box(25));
  ++z;
  zeile("PlatzLänge:", Box(12));
  zeile("Bootsbreite", Box(20), 2);
  ++z;
  zeile("PlatzBreite:", Box(13));
  ++z;
  zeile("Platzfläche:", Box(14));
  ++z;
  // the two formula lines: "<text>" a "x" b "=" c
  auto formel = [&](const char* text, int a, int b, int c) {
    auto* f = new QHBoxLayout;
    f->addWidget(new QLabel(QString::fromUtf8(text), this));
    f->addWidget(Box(a));
    f->addWidget(new QLabel(QStringLiteral("x"), this));
    f->addWidget(Box(b));
    f->addWidget(new QLabel(QStringLiteral("="), this));
    f->addWidget(Box(c));
    lay->addLayout(f, z++, 0, 1, 4);
  };
  // Unlike zeile, formel advances z itself. The two lines read box 15 x box 16 = box 17 and box 19
  // x box 21 = box 22.
  formel("Liegeplatzmiete =", 15, 16, 17);
  formel("Trockenplatzmiete = ", 19, 21, 22);
  lay->addWidget(Label32, z++, 0, 1, 4);
  // Remembers the first flat-charge row. Eleven rows follow (boxes 23, 24, 39, 40 and 41 to 47),
  // and the buttons span them in columns 2 and 3, which those rows leave free.
  const int pauschalen = z;
  zeile("Betriebspauschale Kettenplätze", Box(23));
  ++z;
  zeile("Betriebspauschale Pfahlplätze 0-39,99m2", Box(24));
  ++z;
  zeile("Betriebspauschale Pfahlplätze 40-49,99m2", Box(39));
  ++z;
  zeile("Betriebspauschale Pfahlplätze 50-55,99m2", Box(40));
  ++z;
  for (int n = 41; n <= 47; ++n) {
    zeile("Betriebspauschale Pfahlplätze", Box(n));
    ++z;
  }
  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command3);
  knoepfe->addWidget(Command2);
  knoepfe->addStretch();
  lay->addLayout(knoepfe, pauschalen, 2, z - pauschalen, 2);
  zeile("Adresse 1", Label17);
  ++z;
  zeile("Adresse 2", Label18);
  ++z;
  zeile("Gesamt ohne BP.", Box(29));
  ++z;
  zeile("Total exkl. MwSt.", Box(27));
  ++z;
  zeile("Total inkl. MwSt.", Box(28));

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

  // load
  for (int n : {28, 29, 27}) Box(n)->clear();
  // Has to run before the sheet and the rates are read: the range contains boxes 18, 20, 23 and
  // 24, which are filled further down and would otherwise be emptied again.
  for (int n = 14; n <= 24; ++n) Box(n)->clear();
  auto vomBlatt = [this](int box, const char* steuerelement) {
    const QString t = Blatt(steuerelement);
    Box(box)->setText(t.isEmpty() ? QStringLiteral("k.A.") : t);
  };
  vomBlatt(13, "Combo9");
  vomBlatt(12, "Combo10");
  vomBlatt(20, "Combo4");
  vomBlatt(11, "Text12");
  vomBlatt(18, "Combo15");
  vomBlatt(25, "Combo16");
  Label17->setText(Ortsangabe(Blatt("Text35")));
  Label18->setText(Ortsangabe(Blatt("Text47")));
  QString meldung;
  const QStringList items = Melvo2Lesen(core::P().sDatenverzeichnis, &meldung);
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation);
  // Nineteen entries are needed even when a message was shown, as the index is not checked: items
  // 0 to 9 go to boxes 1 to 10, items 10 to 18 to boxes 30 to 38.
  for (int i = 0; i < 10; ++i) Box(i + 1)->setText(items[i]);
  for (int i = 10; i < 19; ++i) Box(i + 20)->setText(items[i]);
  Box(23)->setText(Box(8)->text());
  Box(24)->setText(Box(9)->text());
  Box(39)->setText(Box(10)->text());
  Box(40)->setText(Box(30)->text());
  // Continues the visible copies with an offset of ten: box 41 shows box 31, box 47 shows box 37.
  for (int n = 41; n <= 47; ++n) Box(n)->setText(Box(n - 10)->text());
}

void Tarifrechner::Command1_Click() {
  Boxen b;
  for (auto it = text_.cbegin(); it != text_.cend(); ++it) b.insert(QStringLiteral("Text%1").arg(it.key()), it.value()->text());
  b.insert(QStringLiteral("Label32"), Label32->text());
  // The new texts come back in b, the band and the messages in r.
  const RechnerErgebnis r = Berechne(b);
  for (auto it = text_.cbegin(); it != text_.cend(); ++it) {
    const QString neu = b.value(QStringLiteral("Text%1").arg(it.key()));
    // Unchanged boxes are left alone because setText clears the undo history and moves the cursor
    // to the end.
    if (it.value()->text() != neu) it.value()->setText(neu);
  }
  Label32->setText(b.value(QStringLiteral("Label32")));
  // The band is an index into the three boxes: band 1 turns box 39 red and boxes 24 and 40 white.
  // Without a band the colours stay as they are.
  if (r.band) {
    const int baender[3] = {24, 39, 40};
    for (int i = 0; i < 3; ++i)
      Box(baender[i])->setStyleSheet(i == *r.band ? Hintergrund(255, 128, 128) : Hintergrund(255, 255, 255));
  }
  // Shown last, so the results already stand in the boxes while the user reads the messages.
  for (const QString& m : r.meldungen) ui::MsgBox(m, ui::vbOKOnly);
}

// Box 29, the total without the flat charges, starts empty, which is how a missing calculation is
// noticed. Its text goes to the sheet as it stands.
void Tarifrechner::Command3_Click() {
  if (Box(29)->text().isEmpty()) {
    ui::MsgBox(kKeinErgebnis, ui::vbOKOnly);
    return;
  }
  core::P().dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_Setzen, QStringLiteral("Text64"), Box(29)->text());
  accept();
}

}  // namespace fees
