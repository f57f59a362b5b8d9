// The tab bar stands above the list frames, where the user reaches all three lists; the table
// view "Tabellenansicht" stands at the right beside them. Each fill reads its view anew.
#include "waitinglist/Warteliste3.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listendruck.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Breitendatei.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "waitinglist/Warteliste4.h"
#include "waitinglist/Wartelistenfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace waitinglist {

namespace {

// Panel controls by entry ordinal (2..17) and list; 15 is a line edit in list 1 only.
const char* const kPanel[18][3] = {
    {nullptr, nullptr, nullptr},        {"Combo6", "Combo5", "Combo7"},     {"Text63", "Text62", "Text61"},
    {"Text1", "Text28", "Text46"},      {"Text2", "Text27", "Text47"},      {"Text3", "Text26", "Text48"},
    {"Text4", "Text25", "Text49"},      {"Text5", "Text24", "Text50"},      {"Text6", "Text23", "Text51"},
    {"Text7", "Text22", "Text52"},      {"Text8", "Text21", "Text53"},      {"Text9", "Text20", "Text54"},
    {"Text10", "Text19", "Text57"},     {"Text11", "Text18", "Text58"},     {"Combo1", "Combo4", "Combo8"},
    {"Text65", "Combo3", "Combo9"},     {"Text13", "Text16", "Text55"},     {"Text12", "Text17", "Text56"}};
const char* const kWunsch[3] = {"Combo2", "Combo3", "Combo9"};
const char* const kAchtung[3] = {"Check1", "Check2", "Check19"};
const char* const kRahmen[3] = {"Frame1", "Frame3", "Frame6"};
const char* const kDetails[3] = {"Frame2", "Frame4", "Frame7"};
const char* const kZaehler[3] = {"Label52", "Label54", "Label55"};
const char* const kEingangKopie[3] = {"Text15", "Text30", "Text60"};
const char* const kNameKopie[3] = {"Text14", "Text29", "Text59"};

struct Knopfdaten {
  const char* namen[3];
  const char* text;
};
const Knopfdaten kNeu{{"Command1", "Command10", "Command27"}, "Neu Anmeldung"};
const Knopfdaten kAendern{{"Command2", "Command9", "Command20"}, "Daten Ändern"};
const Knopfdaten kLoeschen{{"Command3", "Command8", "Command21"}, "Löschen"};
const Knopfdaten kDrucken{{"Command4", "Command7", "Command22"}, "Liste Drucken"};
const Knopfdaten kExcel{{"Command5", "Command6", "Command23"}, "Liste nach Excel"};
const Knopfdaten kVorlagen{{"Command15", "Command14", "Command24"}, "Vorlagen"};
const Knopfdaten kSerienbrief{{"Command37", "Command36", "Command35"}, "Serienbrief"};
const Knopfdaten kAlle{{"Command31", "Command33", "Command29"}, "Alle Markieren"};
const Knopfdaten kAufheben{{"Command32", "Command34", "Command30"}, "Markierung aufheben"};
const Knopfdaten kEinstellungen{{"Command13", "Command12", "Command25"}, "Einstellungen >>"};
const Knopfdaten kZuweisen{{"Command17", "Command16", "Command26"}, "<<  markierter Datensatz dem Liegeplatz zuweisen"};
const Knopfdaten kPruefen{{"Command19", "Command18", "Command28"}, "Prüfen"};

QString Beschriftung(int ordinal, int n) {
  switch (ordinal) {
    case 1: return QStringLiteral("Anrede");
    case 2: return QStringLiteral("Anmeldung");
    case 3: return QStringLiteral("Vorn.");
    case 4: return QStringLiteral("Name");
    case 5: return QStringLiteral("Adresse");
    case 6: return QStringLiteral("PLZ");
    case 7: return QStringLiteral("Ort");
    case 8: return QStringLiteral("Tel.P");
    case 9: return QStringLiteral("Mobil");
    case 10: return QStringLiteral("Tel.G");
    case 11: return n == 1 ? QStringLiteral("E-Mail") : QStringLiteral("Geprüft:");
    case 12: return QStringLiteral("BootsBreite");
    case 13: return QStringLiteral("BootsLänge");
    case 14: return QStringLiteral("Bootstype");
    case 15: return n == 1 ? QStringLiteral("Tiefgang") : QStringLiteral("Platztype Wunsch");
    case 16: return QStringLiteral("jetztiger Standort");
    default: return QStringLiteral("Bem.");
  }
}

// The headers of a relocation grid: 22 columns in list 1, 20 in lists 2 and 3.
QStringList Koepfe(int n) {
  QStringList k{QString(),
                QStringLiteral("Eingang"),
                QStringLiteral("Anrede"),
                QStringLiteral("Vorname"),
                QStringLiteral("Name"),
                QStringLiteral("Adresse"),
                QStringLiteral("PLZ"),
                QStringLiteral("Ort"),
                QStringLiteral("Telefon P"),
                QStringLiteral("Mobil"),
                QStringLiteral("Telefon G"),
                n == 1 ? QStringLiteral("Mail") : QStringLiteral("Geprüft"),
                QStringLiteral("B.Breite"),
                QStringLiteral("B.Länge"),
                QStringLiteral("B.type"),
                n == 1 ? QStringLiteral("Tiefgang") : QStringLiteral("Platzwunsch"),
                QStringLiteral("j.Standort"),
                QStringLiteral("Bemerkung"),
                QString(),
                QString()};
  if (n == 1) k << QString() << QString();
  return k;
}

const char* const kSchalter[16] = {"Anrede",    "Vorname",     "Name",       "Adresse",   "PLZ",      "Ort",
                                   "Telefon P", "Mobilfon",    "Telefon G",  "E-Mail",    "BootsBreite",
                                   "BootsLänge", "BootsType",  "Tiefgang",   "Standort Jetzt", "Bemerkung"};

const QStringList kWuensche{QStringLiteral("2.00 K"), QStringLiteral("2.25 K"), QStringLiteral("2.50 K"),
                            QStringLiteral("P"), QStringLiteral("T")};

QString Heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

Warteliste3::Warteliste3()
    : QDialog(core::Hauptfenster()), liegeplatzId_(core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {
  Aufbauen();
  Laden();
}

const Liste& Warteliste3::liste(int n) const { return Umplatzierungen().liste(n); }

void Warteliste3::Aufbauen() {
  core::DialogEinrichten(this, "Warteliste3", Umplatzierungen().titel);
  auto zeile = [](QWidget* eltern, const char* name) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    return t;
  };
  auto combo = [](QWidget* eltern, const char* name) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    return c;
  };
  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  Text64 = zeile(this, "Text64");
  Text64->hide();

  auto* listen = new QWidget(this);
  auto* listenLayout = new QVBoxLayout(listen);
  listenLayout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    const int n = i + 1;
    TabStrip1->addTab(liste(n).tab);
    Teil& t = teile_[static_cast<size_t>(i)];
    t.rahmen = new QGroupBox(liste(n).rahmen, listen);
    t.rahmen->setObjectName(QString::fromLatin1(kRahmen[i]));
    listenLayout->addWidget(t.rahmen);
    t.grid = new grid::FlexGrid(t.rahmen);
    t.grid->setObjectName(QStringLiteral("Grid%1").arg(n));
    t.grid->setMinimumSize(core::Pixel(10000), core::Pixel(3000));
    t.details = new QGroupBox(QStringLiteral("Daten zum Gesuchsteller"), t.rahmen);
    t.details->setObjectName(QString::fromLatin1(kDetails[i]));
    t.anrede = combo(t.details, kPanel[1][i]);
    t.bootstyp = combo(t.details, kPanel[14][i]);
    t.wunsch = combo(t.details, kWunsch[i]);
    for (int o = 2; o <= 16; ++o)
      if (o != 14 && (o != 15 || n == 1)) t.text[static_cast<size_t>(o)] = zeile(t.details, kPanel[o][i]);
    if (n == 1) {
      t.land = zeile(t.details, "Text66");
      t.wunsch->hide();  // list 1 keeps the draught here for the letters, out of sight
    }
    t.text[11]->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    t.text[2]->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
    t.bemerkung = new QPlainTextEdit(t.details);
    t.bemerkung->setObjectName(QString::fromLatin1(kPanel[17][i]));
    t.achtung = new QCheckBox(QStringLiteral("ACHTUNG !"), t.details);
    t.achtung->setObjectName(QString::fromLatin1(kAchtung[i]));
    t.zaehler = new QLabel(t.details);
    t.zaehler->setObjectName(QString::fromLatin1(kZaehler[i]));
    t.eingangKopie = zeile(this, kEingangKopie[i]);
    t.nameKopie = zeile(this, kNameKopie[i]);
    t.eingangKopie->hide();
    t.nameKopie->hide();
    auto knopf = [&](const Knopfdaten& k, QWidget* eltern = nullptr) {
      return core::Knopf(eltern ? eltern : t.rahmen, k.namen[i], k.text);
    };
    t.pruefen = knopf(kPruefen, t.details);
    t.pruefen->setStyleSheet(n == 3 ? QStringLiteral("background-color: #FFFF80") : QStringLiteral("background-color: #FFFFC0"));

    // panel: rows as the form shows them, each label left of its control, the boat at the right
    auto* p = new QGridLayout(t.details);
    auto setze = [&](int o, QWidget* w, int r, int c, int span = 1) {
      p->addWidget(new QLabel(Beschriftung(o, n), t.details), r, c);
      p->addWidget(w, r, c + 1, 1, span);
    };
    setze(1, t.anrede, 0, 0);
    setze(3, t.text[3], 0, 2);
    setze(4, t.text[4], 0, 4);
    setze(14, t.bootstyp, 0, 6);
    setze(5, t.text[5], 1, 0, 5);
    setze(12, t.text[12], 1, 6);
    setze(6, t.text[6], 2, 0);
    setze(7, t.text[7], 2, 2);
    if (n == 1) {
      p->addWidget(new QLabel(QStringLiteral("Land"), t.details), 2, 4);
      p->addWidget(t.land, 2, 5);
    }
    setze(13, t.text[13], 2, 6);
    setze(15, n == 1 ? static_cast<QWidget*>(t.text[15]) : t.wunsch, 3, 6);
    setze(8, t.text[8], 4, 0);
    setze(9, t.text[9], 4, 2);
    setze(10, t.text[10], 5, 0);
    if (n == 1) setze(11, t.text[11], 5, 2, 3);
    setze(16, t.text[16], 6, 6);
    p->addWidget(t.pruefen, 7, 7);
    if (n > 1) p->addWidget(t.achtung, 6, 3);
    p->addWidget(t.zaehler, 7, 1, 1, 3);
    setze(17, t.bemerkung, 8, 0, 5);
    setze(2, t.text[2], 8, 6);
    if (n > 1) setze(11, t.text[11], 9, 6);
    if (n == 1) p->addWidget(t.achtung, 9, 7);

    t.neu = knopf(kNeu);
    t.neu->setStyleSheet(QStringLiteral("background-color: #00FF00"));
    t.aendern = knopf(kAendern);
    t.loeschen = knopf(kLoeschen);
    t.drucken = knopf(kDrucken);
    t.excel = knopf(kExcel);
    t.vorlagen = knopf(kVorlagen);
    t.serienbrief = knopf(kSerienbrief);
    for (QPushButton* k : {t.vorlagen, t.serienbrief}) k->setStyleSheet(QStringLiteral("background-color: #C0C0FF"));
    t.einstellungen = knopf(kEinstellungen);
    t.alleMarkieren = knopf(kAlle);
    t.markierungAufheben = knopf(kAufheben);
    t.zuweisen = knopf(kZuweisen);

    auto* r = new QGridLayout(t.rahmen);
    r->addLayout(core::KnopfZeile({t.alleMarkieren, t.markierungAufheben}), 0, 0);
    r->addWidget(t.grid, 1, 0);
    auto* unten = new QHBoxLayout;
    unten->addWidget(t.details, 1);
    auto* spalte = new QVBoxLayout;
    for (QPushButton* k : {t.zuweisen, t.neu, t.aendern, t.loeschen, t.drucken, t.excel, t.vorlagen, t.serienbrief,
                           t.einstellungen})
      spalte->addWidget(k);
    spalte->addStretch();
    unten->addLayout(spalte);
    r->addLayout(unten, 2, 0);

    connect(t.grid, &grid::FlexGrid::Click, this, [this, n](int z, int s) {
      core::AktionAusfuehren([&] { GridKlick(n, z, s); });
    });
    connect(t.aendern, &QPushButton::clicked, this, core::Abgesichert([this, n] { DatenAendern(n); }));
    connect(t.loeschen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Loeschen(n); }));
    connect(t.zuweisen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Zuweisen(n); }));
    connect(t.pruefen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Pruefen(n); }));
    connect(t.drucken, &QPushButton::clicked, this, core::Abgesichert([this, n] { Drucken(n); }));
    connect(t.excel, &QPushButton::clicked, this, core::Abgesichert([this, n] { Excel(n); }));
    connect(t.einstellungen, &QPushButton::clicked, this, core::Abgesichert([this] { EinstellungenZeigen(); }));
    connect(t.alleMarkieren, &QPushButton::clicked, this, core::Abgesichert([this, n] { Markieren(n, true); }));
    connect(t.markierungAufheben, &QPushButton::clicked, this, core::Abgesichert([this, n] { Markieren(n, false); }));
    connect(t.neu, &QPushButton::clicked, this, core::Abgesichert([this, n] { NeuAnmeldung(n); }));
    connect(t.vorlagen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Vorlagen(n); }));
    connect(t.serienbrief, &QPushButton::clicked, this, core::Abgesichert([this, n] { Serienbrief(n); }));
    connect(t.bemerkung, &QPlainTextEdit::textChanged, this, [&t] { BemerkungZaehlen(t.bemerkung, t.zaehler); });
  }

  // list 1's "Daten Ändern" shows again when its panel is edited
  Teil& l1 = teile_[0];
  auto zeigen = [this] { teile_[0].aendern->show(); };
  for (int o : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) l1.text[static_cast<size_t>(o)]->installEventFilter(this);
  l1.bemerkung->viewport()->installEventFilter(this);
  l1.grid->installEventFilter(this);
  connect(l1.bootstyp, qOverload<int>(&QComboBox::activated), this, zeigen);
  connect(l1.wunsch, qOverload<int>(&QComboBox::activated), this, zeigen);
  connect(l1.achtung, &QCheckBox::toggled, this, zeigen);
  connect(l1.text[16], &QLineEdit::textChanged, this, zeigen);

  OKButton = core::Knopf(this, "OKButton", "Beenden");
  Frame5 = new QGroupBox(QStringLiteral("Tabellenansicht"), this);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  auto* f5 = new QVBoxLayout(Frame5);
  for (int k = 0; k < 16; ++k) {
    auto* c = new QCheckBox(QString::fromUtf8(kSchalter[k]), Frame5);
    c->setObjectName(QStringLiteral("Check%1").arg(k + 3));
    schalter[static_cast<size_t>(k)] = c;
    f5->addWidget(c);
  }
  Command11 = core::Knopf(this, "Command11", "<< Speichern");
  auto* label53 = new QLabel(QStringLiteral("ACHTUNG, Spaltenbreiten nur bei Einheimischen vornehmen!"), this);
  label53->setObjectName(QStringLiteral("Label53"));
  label53->setWordWrap(true);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Frame5);
  rechts->addWidget(Command11);
  rechts->addWidget(label53);
  rechts->addStretch();
  rechts->addWidget(OKButton);
  auto* haupt = new QGridLayout(this);
  haupt->addWidget(TabStrip1, 0, 0);
  haupt->addWidget(listen, 1, 0);
  haupt->addLayout(rechts, 1, 1);

  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabWaehlen(i + 1); });
  connect(Command11, &QPushButton::clicked, this, core::Abgesichert([this] { Speichern(); }));
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { Beenden(); }));
}

bool Warteliste3::eventFilter(QObject* o, QEvent* e) {
  grid::FlexGrid* g1 = teile_[0].grid;
  if (o == g1) {
    // the focus leaves list 1's grid: lists 2 and 3 take its column widths
    if (e->type() == QEvent::FocusOut)
      for (int n = 2; n <= 3; ++n) {
        grid::FlexGrid* g = teile_[static_cast<size_t>(n - 1)].grid;
        for (int c = 0; c < g->Cols() && c < g1->Cols(); ++c) g->setColWidth(c, g1->ColWidth(c));
      }
  } else if (e->type() == QEvent::MouseButtonPress) {
    teile_[0].aendern->show();
  }
  return QDialog::eventFilter(o, e);
}

void Warteliste3::Laden() {
  KategorieFarbenSetzen(teile_[0].grid, teile_[1].grid, teile_[2].grid);
  const bool stufe1 = core::P().lBenutzerstufe == 1;
  const core::Dienste& dienste = core::P().dienste;
  for (Teil& t : teile_) {
    for (QPushButton* k : {t.neu, t.aendern, t.loeschen}) k->setEnabled(!stufe1);
    t.zuweisen->setVisible(liegeplatzId_ != 0);
    t.vorlagen->setEnabled(dienste.vorhanden(core::einstieg::Vorlagen3));
    t.serienbrief->setEnabled(dienste.vorhanden(core::einstieg::Vorlagen3a));
  }
  const Listensatz& satz = Umplatzierungen();
  for (int i = 0; i < 3; ++i) {
    Teil& t = teile_[static_cast<size_t>(i)];
    t.anrede->addItems(satz.anreden);
    t.wunsch->addItems(kWuensche);
    t.bootstyp->addItems(satz.listen[static_cast<size_t>(i)].bootsarten);
  }
  Frame5->hide();
  Command11->hide();
  TabWaehlen(1);
  teile_[0].aendern->hide();
  for (int n = 1; n <= 3; ++n) PanelLeeren(n);
  Text64->clear();
  core::AktionAusfuehren([&] {
    for (int n = 1; n <= 3; ++n) ListeFuellen(n);
  });
  finner();
  core::MausradAnmelden(this);
}

void Warteliste3::TabWaehlen(int n) {
  if (TabStrip1->currentIndex() != n - 1) TabStrip1->setCurrentIndex(n - 1);
  for (int i = 1; i <= 3; ++i) teile_[static_cast<size_t>(i - 1)].rahmen->setVisible(i == n);
}

void Warteliste3::ListeFuellen(int n) {
  ListeInGrid(teile_[static_cast<size_t>(n - 1)].grid, ListeLesen(core::P().dbWarteliste, liste(n)), Koepfe(n));
  Breiter();
}

void Warteliste3::Breiter() {
  const Spaltenbreiten b = BreitenLaden(core::P().sDatenverzeichnis, Umplatzierungen());
  sSpaltenbreite = b.items;
  for (Teil& t : teile_) {
    for (int c = 0; c < kBreiten; ++c) t.grid->setColWidth(c, b.breiten.at(c));
    t.grid->setColWidth(kSpalteAchtung, 0);
  }
  for (int k = 0; k < 16; ++k) schalter[static_cast<size_t>(k)]->setChecked(core::BoxAngehakt(b.items.at(k + 2)));
}

void Warteliste3::finner() {
  for (const Teil& t : teile_) ZeilenFaerben(t.grid, grid::kFensterText);
}

int32_t Warteliste3::Markierfarbe(int n) const { return n == 1 ? 33023 : grid::kFensterHintergrund; }

void Warteliste3::Markieren(int n, bool markiert) {
  ZeilenFaerben(teile_[static_cast<size_t>(n - 1)].grid, markiert ? Markierfarbe(n) : grid::kFensterText);
}

void Warteliste3::PanelLeeren(int n) {
  Teil& t = teile_[static_cast<size_t>(n - 1)];
  for (QComboBox* c : {t.anrede, t.bootstyp, t.wunsch}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  for (QLineEdit* e : t.text)
    if (e) e->clear();
  if (t.land) t.land->clear();
  t.bemerkung->clear();
  t.achtung->setChecked(false);
  t.eingangKopie->clear();
  t.nameKopie->clear();
}

void Warteliste3::GridKlick(int n, int zeile, int spalte) {
  Teil& t = teile_[static_cast<size_t>(n - 1)];
  grid::FlexGrid* g = t.grid;
  if (zeile == 0) {
    core::KopfSortieren(g, spalte == 1 ? 0 : spalte);
    return;
  }
  if (zeile < 1 || zeile >= g->Rows()) return;
  g->setFocus();
  g->setCol(0);
  g->setRow(zeile);
  const int32_t f = g->CellForeColor(zeile, 0);
  g->setCellForeColor(zeile, 0, f == grid::kFensterText ? Markierfarbe(n) : grid::kFensterText);
  if (n == 1) t.aendern->hide();
  PanelLeeren(n);
  Text64->clear();
  auto zelle = [&](int c) { return g->TextMatrix(zeile, c); };
  t.anrede->setEditText(zelle(2));
  t.bootstyp->setEditText(zelle(14));
  t.wunsch->setEditText(zelle(15));
  for (int c = 1; c <= 16; ++c)
    if (QLineEdit* e = t.text[static_cast<size_t>(OrdinalVonSpalte(c))]) e->setText(zelle(c));
  if (t.land) t.land->setText(zelle(21));
  t.bemerkung->setPlainText(zelle(17));
  t.eingangKopie->setText(zelle(1));
  t.nameKopie->setText(zelle(4));
  Text64->setText(zelle(kSpalteId));
  if (zelle(kSpalteAchtung) == QStringLiteral("X")) t.achtung->setChecked(true);
  const qint64 id = zelle(kSpalteId).toLongLong();
  staende_[static_cast<size_t>(n - 1)] = id ? AenderungsStand(core::P().dbWarteliste, liste(n), id) : berth::Satzstand();
  auswahl_.Klick(n, id, zelle(1), zelle(4));
}

Angaben Warteliste3::PanelAngaben(int n) const {
  const Teil& t = teil(n);
  Angaben a;
  a[1] = t.anrede->currentText();
  a[14] = t.bootstyp->currentText();
  a[15] = n == 1 ? t.text[15]->text() : t.wunsch->currentText();
  for (int o = 2; o <= 16; ++o)
    if (o != 15)
      if (QLineEdit* e = t.text[static_cast<size_t>(o)]) a[o] = e->text();
  a[17] = t.bemerkung->toPlainText();
  a.achtung = t.achtung->isChecked();
  if (t.land) a.land = t.land->text();
  return a;
}

void Warteliste3::Pruefen(int n) {
  // a query of its own: the shared berth cursor and the sheet behind stay where they are
  ui::MsgBox(PlatzPruefen(core::P().dbMarina, teil(n).text[16]->text()), ui::vbOKOnly);
}

void Warteliste3::DatenAendern(int n) {
  const std::optional<qint64> id = auswahl_.FuerAenderung(n);
  if (!id || *id == 0) {
    ui::MsgBox(QStringLiteral("nichts zum Ändern!"), ui::vbOKOnly);
    return;
  }
  // a row deleted elsewhere meanwhile: the boundary says so, nothing is written and the panel
  // keeps the entries (no refill)
  bool konflikt = false;
  const bool ok = core::AktionAusfuehren([&] {
    try {
      Aendern(core::P().dbWarteliste, liste(n), *id, PanelAngaben(n), &staende_[static_cast<size_t>(n - 1)]);
    } catch (const db::Konflikt& k) {
      // another workstation changed the entry since the click: nothing written; the panel keeps
      // the entries unless the user asks for the stored values (the refilled list)
      konflikt = true;
      if (core::KonfliktMelden(k.meldung())) {
        PanelLeeren(n);
        ListeFuellen(n);
      }
    }
  });
  if (ok && !konflikt) ListeFuellen(n);
}

void Warteliste3::Loeschen(int n) {
  const std::optional<qint64> id = auswahl_.FuerAenderung(n);
  if (!id || *id == 0) {
    ui::MsgBox(QStringLiteral("nichts zum Löschen gewählt!"), ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(QStringLiteral("Sind Sie Sicher?"), ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes) return;
  // deleted elsewhere meanwhile: the boundary says so; the panel and the selection stay
  if (!core::AktionAusfuehren([&] { waitinglist::Loeschen(core::P().dbWarteliste, liste(n), *id); })) return;
  auswahl_.Vergessen(n);
  ListeFuellen(n);
}

void Warteliste3::Zuweisen(int n) {
  const std::optional<GewaehlteZeile> z = auswahl_.FuerZuweisung(n);
  const Umzug u{liegeplatzId_, z ? z->id : 0, PanelAngaben(n)};
  Umzugspruefung pr;
  if (!core::AktionAusfuehren([&] { pr = UmzugPruefen(core::P().dbMarina, core::P().dbWarteliste, liste(n), u); }))
    return;
  if (!pr.fehler.isEmpty()) {
    ui::MsgBox(pr.fehler, ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(pr.frage, ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes) return;
  const QDate heute = QDate::currentDate();
  const QString fehler = Umziehen(liste(n), u, pr.alterPlatz, heute);
  if (!fehler.isEmpty()) {
    ui::MsgBox(fehler, ui::vbOKOnly);
    return;
  }
  core::Dienste& dienste = core::P().dienste;
  auto blattFuellen = [&] {
    // the sheet shows the new berth, the shared cursor stands on it
    if (dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_boxxer))
      dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, u.neuerPlatz);
  };
  blattFuellen();
  if (ui::MsgBox(QStringLiteral("Daten von Umbuchungstabelle übernehmen ?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  const QString uebernahme = Uebernehmen(core::P().dbMarina, liste(n), u.neuerPlatz, u.angaben, heute);
  if (!uebernahme.isEmpty()) {
    ui::MsgBox(uebernahme, ui::vbOKOnly);
    return;
  }
  blattFuellen();
  close();
}

void Warteliste3::Drucken(int n) { core::ListeDrucken(*teil(n).grid, {liste(n).druckTitel + Heute()}); }

QString Warteliste3::Excel(int n) {
  office::ExcelOptionen o;
  o.kopfLinks = QStringLiteral("Hafenverwaltung der Stadt Valmsee");
  o.kopfRechts = liste(n).excelTitel;
  o.ausrichtenUndEinpassen = true;
  return office::ExcelListeExportieren(liste(n).excelBlatt, office::SichtbareSpalten(*teil(n).grid), QString(), o);
}

void Warteliste3::EinstellungenZeigen() {
  Frame5->show();
  Command11->show();
}

void Warteliste3::Speichern() {
  const QList<int> breiten = SchalterBreiten(teile_[0].grid, schalter, sSpaltenbreite);
  for (Teil& t : teile_)
    for (int c = 0; c < kBreiten; ++c) t.grid->setColWidth(c, breiten.at(c));
  if (!BreitenSichern(Umplatzierungen(), breiten)) return;
  Frame5->hide();
  Command11->hide();
}

void Warteliste3::NeuAnmeldung(int n) {
  Warteliste4 dlg(n, [this, n] { ListeFuellen(n); });
  dlg.exec();
}

void Warteliste3::Vorlagen(int n) {
  if (teil(n).text[4]->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Name gewählt!"), ui::vbOKOnly);
    return;
  }
  core::P().lListenNr = liste(n).briefListe;
  core::P().dienste.aufrufen(core::einstieg::Vorlagen3);
}

void Warteliste3::Serienbrief(int n) {
  core::P().lListenNr = liste(n).briefListe;
  core::P().dienste.aufrufen(core::einstieg::Vorlagen3a);
}

QString Warteliste3::PanelText(const QString& steuerelement) const { return SteuerelementText(this, steuerelement); }

QList<QStringList> Warteliste3::MarkierteZeilen(int n) const { return MarkierteGridZeilen(teil(n).grid); }

void Warteliste3::Beenden() {
  BreitenSichern(Umplatzierungen(), GridBreiten(teile_[0].grid));
  close();
}

void Warteliste3::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

void UmplatzierungRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::Warteliste3, [] {
    Warteliste3::sZuweisungsplatz = 0;
    Warteliste3::Vorholen();
  });
  // a control's text of the open window (never a null text); a null text when it is not open
  d.registrieren(core::einstieg::Warteliste3_Panel, [](QString steuerelement) {
    if (!Warteliste3::Geladen()) return QString();
    const QString text = Warteliste3::Instanz()->PanelText(steuerelement);
    return text.isNull() ? QStringLiteral("") : text;
  });
  // the marked rows of the list the letters number `briefNr` (lListenNr), in the order shown
  d.registrieren(core::einstieg::Warteliste3_Markiert, [](int briefNr) {
    if (!Warteliste3::Geladen()) return QList<QStringList>();
    const int n = Umplatzierungen().ListeZumBrief(briefNr);
    return n >= 1 && n <= 3 ? Warteliste3::Instanz()->MarkierteZeilen(n) : QList<QStringList>();
  });
  // "ZW < UMP" of the berth data sheet: the sheet has made sure the berth is free
  d.registrieren(core::einstieg::Warteliste3_Zuweisung, [](int64_t platz, const QString& titel) {
    if (Warteliste3::Geladen()) {
      ui::MsgBox(QStringLiteral("Die Umplatzierungsliste ist bereits geöffnet; bitte zuerst schliessen."), ui::vbOKOnly);
      return;
    }
    core::P().bZuweisungAusDatenblatt = true;
    Warteliste3::sZuweisungsplatz = platz;
    Warteliste3::Instanz()->setWindowTitle(titel);
    Warteliste3::ModalZeigen();
    Warteliste3::sZuweisungsplatz = 0;
  });
}

}  // namespace waitinglist
