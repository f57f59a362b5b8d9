/*
 * Builds a dialog of four panels that share one place, and runs their handlers. The constructor
 * makes the frames, lets one build method per panel fill them and then loads data, so the load
 * methods find finished widgets. A note goes from its database into grid100 and gezeigt_, by a
 * click into the boxes and stand_, and back through a save or delete that compares with those kept
 * values. The guest database in gaeste_ serves both the customer search and the booking overview.
 */
#include "notes/Notizen.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Planregister.h"
#include "core/model/Programm.h"
#include "crane/model/Kataloge.h"
#include "db/Spalten.h"
#include "notes/model/Kranueberblick.h"
#include "notes/model/Notizbuch.h"
#include "plan/Markierung.h"
#include "platform/db/Fehler.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

namespace notes {

namespace {


// Widths given in per cent of a grid's width, in whole twips.
int Anteil(const grid::FlexGrid* g, int prozent) { return static_cast<int>(std::lround(g->Width() * prozent / 100.0)); }

// Keeps a grid's first columns at their shares of its width: the panels are laid out only when
// they are shown, so the widths are set again whenever the grid changes its size.
class Spaltenanteile : public QObject {
 public:
  // The grid is the parent, so the keeper is destroyed with it. The event filter lets it see
  // resizes without the grid knowing of it.
  Spaltenanteile(grid::FlexGrid* g, std::vector<int> prozent) : QObject(g), g_(g), prozent_(std::move(prozent)) {
    g->installEventFilter(this);
  }
  void setzen() const {
    // Stops at the shorter of the two, shares or columns, so columns past the shares keep the
    // width set by hand. Anteil rounds: 7 per cent of 10050 twips is 703.5 and becomes 704.
    for (size_t c = 0; c < prozent_.size() && static_cast<int>(c) < g_->Cols(); ++c)
      g_->setColWidth(static_cast<int>(c), Anteil(g_, prozent_[c]));
  }
  // Sets the widths now and after every resize (one keeper per grid).
  static void anwenden(grid::FlexGrid* g, std::vector<int> prozent) {
    // Looks for a keeper among the grid's children before making one, because refills call this
    // again and would otherwise stack up filters. A keeper that is found goes on with its first
    // shares. The class has no Q_OBJECT, hence dynamic_cast.
    Spaltenanteile* k = nullptr;
    for (QObject* kind : g->children())
      if (auto* a = dynamic_cast<Spaltenanteile*>(kind)) k = a;
    if (!k) k = new Spaltenanteile(g, std::move(prozent));
    k->setzen();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == g_ && e->type() == QEvent::Resize) setzen();
    return false;
  }

 private:
  grid::FlexGrid* g_;
  std::vector<int> prozent_;
};

// Replaces the whole content of a grid: row 0 takes the headings and record r goes to row r + 1,
// so two records make three rows. The headings set the number of columns; a record with fewer
// fields leaves the rest blank, since value() gives an empty string past the end.
void Fuellen(grid::FlexGrid* g, const QStringList& koepfe, const QList<QStringList>& zeilen) {
  g->setRedraw(false);
  g->setRows(1 + static_cast<int>(zeilen.size()));
  g->setCols(static_cast<int>(koepfe.size()));
  for (int c = 0; c < koepfe.size(); ++c) g->setTextMatrix(0, c, koepfe[c]);
  for (int r = 0; r < zeilen.size(); ++r)
    for (int c = 0; c < koepfe.size(); ++c) g->setTextMatrix(r + 1, c, zeilen[r].value(c));
  for (int c = 0; c < koepfe.size(); ++c) g->setColAlignment(c, 1);
  g->setRedraw(true);
}

}  // namespace

// The price callback is handed over before the constructor's body runs, when Text3 and Text16 do
// not exist yet; they come from PreiseAufbauen, so no total may be reported before that. The
// frames are made first because the build methods use them as parents.
Notizen::Notizen()
    : QDialog(core::Hauptfenster()), zeilen(this, kPreiszeilen, [this](const crane::Gesamtpreise& g) {
        // the panel prices in euros: the EUR amounts make the shown total
        Text3->setText(g.eur);
        Text16->setText(g.chf);
      }) {
  core::DialogEinrichten(this, "Notizen", QStringLiteral("NotizModul"));
  setModal(false);
  Frame4 = core::Element<QGroupBox>(this, "Frame4");
  Frame3 = core::Element<QGroupBox>(this, "Frame3", QStringLiteral("Hafen Grundrisse - Osterfell"));
  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Verrechnung"));
  Frame6 = core::Element<QGroupBox>(this, "Frame6", QStringLiteral("Übersicht - Verrechnungen"));
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  Command29 = core::Knopf(this, "Command29", "Übersicht");
  Command30 = core::Knopf(this, "Command30", "Verrechnung");
  Command31 = core::Knopf(this, "Command31", "Hafengrundriss");
  Command32 = core::Knopf(this, "Command32", "Notizen");
  Command2 = core::Knopf(this, "Command2", "");
  Command2->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  Command2->setToolTip(QStringLiteral("Programm beenden"));

  NotizenAufbauen(Frame4);
  GrundrissAufbauen(Frame3);
  PreiseAufbauen(Frame1);
  UebersichtAufbauen(Frame6);

  auto* haupt = new QVBoxLayout(this);
  for (QGroupBox* f : {Frame4, Frame3, Frame1, Frame6}) haupt->addWidget(f, 1);
  auto* knoepfe = new QHBoxLayout;
  for (QPushButton* k : {Command32, Command31, Command30, Command29}) knoepfe->addWidget(k);
  knoepfe->addStretch();
  knoepfe->addWidget(Command2);
  knoepfe->addWidget(CancelButton);
  haupt->addLayout(knoepfe);
  resize(core::Pixel(13935), core::Pixel(7260));

  // Load, in this order
  Command43->hide();
  Fuellen(grid101, Detailkoepfe(), {});
  grid101->setFixedRows(1);
  grid101->setBackColorFixed(65280);
  PanelZeigen(Frame4);
  core::AktionAusfuehren([this] {
    for (const Grundriss& g : GrundrisseLesen(core::P().dbMarina)) Combo8->addItem(g.name);
  });
  // Adding to an empty combo box makes the first entry current. The index goes back to -1 so that
  // no plan looks chosen before one is loaded.
  Combo8->setCurrentIndex(-1);
  Text18->clear();
  Text17->clear();
  datenbanklesen();
  PreiseLaden();

  connect(Command29, &QPushButton::clicked, this, core::Abgesichert([this] { Command29_Click(); }));
  connect(Command30, &QPushButton::clicked, this, [this] { PanelZeigen(Frame1); });
  connect(Command31, &QPushButton::clicked, this, core::Abgesichert([this] { Command31_Click(); }));
  connect(Command32, &QPushButton::clicked, this, [this] { PanelZeigen(Frame4); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  Text17->setFocus();
}

Notizen::~Notizen() = default;

// A new panel has to join this list as well as the layout loop in the constructor to take part in
// the switching.
void Notizen::PanelZeigen(QGroupBox* frame) {
  core::Tauschen(frame, {Frame6, Frame4, Frame3, Frame1});  // the panels take turns in one place
}

void Notizen::Command29_Click() {
  PanelZeigen(Frame6);
  monatsfrage();
}

void Notizen::Command2_Click() {
  if (ui::MsgBox(QStringLiteral("Wollen Sie das Programm wirklich beenden?"), ui::vbYesNo,
                 QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  // the program ends the way it always ends: the main window's close saves and logs out; the
  // desktop and the computer go on running
  QWidget* haupt = core::Hauptfenster();
  // The main window was fetched into a local beforehand, so no member is used after this close.
  close();
  if (haupt) haupt->close();
}

// --- notes -------------------------------------------------------------------------------

void Notizen::NotizenAufbauen(QGroupBox* f) {
  auto* Label1 = core::Element<QLabel>(f, "Label17", QStringLiteral("vorhandene Notizen"));
  grid100 = core::Element<grid::FlexGrid>(f, "grid100");
  auto* Label2 = core::Element<QLabel>(f, "Label18", QStringLiteral("Notiz"));
  Text17 = core::Element<QPlainTextEdit>(f, "Text17");
  // Carries the number of the loaded note between the handlers: NotizZeigen fills it,
  // Command38_Click and Command39_Click read it, and empty stands for a note not stored yet.
  Text18 = crane::VerborgenesFeld(f, "Text18");
  auto* Label3 = core::Element<QLabel>(f, "Label19", QStringLiteral("PlatzNr"));
  Text19 = core::Element<QLineEdit>(f, "Text19");
  Command43 = core::Knopf(f, "Command43", "<<");
  auto* Label4x = core::Element<QLabel>(f, "Label20", QStringLiteral("Eintrag von"));
  Text20 = core::Element<QLineEdit>(f, "Text20");
  Text20->setReadOnly(true);
  Check2 = core::Element<QCheckBox>(f, "Check2", QStringLiteral("Erledigt"));
  Command38 = core::Knopf(f, "Command38", "Speichern");
  Command39 = core::Knopf(f, "Command39", "Löschen");
  Command40 = core::Knopf(f, "Command40", "Neue Notiz");

  auto* l = new QGridLayout(f);
  l->addWidget(Label1, 0, 0, 1, 4);
  l->addWidget(grid100, 1, 0, 1, 4);
  l->setRowStretch(1, 2);
  l->addWidget(Label2, 2, 0, 1, 4);
  l->addWidget(Text17, 3, 0, 1, 4);
  l->setRowStretch(3, 1);
  l->addWidget(Label3, 4, 0);
  l->addWidget(Text19, 4, 1);
  l->addWidget(Command43, 4, 2);
  core::PlatzHalten(Command43);  // "<<" shows with a text to take over, in its place
  l->addWidget(Label4x, 5, 0);
  l->addWidget(Text20, 5, 1);
  l->addWidget(Check2, 5, 2);
  l->addLayout(core::KnopfZeile({Command40, Command39, Command38}), 6, 0, 1, 4);

  connect(grid100, &grid::FlexGrid::Click, this, [this](int zeile, int) { grid100_Click(zeile); });
  connect(Text19, &QLineEdit::textChanged, this, [this] { Command43->setVisible(!Text19->text().isEmpty()); });
  connect(Command38, &QPushButton::clicked, this, core::Abgesichert([this] { Command38_Click(); }));
  connect(Command39, &QPushButton::clicked, this, core::Abgesichert([this] { Command39_Click(); }));
  connect(Command40, &QPushButton::clicked, this, [this] { Command40_Click(); });
  connect(Command43, &QPushButton::clicked, this, core::Abgesichert([this] { Command43_Click(); }));
}

// Hands the caller the handle kept in notizen_. If opening throws, neither notizen_ nor d has been
// assigned, so the next call tries again, and the caller must not use d after false.
bool Notizen::NotizenOeffnen(db::Database& d) {
  try {
    // The qualifier reaches the free function of the same name; without it the lookup would stop
    // at this member.
    if (!notizen_.isOpen()) notizen_ = notes::NotizenOeffnen(core::P().sDatenverzeichnis);
    d = notizen_;
    return true;
  } catch (const db::Fehler& e) {
    ui::MsgBox(QStringLiteral("Die Notizen-Datenbank notizen.mdb kann nicht geöffnet werden.\n") + e.meldung(),
               ui::vbOKOnly);
    return false;
  }
}

// Refills the list and, through gezeigt_, the kept values that later clicks, saves and deletes
// rely on, so both come from one read. When the database cannot be opened, the grid shows its
// headings alone.
void Notizen::datenbanklesen() {
  QList<QStringList> liste;
  db::Database d;
  if (NotizenOeffnen(d)) core::AktionAusfuehren([&] { liste = Notizliste(d, &gezeigt_); });
  Fuellen(grid100, Notizkoepfe(), liste);
  Spaltenanteile::anwenden(grid100, {7, 15, 12, 5, 6, 70});
  // Column 6 holds the note's number, which grid100_Click reads back. It lies outside the six
  // shares above, so a later resize does not make it visible.
  grid100->setColWidth(6, 0);
  grid100->setCol(0);
}

void Notizen::grid100_Click(int zeile) {
  Command43->hide();
  if (zeile <= 0 || zeile >= grid100->Rows()) return;
  const std::optional<int64_t> nr = Notiznummer(grid100->TextMatrix(zeile, 6));
  if (!nr) return;
  bool da = true;
  if (!core::AktionAusfuehren([&] { da = NotizZeigen(*nr); })) return;
  if (da) return;
  // deleted elsewhere since the list was filled: said at once, the list shows what is stored
  core::GeloeschtMelden(db::Geloescht::Text());
  datenbanklesen();
}

// Checks twice before a box changes: gezeigt_ must hold the note, and the record must still be in
// the table. On false, the boxes and stand_ are as they were. True also covers a database that
// could not be opened, so that callers do not report a deletion.
bool Notizen::NotizZeigen(int64_t nr) {
  db::Database d;
  if (!NotizenOeffnen(d)) return true;  // named already
  // the boxes show the note as the list shows it, the very values its save and its delete are
  // checked against; one deleted elsewhere since is said at once
  core::Satzstand s = NotizStand(d, gezeigt_, nr);
  if (!s.Gemerkt()) return false;
  try {
    core::Satzstand::Vorhanden(d, QStringLiteral("Protokoll"), QStringLiteral("Nr"),
                               db::Value(static_cast<qint64>(nr)));
  } catch (const db::Geloescht&) {
    return false;
  }
  stand_ = s;
  namespace P = spalten::notizen::Protokoll;
  const db::Value erledigt = s.Wert(P::Erledigt.name.toString());
  Text17->setPlainText(s.Wert(P::Notiz.name.toString()).toString());
  Text18->setText(QString::number(nr));
  Check2->setChecked(!erledigt.isNull() && erledigt.toBool());
  Text19->setText(s.Wert(P::PlatzNr.name.toString()).toString());
  Text20->setText(s.Wert(P::Wer.name.toString()).toString());
  // setText sends no textChanged when the text stays the same. After a click from one note for
  // berth 12 to another for berth 12, the button that grid100_Click has hidden would stay hidden
  // without this line.
  Command43->setVisible(!Text19->text().isEmpty());
  return true;
}

// Saves the boxes as a new note or over the loaded one, depending on the number in Text18. The
// work lies in three callbacks: the write itself, the step that takes the newly stored state as
// the basis of comparison, and the step that loads the stored values into the boxes.
void Notizen::Command38_Click() {
  const QString text = Text17->toPlainText();
  if (text.isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Notiz zum Speichern !"), ui::vbOKOnly);
    return;
  }
  db::Database d;
  if (!NotizenOeffnen(d)) return;
  const std::optional<int64_t> nr = Notiznummer(Text18->text());
  Speicherung s = Speicherung::Neu;
  // changed at another workstation since the list showed it: nothing written; the list shows
  // what is stored and the next save compares with that, the boxes keep the user's entries
  // unless the user asks for the stored values
  if (!core::WieGezeigtSchreiben(
          [&] { s = NotizSpeichern(d, nr, Text19->text(), text, Check2->isChecked(), QDate::currentDate(), &stand_); },
          [&] {
            datenbanklesen();
            // A new note has no stored state to take over. For a loaded one stand_ moves on to the
            // fresh values, but if the note is missing from the new list the old state stays.
            if (!nr) return;
            if (const core::Satzstand neu = NotizStand(d, gezeigt_, *nr); neu.Gemerkt()) stand_ = neu;
          },
          [&] {
            if (nr && !NotizZeigen(*nr)) core::GeloeschtMelden(db::Geloescht::Text());
          }))
    return;
  // After a change the note's number and kept state go along with the text, so that the next save
  // creates a note instead of writing over this one.
  switch (s) {
    case Speicherung::Geaendert:
      Text17->clear();
      Text18->clear();
      Check2->setChecked(false);
      stand_.Vergessen();
      break;
    case Speicherung::Neu:
      Text17->clear();
      break;
    case Speicherung::Geloescht:
      // deleted at another workstation: nothing written and nothing created anew; the boxes
      // keep the user's entries (copied elsewhere, "Neue Notiz" starts a new one)
      core::GeloeschtMelden(db::Geloescht::Text());
      break;
  }
  datenbanklesen();
}

// Deletes the loaded note after a comparison with gezeigt_, the values of the list, whereas a save
// compares with stand_, the values behind the boxes.
void Notizen::Command39_Click() {
  db::Database d;
  if (!NotizenOeffnen(d)) return;
  const std::optional<int64_t> nr = Notiznummer(Text18->text());
  if (!nr) {
    ui::MsgBox(QStringLiteral("keine Notiz zum Löschen gewählt!"), ui::vbOKOnly);
    return;
  }
  // changed or deleted at another workstation since the list showed it: said so, nothing
  // deleted; the list shows what is stored, and the boxes the note as it now is
  if (!core::WieGezeigt([&] { NotizLoeschen(d, *nr, gezeigt_); },
                        [&] {
                          // The list is read first because NotizZeigen takes its values from the
                          // gezeigt_ that this fills.
                          datenbanklesen();
                          NotizZeigen(*nr);
                        }))
    return;
  // The number and the kept state go together; a number left in Text18 would make the next save
  // aim at the deleted note.
  stand_.Vergessen();
  Text17->clear();
  Text18->clear();
  Check2->setChecked(false);
  datenbanklesen();
}

// Starts a new note by dropping the loaded one from the boxes; nothing is written until
// Command38_Click. Emptying Text18 is what makes that save create a record.
void Notizen::Command40_Click() {
  stand_.Vergessen();
  Text17->clear();
  Text18->clear();
  Text19->clear();
  Check2->setChecked(false);
}

// Goes from the note to the data sheet of its berth. The lookup comes before close(), so an
// unknown number leaves the window open; the plan marks are lifted in either case.
void Notizen::Command43_Click() {
  plan::MarkierungAufheben();
  const std::optional<int64_t> id = LiegeplatzMitNummer(core::P().dbMarina, Text19->text());
  if (!id) {
    ui::MsgBox(QStringLiteral("Liegeplatz ist in der Datenbank nicht vorhanden"), ui::vbOKOnly);
    return;
  }
  close();
  core::P().dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel, *id, false,
                             core::Hauptfenster());
}

// --- ground plans ------------------------------------------------------------------------

void Notizen::GrundrissAufbauen(QGroupBox* f) {
  auto* Label = core::Element<QLabel>(f, "Label21", QStringLiteral("Hafengrundriss:"));
  Combo8 = core::Element<QComboBox>(f, "Combo8");
  Command33 = core::Knopf(f, "Command33", "Zeige FREIE Plätze");
  Command34 = core::Knopf(f, "Command34", "normale Ansicht");
  Command35 = core::Knopf(f, "Command35", "Grösser");
  Command36 = core::Knopf(f, "Command36", "Kleiner");
  Command37 = core::Knopf(f, "Command37", "Ganze Seite");
  Map1 = core::Element<map::MapControl>(f, "Map1");
  auto* l = new QGridLayout(f);
  l->addWidget(Label, 0, 0);
  l->addWidget(Combo8, 0, 1);
  auto* k = new QVBoxLayout;
  for (QPushButton* b : {Command33, Command34, Command35, Command36, Command37}) k->addWidget(b);
  k->addStretch();
  l->addLayout(k, 1, 0);
  l->addWidget(Map1, 1, 1);
  l->setColumnStretch(1, 1);
  l->setRowStretch(1, 1);

  // The activated signal is sent for a choice by the user and not for changes made in code, so
  // setCurrentText in Laden does not load the plan a second time.
  connect(Combo8, &QComboBox::activated, this, core::Abgesichert([this] { Combo8_Click(); }));
  connect(Command33, &QPushButton::clicked, this, core::Abgesichert([this] { Markieren(Ansicht::FreiePlaetze); }));
  connect(Command34, &QPushButton::clicked, this, core::Abgesichert([this] { Markieren(Ansicht::Normal); }));
  connect(Command35, &QPushButton::clicked, this, [this] { Map1->ZoomStep(true); });
  connect(Command36, &QPushButton::clicked, this, [this] { Map1->ZoomStep(false); });
  connect(Command37, &QPushButton::clicked, this, [this] { Map1->MapCommand(map::MapBefehl::AlleObjekte); });
}

bool Notizen::Laden(const Grundriss& plan) {
  const bool ok = Map1->MapLoad(Zeichnungspfad(core::P().sZeichnungsverzeichnis, plan));
  Combo8->setCurrentText(plan.name);
  return ok;
}

void Notizen::Combo8_Click() {
  if (const auto plan = GrundrissNachName(GrundrisseLesen(core::P().dbMarina), Combo8->currentText())) Laden(*plan);
}

// A negative index means that no plan is current; it ends in the same message as an id missing
// from Bereich. The panel is in view by then, so a plan can still be picked in Combo8.
void Notizen::Command31_Click() {
  PanelZeigen(Frame3);
  const core::PlanEintrag akt = core::AktuellerPlanEintrag();
  const auto plan = akt.index < 0 ? std::nullopt : GrundrissNachId(GrundrisseLesen(core::P().dbMarina), akt.id);
  if (!plan) {
    ui::MsgBox(QStringLiteral("Fehler, Ebene fehlt in der Datenbank"), ui::vbOKOnly);
    return;
  }
  Laden(*plan);
}

// Reads the berth numbers at each press, so a release for guests made meanwhile counts.
// PlaetzeMarkieren works on the drawing and knows no widget, hence the repaint at the end.
void Notizen::Markieren(Ansicht ansicht) {
  PlaetzeMarkieren(Map1->zeichnung(), LiegeplatznummernLesen(core::P().dbMarina), ansicht);
  Map1->viewport()->update();
}

// --- crane prices ------------------------------------------------------------------------

void Notizen::PreiseAufbauen(QGroupBox* f) {
  KundenfelderAnlegen(f);
  Command1 = core::Knopf(f, "Command1", "Buchen");
  Check1 = core::Element<QCheckBox>(f, "Check1", QStringLiteral("EURO Beleg"));
  Frame2 = core::Element<QGroupBox>(f, "Frame2");
  auto* buchstaben = new QGridLayout(Frame2);
  for (int i = 0; i < 26; ++i) {
    const QString b(QChar(u'A' + i));
    auto* k = core::Element<QPushButton>(Frame2, QStringLiteral("Buchstabe%1").arg(b).toUtf8().constData(), b);
    k->setAutoDefault(false);
    buchstaben->addWidget(k, i / 13, i % 13);
  }
  // these belong to the booking mask of the crane billing: shown, but they do nothing here
  for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Check1), static_cast<QWidget*>(Frame2)})
    w->setEnabled(false);
  auto* Label1 = core::Element<QLabel>(f, "Label1", QStringLiteral("Artikel:"));
  auto* Label2 = core::Element<QLabel>(f, "Label2", QStringLiteral("Menge:"));
  auto* Label3 = core::Element<QLabel>(f, "Label3", QStringLiteral("Gesamtpreis in EUR:"));
  Text3 = core::Element<QLineEdit>(f, "Text3");
  Text3->setReadOnly(true);
  Text16 = crane::VerborgenesFeld(f, "Text16");
  OKButton = core::Knopf(f, "OKButton", "Beleg Drucken");
  namegrid1 = core::Element<grid::FlexGrid>(f, "namegrid1");
  namegrid2 = core::Element<grid::FlexGrid>(f, "namegrid2");

  auto* l = new QGridLayout(f);
  KundenfelderEinsetzen(l);
  l->addWidget(Check1, 2, 2);
  l->addWidget(Combo1, 3, 1);
  l->addWidget(Command1, 3, 2);
  l->addWidget(Label1, 4, 0, 1, 2);
  l->addWidget(Label2, 4, 2);
  // The lines take rows 5 to 7 and the total row 8, so a larger kPreiszeilen needs the rows below
  // moved.
  for (int k = 0; k < kPreiszeilen; ++k) {
    l->addWidget(zeilen[k].artikel, 5 + k, 0, 1, 2);
    l->addWidget(zeilen[k].menge, 5 + k, 2);
  }
  l->addWidget(Label3, 8, 0, 1, 2);
  l->addWidget(Text3, 8, 2);
  l->addWidget(OKButton, 9, 2);
  l->addWidget(Frame2, 10, 0, 1, 3);
  l->setRowStretch(11, 1);
  auto* listen = new QVBoxLayout;
  listen->addWidget(namegrid1);
  listen->addWidget(namegrid2);
  l->addLayout(listen, 0, 3, 12, 1);
  l->setColumnStretch(3, 1);

  connect(Option1, &QRadioButton::toggled, this, [this] { Modus(); });
  connect(Text1, &QLineEdit::textChanged, this, core::Abgesichert([this] { Suchen(namegrid1); }));
  connect(Text2, &QLineEdit::textChanged, this, core::Abgesichert([this] { Suchen(namegrid2); }));
  for (grid::FlexGrid* g : {namegrid1, namegrid2}) {
    // The pressed row is noted per list because ErgebnisUebernehmen, run by the click, takes its
    // row from these members.
    connect(g, &grid::FlexGrid::MouseDown, this, [this, g](int, int, int row, int) {
      (g == namegrid1 ? gedrueckt1_ : gedrueckt2_) = row;
    });
    connect(g, &grid::FlexGrid::Click, this, core::Abgesichert([this, g] { ErgebnisUebernehmen(g); }));
  }
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
}

// Puts the price panel into its starting state. Modus is called directly because setChecked sends
// no toggled signal when Option1 is checked already. The lists are hidden at the end and come back
// with Suchen.
void Notizen::PreiseLaden() {
  Text1->show();
  Text2->show();
  Label5->show();
  Label6->show();
  OKButton->show();
  Text3->clear();
  Text16->clear();
  Combo1->clear();
  Option1->setChecked(true);
  Modus();
  core::AktionAusfuehren([this] {
    const db::Database& marina = core::P().dbMarina;
    zeilen.laden(crane::Artikelpreise(crane::KatalogLesen(marina, crane::Katalog::Artikel)));
    Combo1->addItems(crane::Kundenliste(marina));
    Combo1->setCurrentIndex(-1);
  });
  namegrid1->hide();
  namegrid2->hide();
}

void Notizen::Modus() {
  // the customer of a bill, in places kept for it: the window as large either way
  const bool rechnung = Option2->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Command1)}) {
    core::PlatzHalten(w);
    w->setVisible(rechnung);
  }
}

// A failed Open leaves gaeste_ closed, so the next search or overview tries again.
bool Notizen::GaesteOeffnen() {
  if (gaeste_.isOpen()) return true;
  try {
    gaeste_ = db::Database::Open(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("gaeste.mdb")));
    return true;
  } catch (const db::Fehler& e) {
    ui::MsgBox(QStringLiteral("Die Datenbank gaeste.mdb kann nicht geöffnet werden.\n") + e.meldung(), ui::vbOKOnly);
    return false;
  }
}

// Runs at every change of Text1 or Text2. The list passed in decides both the query and the box:
// namegrid1 searches names with Text1, namegrid2 boat numbers with Text2.
void Notizen::Suchen(grid::FlexGrid* liste) {
  liste->show();
  // the header; the rows of the last search stay, emptied, until hits replace them
  for (int r = 0; r < liste->Rows(); ++r)
    for (int c = 0; c < liste->Cols(); ++c) liste->setTextMatrix(r, c, QString());
  liste->setFixedCols(0);
  liste->setCols(2);
  liste->setTextMatrix(0, 0, QStringLiteral("Name"));
  liste->setTextMatrix(0, 1, QStringLiteral("Bootsnummer"));
  Spaltenanteile::anwenden(liste, {50, 50});
  if (!GaesteOeffnen()) return;
  const bool name = liste == namegrid1;
  const QList<QStringList> treffer = crane::Kundensuche(gaeste_, name ? QStringLiteral("Namenssuche2") : QStringLiteral("Bootsnummer"),
                                                        name ? Text1->text() : Text2->text());
  crane::TrefferZeigen(liste, treffer);
}

// Takes the customer from the row last pressed in that list. A change to Text1 or Text2 runs
// Suchen, which shows its list again, so both lists are hidden after the takeover. When nothing
// was taken over they stay as they are.
void Notizen::ErgebnisUebernehmen(grid::FlexGrid* liste) {
  const int zeile = liste == namegrid1 ? gedrueckt1_ : gedrueckt2_;
  if (!crane::KundeUebernehmen(liste, zeile, liste == namegrid1, Text1, Text2)) return;
  namegrid1->hide();
  namegrid2->hide();
}

void Notizen::OKButton_Click() {
  if (Text1->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Name Eingegeben!"), ui::vbOKOnly);
  } else if (Text2->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Bootsnummer Eingegeben!"), ui::vbOKOnly);
  } else {
    ui::MsgBox(QStringLiteral("Dieses Feld berechnet nur den Preis; Belege druckt und bucht KranModul > Verrechnung."),
               ui::vbOKOnly);
  }
}

// --- crane overview ----------------------------------------------------------------------

void Notizen::UebersichtAufbauen(QGroupBox* f) {
  grid101 = core::Element<grid::FlexGrid>(f, "grid101");
  grid102 = core::Element<grid::FlexGrid>(f, "grid102");
  Command41 = core::Knopf(f, "Command41", "Storno");
  Command42 = core::Knopf(f, "Command42", "Beleg nochmal Drucken");
  // cancelling and reprinting belong to the crane billing's overview
  Command41->setEnabled(false);
  Command42->setEnabled(false);
  auto* l = new QVBoxLayout(f);
  l->addWidget(grid102, 3);
  l->addWidget(grid101, 1);
  l->addLayout(core::KnopfZeile({Command41, Command42}));
}

// Fills both overview grids from one read of gaeste.mdb. With no bookings, or when the file cannot
// be opened, a row with a total of 0 takes their place.
void Notizen::monatsfrage() {
  Kranueberblick u;
  if (GaesteOeffnen()) u = KranueberblickLesen(gaeste_);
  if (u.details.isEmpty()) {
    // kDetailspalten has to be at least 16, because the label goes to index 14 and the amount to
    // 15; the overview row has them at 3 and 4.
    QStringList summe(kDetailspalten);
    summe[14] = QStringLiteral("Gesamt(EUR):");
    summe[15] = QStringLiteral("0");
    u.details << summe;
    u.ueberblick << QStringList{QString(), QString(), QString(), QStringLiteral("Gesamt(EUR):"), QStringLiteral("0")};
  }
  Fuellen(grid101, Detailkoepfe(), u.details);
  Spaltenanteile::anwenden(grid101, {7, 20, 7, 14, 7, 12, 10, 10, 12});
  // The nine shares cover columns 0 to 8. These further columns get fixed widths, which the keeper
  // leaves alone on a resize.
  for (int c = 9; c < 15; ++c) grid101->setColWidth(c, 1400);
  grid101->setColWidth(15, 700);
  grid101->setColWidth(16, 700);
  Fuellen(grid102, Ueberblickkoepfe(), u.ueberblick);
  Spaltenanteile::anwenden(grid102, {11, 29, 15, 34, 10});
  if (!u.fehler.isEmpty()) ui::MsgBox(u.fehler, ui::vbOKOnly);
}

}  // namespace notes
