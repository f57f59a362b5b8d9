/*
 * Builds a dialog of tariff boxes that are all reached by number, with tables deciding where each
 * box sits and where it stands in the file. A change to an ATS amount sets the Euro box beside it,
 * and a change of that Euro box sets the four surcharged boxes of the same row, so one signal
 * chain serves both typing and loading. The constructor therefore creates the boxes first,
 * connects them next and loads the file last. Saving writes only the 30 entered items and leaves
 * the derived amounts out. Both print-outs work from a snapshot of texts keyed by control name, so
 * object names matter as much as box numbers.
 */
#include "fees/Kostenangaben.h"

#include "berth/model/Gebuehren.h"
#include "core/DlgPrintConf.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "fees/Tarifblaetter.h"
#include "fees/model/Preisliste.h"
#include "fees/model/Tarifdateien.h"
#include "fees/model/Tolmtarif.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace fees {

namespace {

// Rows 1 to 9 and the two minimum-fee rows: code box, designation box (rows 1-9), residents'
// ATS and Euro, non-residents' ATS and Euro, foreigners' ATS and Euro.
struct Zeile {
  // Each number is the n of a box named "Textn"; 0 in the first two fields means the row has
  // neither a code box nor a designation box.
  int code, bezeichnung, ats, euro, ats2, euro2, ats3, euro3;
};
// The first nine rows follow a pattern: the amounts of row 1 are Text1, 12, 23, 34, 45 and 56, and
// each further row adds one. The tenth row breaks it, so Text11 and Text22 belong to the
// foreigners and Text44 and Text66 to the non-residents. kostenausgabe1 repeats these numbers in
// its own table, so a change here has to be made there too.
constexpr Zeile kZeilen[11] = {
    {70, 69, 1, 12, 23, 34, 45, 56}, {71, 72, 2, 13, 24, 35, 46, 57}, {73, 74, 3, 14, 25, 36, 47, 58},
    {75, 76, 4, 15, 26, 37, 48, 59}, {77, 78, 5, 16, 27, 38, 49, 60}, {79, 80, 6, 17, 28, 39, 50, 61},
    {81, 82, 7, 18, 29, 40, 51, 62}, {83, 84, 8, 19, 30, 41, 52, 63}, {85, 86, 9, 20, 31, 42, 53, 64},
    {0, 0, 67, 68, 44, 66, 11, 22},  {0, 0, 10, 21, 32, 43, 54, 65},
};
// Starting captions for the rows of Frame2 and Frame3. They stay until the code or designation box
// of the row changes its text, which loading a filled item already does.
const char* const kAnfang[9] = {"(71) Ruderboot ohne Motor:",
                                "(72) Ruderboot mit Motor:",
                                "(73) Segeljollen:",
                                "(74) Jollenkreuzer u. Yachten bis 20PS:",
                                "(75) Jollenkreuzer u. Yachten ab 20PS:",
                                "(76) Motorboote bis 20PS:",
                                "(77) Motorboote bis 40PS:",
                                "(78) Motorboote bis 100PS:",
                                "(79) Motorboote über 100PS:"};
// The boxes of the items 1 .. 30 (0 for Combo1, item 12).
constexpr int kItemBox[30] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  67, 10, 0,  70, 71, 73,
                              75, 77, 79, 81, 83, 85, 69, 72, 74, 76, 78, 80, 82, 84, 86};

// Marks a derived box by colour only; the lock against typing is set separately on the Euro boxes
// of Frame1.
QString Grau() { return QStringLiteral("background-color: rgb(224,224,224)"); }

}  // namespace

Kostenangaben::Kostenangaben() : QDialog(nullptr) {
  core::DialogEinrichten(this, "Kostenangaben", QStringLiteral("Voreinstellung der Hafengebühren"));
  setModal(true);
  // Registers the box in text_ under its number, which is what Box() searches. The object name has
  // to be "Textn" as well, because the print-outs look the amounts up by it.
  auto box = [this](QWidget* eltern, int n, bool abgeleitet) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QStringLiteral("Text%1").arg(n));
    if (abgeleitet) t->setStyleSheet(Grau());
    text_.insert(n, t);
    return t;
  };
  TabStrip1 = core::Element<QTabBar>(this, "TabStrip1");
  TabStrip1->addTab(QStringLiteral("Ansässige"));
  TabStrip1->addTab(QStringLiteral("n. Ansässige"));
  TabStrip1->addTab(QStringLiteral("Ausländer"));
  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Jahresgebüren für Einheimische (Tolmer)"));
  Frame2 = core::Element<QGroupBox>(this, "Frame2", QStringLiteral("Jahresgebühren für Nicht - Tolmer (+100%)"));
  Frame3 = core::Element<QGroupBox>(this, "Frame3", QStringLiteral("Jahregebühren für Ausländer (+150%)"));
  QGroupBox* frames[3] = {Frame1, Frame2, Frame3};
  QGridLayout* lay[3];
  for (int f = 0; f < 3; ++f) {
    lay[f] = new QGridLayout(frames[f]);
    lay[f]->addWidget(new QLabel(QStringLiteral("ATS - Preis"), frames[f]), 0, 2);
    lay[f]->addWidget(new QLabel(QStringLiteral("Euro - Preis"), frames[f]), 0, 3);
  }
  lay[0]->addWidget(core::Element<QLabel>(Frame1, "Label25", QStringLiteral("Kennzahl und Bezeichnung")), 0, 0, 1, 2);
  // Grid row 0 holds the headings, so table row r lands in grid row r + 1 in all three frames.
  for (int r = 0; r < 9; ++r) {
    const Zeile& z = kZeilen[r];
    QLineEdit* code = box(Frame1, z.code, false);
    code->setMaximumWidth(core::Pixel(375) + 8);
    lay[0]->addWidget(code, r + 1, 0);
    lay[0]->addWidget(box(Frame1, z.bezeichnung, false), r + 1, 1);
    lay[0]->addWidget(box(Frame1, z.ats, false), r + 1, 2);
    QLineEdit* euro = box(Frame1, z.euro, true);
    euro->setReadOnly(true);  // computed from the ATS amount; a typed value would never be stored
    euro->setToolTip(QStringLiteral("Wert wurde vom ATS Betrag x 13,7603 Berechnet"));
    lay[0]->addWidget(euro, r + 1, 3);
    // e is the frame index, 1 for non-residents and 2 for foreigners. It also ends the label name,
    // so the first row gets "Label1_1" and "Label1_2", the names kostenausgabe1 asks for.
    for (int e = 1; e <= 2; ++e) {
      auto* l = new QLabel(QString::fromUtf8(kAnfang[r]), frames[e]);
      l->setObjectName(QStringLiteral("Label%1_%2").arg(r + 1).arg(e));
      zeilenlabel_[r][e - 1] = l;
      lay[e]->addWidget(l, r + 1, 0, 1, 2);
      lay[e]->addWidget(box(frames[e], e == 1 ? z.ats2 : z.ats3, true), r + 1, 2);
      lay[e]->addWidget(box(frames[e], e == 1 ? z.euro2 : z.euro3, true), r + 1, 3);
    }
  }
  // The three captions carry different control names because the printed tables fetch each one by
  // name.
  const char* mindest[3][2] = {{"Label24", "Mindestgebühr für Segelboote:"},
                               {"Label23", "Mindesgebühr für Segelboote:"},
                               {"Label22", "Mindestgebühr für Segelboote:"}};
  for (int f = 0; f < 3; ++f) {
    auto* linie = new QFrame(frames[f]);
    linie->setFrameShape(QFrame::HLine);
    lay[f]->addWidget(linie, 10, 0, 1, 4);
    lay[f]->addWidget(core::Element<QLabel>(frames[f], mindest[f][0], QString::fromUtf8(mindest[f][1])), 11, 0, 1, 2);
    lay[f]->addWidget(core::Element<QLabel>(frames[f], QStringLiteral("Label10_%1").arg(f).toUtf8().constData(),
                                            QStringLiteral("Mindestgebühr für Motorboote:")),
                      12, 0, 1, 2);
    lay[f]->addWidget(core::Element<QLabel>(frames[f], QStringLiteral("Label11_%1").arg(f).toUtf8().constData(),
                                            QStringLiteral("Liegewiese, Preisminderung in %")),
                      13, 0, 1, 2);
    // The minimum fees are table rows 9 and 10. They go to grid rows 11 and 12, below the
    // separating line in grid row 10, hence r + 2.
    for (int r = 9; r < 11; ++r) {
      const Zeile& z = kZeilen[r];
      const int a = f == 0 ? z.ats : (f == 1 ? z.ats2 : z.ats3);
      const int e = f == 0 ? z.euro : (f == 1 ? z.euro2 : z.euro3);
      // Only the residents' ATS amount is an entry; in the other two frames the same column is
      // derived and so turns grey.
      lay[f]->addWidget(box(frames[f], a, f != 0), r + 2, 2);
      QLineEdit* euro = box(frames[f], e, true);
      if (f == 0) euro->setReadOnly(true);
      lay[f]->addWidget(euro, r + 2, 3);
    }
  }
  // the prices in ATS and euro, shown whole however narrow the window is made
  for (const Zeile& z : kZeilen)
    for (int n : {z.ats, z.euro, z.ats2, z.euro2, z.ats3, z.euro3})
      if (QLineEdit* t = text_.value(n)) core::Wertbreite(t, core::kBetragswert);
  // The reduction in per cent is item 12 of the file and has no box number, which is why the
  // tables write it as 0.
  Combo1 = core::Element<QComboBox>(Frame1, "Combo1");
  Combo1->setEditable(true);
  lay[0]->addWidget(Combo1, 13, 2);
  // Text33 and Text55 repeat the percentage of Combo1 in the other two frames. They are not in
  // kZeilen, so the row loops do not reach them.
  lay[1]->addWidget(box(Frame2, 33, true), 13, 2);
  lay[2]->addWidget(box(Frame3, 55, true), 13, 2);

  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  Image2 = core::Element<QLabel>(this, "Image2");
  Image3 = core::Element<QLabel>(this, "Image3");
  Image4 = core::Element<QLabel>(this, "Image4");
  Frame4 = core::Element<QGroupBox>(this, "Frame4", QStringLiteral("Berechne nach"));
  Option1 = core::Element<QRadioButton>(Frame4, "Option1", QStringLiteral("Bootsfl."));
  Option2 = core::Element<QRadioButton>(Frame4, "Option2", QStringLiteral("Platzfl."));
  auto* opt = new QVBoxLayout(Frame4);
  opt->addWidget(Option1);
  opt->addWidget(Option2);
  Command2 = core::Knopf(this, "Command2", "Liste Drucken");
  Command2->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192)"));
  Command2->setToolTip(QStringLiteral("Preisliste"));
  Command1 = core::Knopf(this, "Command1", "Liste Drucken");
  Command1->setToolTip(QStringLiteral("Seitenbild"));

  auto* haupt = new QGridLayout(this);
  auto* links = new QVBoxLayout;
  links->addWidget(TabStrip1);
  links->addWidget(Frame1);
  links->addWidget(Frame2);
  links->addWidget(Frame3);
  haupt->addLayout(links, 0, 0);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(OKButton);
  rechts->addWidget(CancelButton);
  rechts->addWidget(Image2);
  rechts->addWidget(Image3);
  rechts->addWidget(Image4);
  rechts->addWidget(Frame4);
  rechts->addStretch();
  rechts->addWidget(Command2);
  rechts->addWidget(Command1);
  haupt->addLayout(rechts, 0, 1);

  // Needs every box to exist by now, since Box() yields null for an unknown number. The row is
  // captured by value because the lambdas outlive this loop.
  for (int r = 0; r < 11; ++r) {
    const Zeile z = kZeilen[r];
    connect(Box(z.ats), &QLineEdit::textChanged, this, [this, z] { AtsGeaendert(z.ats, z.euro); });
    connect(Box(z.euro), &QLineEdit::textChanged, this,
            [this, z] { EuroGeaendert(z.ats, z.euro, {z.ats2, z.euro2, z.ats3, z.euro3}); });
    if (r < 9) {
      connect(Box(z.code), &QLineEdit::textChanged, this, [this, r] { BeschriftungGeaendert(r); });
      connect(Box(z.bezeichnung), &QLineEdit::textChanged, this, [this, r] { BeschriftungGeaendert(r); });
    }
  }
  // The percentage is copied unchanged to the other two groups, without a surcharge.
  connect(Combo1, &QComboBox::editTextChanged, this, [this](const QString& t) {
    Box(33)->setText(t);
    Box(55)->setText(t);
  });
  // The tab bar counts from 0, TabStrip1_Click from 1.
  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i + 1); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // load
  Option1->setChecked(true);
  Combo1->clear();
  for (const char* p : {"50", "55", "60", "65", "70", "75", "80", "90", "95", "100"}) Combo1->addItem(QString::fromUtf8(p));
  // Adding the first entry to an empty combo box selects it, which would leave "50" standing as if
  // it had been entered.
  Combo1->setEditText(QString());
  TabStrip1_Click(1);
  // Comes after the connections, because the Euro prices, surcharges and row captions arise only
  // from the change signals of the boxes being filled.
  TarifdateiLesen();
}

// Switches frame and picture together for a tab number from 1 to 3; other numbers change nothing.
void Kostenangaben::TabStrip1_Click(int index) {
  if (index < 1 || index > 3) return;
  // the frames of the tabs, and their pictures, take turns in one place
  QGroupBox* frames[3] = {Frame1, Frame2, Frame3};
  QLabel* bilder[3] = {Image2, Image3, Image4};
  core::Tauschen(frames[index - 1], {Frame1, Frame2, Frame3});
  core::Tauschen(bilder[index - 1], {Image2, Image3, Image4});
  // Brings the tab bar along when the call came from code. With tab 1 current, a call with 3 sets
  // index 2, whose signal calls this method again with 3; the indexes then agree and it ends
  // there.
  if (TabStrip1->currentIndex() != index - 1) TabStrip1->setCurrentIndex(index - 1);
}

void Kostenangaben::TarifdateiLesen() {
  const QString d = core::P().sDatenverzeichnis;
  QString fehler;
  const QStringList items = berth::GebuehrenLesen(d, &fehler);
  // a data directory without the file starts with empty boxes; a short or damaged one says so
  if (!fehler.isEmpty() && QFileInfo::exists(vb::DateiFinden(d, QStringLiteral("gebuehren.def"))))
    ui::MsgBox(vb::MitFolge(fehler, QStringLiteral("die fehlenden Einträge bleiben leer.")), ui::vbOKOnly + ui::vbExclamation);
  // Runs even after a failed read, with whatever items were returned.
  TariffelderFuellen(items);
}

// Entries beyond the end of a short list come back empty, so they clear their boxes. By position,
// item 10 goes to Text67, item 11 to Text10, item 12 to Combo1 and item 13 to Text70. Each changed
// ATS box passes the same number check as typed input.
void Kostenangaben::TariffelderFuellen(const QStringList& items) {
  for (int i = 0; i < 30; ++i) {
    if (kItemBox[i] == 0) Combo1->setEditText(items.value(i));
    else Box(kItemBox[i])->setText(items.value(i));
  }
}

// The counterpart of TariffelderFuellen: both walk kItemBox, which keeps the order of reading and
// writing the same.
QStringList Kostenangaben::Items() const {
  QStringList l;
  for (int i = 0; i < 30; ++i) l << (kItemBox[i] == 0 ? Combo1->currentText() : Box(kItemBox[i])->text());
  return l;
}

// Checks all 30 texts for quotation marks before anything is written, then writes, and closes the
// dialog only after success. On either failure the entries stay on the screen.
bool Kostenangaben::OKButton_Click() {
  QList<QPair<QString, QString>> boxen;
  // Pairs each text with a name for the message; Combo1 gets its caption, having no "Textn" name.
  for (int i = 0; i < 30; ++i)
    boxen.append({kItemBox[i] == 0 ? QStringLiteral("Liegewiese, Preisminderung in %")
                                   : QStringLiteral("Text%1").arg(kItemBox[i]),
                  kItemBox[i] == 0 ? Combo1->currentText() : Box(kItemBox[i])->text()});
  if (const std::optional<QString> m = AnfuehrungszeichenPruefen(boxen)) {
    ui::MsgBox(*m, ui::vbOKOnly + ui::vbExclamation);
    return false;
  }
  QString fehler;
  if (!berth::GebuehrenSchreiben(core::P().sDatenverzeichnis, Items(), &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical);
    return false;
  }
  accept();
  return true;
}

// Derived boxes are included, unlike in Items(), because the print-outs show them. Labels without
// an object name share one key and replace each other, so only named labels can be looked up.
QHash<QString, QString> Kostenangaben::Steuerelemente() const {
  QHash<QString, QString> s;
  for (const QLineEdit* t : std::as_const(text_)) s.insert(t->objectName(), t->text());
  for (const QLabel* l : findChildren<QLabel*>()) s.insert(l->objectName(), l->text());
  s.insert(QStringLiteral("Combo1"), Combo1->currentText());
  return s;
}

// The print window receives copies of the texts and does not reach back into these boxes, so
// unsaved entries are printed too.
void Kostenangaben::Command1_Click() {
  kostenausgabe1 w(Steuerelemente());
  w.exec();
}

bool Kostenangaben::Command2_Click() {
  const berth::Platzhalterwerte werte = PreislisteWerte(Steuerelemente(), vb::FormatDatum(QDate::currentDate()));
  // The callback holds a reference to the local values, so it may only run before this call
  // returns.
  return core::VorlageZeigen(core::Hauptfenster(), QString::fromLatin1(kPreislisteVorlage), StandardvorlagePreisliste(),
                             [&werte](QTextDocument* d) { berth::PlatzhalterFuellen(d, werte); });
}

// Handles one change of an ATS box. If the check supplies a replacement text, setting it raises
// the signal again, and that nested call fills the Euro box; the outer call must then stop, as its
// result belongs to the old text.
void Kostenangaben::AtsGeaendert(int ats, int euro) {
  QLineEdit* a = Box(ats);
  const AtsPruefung p = AtsPruefen(a->text());
  if (p.meldung) ui::MsgBox(kNurZahlen, ui::vbOKOnly);
  if (p.ats) {
    a->setText(*p.ats);  // runs this check again on the new text
    return;
  }
  a->setCursorPosition(a->text().size());
  Box(euro)->setText(p.euro);
}

// The order of ziele has to match the order of the results: ATS and Euro for non-residents, then
// ATS and Euro for foreigners. For the first row, Text1 and Text12 feed Text23, 34, 45 and 56.
void Kostenangaben::EuroGeaendert(int ats, int euro, std::array<int, 4> ziele) {
  const std::array<QString, 4> w = Aufschlaege(Box(ats)->text(), Box(euro)->text());
  for (int i = 0; i < 4; ++i) Box(ziele[i])->setText(w[i]);
}

// Counts rows from 0, whereas Zeilenlabel() counts them from 1. Non-residents and foreigners show
// the same caption.
void Kostenangaben::BeschriftungGeaendert(int zeile) {
  const QString t = Zeilenbeschriftung(Box(kZeilen[zeile].code)->text(), Box(kZeilen[zeile].bezeichnung)->text());
  zeilenlabel_[zeile][0]->setText(t);
  zeilenlabel_[zeile][1]->setText(t);
}

}  // namespace fees
