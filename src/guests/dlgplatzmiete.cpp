/*
 * Runs the rental of a guest berth: it collects guest, boat, stay and keys, computes the fee and
 * hands everything on as a Gastbeleg. Many handlers hang on text changes, so a value set by code
 * takes the same path as one typed: arrival or nights set the departure, the season tick picks the
 * rate, and bereT writes the total. laedt_ holds back the season step and the writing of the door
 * code during Laden; setzt_ keeps handlers from answering corrections made by code. Command3_Click
 * leads to the print dialog, Speichern stores the rental, Abschliessen closes it down and
 * OKButton_Click discards it.
 */
#include "guests/dlgplatzmiete.h"

#include "berth/model/Liegeplatzsuche.h"
#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/PlanFenster.h"
#include "core/model/Datenbankzustand.h"
#include "core/model/Planregister.h"
#include "core/model/Programm.h"
#include "guests/DlgPrintConf2.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Gastgebuehr.h"
#include "guests/model/Gastraten.h"
#include "guests/model/Quittung.h"
#include "plan/PlanHelfer.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace guests {

namespace {

// Both widths are passed through core::Pixel before use; the difference, 12330 - 9450 = 2880, is
// the room the key strip gets when Schluesselleiste_ opens it.
constexpr int kBreite = 9450;
constexpr int kBreiteMitSchluesseln = 12330;

// The order of these headings is the column order of both search grids, and Uebernehmen picks its
// cells by the same indices. Moving a heading means moving its entry in kSuchspalte and its index
// there as well.
const char* const kSuchkoepfe[12] = {"Nachname", "Vorname", "Kennzeichen", "Adresse", "Plz", "Ort",
                                     "Nat.", "Telefon", "e-Mail", "Bootsname", "Bootstype", "KFZ-Kennz."};
// grid column -> result column of the searches
constexpr int kSuchspalte[12] = {1, 0, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11};

QDate Heute() { return QDate::currentDate(); }

// An editable combo box that accepts free text. NoInsert keeps a typed entry out of the list, so
// the list holds just what the code put there.
QComboBox* Liste(QWidget* eltern, const char* name) {
  auto* c = core::Element<QComboBox>(eltern, name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QToolButton* Pfeil(QWidget* eltern, const char* name, Qt::ArrowType richtung) {
  auto* b = core::Element<QToolButton>(eltern, name);
  b->setArrowType(richtung);
  b->setAutoRaise(true);
  return b;
}

grid::FlexGrid* Gitter(QWidget* eltern, const char* name) {
  auto* g = core::Element<grid::FlexGrid>(eltern, name);
  return g;
}

// The harbour of a rental: the caption of the plan window of the plan the berth lies on (where
// it is drawn and was selected), with no berth bound the caption of the current plan window;
// empty when there is no such window. Never the status bar's panel 2, which shows the tenant
// ("Mieter: ...") once a let berth is selected, and keeps it after the selection is gone.
QString HafenDesPlatzes(int64_t liegeplatzId, const std::optional<berth::Platzort>& ort) {
  // Starts from the current plan and replaces it as soon as a berth is bound. A berth that was not
  // found or has no plan gives an empty entry, hence an empty name, rather than the caption of a
  // plan the berth does not lie on.
  core::PlanEintrag e = core::AktuellerPlanEintrag();
  if (liegeplatzId != 0)
    e = ort && ort->planId ? core::PlanAn(core::PlanIndexVonId(*ort->planId)) : core::PlanEintrag{};
  return e.fenster ? e.fenster->windowTitle() : QString();
}

// Every plan window's map gets `befehl`.
void AllenPlaenen(int befehl) {
  for (const core::PlanEintrag& e : core::Plaene())
    if (e.fenster) e.fenster->MapCommand(befehl);
}

}  // namespace

// --- the returning-guest notice ------------------------------------------------------------------

gaesteinfo::gaesteinfo(QWidget* parent) : QDialog(parent) {
  // Only builds the notice; the three bold labels stay empty here. Uebernehmen fills Label5 with
  // the name, Label6 with the boat's plate and Label4 with the count before it runs the dialog.
  core::DialogEinrichten(this, "gästeinfo", QStringLiteral("Gastinformation"));
  QFont fett(QStringLiteral("MS Sans Serif"));
  fett.setPointSizeF(9.75);
  fett.setBold(true);
  auto* bild = core::Element<QLabel>(this, "Image1", QStringLiteral("\u2693"));
  bild->setStyleSheet(QStringLiteral("font-size: 48px"));
  Label5 = core::Element<QLabel>(this, "Label5");
  Label6 = core::Element<QLabel>(this, "Label6");
  Label4 = core::Element<QLabel>(this, "Label4");
  for (QLabel* l : {Label4, Label5, Label6}) l->setFont(fett);
  Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmdOK = core::Knopf(this, "cmdOK", "OK");
  auto* text = new QVBoxLayout;
  text->addWidget(core::Element<QLabel>(this, "Label1", QStringLiteral("Der Gast ")));
  text->addWidget(Label5);
  text->addWidget(core::Element<QLabel>(this, "Label2", QStringLiteral("mit dem Kennzeichen ")));
  text->addWidget(Label6);
  auto* mal = new QHBoxLayout;
  mal->addWidget(core::Element<QLabel>(this, "Label3", QStringLiteral("ist schon das")));
  mal->addWidget(Label4);
  mal->addWidget(new QLabel(QStringLiteral("mal in hier !"), this));
  mal->addStretch();
  text->addLayout(mal);
  text->addStretch();
  text->addLayout(core::KnopfZeile({cmdOK}));
  auto* lay = new QHBoxLayout(this);
  lay->addWidget(bild, 0, Qt::AlignTop);
  lay->addLayout(text, 1);
  setFixedSize(core::Pixel(5130), core::Pixel(3015));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// --- the rental dialog ---------------------------------------------------------------------------

dlgplatzmiete::dlgplatzmiete() : QDialog(core::Hauptfenster()) {
  setWindowFlag(Qt::Window);
  core::DialogEinrichten(this, "dlgplatzmiete", QStringLiteral("Angaben für die Liegeplatzbenützung"));
  // The order matters: Verbinden needs the widgets of Aufbauen, and Laden comes last so that the
  // values it sets already run through the connected handlers, which for instance leaves
  // letzteNaechte_ and letzteMeter_ with valid starting texts.
  Aufbauen();
  Verbinden();
  Laden();
}

dlgplatzmiete::~dlgplatzmiete() = default;

void dlgplatzmiete::Aufbauen() {
  // top row
  Label16 = core::Element<QLabel>(this, "Label16", QStringLiteral("Hafen:"));
  Combo4 = Liste(this, "Combo4");
  Label15 = core::Element<QLabel>(this, "Label15", QStringLiteral("PlatzNr.:"));
  Combo3 = Liste(this, "Combo3");
  Check5 = core::Element<QCheckBox>(this, "Check5", QStringLiteral("Hauptsaison"));
  auto* oben = new QHBoxLayout;
  oben->addWidget(Label16);
  oben->addWidget(Combo4, 2);
  oben->addWidget(Label15);
  oben->addWidget(Combo3, 2);
  oben->addWidget(Check5);

  // guest and boat
  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Stammdaten "));
  auto feld = [this](const char* name) { return core::Element<QLineEdit>(Frame1, name); };
  Text6 = feld("Text6");
  Combo1 = Liste(Frame1, "Combo1");
  Check2 = core::Element<QCheckBox>(Frame1, "Check2", QStringLiteral(" Länge > 8m"));
  Label36 = core::Element<QLabel>(Frame1, "Label36", QStringLiteral("SchiffsLänge zus. Meter > 8m"));
  Combo5 = Liste(Frame1, "Combo5");
  Text23 = feld("Text23");
  Text1 = feld("Text1");
  Text2 = feld("Text2");
  Combo2 = Liste(Frame1, "Combo2");
  Text16 = feld("Text16");
  Text19 = feld("Text19");
  Text19->setMaximumWidth(core::Pixel(600));
  core::Wertbreite(Text19, u"00000");  // the postcode
  List1 = core::Element<QListWidget>(this, "List1");
  // The popup flag turns the list into a window of its own that closes on a click elsewhere. It is
  // therefore placed in screen coordinates, see eventFilter.
  List1->setWindowFlags(Qt::Popup);
  List1->hide();
  Text17 = feld("Text17");
  Text18 = feld("Text18");
  Text20 = feld("Text20");
  Text21 = feld("Text21");
  Text22 = feld("Text22");
  Check3 = core::Element<QCheckBox>(Frame1, "Check3", QStringLiteral("Länge > 15m"));
  Check4 = core::Element<QCheckBox>(Frame1, "Check4", QStringLiteral("Gondel"));
  auto* f1 = new QFormLayout(Frame1);
  f1->addRow(QStringLiteral("Kennzeichen:"), Text6);
  auto* art = new QHBoxLayout;
  art->addWidget(Combo1);
  art->addWidget(Check2);
  art->addWidget(Label36);
  art->addWidget(Combo5);
  f1->addRow(QStringLiteral("Schiffsart:"), art);
  f1->addRow(QStringLiteral("Bootsname:"), Text23);
  f1->addRow(QStringLiteral("Name:"), Text1);
  f1->addRow(QStringLiteral("Vorname:"), Text2);
  f1->addRow(QStringLiteral("Anz. Personen:"), Combo2);
  f1->addRow(QStringLiteral("Adresse:"), Text16);
  auto* plz = new QHBoxLayout;
  plz->addWidget(Text19);
  plz->addWidget(Text17, 1);
  f1->addRow(QStringLiteral("Plz:"), plz);
  f1->addRow(QStringLiteral("Ort:"), Text18);
  f1->addRow(QStringLiteral("Telefon:"), Text20);
  f1->addRow(QStringLiteral("e-Mail:"), Text21);
  f1->addRow(QStringLiteral("KFZ Kennz.:"), Text22);
  auto* optionen = new QHBoxLayout;
  optionen->addWidget(Check3);
  optionen->addWidget(Check4);
  optionen->addStretch();
  f1->addRow(QString(), optionen);

  // right column
  auto* rechts = new QWidget(this);
  Label27 = core::Element<QLabel>(rechts, "Label27", QStringLiteral("TürCODE:"));
  Text9 = core::Element<QLineEdit>(rechts, "Text9");
  Command1 = core::Knopf(rechts, "Command1", "Voreinstellungen");
  Command2 = core::Knopf(rechts, "Command2", "Hilfe");
  Command3 = core::Knopf(rechts, "Command3", "Beleg Drucken");
  OKButton = core::Knopf(rechts, "OKButton", "Platzvermietung  Beenden");
  Frame2 = core::Element<QGroupBox>(rechts, "Frame2", QStringLiteral("Gebührenaberechnung"));
  Text7 = core::Element<QLineEdit>(Frame2, "Text7");
  Command7 = Pfeil(Frame2, "Command7", Qt::UpArrow);
  Command8 = Pfeil(Frame2, "Command8", Qt::DownArrow);
  Command9 = core::Knopf(Frame2, "Command9", "<");
  Text14 = core::Element<QLineEdit>(Frame2, "Text14");
  // Holds today's date as Laden writes it; Command9 copies it back into the arrival box.
  Text14->setReadOnly(true);
  Label17 = core::Element<QLabel>(Frame2, "Label17", QStringLiteral("(heute)"));
  Text12 = core::Element<QLineEdit>(Frame2, "Text12");
  UpDown2Hoch = Pfeil(Frame2, "UpDown2", Qt::UpArrow);
  UpDown2Runter = Pfeil(Frame2, "UpDown2Runter", Qt::DownArrow);
  Text13 = core::Element<QLineEdit>(Frame2, "Text13");
  Command10 = Pfeil(Frame2, "Command10", Qt::UpArrow);
  Command11 = Pfeil(Frame2, "Command11", Qt::DownArrow);
  Label13 = core::Element<QLabel>(Frame2, "Label13", QStringLiteral("Tagessatz: "));
  Label14 = core::Element<QLabel>(Frame2, "Label14");
  Text8 = core::Element<QLineEdit>(Frame2, "Text8");
  Check1 = core::Element<QCheckBox>(Frame2, "Check1", QStringLiteral("EURO-Beleg"));
  for (QLineEdit* datum : {Text7, Text14, Text13}) core::Wertbreite(datum, core::kDatumswert);
  core::Wertbreite(Text12, u"000");  // nights
  core::Wertbreite(Text8, core::kBetragswert);
  auto* f2 = new QGridLayout(Frame2);
  f2->addWidget(new QLabel(QStringLiteral("Ankunft:"), Frame2), 0, 0);
  f2->addWidget(Text7, 0, 1);
  f2->addWidget(Command7, 0, 2);
  f2->addWidget(Command8, 0, 3);
  f2->addWidget(Command9, 0, 4);
  f2->addWidget(Text14, 1, 1);
  f2->addWidget(Label17, 1, 2, 1, 3);
  f2->addWidget(new QLabel(QStringLiteral("Aufenthalt:"), Frame2), 2, 0);
  f2->addWidget(Text12, 2, 1);
  f2->addWidget(UpDown2Hoch, 2, 2);
  f2->addWidget(UpDown2Runter, 2, 3);
  f2->addWidget(new QLabel(QStringLiteral("Nächtigung(en)"), Frame2), 2, 4);
  f2->addWidget(new QLabel(QStringLiteral("Abreise:"), Frame2), 3, 0);
  f2->addWidget(Text13, 3, 1);
  f2->addWidget(Command10, 3, 2);
  f2->addWidget(Command11, 3, 3);
  f2->addWidget(Label13, 4, 0);
  f2->addWidget(Label14, 4, 1, 1, 4);
  f2->addWidget(new QLabel(QStringLiteral("Gesamt:"), Frame2), 5, 0);
  f2->addWidget(Text8, 5, 1);
  f2->addWidget(Check1, 5, 2, 1, 3);

  Frame3 = core::Element<QGroupBox>(rechts, "Frame3", QStringLiteral("Schlüsselausgabe"));
  Label3 = core::Element<QLabel>(Frame3, "Label3", QStringLiteral("Schlüssel Nr.:"));
  Text3 = core::Element<QLineEdit>(Frame3, "Text3");
  Command4 = core::Knopf(Frame3, "Command4", ">>");
  Command6 = core::Knopf(Frame3, "Command6", "Löschen");
  auto* f3 = new QHBoxLayout(Frame3);
  f3->addWidget(Label3);
  f3->addWidget(Text3, 1);
  f3->addWidget(Command4);
  f3->addWidget(Command6);

  namentabelle = Gitter(rechts, "namentabelle");
  Kennztabelle = Gitter(rechts, "Kennztabelle");
  for (grid::FlexGrid* g : {namentabelle, Kennztabelle}) {
    g->setCols(12);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // the hits of a search keep their place while hidden: the window as large whichever shows
    core::PlatzHalten(g);
    g->hide();
  }

  auto* code = new QHBoxLayout;
  code->addWidget(Label27);
  code->addWidget(Text9, 1);
  auto* r = new QVBoxLayout(rechts);
  r->setContentsMargins(0, 0, 0, 0);
  r->addLayout(code);
  r->addWidget(namentabelle, 1);
  r->addWidget(Kennztabelle, 1);
  r->addWidget(Frame2);
  r->addWidget(Frame3);
  r->addWidget(Command1);
  r->addWidget(Command2);
  r->addWidget(Command3);
  r->addWidget(OKButton);

  // the key strip right of the normal width
  Schluesselleiste = core::Element<QFrame>(this, "Schluesselleiste");
  Label20 = core::Element<QLabel>(Schluesselleiste, "Label20", QStringLiteral("Vorhandene Schlüssel:"));
  keytabelle = Gitter(Schluesselleiste, "keytabelle");
  keytabelle->setCols(2);
  keytabelle->setFixedCols(0);
  Label26 = core::Element<QLabel>(Schluesselleiste, "Label26", QStringLiteral("Einfach den gewünschten Schlüssel antippen!"));
  Label26->setWordWrap(true);
  Command5 = core::Knopf(Schluesselleiste, "Command5", "<< Minimieren");
  auto* s = new QVBoxLayout(Schluesselleiste);
  s->addWidget(Label20);
  s->addWidget(keytabelle, 1);
  s->addWidget(Label26);
  s->addWidget(Command5);
  Schluesselleiste->hide();

  // hidden holders
  QLineEdit** halter[] = {&Text24, &Text25, &Text26, &Text27, &Text28, &Text29,
                          &Text30, &Text31, &Text32, &Text33, &Text34, &Text35};
  // These hidden boxes carry the rates as text: RatenLesen fills them, SaisonSchritt takes the
  // rate of the season from Text32 or Text34, and bereT reads Text32 to Text35 on every
  // calculation. The object names run along with the index, from Text24 for 0 to Text35 for 11.
  for (int i = 0; i < 12; ++i) {
    *halter[i] = core::Element<QLineEdit>(this, QStringLiteral("Text%1").arg(24 + i).toUtf8().constData());
    (*halter[i])->hide();
  }

  auto* mitte = new QHBoxLayout;
  mitte->addWidget(Frame1, 1);
  mitte->addWidget(rechts, 1);
  mitte->addWidget(Schluesselleiste);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addLayout(mitte, 1);
  resize(core::Pixel(kBreite), core::Pixel(7800));

  // the settings dialog of the fee editions comes with them
  Command1->setEnabled(core::P().dienste.vorhanden(core::einstieg::ValmVorgaben_modal));
  Check3->hide();  // offered through the EUR receipt only (below)
  Check4->hide();
  for (QLineEdit* w : {Text1, Text2, Text6, Text16, Text17, Text18, Text19, Text20, Text21, Text22, Text23})
    w->installEventFilter(this);
}

// Clears away the search grid that does not belong to the clicked box: the name box keeps
// namentabelle, the plate box keeps Kennztabelle, and the other watched boxes hide both. The event
// is passed on to the base class, so the click still sets the cursor in the box.
bool dlgplatzmiete::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (o == Text1) {
      Kennztabelle->hide();
    } else if (o == Text6) {
      namentabelle->hide();
    } else {
      if (o == Text19) {
        // List1 is a top-level popup, so the lower left corner of the box, (0, height), has to be
        // mapped to the screen first.
        List1->move(Text19->mapToGlobal(QPoint(0, Text19->height())));
        List1->show();
      }
      namentabelle->hide();
      Kennztabelle->hide();
    }
  }
  return QDialog::eventFilter(o, e);
}

void dlgplatzmiete::Verbinden() {
  auto a = [](auto f) { return core::Abgesichert(f); };
  // toggled also fires when SaisonBestimmen sets the tick, so a new arrival date in the other
  // season changes the rate just like a click. During Laden the step is held back, because Laden
  // makes it itself at its end.
  connect(Check5, &QCheckBox::toggled, this, a([this] {
            if (!laedt_) SaisonSchritt(true);
          }));
  // clicked, unlike toggled, stays silent when code changes the tick. The handlers of Check3 and
  // Check4 untick this box and write a total of their own, which a recalculation here would
  // disturb.
  connect(Check2, &QCheckBox::clicked, this, a([this] { bereT(); }));
  connect(Check1, &QCheckBox::toggled, this, [this](bool an) {
    // the EUR receipt offers the EUR surcharges
    Check3->setVisible(an);
    Check4->setVisible(an);
  });
  auto option = [this](QCheckBox* box, double CHF, std::initializer_list<QCheckBox*> andere) {
    return [this, box, CHF, andere = QList<QCheckBox*>(andere)]() {
      if (setzt_) return;
      double satz = dTagessatzCHF;
      if (box->isChecked()) {
        // Unticking the other boxes fires toggled on them, and their handlers would write the
        // plain daily rate into label and total in between; setzt_ makes them return at once.
        setzt_ = true;
        for (QCheckBox* c : andere) c->setChecked(false);
        setzt_ = false;
        satz = CHF;
      }
      Label14->setText(ZahlText(satz));
      GesamtSetzen(BetragText(satz * Naechte().value_or(0)));
    };
  };
  connect(Check3, &QCheckBox::toggled, this, a(option(Check3, dLaenge15CHF, {Check2, Check4})));
  connect(Check4, &QCheckBox::toggled, this, a(option(Check4, dGondelCHF, {Check2, Check3})));
  // activated fires for a choice by the user, not for setEditText. This lets Oeffnen write the
  // harbour into the box without Combo4_Click emptying the berth list and releasing the bound
  // berth.
  connect(Combo4, QOverload<int>::of(&QComboBox::activated), this, a([this] { Combo4_Click(); }));
  connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    liegeplatz_ = Combo3->itemData(i).toLongLong();
  });
  // Typing binds a berth only when the text equals a listed number: with 12 in the list, 12 gives
  // its ID, while 12a gives 0, no berth. A text set by code does not raise textEdited, so the
  // berth bound on opening survives it.
  connect(Combo3->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    const int i = Combo3->findText(text, Qt::MatchExactly);
    liegeplatz_ = i >= 0 ? Combo3->itemData(i).toLongLong() : 0;
  });
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Text19->setText(item->text());
    List1->hide();
  });
  connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { namentabelle->hide(); });
  connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this] {
    namentabelle->hide();
    Kennztabelle->hide();
  });
  connect(Combo5, QOverload<int>::of(&QComboBox::activated), this, a([this] {
            AbreiseSetzen();
            bereT();
          }));
  // Keeps the box to whole numbers: a text that GanzzahlAusText refuses is replaced by the last
  // accepted one, with setzt_ set so that the replacement does not run this handler again. An
  // empty box is let through, otherwise it could not be cleared to type a new number.
  connect(Combo5, &QComboBox::editTextChanged, this, a([this] {
            const QString text = Combo5->currentText();
            if (setzt_ || text.isEmpty()) return;
            if (!GanzzahlAusText(text)) {
              setzt_ = true;
              Combo5->setEditText(letzteMeter_);
              setzt_ = false;
              return;
            }
            letzteMeter_ = text;
            bereT();
          }));
  connect(Text7, &QLineEdit::textChanged, this, a([this] {
            if (!Ankunft()) return;  // a text that is no date yet: checked at "Beleg Drucken"
            AbreiseSetzen();
            // The season can change with the date. If the tick changes, its handler recalculates
            // the total; if it stays, the total stays too, as the number of nights is the same.
            SaisonBestimmen();
          }));
  connect(Text12, &QLineEdit::textChanged, this, a([this] { NaechteGeaendert(); }));
  // Formatting waits until the box is left, since rewriting the text at every key would get in the
  // way of typing. A text that is no number is left as it stands.
  connect(Text8, &QLineEdit::editingFinished, this, [this] {
    if (const auto z = ZahlAusText(Text8->text())) GesamtSetzen(BetragText(*z));
  });
  connect(Command7, &QToolButton::clicked, this, a([this] { AnkunftVerschieben(1); }));
  connect(Command8, &QToolButton::clicked, this, a([this] { AnkunftVerschieben(-1); }));
  connect(Command9, &QPushButton::clicked, this, [this] { Text7->setText(Text14->text()); });
  connect(Command10, &QToolButton::clicked, this, a([this] { AbreiseVerschieben(1); }));
  connect(Command11, &QToolButton::clicked, this, a([this] { AbreiseVerschieben(-1); }));
  // The arrows only write Text12; departure and total follow through its textChanged handler. A
  // box without a valid number counts as 0, so the upward arrow then gives 1, and the downward one
  // stops at 0.
  connect(UpDown2Hoch, &QToolButton::clicked, this, [this] {
    Text12->setText(QString::number(Naechte().value_or(0) + 1));
  });
  connect(UpDown2Runter, &QToolButton::clicked, this, [this] {
    Text12->setText(QString::number(std::max(0, Naechte().value_or(0) - 1)));
  });
  // Writes the door code at every change of the text, be it typing or a picked key. laedt_ stops
  // codelesen from writing straight back the code it has just read.
  connect(Text9, &QLineEdit::textChanged, this, a([this] {
            const QString code = Text9->text();
            if (laedt_) return;
            QString fehler;
            if (!TuercodeSchreiben(core::P().sDatenverzeichnis, code, &fehler))
              ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
          }));
  // The searches run on every change, including those made by code: Uebernehmen sets both boxes
  // and so starts both searches again, and clearing Text6 in Speichern starts one as well.
  connect(Text1, &QLineEdit::textChanged, this, a([this] { Suchen(false); }));
  connect(Text6, &QLineEdit::textChanged, this, a([this] { Suchen(true); }));
  for (bool kennz : {false, true}) {
    grid::FlexGrid* g = kennz ? Kennztabelle : namentabelle;
    // The row under the mouse is noted when the button goes down, and the Click handler then calls
    // Uebernehmen without a row of its own.
    connect(g, &grid::FlexGrid::MouseDown, this, [this, g, kennz](int, int, int, int) { ZeileMerken(kennz, g->MouseRow()); });
    connect(g, &grid::FlexGrid::DblClick, this, [this, g, kennz](int, int) { ZeileMerken(kennz, g->MouseRow()); });
    connect(g, &grid::FlexGrid::Click, this, a([this, kennz] { Uebernehmen(kennz); }));
  }
  // Row 0 is the header and picks nothing. Setting Text9 also runs its handler, so the key number
  // is stored as door code at once; Command6 later clears Text3 alone and leaves that code in
  // place.
  connect(keytabelle, &grid::FlexGrid::Click, this, [this](int zeile, int) {
    if (zeile < 1) return;
    Text3->setText(keytabelle->TextMatrix(zeile, 0));
    Text9->setText(keytabelle->TextMatrix(zeile, 0));  // the picked key is the code the guest gets
  });
  connect(Command6, &QPushButton::clicked, this, [this] { Text3->clear(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Schluesselleiste_(true); });
  connect(Command5, &QPushButton::clicked, this, [this] { Schluesselleiste_(false); });
  connect(Command1, &QPushButton::clicked, this, a([] { core::P().dienste.aufrufen(core::einstieg::ValmVorgaben_modal); }));
  connect(Command3, &QPushButton::clicked, this, a([this] { Command3_Click(); }));
  connect(OKButton, &QPushButton::clicked, this, a([this] { OKButton_Click(); }));
}

// Puts the dialog into its starting state. Rates are read before the season step, which needs
// them, and Text8 is still empty until that step, so the calculations set off by the earlier
// assignments return without a result.
void dlgplatzmiete::Laden() {
  laedt_ = true;
  Combo5->clear();
  for (int i = 1; i <= 15; ++i) Combo5->addItem(QString::number(i));
  // Adding the first item to an empty combo box makes it current, so the box would show 1 here.
  // The explicit 0, which is not in the list, means no extra metres.
  Combo5->setEditText(QStringLiteral("0"));
  Check2->setChecked(false);
  RatenLesen();
  codelesen();
  Combo4->clear();
  try {
    Combo4->addItems(Hafennamen());
  } catch (const db::Fehler&) {
    // no harbour list: the harbour can still be typed
  }
  // harbour and berth number come with the berth (Oeffnen, ProvisorischOeffnen)
  Combo4->setEditText(QString());
  Combo3->setEditText(QString());
  List1->addItems({QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("CH"), QStringLiteral("F"),
                   QStringLiteral("IT"), QStringLiteral("YU"), QStringLiteral("UK")});
  Combo2->clear();
  for (int i = 1; i <= 12; ++i) Combo2->addItem(QString::number(i));
  Combo2->setEditText(QStringLiteral("1"));
  Combo1->clear();
  Combo1->addItems({QStringLiteral("SY"), QStringLiteral("MB"), QStringLiteral("SJ"), QStringLiteral("MG"),
                    QStringLiteral("HB"), QStringLiteral("SY/MB")});
  // Without this the first item, SY, would stand in the box and end up on the receipt unasked.
  Combo1->setEditText(QString());
  Text12->setText(QStringLiteral("1"));
  Text14->setText(vb::FormatDatum(Heute()));
  Text7->setText(vb::FormatDatum(Heute()));
  Text13->setText(vb::FormatDatum(Heute().addDays(1)));
  refresher3();
  DatenAktualisieren();
  SaisonBestimmen();
  // Called directly because the handler of Check5 is held back by laedt_, and in the off-season
  // would not even fire, the tick being unset already. False leaves out the calculation: the total
  // starts as the plain rate of the season.
  SaisonSchritt(false);
  laedt_ = false;
}

// Reads all rates in one go and reports the problems in one message. The values are kept twice, as
// numbers in the members and as text in the hidden boxes; a change to one set here has to be made
// to the other, since Beleg uses members and bereT uses boxes.
void dlgplatzmiete::RatenLesen() {
  QStringList meldungen;
  const Gastraten r = GastratenLesen(core::P().sDatenverzeichnis, &meldungen);
  if (!meldungen.isEmpty()) ui::MsgBox(meldungen.join(u'\n'), ui::vbExclamation, QStringLiteral("Hinweis"));
  Text32->setText(ZahlText(r.gast.vorsaison));
  Text33->setText(ZahlText(r.gast.vorsaisonUeber8));
  Text34->setText(ZahlText(r.gast.hauptsaison));
  Text35->setText(ZahlText(r.gast.proMeter));
  dTagessatzCHF = r.tagessatzCHF;
  dTagessatzEUR = r.euro.tagessatz;
  dBreiteEUR = r.euro.breite;
  dLaenge15CHF = r.laenge15CHF;
  dLaenge15EUR = r.euro.laenge15;
  dGondelCHF = r.gondelCHF;
  dGondelEUR = r.euro.gondel;
  const double texte[8] = {dTagessatzCHF, r.breiteCHF, dTagessatzEUR, dBreiteEUR,
                           dLaenge15CHF,  dLaenge15EUR, dGondelCHF,   dGondelEUR};
  QLineEdit* halter[8] = {Text24, Text25, Text26, Text27, Text28, Text29, Text30, Text31};
  for (int i = 0; i < 8; ++i) halter[i]->setText(ZahlText(texte[i]));
}

void dlgplatzmiete::codelesen() {
  QString meldung;
  Text9->setText(TuercodeLesen(core::P().sDatenverzeichnis, &meldung));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
}

// Refills the key list and is public to the settings window, which calls it after OK. Cutting the
// grid to its header first means a failed read does not leave old keys that can still be picked.
void dlgplatzmiete::refresher3() {
  keytabelle->setRows(1);
  keytabelle->setTextMatrix(0, 0, QStringLiteral("SchlüsselNr."));
  keytabelle->setTextMatrix(0, 1, QStringLiteral("Bezeichnung"));
  keytabelle->setColWidth(0, core::Pixel(2400) * 15 / 2 / 15);
  QString fehler;
  const auto liste = KatalogLesen(kSchluesseltabelle, &fehler);
  if (!liste) {
    // gaeste.mdb cannot be read (held by another workstation, missing): said, never shown as
    // an empty key list
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  keytabelle->setRows(static_cast<int>(liste->size()) + 1);
  for (int i = 0; i < liste->size(); ++i) {
    keytabelle->setTextMatrix(i + 1, 0, liste->at(i).wert1);
    keytabelle->setTextMatrix(i + 1, 1, liste->at(i).wert2);
  }
}

// Opens or closes the key strip and widens or narrows the window to match, keeping its height.
// Opening also hides the name hits.
void dlgplatzmiete::Schluesselleiste_(bool zeigen) {
  if (zeigen) namentabelle->hide();
  Schluesselleiste->setVisible(zeigen);
  resize(core::Pixel(zeigen ? kBreiteMitSchluesseln : kBreite), height());
}

// Empty when the box holds no whole number. Callers choose what that means: bereT and
// AbreiseSetzen do nothing, Beleg and the arrows take 0.
std::optional<int> dlgplatzmiete::Naechte() const { return GanzzahlAusText(Text12->text()); }

std::optional<QDate> dlgplatzmiete::Ankunft() const {
  const QDate d = vb::ParseDatum(Text7->text());
  if (!d.isValid()) return std::nullopt;
  return d;
}

// Departure follows from arrival and nights; if either cannot be read, the old departure stays.
// Text13 has no change handler, so writing it does not lead back here.
void dlgplatzmiete::AbreiseSetzen() {
  const auto an = Ankunft();
  const auto n = Naechte();
  if (an && n) Text13->setText(vb::FormatDatum(Abreise(*an, *n)));
}

// The single way the total gets into Text8. A text that is no number is shown unchanged instead of
// being turned into an amount.
void dlgplatzmiete::GesamtSetzen(const QString& text) {
  // an empty total stays empty; every other text shows two decimals
  const auto z = ZahlAusText(text);
  Text8->setText(text.isEmpty() || !z ? text : BetragText(*z));
}

void dlgplatzmiete::SaisonBestimmen() {
  if (const auto an = Ankunft()) Check5->setChecked(IstHauptsaison(*an, Heute()));
}

// Switches the dialog to the rate of the ticked season. Text8 serves as a carrier for a moment:
// the rate goes in, label and dTagessatzCHF are taken from it, and only then may bereT replace it
// with the total. With a rate of 20 and three nights, reading it after bereT would make the total
// the daily rate.
void dlgplatzmiete::SaisonSchritt(bool mitGebuehr) {
  const bool haupt = Check5->isChecked();
  GesamtSetzen(haupt ? Text34->text() : Text32->text());
  // the extra metres of the main season and the length tick of the off-season take turns in
  // their row: the one leaving is hidden first, so the row never needs room for both
  const std::initializer_list<QWidget*> meter{Combo5, Label36};
  if (haupt) Check2->hide();
  for (QWidget* w : meter) w->setVisible(haupt);
  if (!haupt) Check2->show();
  if (!haupt) {
    // off-season: no extra metres
    setzt_ = true;
    // An entry from the main season would otherwise stay in the hidden box and still reach
    // Gastgebuehr. setzt_ keeps the handler quiet, so letzteMeter_ has to be set by hand.
    Combo5->setEditText(QStringLiteral("0"));
    letzteMeter_ = QStringLiteral("0");
    setzt_ = false;
  }
  Label14->setText(Text8->text() + QStringLiteral(" CHF"));
  dTagessatzCHF = ZahlAusText(Text8->text()).value_or(0);
  if (mitGebuehr) bereT();
}

// Calculates the CHF total from the four guest rates, both ticks, the nights and the extra metres.
// An empty total is left empty, and so is an unreadable number of nights no reason to touch it; a
// rate or metre text that cannot be read counts as 0.
void dlgplatzmiete::bereT() {
  if (Text8->text().isEmpty()) return;
  const auto n = Naechte();
  if (!n) return;
  const auto zahl = [](QLineEdit* e) { return ZahlAusText(e->text()).value_or(0); };
  const Gastsaetze s{zahl(Text32), zahl(Text33), zahl(Text34), zahl(Text35)};
  const int meter = GanzzahlAusText(Combo5->currentText()).value_or(0);
  GesamtSetzen(BetragText(Gastgebuehr(s, Check5->isChecked(), Check2->isChecked(), *n, meter)));
}

// Accepts whole numbers only and puts back the last good text otherwise. An empty box passes
// without a recalculation, so departure and total still belong to letzteNaechte_, the value
// Command3_Click restores.
void dlgplatzmiete::NaechteGeaendert() {
  const QString text = Text12->text();
  if (setzt_ || text.isEmpty()) return;
  if (!GanzzahlAusText(text)) {
    setzt_ = true;
    Text12->setText(letzteNaechte_);
    setzt_ = false;
    return;
  }
  letzteNaechte_ = text;
  AbreiseSetzen();
  bereT();
}

// Moves the arrival by days; the change handler of Text7 then shifts the departure too, so the
// length of the stay is kept. An unreadable date is left alone.
void dlgplatzmiete::AnkunftVerschieben(int tage) {
  if (const auto an = Ankunft()) Text7->setText(vb::FormatDatum(an->addDays(tage)));
}

// Moves the departure while the arrival stays, so here the nights change. A step that leaves less
// than one night puts the arrival's own text into the departure box, so the arrow does not show a
// departure before the arrival.
void dlgplatzmiete::AbreiseVerschieben(int tage) {
  const auto an = Ankunft();
  const QDate ab = vb::ParseDatum(Text13->text());
  if (!an || !ab.isValid()) return;
  const QDate neu = ab.addDays(tage);
  const int d = NaechteBis(*an, neu);
  if (d >= 1) {
    Text13->setText(vb::FormatDatum(neu));
  } else {
    Text13->setText(Text7->text());
  }
  // Comes last because it runs NaechteGeaendert when the number differs, and that recalculates
  // departure and total from the new nights.
  Text12->setText(QString::number(d));
}

// A new harbour releases the bound berth at once, since its ID belongs to the old list. Each entry
// carries the berth's ID as item data, which the Combo3 handlers read back.
void dlgplatzmiete::Combo4_Click() {
  Label16->setText(QStringLiteral("Steg:"));
  Combo3->clear();
  liegeplatz_ = 0;
  for (const Platzeintrag& p : PlaetzeDesHafens(Combo4->currentText())) Combo3->addItem(p.platzNr, QVariant::fromValue(p.id));
  // Filling the list makes its first berth current without raising activated; left standing, it
  // would show a number while liegeplatz_ is still 0.
  Combo3->setEditText(QString());
}

// Blanks the cells but keeps the number of rows, so after a search without hits the grid still has
// empty rows that can be clicked; Uebernehmen recognises and ignores them.
void dlgplatzmiete::GitterLeeren(grid::FlexGrid* g) {
  for (int r = 0; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
  for (int c = 0; c < 12; ++c) g->setTextMatrix(0, c, QString::fromUtf8(kSuchkoepfe[c]));
  // A grid that has not been given a width yet would get columns of 0, hence the fixed 1300.
  const int drittel = g->Width() > 0 ? g->Width() / 3 : 1300;
  for (int c = 0; c < 3; ++c) g->setColWidth(c, drittel);
}

// Fills one of the two grids from the text of its box. The name search hides the plate grid, but
// the plate search does not hide the name grid. No value means the read failed, an empty result
// means no hits, and the two are shown differently.
void dlgplatzmiete::Suchen(bool nachKennzeichen) {
  grid::FlexGrid* g = nachKennzeichen ? Kennztabelle : namentabelle;
  if (!nachKennzeichen) Kennztabelle->hide();
  g->show();
  GitterLeeren(g);
  QString fehler;
  const auto zeilen = GaesteSuchen(nachKennzeichen, (nachKennzeichen ? Text6 : Text1)->text(), &fehler);
  if (!zeilen) {
    // gaeste.mdb could not be read (another workstation holds it, or it is damaged): the
    // layer's message, and no list that would pass for a search without hits
    g->hide();
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  if (zeilen->empty()) return;  // no hits: the emptied rows stay
  // Drawing is held until the grid is full. The row count is set to hits plus header, which also
  // removes surplus rows of an earlier, longer result.
  g->setRedraw(false);
  g->setRows(static_cast<int>(zeilen->size()) + 1);
  // kSuchspalte puts the result into grid order: grid column 0, the surname, takes result column
  // 1, and grid column 2, the plate, takes result column 10.
  for (size_t n = 0; n < zeilen->size(); ++n)
    for (int c = 0; c < 12; ++c)
      g->setTextMatrix(static_cast<int>(n) + 1, c, (*zeilen)[n][static_cast<size_t>(kSuchspalte[c])]);
  g->setRedraw(true);
}

// Takes a stored guest from the clicked hit into the boxes and shows the notice. A remembered row
// that is the header or no longer exists is ignored.
void dlgplatzmiete::Uebernehmen(bool nachKennzeichen) {
  grid::FlexGrid* g = nachKennzeichen ? Kennztabelle : namentabelle;
  const int zeile = nachKennzeichen ? gewaehltKennz_ : gewaehltName_;
  if (zeile <= 0 || zeile >= g->Rows()) return;
  // The row is copied before a box is touched: setting Text1 or Text6 starts a search that blanks
  // and refills these grids, so reading cell by cell in between would mix in other guests.
  QStringList z;
  for (int c = 0; c < 12; ++c) z << g->TextMatrix(zeile, c);
  // a row a search without hits left empty is no guest: the boxes keep what they hold
  if (std::all_of(z.cbegin(), z.cend(), [](const QString& t) { return t.isEmpty(); })) return;
  Text2->setText(z[1]);
  Text16->setText(z[3]);
  Text17->setText(z[4]);
  Text18->setText(z[5]);
  Text19->setText(z[6]);
  Text20->setText(z[7]);
  Text21->setText(z[8]);
  Text23->setText(z[9]);
  Combo1->setEditText(z[10]);
  // the search of the clicked grid runs last, so it ends up visible with every hit
  if (nachKennzeichen) {
    Text22->setText(z[11]);
    Text1->setText(z[0]);
    Text6->setText(z[2]);
  } else {
    Text6->setText(z[2]);
    Text22->setText(z[11]);
    Text1->setText(z[0]);
  }
  (nachKennzeichen ? namentabelle : Kennztabelle)->hide();
  gaesteinfo info(this);
  // Rows() includes the header, so two hits are announced as 3. The grid must still hold the
  // result of its own search at this point.
  info.Label4->setText(QString::number(g->Rows()));
  info.Label5->setText(Text1->text() + u' ' + Text2->text());
  info.Label6->setText(Text6->text());
  info.exec();
  // Both are hidden again, as the searches started above have shown them.
  namentabelle->hide();
  Kennztabelle->hide();
}

// Collects the boxes as they stand and checks nothing; a date that cannot be read goes in as an
// invalid one. Command3_Click passes the result through EingabenPruefen, so another caller has to
// take care of that itself.
Gastbeleg dlgplatzmiete::Beleg() const {
  Gastbeleg b;
  b[gast::Vorname] = Text2->text();
  b[gast::Nachname] = Text1->text();
  b[gast::Adresse] = Text16->text();
  b[gast::Plz] = Text17->text();
  b[gast::Ort] = Text18->text();
  b[gast::Nation] = Text19->text();
  b[gast::Telefon] = Text20->text();
  b[gast::EMail] = Text21->text();
  b[gast::Bootsname] = Text23->text();
  b[gast::Bootstype] = Combo1->currentText();
  b[gast::Kennzeichen] = Text6->text();
  b[gast::Personen] = Combo2->currentText();
  b[gast::Naechte] = Text12->text();
  b[gast::TuerCode] = Text9->text();
  b[gast::KFZKennzeichen] = Text22->text();
  b[gast::Hafen] = Combo4->currentText();
  b[gast::PlatzNr] = Combo3->currentText();
  b.anreise = vb::ParseDatum(Text7->text());
  b.abreise = vb::ParseDatum(Text13->text());
  b.ausgestellt = Heute();
  b.euro = Check1->isChecked();
  // A receipt carries one currency: with the EUR tick, rate and fee are worked out anew from the
  // EUR rates and the ticks, and the CHF fields stay unset; otherwise the texts on screen are
  // taken as shown, including a total typed over by hand.
  if (b.euro) {
    const double r = EuroSatz({dTagessatzEUR, dBreiteEUR, dLaenge15EUR, dGondelEUR}, Check2->isChecked(),
                              Check3->isChecked(), Check4->isChecked());
    b.tarifEUR = ZahlText(r) + QStringLiteral(" EUR");
    b.gebuehrEUR = EuroGebuehr(Naechte().value_or(0), r);
  } else {
    b.gebuehrCHF = Text8->text();
    b.tarifCHF = Label14->text();
  }
  return b;
}

// Leads from the entries to the print dialog, which opens only when the plate is given, the
// entries pass the check and the receipt could be filled in. Each failure leaves this dialog open
// with its entries.
void dlgplatzmiete::Command3_Click() {
  if (Text6->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("bitte Kennzeichen eingegeben!"));
    return;
  }
  // With an empty nights box the last valid number comes back before Beleg reads the form. The
  // assignment also runs NaechteGeaendert, so nights, departure and total agree on the receipt.
  if (!Naechte()) Text12->setText(letzteNaechte_);
  const Gastbeleg b = Beleg();
  if (const QString fehler = EingabenPruefen(b); !fehler.isEmpty()) {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  DlgPrintConf2* d = DlgPrintConf2::Instanz();
  if (!d->Fuellen(kQuittungsvorlage, b, false)) {
    // A print dialog that could not be filled is unloaded, so the next attempt does not meet a
    // half-filled one.
    DlgPrintConf2::Entladen();
    return;
  }
  DlgPrintConf2::ModalZeigen();
}

// Stores the rental and returns its number, or nothing after a message when that failed. On
// failure the form is untouched, so the attempt can be repeated.
std::optional<int64_t> dlgplatzmiete::Speichern() {
  auto& p = core::P();
  Vermietung v;
  v.beleg = Beleg();
  // A provisional berth is saved under the receipt number already reserved for its point and
  // without a berth ID; any other rental carries the bound berth, where 0 means none.
  if (p.bProvLiegeplatz && p.vBelegNrNeu.isValid()) {
    v.provisorischeNummer = p.vBelegNrNeu.toLongLong();
  } else {
    v.liegeplatzId = liegeplatz_;
  }
  QString fehler;
  const std::optional<int64_t> nummer = VermietungSpeichern(v, Heute(), &fehler);
  if (!nummer) {
    ui::MsgBox(QStringLiteral("Die Vermietung wurde nicht gespeichert.\n") + fehler, ui::vbExclamation,
               QStringLiteral("Hinweis"));
    return std::nullopt;
  }
  // Done only after a successful save, and after Beleg has read the plate. With the box empty,
  // Command3_Click refuses another receipt until a plate is entered.
  Text6->clear();
  return nummer;
}

// Ends a rental and keeps the provisional point on the plan, unlike OKButton_Click. The global
// flags are cleared first, so the next rental is not taken for a provisional one; a print dialog
// still loaded is closed along with this window.
void dlgplatzmiete::Abschliessen() {
  auto& p = core::P();
  p.bProvLiegeplatz = false;
  p.bProvPunktSetzen = false;
  AllenPlaenen(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
  plan::LayerModusSetzen(2);
  if (DlgPrintConf2::Geladen()) DlgPrintConf2::Instanz()->accept();
  close();
}

// Discards the rental after a confirmation; any answer but Yes changes nothing. Only a provisional
// rental has left something on the plan, so the point removal and the resetting of the maps are
// limited to that case.
void dlgplatzmiete::OKButton_Click() {
  if (ui::MsgBox(QStringLiteral("Wollen die Angaben wirklich Verwerfen?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  auto& p = core::P();
  if (p.bProvLiegeplatz) {
    AllenPlaenen(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
    p.bProvLiegeplatz = false;
    p.bProvPunktSetzen = false;
    // only the point of this rental, on the layer of provisional points, and the plan is saved
    plan::ProvPunktEntfernen(p.vBelegNrNeu.toString());
  }
  plan::LayerModusSetzen(2);
  close();
}

// Opens the dialog for a berth, 0 for none. A rental already open keeps its berth and entries,
// whatever ID is passed, and is merely shown again.
void dlgplatzmiete::Oeffnen(int64_t liegeplatzId, bool modal) {
  // Has to be asked before Instanz() fetches the dialog, as it tells a fresh one from one in use.
  const bool offen = Geladen();
  dlgplatzmiete* d = Instanz();
  if (!offen) {
    // the berth's own record, not the status bar: panel 3 shows the selection of the current
    // plan ("Nr: 1 bei ..."), which need not be this berth, nor lie in this harbour
    const std::optional<berth::Platzort> ort =
        liegeplatzId != 0 ? berth::PlatzortVon(liegeplatzId) : std::nullopt;
    d->LiegeplatzBinden(liegeplatzId);
    d->Combo4->setEditText(HafenDesPlatzes(liegeplatzId, ort));
    d->Combo3->setEditText(ort ? ort->platzNr : QString());
  }
  if (modal)
    ModalZeigen();
  else
    Vorholen();
}

// Opens a fresh rental for a point just placed. No berth is bound, because Speichern identifies
// this rental by vBelegNrNeu while bProvLiegeplatz is set; neither is set here, so both must be in
// place before the user saves.
void dlgplatzmiete::ProvisorischOeffnen(const QString& planname) {
  if (Geladen()) Entladen();  // a rental still open belongs to another berth
  dlgplatzmiete* d = Instanz();
  d->LiegeplatzBinden(0);
  d->Combo4->setEditText(planname);
  d->Combo3->setEditText(kProvisorisch);
  ModalZeigen();
}

}  // namespace guests
