/*
 * Shows the harbour codes in a list, marks one entry by a mouse press, and lets it be added,
 * changed, deleted or printed. Each fill reads the table into the grid and into gezeigt_ together;
 * a marked row puts its texts into Text1 to Text3 and its state into stand_. The small edit dialog
 * and the menu functions work on that marked entry through the list's instance, if it is loaded.
 * Changes and deletions are compared with what the list showed, so after a refill the mark has to
 * be taken anew or emptied.
 */
#include "guests/Hafenkennzahlen1.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listendruck.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "guests/model/Gaestedaten.h"
#include "platform/db/Fehler.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Wartecursor.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace guests {

namespace {

constexpr int kListenbreite = 5055;  // twips; the two visible columns share it 70 : 30
const QString kTitel = QStringLiteral("Hafenkennzahl Definition");

QLineEdit* Gelb(QLineEdit* t) {
  t->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  return t;
}

}  // namespace

// Builds the widgets, then the layout, then the connections, and fills the list last because the
// fill writes into Tabelle1. OK and Abbrechen both just close the window: nothing is pending here,
// since every change is stored at the moment it is made.
Hafenkennzahlen1::Hafenkennzahlen1() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Hafenkennzahlen1", kTitel);
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumSize(core::Pixel(5055), core::Pixel(4095));
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  Command5 = core::Knopf(this, "Command5", "Liste Drucken");
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Eintrag Markieren"));
  Label2->setToolTip(QStringLiteral("linke Maustaste"));
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("mark. Eintrag Bearbeiten"));
  Label1->setToolTip(QStringLiteral("rechte Maustaste"));
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Aktuelle Auswahl:"));
  Text1 = Gelb(core::Element<QLineEdit>(this, "Text1"));
  Text2 = Gelb(core::Element<QLineEdit>(this, "Text2"));
  Text3 = core::Element<QLineEdit>(this, "Text3");
  Text3->hide();  // the key of the marked entry

  auto* lay = new QGridLayout(this);
  lay->addWidget(Tabelle1, 0, 0, 5, 2);
  lay->addWidget(OKButton, 0, 2);
  lay->addWidget(CancelButton, 1, 2);
  lay->addWidget(Label2, 2, 2);
  lay->addWidget(Label1, 3, 2);
  lay->addWidget(Command5, 4, 2, Qt::AlignBottom);
  lay->addWidget(Label3, 5, 0, 1, 2);
  lay->addWidget(Text1, 6, 0);
  lay->addWidget(Text2, 6, 1);

  // parked far right of the client area, never seen; the tab order keeps them
  Command4 = core::Knopf(this, "Command4", "Neu");
  Command1 = core::Knopf(this, "Command1", "Command1");
  Command2 = core::Knopf(this, "Command2", "Command2");
  Command3 = core::Knopf(this, "Command3", "Command3");
  int y = 120;
  // These four stay out of the grid layout and are placed by hand, one below the other: y runs
  // 120, 600, 1080, 1560 twips, so buttons 375 high leave a gap of 105.
  for (QPushButton* k : {Command4, Command1, Command2, Command3}) {
    k->setGeometry(core::Pixel(15000), core::Pixel(y), core::Pixel(1215), core::Pixel(375));
    y += 480;
  }
  // Command2_Click and Command4_Click do not call AktionAusfuehren for their whole body, so the
  // wrapping is done here at the connection. Command3 is left unconnected.
  connect(Command4, &QPushButton::clicked, this, core::Abgesichert([this] { Command4_Click(); }));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));

  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  // Only the button and the row are passed on; the column pressed makes no difference to what is
  // marked.
  connect(Tabelle1, &grid::FlexGrid::MouseDown, this, [this](int knopf, int, int r, int) { Tabelle1_MouseDown(knopf, r); });
  refresher();
}

// The usual fill: 0.3 beside the fixed 0.7 of the name column uses up the whole kListenbreite. The
// boxes and stand_ are not touched, so callers follow with NeuMarkieren or AuswahlLeeren when the
// mark must match the new rows.
void Hafenkennzahlen1::refresher() { fuellen(0.3); }

void Hafenkennzahlen1::Command1_Click() { fuellen(0.1); }

// A dismissed colour dialog gives no value and leaves the background as it was. The choice is set
// on this grid only and is not stored here.
void Hafenkennzahlen1::Command2_Click() {
  if (const std::optional<int32_t> farbe = ui::FarbeWaehlen(Tabelle1->BackColor())) Tabelle1->setBackColor(*farbe);
}

// Asks twice, then stores. An empty name ends it silently, while an empty code is still handed to
// HafenkennzahlAnlegen, whose refusal is shown as text. After success the list is refilled through
// Command1_Click, so the code column is then at 10 % and no longer at 30 %.
void Hafenkennzahlen1::Command4_Click() {
  const QString name = ui::InputBox(QStringLiteral("Bitte neue Bezeichnung eingeben:"), QStringLiteral("Bezeichnung"));
  if (name.isEmpty()) return;
  const QString kennzahl = ui::InputBox(QStringLiteral("Dazugehörige Kennzahl eingeben:"), QStringLiteral("Kennzahl"));
  QString fehler;
  if (!HafenkennzahlAnlegen(kennzahl, name, &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, kTitel);
    return;
  }
  Text1->clear();
  Command1_Click();
}

// The list from the table; the code column takes `kennzahlAnteil` of the list's width.
void Hafenkennzahlen1::fuellen(double kennzahlAnteil) {
  core::AktionAusfuehren([&] {
    // The rows and gezeigt_ come from the same read, which keeps the visible texts and the state
    // used for later comparisons in step.
    const QList<Hafenkennzahl> liste = HafenkennzahlenLesen(&gezeigt_);
    grid::FlexGrid& g = *Tabelle1;
    g.setRedraw(false);
    g.Clear();
    g.setCols(3);
    // One row more than there are entries, for the headings in row 0; three entries give four
    // rows, and an empty table leaves just the headings.
    g.setRows(static_cast<int>(liste.size()) + 1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < 3; ++c) g.setColAlignment(c, grid::flexAlignLeftCenter);
    g.setColWidth(0, static_cast<int>(vb::CLng(kListenbreite * 0.7)));
    // With 0.3 the columns are about 3538 and 1516 twips wide; with 0.1 the code column shrinks to
    // about 505 and a fifth of the width stays unused by the two.
    g.setColWidth(1, static_cast<int>(vb::CLng(kListenbreite * kennzahlAnteil)));
    g.setTextMatrix(0, 0, QStringLiteral("Hafenbezeichnung"));
    g.setTextMatrix(0, 1, QStringLiteral("Kennzahl"));
    int r = 1;
    for (const Hafenkennzahl& h : liste) {
      g.setTextMatrix(r, 0, h.bezeichnung);
      g.setTextMatrix(r, 1, h.kennzahl);
      // Column 2 has no heading and carries the key as text. Marking copies it into Text3, and
      // change and delete find their entry by it, so it must stay in this column.
      g.setTextMatrix(r, 2, QString::number(h.id));
      ++r;
    }
    g.setRedraw(true);
  });
}

// The row handling is left to EintragGedrueckt, which gets three actions: mark row z, empty the
// mark, open the menu. The menu entries later read the boxes filled here.
void Hafenkennzahlen1::Tabelle1_MouseDown(int knopf, int zeile) {
  core::EintragGedrueckt(
      Tabelle1, knopf, zeile,
      [this](int z) {
        Text1->setText(Tabelle1->TextMatrix(z, 0));
        Text2->setText(Tabelle1->TextMatrix(z, 1));
        Text3->setText(Tabelle1->TextMatrix(z, 2));
        // Has to come after Text3 is set, because the key is read from there.
        NeuMarkieren();
      },
      [this] { AuswahlLeeren(); }, [] { core::P().dienste.aufrufen(core::einstieg::mousemenu2_mnu1); });
}

void Hafenkennzahlen1::NeuMarkieren() {
  // Forgotten first, so that each early return below leaves no state of a previously marked entry
  // behind.
  stand_.Vergessen();
  if (Text3->text().isEmpty()) return;
  // the entry as the list shows it, not as stored at the click: its change compares with that
  core::AktionAusfuehren([&] {
    stand_ = HafenkennzahlStand(gezeigt_, Text3->text().toLongLong());
    // Without a remembered row for this key, the boxes keep the texts they had.
    if (!stand_.Gemerkt()) return;
    Text1->setText(stand_.Wert(QStringLiteral("Hafenbezeichnung")).toString());
    Text2->setText(stand_.Wert(QStringLiteral("Kennzahl")).toString());
  });
}

// Text3 and stand_ are emptied together: a key without its state, or a state without its key,
// would no longer describe one entry.
void Hafenkennzahlen1::AuswahlLeeren() {
  Text1->clear();
  Text2->clear();
  Text3->clear();
  stand_.Vergessen();
}

void Hafenkennzahlen1::Command5_Click() {
  core::AktionAusfuehren([&] { core::EinfacheListeDrucken(*Tabelle1, kTitel); });
}

// --- hbezaendern --------------------------------------------------------------------------------

hbezaendern::hbezaendern() : QDialog(Hafenkennzahlen1::Geladen() ? Hafenkennzahlen1::Instanz() : core::Hauptfenster()) {
  // The dialog belongs to the list window when that is loaded, otherwise to the main window. It
  // has two buttons captioned "OK" of which one is shown at a time; newentry and refresh2 choose
  // it, and with it whether an entry is added or changed.
  core::DialogEinrichten(this, "hbezändern", QStringLiteral("Bezeichnung Ändern"));
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Hafenbezeichnung"));
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Kennzahl"));
  Text1 = core::Element<QLineEdit>(this, "Text1");
  Text1->setMinimumWidth(core::Pixel(3615));
  Text2 = core::Element<QLineEdit>(this, "Text2");
  Text2->setMinimumWidth(core::Pixel(1575));
  OKButton = core::Knopf(this, "OKButton", "OK");
  Command1 = core::Knopf(this, "Command1", "OK");
  Command1->hide();
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  auto* lay = new QGridLayout(this);
  lay->addWidget(Label1, 0, 0);
  lay->addWidget(Label2, 0, 1);
  lay->addWidget(Text1, 1, 0);
  lay->addWidget(Text2, 1, 1);
  auto* knoepfe = core::KnopfZeile({OKButton, Command1, CancelButton});
  lay->addLayout(knoepfe, 2, 0, 1, 2);

  // textChanged also fires for setText and clear. The clear below therefore comes back here with
  // an empty text, which the first test lets pass without a second message; a stored code that
  // fails KennzahlGueltig is likewise reported and emptied when refresh2 loads it.
  connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.isEmpty() || KennzahlGueltig(t)) return;
    ui::MsgBox(QStringLiteral("bei der Kennzahl nur Zahlenwerte eingeben!"));
    Text2->clear();
  });
  connect(OKButton, &QPushButton::clicked, this, [this] { core::AktionAusfuehren([this] { OKButton_Click(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { core::AktionAusfuehren([this] { Command1_Click(); }); });
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
}

void hbezaendern::newentry() {
  Text1->clear();
  Text2->clear();
  core::Tauschen(Command1, {OKButton});  // the entry's "OK" and the new one's take turns
}

// Copies from the list's boxes, not from the table; without a loaded list both fields become
// empty.
void hbezaendern::refresh2() {
  Hafenkennzahlen1* liste = Hafenkennzahlen1::Geladen() ? Hafenkennzahlen1::Instanz() : nullptr;
  Text1->setText(liste ? liste->Text1->text() : QString());
  Text2->setText(liste ? liste->Text2->text() : QString());
  core::Tauschen(OKButton, {Command1});
}

// Tests for emptiness only, so a name of blanks passes. The form of the code is checked while
// typing, in the textChanged handler.
bool hbezaendern::Pruefen() {
  if (Text1->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Bezeichnung eingegeben!"));
    return false;
  }
  if (Text2->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Kennzahl eingegeben!"));
    return false;
  }
  return true;
}

// Common end of adding and changing: the list is refilled and its mark emptied, since the old
// stand_ would no longer match the stored row.
void hbezaendern::Gespeichert() {
  if (Hafenkennzahlen1::Geladen()) {
    Hafenkennzahlen1* liste = Hafenkennzahlen1::Instanz();
    liste->refresher();
    liste->AuswahlLeeren();
  }
  Command1->hide();
  close();
}

void hbezaendern::Command1_Click() {
  if (!Pruefen()) return;
  QString fehler;
  // The code goes before the name, hence Text2 before Text1. On a refusal the dialog stays open
  // with what was typed.
  if (!HafenkennzahlAnlegen(Text2->text(), Text1->text(), &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  Gespeichert();
}

void hbezaendern::OKButton_Click() {
  if (!Pruefen()) return;
  Hafenkennzahlen1* liste = Hafenkennzahlen1::Geladen() ? Hafenkennzahlen1::Instanz() : nullptr;
  // 0 when no list is loaded or nothing is marked, as toLongLong gives 0 for an empty text.
  const int64_t alt = liste ? liste->Text3->text().toLongLong() : 0;
  QString fehler;
  // Two outcomes are kept apart: WieGezeigtSchreiben returning false ends the handler with the
  // dialog open, while a write that ran but gave no value leaves this false and shows fehler.
  bool gespeichert = false;
  // changed or deleted elsewhere since the list showed it: nothing stored, the entries stay and
  // the list shows what is stored, its mark taken anew; on request the entry's stored values too
  if (!core::WieGezeigtSchreiben(
          [&] {
            gespeichert = HafenkennzahlAendern(alt, Text2->text(), Text1->text(), &fehler,
                                               liste ? &liste->Stand() : nullptr)
                              .has_value();
          },
          [&] {
            if (!liste) return;
            // The refill renews gezeigt_, from which NeuMarkieren then takes stand_. In the other
            // order the next OK would compare with the outdated row again.
            liste->refresher();
            liste->NeuMarkieren();
          },
          [&] { refresh2(); }))
    return;
  if (!gespeichert) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  Gespeichert();
}

// --- the menu mnu1 ------------------------------------------------------------------------------

void HafenbezeichnungAendern() {
  // an entry deleted elsewhere is said at once: the list shows what is stored, nothing marked
  if (Hafenkennzahlen1* liste = Hafenkennzahlen1::Geladen() ? Hafenkennzahlen1::Instanz() : nullptr;
      liste && !liste->Text3->text().isEmpty() &&
      !core::MarkierterEintragDa(QStringLiteral("kennzahlen"), QStringLiteral("ID"), liste->Text3->text().toLongLong())) {
    liste->refresher();
    liste->AuswahlLeeren();
    return;
  }
  // The fields and the right OK button are set before the modal display. With an empty Text3 the
  // check above is skipped and the dialog opens all the same.
  hbezaendern::Instanz()->refresh2();
  hbezaendern::ModalZeigen();
}

void HafenkennzahlNeu() {
  hbezaendern::Instanz()->newentry();
  hbezaendern::ModalZeigen();
}

void HafenkennzahlEntfernen() {
  Hafenkennzahlen1* liste = Hafenkennzahlen1::Geladen() ? Hafenkennzahlen1::Instanz() : nullptr;
  const QString name = liste ? liste->Text1->text() : QString();
  // Any answer other than Yes ends here, with the list and its mark unchanged.
  if (ui::MsgBox(QStringLiteral("Wollen Sie den Eintrag ") + name + QStringLiteral(" wirklich Löschen?"), ui::vbYesNo,
                 QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  const QString schluessel = liste ? liste->Text3->text() : QString();
  // an entry changed or deleted elsewhere since the list showed it is not deleted, and said so;
  // the list then shows what is stored, nothing marked, so the next press acts on that
  if (!schluessel.isEmpty())
    core::WieGezeigt([&] { HafenkennzahlLoeschen(schluessel.toLongLong(), liste->Gezeigte()); }, nullptr);
  if (liste) {
    liste->refresher();
    liste->AuswahlLeeren();
  }
}

}  // namespace guests
