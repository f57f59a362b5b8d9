/*
 * Builds and runs a window of waiting lists, each with a grid, an applicant panel and a button
 * column. ListenAufbauen makes the list parts and SeiteAufbauen the page around them; both must
 * have run before ListeFuellen, whose call of Breiter sets the switches. A fill keeps the rows as
 * shown in angezeigt_, taking a row into the panel sets staende_ and auswahl_, and changing or
 * deleting compares against that state so that a row altered elsewhere is not overwritten. Lists
 * are counted from 1, the vectors from 0.
 */
#include "waitinglist/Listenfenster.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listendruck.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "core/model/Statuseinstellungen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace waitinglist {

// The rows are one heading, the entries and possibly one empty row: three entries with leereZeile
// give setRows(5). Drawing is off until the end, so the half-filled grid does not show.
void ListeInGrid(grid::FlexGrid* g, const Listeninhalt& inhalt, const QStringList& koepfe) {
  const int spalten = static_cast<int>(koepfe.size());
  g->setRedraw(false);
  g->Clear();
  g->setCols(spalten);
  const int daten = static_cast<int>(inhalt.zeilen.size()) + (inhalt.leereZeile ? 1 : 0);
  g->setRows(1 + daten);
  g->setFixedRows(1);
  g->setFixedCols(1);
  for (int c = 0; c < spalten; ++c) g->setTextMatrix(0, c, koepfe.at(c));
  for (int r = 0; r < static_cast<int>(inhalt.zeilen.size()); ++r) {
    const Listenzeile& z = inhalt.zeilen.at(r);
    for (int c = 0; c < kGridSpalten; ++c) g->setTextMatrix(r + 1, c, z.zellen[static_cast<size_t>(c)]);
    // The country sits at index 21, so it needs at least 22 headings; a shorter list goes without
    // it.
    if (spalten > 21) g->setTextMatrix(r + 1, 21, z.land);
    if (z.achtung)
      for (int c = 1; c < spalten; ++c) g->setCellBackColor(r + 1, c, 255);
  }
  for (int r = 1; r <= daten; ++r) g->setCellForeColor(r, 0, grid::kFensterText);
  // Width zero hides these columns but keeps their text, from which ZeileUebernehmen later reads
  // the ACHTUNG mark.
  for (int c = kSpalteAchtung; c < spalten; ++c) g->setColWidth(c, 0);
  g->setRedraw(true);
}

// Looks the control up anywhere below the window and reads it by its type; a check box gives "-1"
// or "0". A name that is not found, or a control of another type, gives a null text, which
// FensterRegistrieren turns into an empty one.
QString SteuerelementText(const QWidget* fenster, const QString& name) {
  const QWidget* w = fenster->findChild<QWidget*>(name);
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
  if (const auto* b = qobject_cast<const QCheckBox*>(w)) return b->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
  return {};
}

// A row counts as marked when its column 0 is numbered and does not carry the window text
// colour; a refill sets that colour on every row, so a refilled list starts unmarked.
QList<QStringList> MarkierteGridZeilen(const grid::FlexGrid* g) {
  QList<QStringList> zeilen;
  for (int r = 1; r < g->Rows(); ++r) {
    if (g->TextMatrix(r, 0).isEmpty() || g->CellForeColor(r, 0) == grid::kFensterText) continue;
    QStringList z;
    for (int c = 0; c < g->Cols(); ++c) z << g->TextMatrix(r, c);
    zeilen << z;
  }
  return zeilen;
}

void ZeilenFaerben(grid::FlexGrid* g, int32_t farbe) {
  if (g->Rows() < 2) return;
  for (int r = 1; r < g->Rows(); ++r) {
    if (g->TextMatrix(r, 0).isEmpty()) continue;
    g->setCol(0);
    g->setRow(r);
    g->setCellForeColor(r, 0, farbe);
  }
}

// Runs on the box's textChanged signal, so cutting the text re-enters it: the inner call writes
// the count and the outer one returns without touching the label.
void BemerkungZaehlen(QPlainTextEdit* bemerkung, QLabel* zaehler) {
  const QString text = bemerkung->toPlainText();
  if (text.size() > kBemerkungMax) {
    bemerkung->setPlainText(text.left(kBemerkungMax));  // changes again and counts anew
    return;
  }
  zaehler->setText(QString::number(text.size()) + QStringLiteral(" von 255 Zeichen"));
}

// Without a status.ini the grids keep their heading colours. With one, the defaults handed to the
// reader are the present heading colour of the einheimische grid, for every category.
void KategorieFarbenSetzen(grid::FlexGrid* einheimische, grid::FlexGrid* auswaertige, grid::FlexGrid* einkauf) {
  const QString dir = core::P().sDatenverzeichnis;
  if (!QFileInfo::exists(vb::DateiFinden(dir, QStringLiteral("status.ini")))) return;
  core::Statuseinstellungen vorgabe;
  vorgabe.farben.fill(einheimische->BackColorFixed());
  QStringList meldungen;
  const core::Statuseinstellungen s = core::EinstellungenLesen(dir, vorgabe, &meldungen);
  // The colours are stored in another order than the parameters: index 0 is einkauf, 1
  // einheimische, 2 auswaertige.
  einkauf->setBackColorFixed(s.farben[0]);
  einheimische->setBackColorFixed(s.farben[1]);
  auswaertige->setBackColorFixed(s.farben[2]);
}

// Gives eighteen widths: columns 0 and 1 as the grid has them now, the rest from the switches.
// Switch k stands for column k + 2, and a position missing from items is read as an empty text.
QList<int> SchalterBreiten(const grid::FlexGrid* g1, const std::array<QCheckBox*, 16>& schalter, const QStringList& items) {
  QList<int> breiten{g1->ColWidth(0), g1->ColWidth(1)};
  for (int k = 0; k < 16; ++k)
    breiten << core::SpeichernBreite(schalter[static_cast<size_t>(k)]->isChecked(), items.value(k + 2));
  return breiten;
}

QList<int> GridBreiten(const grid::FlexGrid* g) {
  QList<int> breiten;
  for (int c = 0; c < kBreiten; ++c) breiten << g->ColWidth(c);
  return breiten;
}

bool BreitenSichern(const Listensatz& satz, const QList<int>& breiten) {
  QString fehler;
  if (BreitenSpeichern(core::P().sDatenverzeichnis, satz, breiten, &fehler)) return true;
  ui::MsgBox(fehler, ui::vbOKOnly);
  return false;
}


namespace {

QString Heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// The panel labels every list window gives an applicant field.
QString Grundbeschriftung(int ordinal) {
  // Ordinals without a case, such as 8 or 16, fall to "Bem." too, so a window needs to give those
  // its own label through bild_.beschriftung.
  switch (ordinal) {
    case 1: return QStringLiteral("Anrede");
    case 2: return QStringLiteral("Anmeldung");
    case 3: return QStringLiteral("Vorn.");
    case 4: return QStringLiteral("Name");
    case 5: return QStringLiteral("Adresse");
    case 6: return QStringLiteral("PLZ");
    case 7: return QStringLiteral("Ort");
    case 9: return QStringLiteral("Mobil");
    case 12: return QStringLiteral("BootsBreite");
    case 13: return QStringLiteral("BootsLänge");
    case 14: return QStringLiteral("Bootstype");
    default: return QStringLiteral("Bem.");
  }
}

QLineEdit* Zeile(QWidget* eltern, const char* name) {
  auto* t = new QLineEdit(eltern);
  t->setObjectName(QString::fromLatin1(name));
  return t;
}

QComboBox* Auswahlbox(QWidget* eltern, const char* name) {
  auto* c = new QComboBox(eltern);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  return c;
}

// The lists a change of list 1's widths reaches: the first three (a fourth list keeps its own).
constexpr int kBreitenListen = 3;

}  // namespace

Listenfenster::Listenfenster(const Listensatz& satz, const Fensterbild& bild, int64_t liegeplatzId)
    : QDialog(core::Hauptfenster()),
      satz_(satz),
      bild_(bild),
      liegeplatzId_(liegeplatzId),
      teile_(static_cast<size_t>(bild.listen)),
      staende_(static_cast<size_t>(bild.listen)),
      gezeigt_(static_cast<size_t>(bild.listen)),
      angezeigt_(static_cast<size_t>(bild.listen)) {}

const db::Database& ListenDatenbank(const Listensatz& satz) {
  return satz.datenbank == QStringLiteral("wartelisteT.mdb") ? core::P().dbWartelisteT : core::P().dbWarteliste;
}

void Listenfenster::ListenAufbauen() {
  core::DialogEinrichten(this, satz_.fenster.toLatin1().constData(), satz_.titel);
  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  // SeiteAufbauen connects currentChanged later, so adding tabs here does not call TabWaehlen
  // while the frames are still missing.
  for (int n = 1; n <= bild_.listen; ++n) TabStrip1->addTab(satz_.liste(n).tab);
  // One hidden box for all lists: it holds the id of the row last taken into a panel.
  Text64 = Zeile(this, "Text64");
  Text64->hide();

  listen_ = new QWidget(this);
  auto* listenLayout = new QVBoxLayout(listen_);
  listenLayout->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= bild_.listen; ++n) {
    Listenteil& t = teilRef(n);
    t.rahmen = new QGroupBox(satz_.liste(n).rahmen, listen_);
    t.rahmen->setObjectName(QString::fromLatin1(bild_.rahmen[static_cast<size_t>(n - 1)]));
    listenLayout->addWidget(t.rahmen);
    t.grid = new grid::FlexGrid(t.rahmen);
    t.grid->setObjectName(QStringLiteral("Grid%1").arg(n));
    t.grid->setMinimumSize(core::Pixel(10000), core::Pixel(3000));
    // The panel comes first because KnoepfeAufbauen puts it into the frame's layout and connects
    // its remark box.
    PanelAufbauen(n);
    KnoepfeAufbauen(n);
  }

  // list 1's "Daten Ändern" shows again when its panel is edited
  Listenteil& l1 = teilRef(1);
  auto zeigen = [this] { teile_[0].aendern->show(); };
  for (int o : bild_.aenderungsfelder) l1.text[static_cast<size_t>(o)]->installEventFilter(this);
  // A mouse press in a QPlainTextEdit arrives at its viewport, so the filter has to sit there.
  l1.bemerkung->viewport()->installEventFilter(this);
  l1.grid->installEventFilter(this);
  // activated comes only from a choice by the user, whereas toggled and textChanged below also
  // fire when code fills or clears the panel, so the button can come back then too.
  connect(l1.bootstyp, qOverload<int>(&QComboBox::activated), this, zeigen);
  if (l1.wunsch) connect(l1.wunsch, qOverload<int>(&QComboBox::activated), this, zeigen);
  connect(l1.achtung, &QCheckBox::toggled, this, zeigen);
  connect(l1.text[16], &QLineEdit::textChanged, this, zeigen);
}

// bild_.felder is indexed by field ordinal, then by list. Ordinals 1 and 14 are combo boxes, 17 is
// the remark, and the others from 2 to 16 are line edits. A line edit whose name is null is not
// created, so code that loops over t.text tests each pointer.
void Listenfenster::PanelAufbauen(int n) {
  const size_t i = static_cast<size_t>(n - 1);
  Listenteil& t = teilRef(n);
  t.details = new QGroupBox(QStringLiteral("Daten zum Gesuchsteller"), t.rahmen);
  t.details->setObjectName(QString::fromLatin1(bild_.details[i]));
  t.anrede = Auswahlbox(t.details, bild_.felder[1][i]);
  t.bootstyp = Auswahlbox(t.details, bild_.felder[14][i]);
  if (bild_.wunsch[i]) t.wunsch = Auswahlbox(t.details, bild_.wunsch[i]);
  for (int o = 2; o <= 16; ++o)
    if (o != 14 && bild_.felder[static_cast<size_t>(o)][i])
      t.text[static_cast<size_t>(o)] = Zeile(t.details, bild_.felder[static_cast<size_t>(o)][i]);
  if (bild_.land[i]) t.land = Zeile(t.details, bild_.land[i]);
  t.text[11]->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  t.text[2]->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
  t.bemerkung = new QPlainTextEdit(t.details);
  t.bemerkung->setObjectName(QString::fromLatin1(bild_.felder[17][i]));
  t.achtung = new QCheckBox(QStringLiteral("ACHTUNG !"), t.details);
  t.achtung->setObjectName(QString::fromLatin1(bild_.achtung[i]));
  t.zaehler = new QLabel(t.details);
  t.zaehler->setObjectName(QString::fromLatin1(bild_.zaehler[i]));
  // Lists may share a hidden copy box: if the window already has one of that name, it is reused.
  // Searching direct children only keeps a panel control of the same name from being taken.
  auto kopie = [this](const char* name) {
    if (auto* da = findChild<QLineEdit*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) return da;
    QLineEdit* e = Zeile(this, name);
    e->hide();
    return e;
  };
  t.eingangKopie = kopie(bild_.eingangKopie[i]);
  t.nameKopie = kopie(bild_.nameKopie[i]);
  if (bild_.pruefen.namen[i]) {
    t.pruefen = core::Knopf(t.details, bild_.pruefen.namen[i], bild_.pruefen.text);
    t.pruefen->setStyleSheet(QStringLiteral("background-color: ") + QString::fromLatin1(bild_.pruefenFarbe[i]));
  }

  // rows as the form shows them, each label left of its control
  auto* p = new QGridLayout(t.details);
  for (const Panelplatz& pl : bild_.plaetze[i]) {
    QWidget* w = nullptr;
    switch (pl.was) {
      case 1: w = t.anrede; break;
      case 14: w = t.bootstyp; break;
      case 17: w = t.bemerkung; break;
      case kPanelLand: w = t.land; break;
      case kPanelWunsch: w = t.wunsch; break;
      case kPanelZaehler: w = t.zaehler; break;
      case kPanelAchtung: w = t.achtung; break;
      case kPanelPruefen: w = t.pruefen; break;
      default: w = t.text[static_cast<size_t>(pl.was)];
    }
    // Codes above kPanelWunsch stand without a label, so the order of the kPanel constants decides
    // the layout.
    if (pl.was > kPanelWunsch) {
      p->addWidget(w, pl.zeile, pl.spalte, 1, pl.breite);
      continue;
    }
    // The place wish borrows ordinal 15 when asking for its label. A null answer means the basic
    // label; an empty but non-null one gives a blank label.
    const int o = pl.was == kPanelWunsch ? 15 : pl.was;
    const QString eigene = bild_.beschriftung(o, satz_.liste(n));
    p->addWidget(new QLabel(eigene.isNull() ? Grundbeschriftung(o) : eigene, t.details), pl.zeile, pl.spalte);
    p->addWidget(w, pl.zeile, pl.spalte + 1, 1, pl.breite);
  }
}

void Listenfenster::KnoepfeAufbauen(int n) {
  const size_t i = static_cast<size_t>(n - 1);
  Listenteil& t = teilRef(n);
  auto knopf = [&](const Knopfbild& k) { return core::Knopf(t.rahmen, k.namen[i], k.text); };
  t.neu = knopf(bild_.neu);
  t.neu->setStyleSheet(QStringLiteral("background-color: #00FF00"));
  t.aendern = knopf(bild_.aendern);
  t.loeschen = knopf(bild_.loeschen);
  t.drucken = knopf(bild_.drucken);
  t.excel = knopf(bild_.excel);
  t.vorlagen = knopf(bild_.vorlagen);
  t.serienbrief = knopf(bild_.serienbrief);
  for (QPushButton* k : {t.vorlagen, t.serienbrief}) k->setStyleSheet(QStringLiteral("background-color: #C0C0FF"));
  t.einstellungen = knopf(bild_.einstellungen);
  t.alleMarkieren = knopf(bild_.alle);
  t.markierungAufheben = knopf(bild_.aufheben);
  t.zuweisen = knopf(bild_.zuweisen);

  // the marking buttons above the grid, the panel below it with the button column at its right
  auto* r = new QGridLayout(t.rahmen);
  if (bild_.markierenRechts) {
    r->addLayout(core::KnopfZeile({t.alleMarkieren, t.markierungAufheben}), 0, 0);
  } else {
    auto* oben = new QHBoxLayout;
    oben->addWidget(t.alleMarkieren);
    oben->addWidget(t.markierungAufheben);
    oben->addStretch();
    r->addLayout(oben, 0, 0);
  }
  r->addWidget(t.grid, 1, 0);
  auto* unten = new QHBoxLayout;
  unten->addWidget(t.details, 1);
  auto* spalte = new QVBoxLayout;
  if (bild_.zuweisenOben) spalte->addWidget(t.zuweisen);
  for (QPushButton* k : {t.neu, t.aendern, t.loeschen, t.drucken, t.excel, t.vorlagen, t.serienbrief, t.einstellungen})
    spalte->addWidget(k);
  if (!bild_.zuweisenOben) spalte->addWidget(t.zuweisen);
  spalte->addStretch();
  unten->addLayout(spalte);
  r->addLayout(unten, 2, 0);

  connect(t.grid, &grid::FlexGrid::Click, this, [this, n](int z, int s) {
    core::AktionAusfuehren([&] { GridKlick(n, z, s); });
  });
  connect(t.aendern, &QPushButton::clicked, this, core::Abgesichert([this, n] { DatenAendern(n); }));
  connect(t.loeschen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Loeschen(n); }));
  connect(t.zuweisen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Zuweisen(n); }));
  connect(t.drucken, &QPushButton::clicked, this, core::Abgesichert([this, n] { Drucken(n); }));
  connect(t.excel, &QPushButton::clicked, this, core::Abgesichert([this, n] { Excel(n); }));
  connect(t.einstellungen, &QPushButton::clicked, this, core::Abgesichert([this] { EinstellungenZeigen(); }));
  connect(t.alleMarkieren, &QPushButton::clicked, this, core::Abgesichert([this, n] { Markieren(n, true); }));
  connect(t.markierungAufheben, &QPushButton::clicked, this, core::Abgesichert([this, n] { Markieren(n, false); }));
  connect(t.neu, &QPushButton::clicked, this, core::Abgesichert([this, n] { NeuAnmeldung(n); }));
  connect(t.vorlagen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Vorlagen(n); }));
  connect(t.serienbrief, &QPushButton::clicked, this, core::Abgesichert([this, n] { Serienbrief(n); }));
  // the remark counter of the first three lists
  if (n <= 3)
    connect(t.bemerkung, &QPlainTextEdit::textChanged, this, [this, n] {
      const Listenteil& l = teil(n);
      BemerkungZaehlen(l.bemerkung, l.zaehler);
    });
}

// Needs ListenAufbauen before it, because TabStrip1 and listen_ go into the layout here. The
// widgets in oben are placed above the switches in the order given.
void Listenfenster::SeiteAufbauen(const QList<QWidget*>& oben, const std::array<const char16_t*, 16>& schalterTexte) {
  OKButton = core::Knopf(this, "OKButton", "Beenden");
  Frame5 = new QGroupBox(QStringLiteral("Tabellenansicht"), this);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  auto* f5 = new QVBoxLayout(Frame5);
  for (int k = 0; k < 16; ++k) {
    auto* c = new QCheckBox(QString::fromUtf16(schalterTexte[static_cast<size_t>(k)]), Frame5);
    // The name runs one ahead of the column the switch stands for: Check3 belongs to column 2,
    // Check18 to column 17.
    c->setObjectName(QStringLiteral("Check%1").arg(k + 3));
    schalter[static_cast<size_t>(k)] = c;
    f5->addWidget(c);
  }
  Command11 = core::Knopf(this, "Command11", "<< Speichern");
  auto* label53 = new QLabel(QStringLiteral("ACHTUNG, Spaltenbreiten nur bei Einheimischen vornehmen!"), this);
  label53->setObjectName(QStringLiteral("Label53"));
  label53->setWordWrap(true);

  auto* rechts = new QVBoxLayout;
  for (QWidget* w : oben) rechts->addWidget(w);
  rechts->addWidget(Frame5);
  rechts->addWidget(Command11);
  rechts->addWidget(label53);
  rechts->addStretch();
  rechts->addWidget(OKButton);
  auto* haupt = new QGridLayout(this);
  haupt->addWidget(TabStrip1, 0, 0);
  haupt->addWidget(listen_, 1, 0);
  haupt->addLayout(rechts, 1, 1);

  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabWaehlen(i + 1); });
  connect(Command11, &QPushButton::clicked, this, core::Abgesichert([this] { Speichern(); }));
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { Beenden(); }));
}

// Serves two kinds of watched objects: list 1's grid, where only the loss of focus counts, and its
// panel fields, where a mouse press brings the change button back. Both kinds of event are then
// handed on to QDialog and not swallowed here.
bool Listenfenster::eventFilter(QObject* o, QEvent* e) {
  grid::FlexGrid* g1 = teile_[0].grid;
  if (o == g1) {
    // the focus leaves list 1's grid: lists 2 and 3 take its column widths
    if (e->type() == QEvent::FocusOut)
      for (int n = 2; n <= std::min(kBreitenListen, bild_.listen); ++n) {
        grid::FlexGrid* g = teil(n).grid;
        for (int c = 0; c < g->Cols() && c < g1->Cols(); ++c) g->setColWidth(c, g1->ColWidth(c));
      }
  } else if (e->type() == QEvent::MouseButtonPress) {
    teile_[0].aendern->show();
  }
  return QDialog::eventFilter(o, e);
}

void Listenfenster::TabWaehlen(int n) {
  // Setting the index emits currentChanged, which calls this method again; the test ends that
  // recursion, as the index already fits in the inner call.
  if (TabStrip1->currentIndex() != n - 1) TabStrip1->setCurrentIndex(n - 1);
  // the lists' frames take turns in one place
  QList<QWidget*> rahmen;
  for (int i = 1; i <= bild_.listen; ++i) rahmen << teil(i).rahmen;
  core::Tauschen(teil(n).rahmen, rahmen);
}

// The rows are read in full before the grid changes. angezeigt_ must come from the same read as
// the grid, because ZeileUebernehmen and Loeschen hand it on as the state the user saw.
void Listenfenster::ListeFuellen(int n) {
  Listeninhalt inhalt = ListeLesen(datenbank(), satz_.liste(n));
  ListeInGrid(teil(n).grid, inhalt, bild_.koepfe(satz_.liste(n)));
  gezeigt_[static_cast<size_t>(n - 1)] = std::move(inhalt.gezeigt);
  angezeigt_[static_cast<size_t>(n - 1)] = std::move(inhalt.angezeigt);
  Breiter();
}

// Every fill comes through here, so the widths of all lists go back to the loaded ones, and widths
// dragged but not saved give way. breitenGemeldet_ limits a message about the widths to one
// showing per window.
void Listenfenster::Breiter() {
  QString meldung;
  const Spaltenbreiten b = BreitenLaden(core::P().sDatenverzeichnis, satz_, &meldung);
  if (!meldung.isEmpty() && !breitenGemeldet_) {
    breitenGemeldet_ = true;
    ui::MsgBox(meldung, ui::vbExclamation);
  }
  sSpaltenbreite = b.items;
  for (Listenteil& t : teile_) {
    for (int c = 0; c < kBreiten; ++c) t.grid->setColWidth(c, b.breiten.at(c));
    t.grid->setColWidth(kSpalteAchtung, 0);
    t.grid->setColWidth(kSpalteId, 0);
  }
  for (int k = 0; k < 16; ++k) schalter[static_cast<size_t>(k)]->setChecked(core::BoxAngehakt(b.items.at(k + 2)));
}

// Takes the marks off the first three lists at most; a fourth list keeps its marks.
void Listenfenster::finner() {
  for (int n = 1; n <= std::min(kBreitenListen, bild_.listen); ++n) ZeilenFaerben(teil(n).grid, grid::kFensterText);
}

// Any colour except kFensterText counts as a mark in MarkierteGridZeilen, so neither value may be
// changed to that one.
int32_t Listenfenster::Markierfarbe(int n) const { return n == 1 ? 33023 : grid::kFensterHintergrund; }

void Listenfenster::Markieren(int n, bool markiert) {
  ZeilenFaerben(teil(n).grid, markiert ? Markierfarbe(n) : grid::kFensterText);
}

void Listenfenster::MarkeUmschalten(int n, int zeile) {
  grid::FlexGrid* g = teil(n).grid;
  const int32_t f = g->CellForeColor(zeile, 0);
  g->setCellForeColor(zeile, 0, f == grid::kFensterText ? Markierfarbe(n) : grid::kFensterText);
}

// Clears the controls only: Text64, auswahl_ and staende_ keep the last row taken. The combo boxes
// need both steps, since an editable one can hold typed text without a selected entry.
void Listenfenster::PanelLeeren(int n) {
  const Listenteil& t = teil(n);
  for (QComboBox* c : {t.anrede, t.bootstyp, t.wunsch}) {
    if (!c) continue;
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  for (QLineEdit* e : t.text)
    if (e) e->clear();
  for (QLineEdit* e : {t.land, t.eingangKopie, t.nameKopie})
    if (e) e->clear();
  t.bemerkung->clear();
  t.achtung->setChecked(false);
}

void Listenfenster::ZeileUebernehmen(int n, int zeile) {
  const Listenteil& t = teil(n);
  const grid::FlexGrid* g = t.grid;
  auto zelle = [&](int c) { return g->TextMatrix(zeile, c); };
  t.anrede->setEditText(zelle(2));
  t.bootstyp->setEditText(zelle(14));
  if (t.wunsch) t.wunsch->setEditText(zelle(15));
  // Grid columns and field ordinals are not the same: the salutation, for instance, is ordinal 1
  // but stands in column 2. Fields without a line edit are skipped here; the combo boxes and the
  // remark are set separately.
  for (int c = 1; c <= 16; ++c)
    if (QLineEdit* e = t.text[static_cast<size_t>(OrdinalVonSpalte(c))]) e->setText(zelle(c));
  if (t.land) t.land->setText(zelle(21));
  t.bemerkung->setPlainText(zelle(17));
  Text64->setText(zelle(kSpalteId));
  t.eingangKopie->setText(zelle(1));
  t.nameKopie->setText(zelle(4));
  // The box is only ever set here, never cleared, so PanelLeeren has to run first; PanelZeigen
  // keeps that order.
  if (zelle(kSpalteAchtung) == QStringLiteral("X")) t.achtung->setChecked(true);
  // An empty cell converts to 0, the id that DatenAendern and Loeschen reject as no entry.
  const qint64 id = zelle(kSpalteId).toLongLong();
  // the row as the fill showed it, not as stored at the click
  staende_[static_cast<size_t>(n - 1)] = AenderungsStand(angezeigt(n), datenbank(), satz_.liste(n), id);
  // the empty row of a list takes the shared remembered row too, with no entry
  auswahl_.Klick(n, id, zelle(1), zelle(4));
}

// Refills list n and finds the entry again by id, as its row may have moved. Returns the row, or 0
// when it is gone, which cannot clash with an entry because row 0 is the heading. The panel is not
// touched.
int Listenfenster::NeuGefuellt(int n, qint64 id) {
  ListeFuellen(n);
  const grid::FlexGrid* g = teil(n).grid;
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, kSpalteId).toLongLong() == id) {
      // the panel's next write compares with the row as the list now shows it
      staende_[static_cast<size_t>(n - 1)] = AenderungsStand(angezeigt(n), datenbank(), satz_.liste(n), id);
      return r;
    }
  // no longer waiting (assigned or deleted elsewhere meanwhile): nothing is left to change
  staende_[static_cast<size_t>(n - 1)] = {};
  auswahl_.Vergessen(n);
  return 0;
}

void Listenfenster::PanelZeigen(int n, int zeile) {
  PanelLeeren(n);
  if (zeile > 0) ZeileUebernehmen(n, zeile);
}

// The refill runs first, as the argument: if the entry is now in row 3, the panel loads row 3; if
// it is gone, the 0 leaves the panel empty.
void Listenfenster::GespeichertZeigen(int n, qint64 id) { PanelZeigen(n, NeuGefuellt(n, id)); }

Angaben Listenfenster::PanelAngaben(int n) const {
  const Listenteil& t = teil(n);
  Angaben a;
  a[1] = t.anrede->currentText();
  a[14] = t.bootstyp->currentText();
  for (int o = 2; o <= 16; ++o)
    if (QLineEdit* e = t.text[static_cast<size_t>(o)]) a[o] = e->text();
  // a list without a draught box keeps its place wish there
  if (!t.text[15] && t.wunsch) a[15] = t.wunsch->currentText();
  a[17] = t.bemerkung->toPlainText();
  a.achtung = t.achtung->isChecked();
  if (t.land) a.land = t.land->text();
  return a;
}

// The work is split into two callbacks so that the list and its compare state can be renewed
// without losing what is typed in the panel; only the second overwrites it. zeile passes the row
// between them, so the refill has to run before the display.
bool Listenfenster::PanelSchreiben(int n, qint64 id, const std::function<void()>& schreiben) {
  int zeile = 0;
  return core::WieGezeigtSchreiben(
      schreiben, [&] { zeile = NeuGefuellt(n, id); }, [&] { PanelZeigen(n, zeile); });
}

void Listenfenster::DatenAendern(int n) {
  const std::optional<qint64> id = auswahl_.FuerAenderung(n);
  if (!id || *id == 0) {
    ui::MsgBox(QStringLiteral("nichts zum Ändern!"), ui::vbOKOnly);
    return;
  }
  // a row changed, given a berth or deleted elsewhere since the list's fill: nothing written,
  // the panel keeps the entries unless the user asks for the stored values
  if (PanelSchreiben(n, *id, [&] {
        Aendern(datenbank(), satz_.liste(n), *id, PanelAngaben(n), &staende_[static_cast<size_t>(n - 1)]);
      }))
    ListeFuellen(n);
}

void Listenfenster::Loeschen(int n) {
  const std::optional<qint64> id = auswahl_.FuerAenderung(n);
  if (!id || *id == 0) {
    ui::MsgBox(QStringLiteral("nichts zum Löschen gewählt!"), ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(QStringLiteral("Sind Sie Sicher?"), ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes) return;
  // the applicant as the list's fill showed him, or nothing: deleted, changed or given a berth
  // elsewhere since, it is said so and the list shows what is stored now
  if (!core::WieGezeigt([&] { waitinglist::Loeschen(datenbank(), satz_.liste(n), *id, angezeigt(n)); },
                        [&] { GespeichertZeigen(n, *id); }))
    return;
  // Forgotten before the refill, so another press of a button cannot act on the deleted id.
  auswahl_.Vergessen(n);
  ListeFuellen(n);
}

void Listenfenster::Drucken(int n) { core::ListeDrucken(*teil(n).grid, {satz_.liste(n).druckTitel + Heute()}); }

QString Listenfenster::Excel(int n) {
  office::ExcelOptionen o;
  o.kopfLinks = bild_.excelKopf;
  o.kopfRechts = satz_.liste(n).excelTitel;
  o.ausrichtenUndEinpassen = true;
  return office::ExcelListeExportieren(satz_.liste(n).excelBlatt, office::Liste(*teil(n).grid, office::Spaltenwahl::Sichtbare),
                                       QString(), o);
}

void Listenfenster::EinstellungenZeigen() {
  Frame5->show();
  Command11->show();
}

void Listenfenster::Speichern() {
  // the grids take the widths once they are stored
  const QList<int> breiten = SchalterBreiten(teile_[0].grid, schalter, sSpaltenbreite);
  // If storing fails, the method ends here, with the grids unchanged and the switches still open
  // for another try.
  if (!BreitenSichern(satz_, breiten)) return;
  for (int n = 1; n <= std::min(kBreitenListen, bild_.listen); ++n)
    for (int c = 0; c < kBreiten; ++c) teil(n).grid->setColWidth(c, breiten.at(c));
  Frame5->hide();
  Command11->hide();
}

void Listenfenster::Vorlagen(int n) {
  // briefName holds the ordinal of the field that must be filled, and it has to be a line edit
  // this list has.
  if (teil(n).text[static_cast<size_t>(bild_.briefName[static_cast<size_t>(n - 1)])]->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Name gewählt!"), ui::vbOKOnly);
    return;
  }
  // Set before the call, because the letters ask for the marked rows by this number, and
  // FensterRegistrieren turns it back into a list with ListeZumBrief.
  core::P().lListenNr = satz_.liste(n).briefListe;
  core::P().dienste.aufrufen(satz_.brief);
}

// Starts without a name in the panel, unlike Vorlagen.
void Listenfenster::Serienbrief(int n) {
  core::P().lListenNr = satz_.liste(n).briefListe;
  core::P().dienste.aufrufen(satz_.serienbrief);
}

void Listenfenster::Beenden() {
  // Stores the widths of list 1 as they are on screen, not as the switches say. A failure is
  // reported but does not keep the window open.
  BreitenSichern(satz_, GridBreiten(teile_[0].grid));
  close();
}

void Listenfenster::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

// The search covers the whole window, so hidden boxes such as Text64 can be read by name as well.
QString Listenfenster::PanelText(const QString& steuerelement) const { return SteuerelementText(this, steuerelement); }

QList<QStringList> Listenfenster::MarkierteZeilen(int n) const { return MarkierteGridZeilen(teil(n).grid); }

}  // namespace waitinglist
