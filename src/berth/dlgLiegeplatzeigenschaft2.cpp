/*
 * Builds and runs the sheet that pages through the berths of the database, one record at a time.
 * Laden fixes a list of keys, Gehe moves a position along it and reads the record there, and
 * Fuellen puts the values into controls found by their object names through the binding table.
 * Edits live in the controls until Speichern collects them with Werte and hands them over together
 * with gefuellt_, the values as they stood after the fill. The buttons << and >> save first and
 * move only when that succeeds. While fuellt_ is true, text changes are not counted, so stand_
 * holds what changed since the fill.
 */
#include "berth/dlgLiegeplatzeigenschaft2.h"

#include "berth/Belegungslayer.h"
#include "berth/Liegeplatzdatendruck.h"
#include "berth/model/Datenbankblatt.h"
#include "berth/model/Gebuehren.h"
#include "berth/model/Liegeplatzsuche.h"
#include "berth/model/Pachtersuche.h"
#include "core/Meldungen.h"
#include "core/Fensterhilfen.h"
#include "core/PlanFenster.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "plan/PlanHelfer.h"
#include "plan/model/Nummernindex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Dialoge.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace berth {

namespace {

// Marks the boxes of the top row and of the berth's dimensions; Fuellen also uses it for the photo
// button when at least one photo is stored.
const QString kGelb = QStringLiteral("background-color: rgb(255,255,192);");


}  // namespace

dlgLiegeplatzeigenschaft2::dlgLiegeplatzeigenschaft2() : daten_(core::P().dbMarina) {
  core::DialogEinrichten(this, "dlgLiegeplatzeigenschaft2", QStringLiteral("Liegeplatz - Datenblatt aus Datenbank"));
  Aufbauen();
}

// The flag is cleared here as well as in closeEvent, so it cannot stay set when the sheet is
// destroyed without having been closed, as may happen after a failed Laden.
dlgLiegeplatzeigenschaft2::~dlgLiegeplatzeigenschaft2() { core::P().bDatenblattOffen = false; }

// Makes a line edit whose object name is the key by which Wert, WertSetzen and the binding table
// reach it. A change outside a fill stamps that name with the next counter value, replacing its
// earlier stamp. Typing one character in Text3, one in Text4 and another in Text3 leaves Text4 at
// 2 and Text3 at 3, so the numbers give the order of the last changes.
QLineEdit* dlgLiegeplatzeigenschaft2::Zeile(QWidget* eltern, const char* name) {
  auto* t = new QLineEdit(eltern);
  t->setObjectName(QString::fromLatin1(name));
  const QString n = t->objectName();
  connect(t, &QLineEdit::textChanged, this, [this, n] {
    if (!fuellt_) stand_.insert(n, ++zaehler_);
  });
  return t;
}

// Makes an editable box, so values outside the list can be entered and shown. Picking from the
// list and typing both change the edit text, and so both are stamped in stand_. Passing false for
// `liste` is meant for boxes that get no list of choices.
QComboBox* dlgLiegeplatzeigenschaft2::Auswahl(QWidget* eltern, const char* name, bool liste) {
  auto* c = new QComboBox(eltern);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  // Without this, Return in the edit field would append the typed text to the list.
  c->setInsertPolicy(QComboBox::NoInsert);
  if (!liste) c->setMaxVisibleItems(0);
  const QString n = c->objectName();
  connect(c, &QComboBox::editTextChanged, this, [this, n] {
    if (!fuellt_) stand_.insert(n, ++zaehler_);
  });
  return c;
}

// Ticks get no stamp in stand_; a changed tick shows up only when the values from Werte are
// compared with those of the fill.
QCheckBox* dlgLiegeplatzeigenschaft2::Haken(QWidget* eltern, const char* name, const char* text) {
  auto* c = new QCheckBox(QString::fromUtf8(text), eltern);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

// Creates each control once and gives it its object name. Those names tie the layout to the
// binding table and to the lookups by literal name further down, so a renamed control must be
// renamed there too.
void dlgLiegeplatzeigenschaft2::Aufbauen() {
  // The labels start without a parent; the layouts they are added to hand them to the right
  // widget, which then owns them.
  auto label = [](const char* t) { return new QLabel(QString::fromUtf8(t)); };
  auto* haupt = new QVBoxLayout(this);

  // top row: harbour, berth number, jetty, OK / Abbrechen
  auto* oben = new QHBoxLayout;
  QLineEdit* t1 = Zeile(this, "Text1");
  QLineEdit* t2 = Zeile(this, "Text2");
  QLineEdit* t12 = Zeile(this, "Text12");
  QLineEdit* t29 = Zeile(this, "Text29");
  // The event filter lets a click on one of these boxes explain where its value is edited, see
  // GesperrtKlick.
  for (QLineEdit* t : {t1, t2, t12, t29}) {
    t->setStyleSheet(kGelb);
    t->installEventFilter(this);
  }
  t1->setMaximumWidth(60);
  oben->addWidget(label("Hafen:"));
  oben->addWidget(t1);
  oben->addWidget(t2);
  oben->addWidget(label("Platz Nr.:"));
  oben->addWidget(t12);
  oben->addWidget(label("Steg:"));
  oben->addWidget(t29);
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  oben->addWidget(OKButton);
  oben->addWidget(CancelButton);
  haupt->addLayout(oben);

  auto* mitte = new QHBoxLayout;
  auto* links = new QVBoxLayout;
  // boat
  Frame1 = new QGroupBox(QStringLiteral("Angaben zum Boot"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* g1 = new QGridLayout(Frame1);
  // r moves on only with the last widget of a row; widgets placed before that share the row.
  int r = 0;
  g1->addWidget(label("Schiffsart:"), r, 0);
  g1->addWidget(Auswahl(Frame1, "Combo1"), r, 1);
  g1->addWidget(Auswahl(Frame1, "Combo2"), r++, 2);
  g1->addWidget(label("Type:"), r, 0);
  g1->addWidget(Auswahl(Frame1, "Combo3"), r++, 1, 1, 2);
  g1->addWidget(label("Name:"), r, 0);
  g1->addWidget(Zeile(Frame1, "Text3"), r++, 1, 1, 2);
  g1->addWidget(label("KZeich:"), r, 0);
  g1->addWidget(Zeile(Frame1, "Text14"), r++, 1, 1, 2);
  g1->addWidget(label("SegelNR.:"), r, 0);
  g1->addWidget(Zeile(Frame1, "Text25"), r++, 1, 1, 2);
  const char* boot[][2] = {{"Bootsbreite (m):", "Combo4"}, {"Bootslänge (m):", "Combo5"}, {"Tiefgang (m):", "Combo6"},
                           {"Gewicht (To):", "Combo7"}};
  for (auto& b : boot) {
    g1->addWidget(label(b[0]), r, 0);
    QComboBox* c = Auswahl(Frame1, b[1]);
    // The five rows above leave r at 5, so breadth, length and draught land in rows 5, 6 and 7 and
    // are coloured, while the weight in row 8 is not. A row inserted above shifts this limit.
    if (r < 8) c->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255);"));
    g1->addWidget(c, r++, 1, 1, 2);
  }
  links->addWidget(Frame1);

  // tenant
  Frame2 = new QGroupBox(QStringLiteral("Angaben zum Pächter"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* g2 = new QGridLayout(Frame2);
  r = 0;
  g2->addWidget(label("Name:"), r, 0);
  g2->addWidget(Auswahl(Frame2, "Combo13"), r, 1);
  g2->addWidget(Zeile(Frame2, "Text23"), r++, 2);
  g2->addWidget(label("Strasse:"), r, 0);
  g2->addWidget(Zeile(Frame2, "Text4"), r++, 1, 1, 2);
  g2->addWidget(label("Ort:"), r, 0);
  g2->addWidget(Zeile(Frame2, "Text5"), r, 1);
  g2->addWidget(Zeile(Frame2, "Text6"), r++, 2);
  g2->addWidget(label("Land:"), r, 0);
  g2->addWidget(Zeile(Frame2, "Text7"), r, 1);
  g2->addWidget(Zeile(Frame2, "Text8"), r++, 2);
  const char* mieter[][2] = {{"Telefon:", "Text9"}, {"Mobiltelefon:", "Text26"}, {"Tel. Geschäft:", "Text27"},
                             {"Fax:", "Text11"},    {"e-Mail:", "Text15"}};
  for (auto& m : mieter) {
    g2->addWidget(label(m[0]), r, 0);
    g2->addWidget(Zeile(Frame2, m[1]), r++, 1, 1, 2);
  }
  g2->addWidget(label("Pächter suchen:"), r, 0);
  Text24 = Zeile(Frame2, "Text24");
  Text24->setStyleSheet(QStringLiteral("background-color: rgb(192,255,192);"));
  g2->addWidget(Text24, r++, 1, 1, 2);
  links->addWidget(Frame2);
  mitte->addLayout(links);

  // general
  Frame3 = new QGroupBox(QStringLiteral("Allgemein"), this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  auto* g3 = new QGridLayout(Frame3);
  r = 0;
  g3->addWidget(Haken(Frame3, "Check8", "Schifferpatent"), r, 0);
  g3->addWidget(Haken(Frame3, "Check9", "Betriebsbewilligung"), r++, 1);
  g3->addWidget(label("Betankung:"), r, 0);
  g3->addWidget(Auswahl(Frame3, "Combo14"), r++, 1);
  g3->addWidget(label("Kategorie für Betriebsgebühren:"), r, 0);
  g3->addWidget(Auswahl(Frame3, "Combo15"), r++, 1);
  const char* mass[][2] = {{"PlatzBreite (m)", "Combo9"}, {"PlatzLänge (m)", "Combo10"}, {"mögl. Tiefgang (m)", "Combo11"}};
  for (auto& m : mass) {
    QComboBox* c = Auswahl(Frame3, m[1], false);
    c->setStyleSheet(kGelb);
    // Watched like the boxes of the top row: they too are locked by Fuellen when the berth has a
    // plan.
    c->installEventFilter(this);
    g3->addWidget(c, r, 0);
    g3->addWidget(label(m[0]), r++, 1);
  }
  g3->addWidget(Zeile(Frame3, "Text28"), r, 0);
  g3->addWidget(label("gemossene Platzbreite"), r++, 1);
  g3->addWidget(Haken(Frame3, "Check2", "Liegeplatz Belegt"), r, 0);
  g3->addWidget(Haken(Frame3, "Check4", "Bezahlt"), r++, 1);
  g3->addWidget(Haken(Frame3, "Check3", "Winterliegeplatz"), r, 0);
  g3->addWidget(Haken(Frame3, "Check5", "im Winter als Liegeplatz genützt"), r++, 1);
  g3->addWidget(label("Zeitraum bis:"), r, 0);
  g3->addWidget(Zeile(Frame3, "Text13"), r++, 1);
  QCheckBox* check1 = Haken(Frame3, "Check1", "Stromanschluß");
  g3->addWidget(check1, r, 0);
  QComboBox* strom = Auswahl(Frame3, "Combo12");
  core::PlatzHalten(strom);  // its row as high whether the box of the power supply shows or not
  g3->addWidget(strom, r++, 1);
  // clicked comes only from the user, not from setChecked, so Fuellen has to set the visibility of
  // Combo12 itself after it has set the tick.
  connect(check1, &QCheckBox::clicked, this, [this, check1] { Steuerelement(QStringLiteral("Combo12"))->setVisible(check1->isChecked()); });
  g3->addWidget(Haken(Frame3, "Check6", "Wasseranschluß"), r, 0);
  g3->addWidget(Haken(Frame3, "Check7", "TV-Anschluss"), r++, 1);
  g3->addWidget(label("Bemerkungen:"), r++, 0);
  auto* t19 = new QPlainTextEdit(Frame3);
  t19->setObjectName(QStringLiteral("Text19"));
  t19->setMaximumHeight(70);
  // Zeile makes only single-line boxes, so the remarks box needs its own connection to the
  // counter, under the same name as its object name.
  connect(t19, &QPlainTextEdit::textChanged, this, [this] {
    if (!fuellt_) stand_.insert(QStringLiteral("Text19"), ++zaehler_);
  });
  g3->addWidget(t19, r++, 0, 1, 2);
  // the boxes of the fee office, shown with their labels
  const char* amt[][2] = {{"SteuerNr (EDV-NR)", "Text16"}, {"ObjNr:", "Text20"}, {"AbgNr", "Text17"},
                          {"FolgNr", "Text21"},            {"Jahresgebühr:", "Text18"}};
  for (auto& a : amt) {
    g3->addWidget(label(a[0]), r, 0);
    g3->addWidget(Zeile(Frame3, a[1]), r++, 1);
  }
  g3->addWidget(label("Geb. Kennzahl:"), r, 0);
  auto* kennzahl = new QHBoxLayout;
  kennzahl->addWidget(Auswahl(Frame3, "Combo8", false));
  kennzahl->addWidget(Zeile(Frame3, "Text22"));
  g3->addLayout(kennzahl, r++, 1);
  Command1 = core::Knopf(Frame3, "Command1", "Berechnen");
  Command9 = core::Knopf(Frame3, "Command9", "Rechnen");
  g3->addWidget(Command1, r, 0);
  g3->addWidget(Command9, r++, 1);
  mitte->addWidget(Frame3);

  // right column
  rechteSpalte_ = new QWidget(this);
  auto* rechts = new QVBoxLayout(rechteSpalte_);
  rechts->setContentsMargins(0, 0, 0, 0);
  Command2 = core::Knopf(this, "Command2", "Drucken");
  Command3 = core::Knopf(this, "Command3", "Hilfe");
  Label26 = new QLabel(this);
  Label26->setObjectName(QStringLiteral("Label26"));
  Command4 = core::Knopf(this, "Command4", "Fotos  >>");
  Image3 = core::Knopf(this, "Image3", "Velmaro");
  Image3->setFlat(true);
  // The buttons were created with the sheet as parent; adding them to this layout moves them under
  // rechteSpalte_, and from then on they hide and show with it.
  for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Label26, Command4, Image3}) rechts->addWidget(w);
  rechts->addStretch();
  mitte->addWidget(rechteSpalte_);
  haupt->addLayout(mitte);

  grid1 = new grid::FlexGrid(this);
  grid1->setObjectName(QStringLiteral("grid1"));
  // Three columns under one heading row, as Text24_Change fills them with the tenants it finds.
  grid1->setCols(3);
  grid1->setFixedRows(1);
  grid1->setFixedCols(0);
  grid1->setMinimumHeight(100);
  haupt->addWidget(grid1);

  // paging row
  auto* unten = new QHBoxLayout;
  Command6 = core::Knopf(this, "Command6", "<<");
  Command5 = core::Knopf(this, "Command5", ">>");
  // Needed for the step by key: eventFilter turns key presses on this button into
  // Command5_KeyPress.
  Command5->installEventFilter(this);
  Text10 = new QLineEdit(this);
  Text10->setObjectName(QStringLiteral("Text10"));
  Command7 = core::Knopf(this, "Command7", "Minimieren");
  Command8 = core::Knopf(this, "Command8", "Details ....");
  // Shown only while the sheet is folded to the strip, where it is the way back.
  Command8->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{Command6, Command5, Text10, Command7, Command8}) unten->addWidget(w);
  unten->addStretch();
  haupt->addLayout(unten);

  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  // This comes on top of the counter connection made in Zeile; the search runs again with each
  // change of the text.
  connect(Text24, &QLineEdit::textChanged, this, [this] { Text24_Change(); });
  connect(Image3, &QPushButton::clicked, this, [] { core::P().dienste.aufrufen(core::einstieg::infzerb2); });
  // Asked once, while the sheet is built: without a registered photo service the button stays dead
  // for the life of this sheet.
  Command4->setEnabled(core::P().dienste.vorhanden(core::einstieg::DLGliegefoto));
  // the date, the yearly fee and the position among the berths whole, however narrow the sheet is made
  core::Wertbreite(Steuerelement(QStringLiteral("Text13")), core::kDatumswert);
  core::Wertbreite(Steuerelement(QStringLiteral("Text18")), core::kBetragswert);
  // Measured with five-digit numbers in both forms of the text, because forward and backward steps
  // word the position differently.
  core::Wertbreite(Text10, QStringList{PositionText(99999, 99999), PositionZurueckText(99999, 99999)});
}

// Searches the whole tree below the sheet, so it finds controls inside the frames as well. It
// returns null for an unknown name; several callers use the result at once, so the names they pass
// must exist.
QWidget* dlgLiegeplatzeigenschaft2::Steuerelement(const QString& name) const { return findChild<QWidget*>(name); }

// Tries the three kinds of text control in turn. An unknown name or a check box gives an empty
// string, since casting null or another type yields null.
QString dlgLiegeplatzeigenschaft2::Wert(const QString& name) const {
  QWidget* w = Steuerelement(name);
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  return QString();
}

// At most one of the casts succeeds. A changed text fires the control's signal, so a caller that
// is not passing on an entry has to set fuellt_ first; Command1_Click leaves it unset, and its
// results count as changes.
void dlgLiegeplatzeigenschaft2::WertSetzen(const QString& name, const QString& text) {
  QWidget* w = Steuerelement(name);
  if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(text);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
}

bool dlgLiegeplatzeigenschaft2::Haken(const QString& name) const {
  auto* c = qobject_cast<QCheckBox*>(Steuerelement(name));
  return c && c->checkState() == Qt::Checked;
}

void dlgLiegeplatzeigenschaft2::HakenSetzen(const QString& name, bool an) {
  if (auto* c = qobject_cast<QCheckBox*>(Steuerelement(name))) c->setChecked(an);
}

// Takes a snapshot of all bound controls plus the change stamps. The same function supplies the
// baseline after a fill, the values to write and the values to print, so the three agree in form.
Blattwerte dlgLiegeplatzeigenschaft2::Werte() const {
  Blattwerte w;
  for (const Bindung& b : Datenbankblattbindungen()) {
    const QString n = b.steuerelement.toString();
    if (b.istHaken())
      w.haken.insert(n, Haken(n));
    else
      w.text.insert(n, Wert(n));
  }
  // Fuellen sets these two from the plan and not from the berth's own values, so they are
  // collected by name beside the bound controls.
  for (const char* n : {"Text1", "Text2"}) w.text.insert(QString::fromLatin1(n), Wert(QString::fromLatin1(n)));
  w.stand = stand_;
  return w;
}

// Loads before anything is shown: when Laden fails it has already told the user why, and the
// instance is discarded without having appeared.
void dlgLiegeplatzeigenschaft2::Zeigen() {
  auto& p = core::P();
  p.bDatenblattOffen = false;
  auto* w = Instanz();
  if (!w->Laden()) {
    Entladen();
    return;
  }
  ModalZeigen();
}

// Fills the lists that stay the same for the whole life of the sheet; those rebuilt with each step
// are in Schrittlisten. fuellt_ is not set here, so stamps may arise, but the first Fuellen clears
// them.
void dlgLiegeplatzeigenschaft2::Ladelisten() {
  auto liste = [this](const char* name, const QStringList& eintraege, bool leeren) {
    auto* c = findChild<QComboBox*>(QString::fromLatin1(name));
    if (leeren) c->clear();
    c->addItems(eintraege);
  };
  liste("Combo7", Gewichte(), true);
  liste("Combo13", Anreden(), true);
  liste("Combo15", Kategorien(), false);
  liste("Combo14", Betankungen(), false);
}

// Rebuilds the lists before a step, so that new entries in the catalogues show up while the sheet
// is open. The flag is only passed on to Schiffsarten.
void dlgLiegeplatzeigenschaft2::Schrittlisten(bool beimLaden) {
  auto liste = [this](const char* name, const QStringList& eintraege) {
    auto* c = findChild<QComboBox*>(QString::fromLatin1(name));
    // clear() also empties the edit field. The text is put back afterwards, so a value missing
    // from the new list, say 3,20, survives the rebuild.
    const QString text = c->currentText();
    c->clear();
    c->addItems(eintraege);
    c->setEditText(text);
  };
  // Emptying and restoring the boxes would otherwise be stamped as entries. The former value is
  // put back rather than false, so a call from within a fill would not end it early.
  const bool vorher = fuellt_;
  fuellt_ = true;
  liste("Combo4", BreitenListe());
  liste("Combo5", Bootslaengen());
  liste("Combo6", TiefgangListe());
  liste("Combo1", Schiffsarten(beimLaden));
  liste("Combo2", Motorleistungen());
  liste("Combo12", Stromarten());
  liste("Combo3", Katalogeintraege(core::P().dbMarina, QStringLiteral("Bootstypen")));
  fuellt_ = vorher;
}

// Prepares everything the first record needs: fee table, lists, order of keys, then the record
// itself. A fault in the fee file does not stop the load; its text is kept and handed to the
// calculation when "Berechnen" is pressed.
bool dlgLiegeplatzeigenschaft2::Laden() {
  auto& p = core::P();
  QString fehler;
  sGebuehren = GebuehrenLesen(p.sDatenverzeichnis, &fehler);
  gebuehrenFehler_ = GebuehrenSheetfehler(p.sDatenverzeichnis, fehler);
  Ladelisten();
  // The order follows the index of the shared recordset if that is open, otherwise an empty index
  // name is passed. The list is not read again, so berths added later do not appear in this sheet.
  folge_ = Blaetterfolge(p.dbMarina, p.rsLiegeplatz.isOpen() ? p.rsLiegeplatz.Index() : QString());
  if (folge_.isEmpty()) {
    ui::MsgBox(QStringLiteral("Es sind keine Liegeplätze in der Datenbank."));
    return false;
  }
  // The counter shown to the user starts at 1, while pos_ starts at 0.
  lDatensatzZaehler = 1;
  Text10->setText(PositionText(1, folge_.size()));
  Schrittlisten(true);
  p.bDatenblattOffen = true;
  // The list is not empty here, so false means that no listed row could be read any more. The plan
  // step is off, so opening the sheet leaves the selection on the plans alone.
  if (!Gehe(0, +1, false)) {
    ui::MsgBox(QStringLiteral("Es sind keine Liegeplätze in der Datenbank."));
    return false;
  }
  return true;
}

// Takes the first readable berth from `pos` on, in steps of `richtung`, which must be +1 or -1.
// With keys 10, 11, 12 and 11 deleted, Gehe(1, +1, ...) shows 12 and sets pos_ to 2. A start
// outside the list, or no readable row up to its end, returns false and leaves pos_ and the sheet
// as they were.
bool dlgLiegeplatzeigenschaft2::Gehe(int pos, int richtung, bool planschritt) {
  for (int i = pos; i >= 0 && i < folge_.size(); i += richtung) {
    const std::optional<Liegeplatzsatz> s = daten_.Lesen(folge_[i], Datenbankblattbindungen());
    if (!s) continue;  // deleted meanwhile: passed over
    pos_ = i;
    Fuellen(*s, planschritt);
    return true;
  }
  return false;
}

// Shows one record and makes it the baseline for the next save. The order matters: first the
// values, then what depends on them, then key and record state, and last the snapshot.
void dlgLiegeplatzeigenschaft2::Fuellen(const Liegeplatzsatz& s, bool planschritt) {
  auto& p = core::P();
  // From here to the reset below, the text changes are the program's own and must not be stamped.
  fuellt_ = true;
  for (const Bindung& b : Datenbankblattbindungen())
    if (b.istHaken()) HakenSetzen(b.steuerelement.toString(), false);
  Command4->setStyleSheet(QString());
  p.bDatenblattOffen = true;
  const std::optional<Planzeile> plan = daten_.Plan(s.bereichId);
  const QStringList gesperrt{QStringLiteral("Text12"), QStringLiteral("Combo9"), QStringLiteral("Combo10"),
                             QStringLiteral("Combo11"), QStringLiteral("Text2"), QStringLiteral("Text1")};
  if (!plan) {
    // the berth's own values all the same, the plan boxes empty and open for their messages
    ui::MsgBox(QStringLiteral("Fehler (keine Plan vorhanden)"));
    for (const QString& n : gesperrt) Steuerelement(n)->setEnabled(true);
  } else {
    // With a plan these boxes are for reading only; their values are kept in the plan
    // administration or in the master data.
    for (const QString& n : gesperrt) Steuerelement(n)->setEnabled(false);
  }
  WertSetzen(QStringLiteral("Text2"), plan ? plan->bezeichnung : QString());
  WertSetzen(QStringLiteral("Text1"), plan ? plan->kuerzel : QString());
  // The five photo names are shared with the rest of the program. Empty ones are copied too,
  // otherwise a photo of the previous berth would remain in its place.
  QString* fotos[] = {&p.sFoto1, &p.sFoto2, &p.sFoto3, &p.sFoto4, &p.sFoto5};
  bool mitFoto = false;
  for (size_t i = 0; i < 5; ++i) {
    *fotos[i] = s.fotos[i];
    mitFoto = mitFoto || !s.fotos[i].isEmpty();
  }
  if (mitFoto) Command4->setStyleSheet(kGelb);
  for (const Bindung& b : Datenbankblattbindungen()) {
    const QString n = b.steuerelement.toString();
    if (b.istHaken())
      HakenSetzen(n, s.werte.haken.value(n));
    else
      WertSetzen(n, s.werte.text.value(n));
  }
  Label26->setText(Platzartbeschriftung(s.platzArt));
  // Has to follow the loop above, because it reads the tick of Check1 that the loop has just set.
  Steuerelement(QStringLiteral("Combo12"))->setVisible(Haken(QStringLiteral("Check1")));
  // Key, record state and drawing number must change together: Speichern checks the first, writes
  // against the second and names the berth in its messages by the third when the sheet shows no
  // number.
  schluessel_ = s.id;
  satzstand_ = s.stand;
  rNummerGezeigt_ = s.rNummer;
  stand_.clear();
  fuellt_ = false;
  // Read back from the controls rather than copied from the record, so that a text a control
  // renders differently does not look like an entry at the next save. stand_ is already empty at
  // this point, so the baseline carries no stamps.
  gefuellt_ = Werte();
  if (planschritt && plan) Planschritt(s);
}

// Brings the berth's plan to the front and makes its objects the selection there. Of the numbered
// objects, those bearing the berth's number are selected and all others deselected; if two objects
// carry the number 57, both are selected. A berth whose plan has no open window changes nothing.
void dlgLiegeplatzeigenschaft2::Planschritt(const Liegeplatzsatz& s) {
  auto& p = core::P();
  const int i = plan::PlanPosition(static_cast<int32_t>(s.bereichId));
  if (i < 0) return;  // no window for the berth's plan: the selections stay
  core::PlanFenster* f = plan::Plan(i);
  if (!f || !f->Map1) return;
  f->showMaximized();
  {
    // The inner block limits the life of this guard and of the bundle below, so both have ended
    // before the redraw is ordered.
    plan::SelektionsSperre sperre;
    map::Zeichnung& z = f->Map1->zeichnung();
    map::Zeichnung::Buendel buendel(z);
    const plan::Nummernindex index(z);
    const std::vector<int32_t> diese = index.objekteMitText(s.rNummer);
    const QSet<int32_t> ja(diese.begin(), diese.end());
    for (int32_t h : index.alle()) z.auswaehlen(h, ja.contains(h));
  }
  f->MapCommand(static_cast<int>(map::MapBefehl::NeuZeichnen));
  p.bDatenblattOffen = false;
}

// Returns whether the caller may go on, which is not the same as whether something was written.
// `satz` chooses the set of columns for OK or for paging.
bool dlgLiegeplatzeigenschaft2::Speichern(unsigned satz) {
  // No key means that nothing is bound, either because no berth was shown yet or because its row
  // turned out to be deleted; then there is nothing to lose by moving on.
  if (!schluessel_) return true;
  const Blattwerte w = Werte();
  QString fehler;
  switch (daten_.Schreiben(satzstand_, Datenbankblattbindungen(), satz, w, gefuellt_, &fehler)) {
    case Datenblattdaten::Ergebnis::Geschrieben:
      // The written values become the new baseline, so a second save without further entries
      // compares equal.
      gefuellt_ = w;
      stand_.clear();
      return true;
    case Datenblattdaten::Ergebnis::Fehlt:
      // deleted by another workstation: said once, then the sheet is unbound, so a paging
      // step passes the row over as it passes other deleted rows
      ui::MsgBox(QStringLiteral("Der Liegeplatz %1 ist nicht mehr in der Datenbank; die Eingaben wurden nicht gespeichert.")
                     .arg(Platzbezeichnung(w.text.value(QStringLiteral("Text12")), rNummerGezeigt_)));
      schluessel_.reset();
      satzstand_.Vergessen();
      // Paging may pass the lost row, but OK keeps the sheet open so that the entries can still be
      // read. A second OK then finds no key and closes the sheet.
      return satz == kDatenbankBlaettern;
    case Datenblattdaten::Ergebnis::Konflikt:
      // another workstation changed the berth since the fill: its values stay, the user's
      // too; Yes shows the stored ones, and the step does not move either way
      if (core::KonfliktMelden(fehler)) Gehe(pos_, +1, false);
      return false;
    case Datenblattdaten::Ergebnis::Fehler:
      ui::MsgBox(QStringLiteral("Der Liegeplatz %1 konnte nicht gespeichert werden.\r%2").arg(Platzbezeichnung(w.text.value(QStringLiteral("Text12")), rNummerGezeigt_), fehler));
      return false;
  }
  return false;
}

bool dlgLiegeplatzeigenschaft2::boxrefresh() { return Speichern(kDatenbankBlaettern); }

// Leaves the shared recordset on the berth shown last. Without a key or an open recordset it stays
// where it is, and a failed search is swallowed, because it must not keep the sheet from closing.
void dlgLiegeplatzeigenschaft2::CursorSetzen() {
  auto& rs = core::P().rsLiegeplatz;
  if (!schluessel_ || !rs.isOpen()) return;
  try {
    rs.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(*schluessel_))));
  } catch (const db::Fehler&) {
  }
}

void dlgLiegeplatzeigenschaft2::GrafikUPDATE() { BelegungslayerAuffrischen(); }

// Closes only after a successful save. The plan layers are refreshed only when the berth is ticked
// as occupied.
void dlgLiegeplatzeigenschaft2::OKButton_Click() {
  auto& p = core::P();
  if (!Speichern(kDatenbankOK)) return;
  if (Haken(QStringLiteral("Check2"))) GrafikUPDATE();
  CursorSetzen();
  close();
  // After close() only the program state in p is used, no member of the sheet. The room display,
  // if open, is refreshed at this point because the data has been written by then.
  if (p.bRaumAnzOffen) p.dienste.aufrufen(core::einstieg::DlgRaumAnz_DatenAktualisieren);
  p.bDatenblattOffen = false;
  p.bOhneDatenblatt = true;
}

// Drops the entries for the berth shown; berths already written while paging stay written.
void dlgLiegeplatzeigenschaft2::CancelButton_Click() {
  auto& p = core::P();
  p.bOhneDatenblatt = true;
  p.bDatenblattOffen = false;
  close();
}

// Also reached through the window's own close button. It asks nothing and saves nothing, it just
// settles the cursor and the flag.
void dlgLiegeplatzeigenschaft2::closeEvent(QCloseEvent* e) {
  CursorSetzen();
  core::P().bDatenblattOffen = false;
  QDialog::closeEvent(e);
}

void dlgLiegeplatzeigenschaft2::Command5_Click() {
  if (!boxrefresh()) return;
  // Tested after the save on purpose: pressing >> on the last berth still writes its entries
  // before the message comes.
  if (pos_ >= folge_.size() - 1) {
    ui::MsgBox(QStringLiteral("Letzte Position in Datenbank!"));
    return;
  }
  const int vorher = pos_;
  Schrittlisten(false);
  if (!Gehe(pos_ + 1, +1, true)) {
    ui::MsgBox(QStringLiteral("Letzte Position in Datenbank!"));
    return;
  }
  // Adds the real distance and not 1. If the step from pos_ 4 passes a deleted row and lands on 6,
  // the counter goes from 5 to 7 and stays in line with the list.
  lDatensatzZaehler += pos_ - vorher;
  Text10->setText(PositionText(lDatensatzZaehler, folge_.size()));
}

// The step for a key held or pressed on the button. It passes over deleted rows too, but leaves
// the plans untouched and shows the bare counter instead of the worded position.
void dlgLiegeplatzeigenschaft2::Command5_KeyPress() {
  if (pos_ >= folge_.size() - 1) {
    ui::MsgBox(QStringLiteral("Letzte Position in Datenbank!"));
    return;
  }
  const int vorher = pos_;
  Schrittlisten(false);
  if (!Gehe(pos_ + 1, +1, false)) {
    ui::MsgBox(QStringLiteral("Letzte Position in Datenbank!"));
    return;
  }
  lDatensatzZaehler += pos_ - vorher;
  Text10->setText(QString::number(lDatensatzZaehler));
  core::P().bDatenblattOffen = true;
}

void dlgLiegeplatzeigenschaft2::Command6_Click() {
  // Taken before the save, because Speichern drops the key when the row has been deleted. The
  // position text below needs the key of the berth being left; 0 stands for none.
  const int64_t idVorher = schluessel_.value_or(0);
  if (!boxrefresh()) return;
  if (pos_ <= 0) {
    ui::MsgBox(QStringLiteral("Erste Position in der Datenbank!"));
    return;
  }
  const int vorher = pos_;
  Schrittlisten(false);
  if (!Gehe(pos_ - 1, -1, true)) {
    ui::MsgBox(QStringLiteral("Erste Position in der Datenbank!"));
    return;
  }
  // Subtracts the distance covered, deleted rows included: from position 6 to 4 the counter falls
  // by 2.
  lDatensatzZaehler -= vorher - pos_;
  Text10->setText(PositionZurueckText(idVorher, folge_.size()));
}

bool dlgLiegeplatzeigenschaft2::eventFilter(QObject* o, QEvent* e) {
  if (o == Command5 && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    // Space and Enter click the button (one step); every other key runs the key step
    if (k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter) Command5_KeyPress();
    // The key is not consumed, so the button still gets it and reacts to Space in its usual way.
    return false;
  }
  // A box that Fuellen has locked is disabled and gives no message; the explanation comes only
  // while the berth has no plan and the boxes are open. The event then goes on to its receiver.
  if (e->type() == QEvent::MouseButtonPress && qobject_cast<QWidget*>(o) && static_cast<QWidget*>(o)->isEnabled())
    GesperrtKlick(static_cast<QWidget*>(o));
  return QDialog::eventFilter(o, e);
}

// Sorts by object name, since the filter also reports clicks on Text29 and on the >> button; these
// match neither case and stay silent.
void dlgLiegeplatzeigenschaft2::GesperrtKlick(QWidget* box) {
  const QString n = box->objectName();
  if (n == u"Text1" || n == u"Text2")
    ui::MsgBox(QStringLiteral("nur in der Planverwaltung Editierbar!"));
  else if (n == u"Text12" || n.startsWith(u"Combo"))
    ui::MsgBox(QStringLiteral("nur über Stammdaten Editierbar!"));
}

// Calculates from what the boxes hold now, saved or not, with the fee table read by Laden. The
// result fields are optional: one that is not set leaves its box as it was, so a failed
// calculation does not wipe an earlier fee.
void dlgLiegeplatzeigenschaft2::Command1_Click() {
  GebuehrenEingabe e;
  e.Text7 = Wert(QStringLiteral("Text7"));
  e.Text6 = Wert(QStringLiteral("Text6"));
  e.Combo8 = Wert(QStringLiteral("Combo8"));
  e.Combo4 = Wert(QStringLiteral("Combo4"));
  e.Combo5 = Wert(QStringLiteral("Combo5"));
  const GebuehrenErgebnis r = GebuehrenBerechnen(e, sGebuehren, gebuehrenFehler_);
  for (const QString& m : r.meldungen) ui::MsgBox(m);
  if (r.Text22) WertSetzen(QStringLiteral("Text22"), *r.Text22);
  if (r.Text18) WertSetzen(QStringLiteral("Text18"), *r.Text18);
}

// Prints the current contents of the controls, including entries not yet written to the database.
void dlgLiegeplatzeigenschaft2::Command2_Click() {
  LiegeplatzdatenDrucken(this, DatenbankblattDruckwerte(Werte(), QDate::currentDate()));
}

void dlgLiegeplatzeigenschaft2::Command3_Click() { ui::MsgBox(QStringLiteral("keine Hilfe Installiert")); }
void dlgLiegeplatzeigenschaft2::Command9_Click() { ui::MsgBox(QStringLiteral("noch nicht Aktiviert")); }

void dlgLiegeplatzeigenschaft2::Command4_Click() {
  if (!schluessel_) return;
  core::P().dienste.aufrufen(core::einstieg::DLGliegefoto, *schluessel_,
                             QStringLiteral("Liegeplatz: ") + Wert(QStringLiteral("Text12")) + QStringLiteral(" beim ") +
                                 Wert(QStringLiteral("Text2")));
}

void dlgLiegeplatzeigenschaft2::Command7_Click() {
  // the full sheet's size, given back by "Details ...."
  if (!Frame1->isHidden()) vollGroesse_ = size();
  Frame1->hide();
  Frame2->hide();
  Frame3->hide();
  grid1->hide();
  // the strip keeps the top row and the paging: the right column goes out of view with the frames
  rechteSpalte_->hide();
  Command8->show();
  ui::InhaltAnpassen(this);
}

void dlgLiegeplatzeigenschaft2::Command8_Click() {
  Frame1->show();
  Frame2->show();
  Frame3->show();
  grid1->show();
  rechteSpalte_->show();
  Command8->hide();
  ui::InhaltAnpassen(this);
  // Has to come after the fit to the contents, which would override it. The size is invalid until
  // the sheet has been folded once, and then the fitted size stands.
  if (vollGroesse_.isValid()) resize(vollGroesse_);
}

// Searches tenants while the user types and lists them in the grid. It does nothing as long as no
// plan is loaded.
void dlgLiegeplatzeigenschaft2::Text24_Change() {
  if (core::P().iPlanAnzahl == 0) return;
  grid1->Clear();
  // Heading plus one empty row, which remains when nothing is found, so that selecting row 1 at
  // the end has a target. Three hits give four rows.
  grid1->setRows(2);
  grid1->setTextMatrix(0, 0, QStringLiteral("Name"));
  grid1->setTextMatrix(0, 1, QStringLiteral("Kennzeichen"));
  grid1->setTextMatrix(0, 2, QStringLiteral("Liegeplatznummer"));
  const QList<Pachtertreffer> treffer = PaechterSuchen(core::P().dbMarina, Text24->text());
  if (!treffer.isEmpty()) grid1->setRows(static_cast<int>(treffer.size()) + 1);
  int zeile = 1;
  for (const Pachtertreffer& t : treffer) {
    grid1->setTextMatrix(zeile, 0, t.name);
    grid1->setTextMatrix(zeile, 1, t.kennzeichen);
    grid1->setTextMatrix(zeile, 2, t.platzNr);
    ++zeile;
  }
  grid1->setRow(1);
  grid1->setTopRow(1);
}

}  // namespace berth
