#include "waitinglist/Wartelistenfenster.h"

#include "core/Aktion.h"
#include "core/Listendruck.h"
#include "core/Fensterhilfen.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "tenants/model/Statuseinstellungen.h"
#include "waitinglist/Warteliste2.h"

#include <QCheckBox>
#include <QComboBox>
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

namespace waitinglist {

namespace {

// Names of the panel controls by applicant ordinal (1..17) and list, and of the check boxes.
const char* const kPanel[18][4] = {
    {nullptr, nullptr, nullptr, nullptr},    {"Combo6", "Combo5", "Combo7", "Combo12"},
    {"Text63", "Text62", "Text61", "Text65"}, {"Text1", "Text28", "Text46", "Text78"},
    {"Text2", "Text27", "Text47", "Text77"},  {"Text3", "Text26", "Text48", "Text76"},
    {"Text4", "Text25", "Text49", "Text75"},  {"Text5", "Text24", "Text50", "Text74"},
    {"Text6", "Text23", "Text51", "Text73"},  {"Text7", "Text22", "Text52", "Text72"},
    {"Text8", "Text21", "Text53", "Text71"},  {"Text9", "Text20", "Text54", "Text70"},
    {"Text10", "Text19", "Text57", "Text67"}, {"Text11", "Text18", "Text58", "Text66"},
    {"Combo1", "Combo4", "Combo8", "Combo11"}, {"Text83", "Text82", "Text80", "Text81"},
    {"Text13", "Text16", "Text55", "Text69"}, {"Text12", "Text17", "Text56", "Text68"}};
const char* const kAchtung[4] = {"Check1", "Check2", "Check19", "Check20"};
const char* const kRahmen[4] = {"Frame1", "Frame3", "Frame6", "Frame8"};
const char* const kDetails[4] = {"Frame2", "Frame4", "Frame7", "Frame9"};
const char* const kZaehler[4] = {"Label57", "Label55", "Label56", "Label58"};
const char* const kEingangKopie[4] = {"Text15", "Text30", "Text60", "Text60"};
const char* const kNameKopie[4] = {"Text14", "Text29", "Text59", "Text59"};

struct Knopfdaten {
  const char* namen[4];
  const char* text;
};
const Knopfdaten kNeu{{"Command1", "Command10", "Command19", "Command46"}, "Neu Anmeldung"};
const Knopfdaten kAendern{{"Command2", "Command9", "Command20", "Command45"}, "Daten Ändern"};
const Knopfdaten kLoeschen{{"Command3", "Command8", "Command21", "Command44"}, "Löschen"};
const Knopfdaten kDrucken{{"Command4", "Command7", "Command22", "Command43"}, "Liste Drucken"};
const Knopfdaten kExcel{{"Command5", "Command6", "Command23", "Command42"}, "Liste nach Excel"};
const Knopfdaten kVorlagen{{"Command15", "Command14", "Command24", "Command41"}, "Vorlagen"};
const Knopfdaten kEinstellungen{{"Command13", "Command12", "Command25", "Command40"}, "Einstellungen >>"};
const Knopfdaten kAlle{{"Command31", "Command27", "Command29", "Command38"}, "Alle Markieren"};
const Knopfdaten kAufheben{{"Command32", "Command28", "Command30", "Command37"}, "Markierung aufheben"};
const Knopfdaten kSerienbrief{{"Command35", "Command33", "Command34", "Command36"}, "Serienbrief"};
const Knopfdaten kZuweisen{{"Command18", "Command17", "Command26", "Command39"},
                           "<<  markierter Datensatz dem Liegeplatz zuweisen"};

// Panel labels by ordinal; three of them are spelled by the list (see Liste).
QString Beschriftung(int ordinal, const Liste& l) {
  switch (ordinal) {
    case 1: return QStringLiteral("Anrede");
    case 2: return QStringLiteral("Anmeldung");
    case 3: return QStringLiteral("Vorn.");
    case 4: return QStringLiteral("Name");
    case 5: return QStringLiteral("Adresse");
    case 6: return QStringLiteral("PLZ");
    case 7: return QStringLiteral("Ort");
    case 8: return QStringLiteral("Land");
    case 9: return QStringLiteral("Mobil");
    case 10: return l.beschriftungTelG;
    case 11: return l.beschriftungTelP;
    case 12: return QStringLiteral("BootsBreite");
    case 13: return QStringLiteral("BootsLänge");
    case 14: return QStringLiteral("Bootstype");
    case 15: return QStringLiteral("Tiefgang");
    case 16: return l.beschriftungEMail;
    default: return QStringLiteral("Bem.");
  }
}

QString Heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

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
    if (spalten > 21) g->setTextMatrix(r + 1, 21, z.land);
    if (z.achtung)
      for (int c = 1; c < spalten; ++c) g->setCellBackColor(r + 1, c, 255);
  }
  for (int r = 1; r <= daten; ++r) g->setCellForeColor(r, 0, grid::kFensterText);
  for (int c = kSpalteAchtung; c < spalten; ++c) g->setColWidth(c, 0);
  g->setRedraw(true);
}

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

void BemerkungZaehlen(QPlainTextEdit* bemerkung, QLabel* zaehler) {
  const QString text = bemerkung->toPlainText();
  if (text.size() > kBemerkungMax) {
    bemerkung->setPlainText(text.left(kBemerkungMax));  // changes again and counts anew
    return;
  }
  zaehler->setText(QString::number(text.size()) + QStringLiteral(" von 255 Zeichen"));
}

void KategorieFarbenSetzen(grid::FlexGrid* einheimische, grid::FlexGrid* auswaertige, grid::FlexGrid* einkauf) {
  const QString dir = core::P().sDatenverzeichnis;
  if (!QFileInfo::exists(vb::DateiFinden(dir, QStringLiteral("status.ini")))) return;
  tenants::Statuseinstellungen vorgabe;
  vorgabe.farben.fill(einheimische->BackColorFixed());
  QStringList meldungen;
  const tenants::Statuseinstellungen s = tenants::EinstellungenLesen(dir, vorgabe, &meldungen);
  einkauf->setBackColorFixed(s.farben[0]);
  einheimische->setBackColorFixed(s.farben[1]);
  auswaertige->setBackColorFixed(s.farben[2]);
}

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

Wartelistenfenster::Wartelistenfenster(const Listensatz& satz, int64_t liegeplatzId)
    : QDialog(core::Hauptfenster()), satz_(satz), liegeplatzId_(liegeplatzId) {
  Aufbauen();
  Laden();
}

const db::Database& Wartelistenfenster::datenbank() const {
  return satz_.datenbank == QStringLiteral("wartelisteT.mdb") ? core::P().dbWartelisteT : core::P().dbWarteliste;
}

void Wartelistenfenster::Aufbauen() {
  core::DialogEinrichten(this, satz_.fenster.toLatin1().constData(), satz_.titel);
  auto zeile = [](QWidget* eltern, const char* name) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    return t;
  };
  auto knopf = [](QWidget* eltern, const Knopfdaten& k, int n) {
    return core::Knopf(eltern, k.namen[n], k.text);
  };
  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  for (const Liste& l : satz_.listen) TabStrip1->addTab(l.tab);
  Text64 = zeile(this, "Text64");
  Text64->hide();
  QLineEdit* kopie34Eingang = nullptr;
  QLineEdit* kopie34Name = nullptr;

  auto* listen = new QWidget(this);
  auto* listenLayout = new QVBoxLayout(listen);
  listenLayout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    const int n = i + 1;
    Listenteil& t = teile_[static_cast<size_t>(i)];
    t.rahmen = new QGroupBox(satz_.liste(n).rahmen, listen);
    t.rahmen->setObjectName(QString::fromLatin1(kRahmen[i]));
    listenLayout->addWidget(t.rahmen);
    t.grid = new grid::FlexGrid(t.rahmen);
    t.grid->setObjectName(QStringLiteral("Grid%1").arg(n));
    t.grid->setMinimumSize(core::Pixel(10000), core::Pixel(3000));
    t.details = new QGroupBox(QStringLiteral("Daten zum Gesuchsteller"), t.rahmen);
    t.details->setObjectName(QString::fromLatin1(kDetails[i]));
    t.anrede = new QComboBox(t.details);
    t.anrede->setEditable(true);
    t.anrede->setObjectName(QString::fromLatin1(kPanel[1][i]));
    t.bootstyp = new QComboBox(t.details);
    t.bootstyp->setEditable(true);
    t.bootstyp->setObjectName(QString::fromLatin1(kPanel[14][i]));
    for (int o = 2; o <= 16; ++o) {
      if (o == 14) continue;
      t.text[static_cast<size_t>(o)] = zeile(t.details, kPanel[o][i]);
    }
    t.text[11]->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    t.text[2]->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
    t.bemerkung = new QPlainTextEdit(t.details);
    t.bemerkung->setObjectName(QString::fromLatin1(kPanel[17][i]));
    t.achtung = new QCheckBox(QStringLiteral("ACHTUNG !"), t.details);
    t.achtung->setObjectName(QString::fromLatin1(kAchtung[i]));
    t.zaehler = new QLabel(t.details);
    t.zaehler->setObjectName(QString::fromLatin1(kZaehler[i]));
    if (n < 4) {
      t.eingangKopie = zeile(this, kEingangKopie[i]);
      t.nameKopie = zeile(this, kNameKopie[i]);
      t.eingangKopie->hide();
      t.nameKopie->hide();
      if (n == 3) {
        kopie34Eingang = t.eingangKopie;
        kopie34Name = t.nameKopie;
      }
    } else {
      t.eingangKopie = kopie34Eingang;
      t.nameKopie = kopie34Name;
    }

    // panel layout: rows as the form shows them, each label left of its control
    auto* p = new QGridLayout(t.details);
    auto setze = [&](int o, QWidget* w, int r, int c, int span = 1) {
      p->addWidget(new QLabel(Beschriftung(o, satz_.liste(n)), t.details), r, c);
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
    setze(8, t.text[8], 2, 4);
    setze(13, t.text[13], 2, 6);
    setze(11, t.text[11], 3, 0);
    setze(9, t.text[9], 3, 2);
    setze(15, t.text[15], 3, 6);
    setze(10, t.text[10], 4, 0);
    setze(16, t.text[16], 4, 2, 3);
    p->addWidget(t.zaehler, 5, 1, 1, 3);
    setze(17, t.bemerkung, 6, 0, 5);
    setze(2, t.text[2], 6, 6);
    p->addWidget(t.achtung, 7, 7);

    t.neu = knopf(t.rahmen, kNeu, i);
    t.neu->setStyleSheet(QStringLiteral("background-color: #00FF00"));
    t.aendern = knopf(t.rahmen, kAendern, i);
    t.loeschen = knopf(t.rahmen, kLoeschen, i);
    t.drucken = knopf(t.rahmen, kDrucken, i);
    t.excel = knopf(t.rahmen, kExcel, i);
    t.vorlagen = knopf(t.rahmen, kVorlagen, i);
    t.serienbrief = knopf(t.rahmen, kSerienbrief, i);
    for (QPushButton* k : {t.vorlagen, t.serienbrief}) k->setStyleSheet(QStringLiteral("background-color: #C0C0FF"));
    t.einstellungen = knopf(t.rahmen, kEinstellungen, i);
    t.alleMarkieren = knopf(t.rahmen, kAlle, i);
    t.markierungAufheben = knopf(t.rahmen, kAufheben, i);
    t.zuweisen = knopf(t.rahmen, kZuweisen, i);

    auto* r = new QGridLayout(t.rahmen);
    auto* oben = new QHBoxLayout;
    oben->addWidget(t.alleMarkieren);
    oben->addWidget(t.markierungAufheben);
    oben->addStretch();
    r->addLayout(oben, 0, 0);
    r->addWidget(t.grid, 1, 0);
    auto* unten = new QHBoxLayout;
    unten->addWidget(t.details, 1);
    auto* spalte = new QVBoxLayout;
    for (QPushButton* k : {t.neu, t.aendern, t.loeschen, t.drucken, t.excel, t.vorlagen, t.serienbrief,
                           t.einstellungen, t.zuweisen})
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
    connect(t.drucken, &QPushButton::clicked, this, core::Abgesichert([this, n] { Drucken(n); }));
    connect(t.excel, &QPushButton::clicked, this, core::Abgesichert([this, n] { Excel(n); }));
    connect(t.einstellungen, &QPushButton::clicked, this, core::Abgesichert([this] { EinstellungenZeigen(); }));
    connect(t.alleMarkieren, &QPushButton::clicked, this, core::Abgesichert([this, n] { Markieren(n, true); }));
    connect(t.markierungAufheben, &QPushButton::clicked, this, core::Abgesichert([this, n] { Markieren(n, false); }));
    connect(t.neu, &QPushButton::clicked, this, core::Abgesichert([this, n] { NeuAnmeldung(n); }));
    connect(t.vorlagen, &QPushButton::clicked, this, core::Abgesichert([this, n] { Vorlagen(n); }));
    connect(t.serienbrief, &QPushButton::clicked, this, core::Abgesichert([this, n] { Serienbrief(n); }));
    if (n < 4) connect(t.bemerkung, &QPlainTextEdit::textChanged, this, [this, n] { BemerkungGeaendert(n); });
  }

  // list 1's "Daten Ändern" shows again when its panel is edited
  Listenteil& l1 = teile_[0];
  auto zeigen = [this] { teile_[0].aendern->show(); };
  for (int o : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) l1.text[static_cast<size_t>(o)]->installEventFilter(this);
  l1.bemerkung->viewport()->installEventFilter(this);
  l1.grid->installEventFilter(this);
  connect(l1.bootstyp, qOverload<int>(&QComboBox::activated), this, zeigen);
  connect(l1.achtung, &QCheckBox::toggled, this, zeigen);
  connect(l1.text[16], &QLineEdit::textChanged, this, zeigen);

  Command47 = core::Knopf(this, "Command47", ">> JOURNAL");
  Command47->setStyleSheet(QStringLiteral("background-color: #FFC0FF"));
  auto* label54 = new QLabel(QStringLiteral("letzter Export"), this);
  label54->setObjectName(QStringLiteral("Label54"));
  Text79 = zeile(this, "Text79");
  Text79->setStyleSheet(QStringLiteral("background-color: #FFC0FF"));
  OKButton = core::Knopf(this, "OKButton", "Beenden");
  Frame5 = new QGroupBox(QStringLiteral("Tabellenansicht"), this);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  auto* f5 = new QVBoxLayout(Frame5);
  // switch Check<n> shows or hides grid column n - 1
  const char16_t* const schalterTexte[16] = {u"Anrede", u"Vorname",     u"Name",       u"Adresse",   u"PLZ",
                                             u"Ort",    u"Land",        u"Mobil",      u"Telefon G.", u"Telefon P.",
                                             u"BootsBreite", u"BootsLänge", u"BootsType", u"Tiefgang", u"E-Mail",
                                             u"Bemerkung"};
  for (int k = 0; k < 16; ++k) {
    auto* c = new QCheckBox(QString::fromUtf16(schalterTexte[k]), Frame5);
    c->setObjectName(QStringLiteral("Check%1").arg(k + 3));
    schalter[static_cast<size_t>(k)] = c;
    f5->addWidget(c);
  }
  Command11 = core::Knopf(this, "Command11", "<< Speichern");
  Command11->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  auto* label53 = new QLabel(QStringLiteral("ACHTUNG, Spaltenbreiten nur bei Einheimischen vornehmen!"), this);
  label53->setObjectName(QStringLiteral("Label53"));
  label53->setWordWrap(true);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Command47);
  rechts->addWidget(label54);
  rechts->addWidget(Text79);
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
  connect(Command47, &QPushButton::clicked, this, core::Abgesichert([this] { JournalUebertragen(); }));
  connect(Command11, &QPushButton::clicked, this, core::Abgesichert([this] { Speichern(); }));
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { Beenden(); }));
}

bool Wartelistenfenster::eventFilter(QObject* o, QEvent* e) {
  grid::FlexGrid* g1 = teile_[0].grid;
  if (o == g1) {
    // the focus leaves list 1's grid: lists 2 and 3 take its column widths
    if (e->type() == QEvent::FocusOut)
      for (int n = 2; n <= 3; ++n)
        for (int c = 0; c < g1->Cols(); ++c) teile_[static_cast<size_t>(n - 1)].grid->setColWidth(c, g1->ColWidth(c));
  } else if (e->type() == QEvent::MouseButtonPress) {
    teile_[0].aendern->show();
  }
  return QDialog::eventFilter(o, e);
}

void Wartelistenfenster::Laden() {
  for (const Listenteil& t : teile_) t.text[15]->clear();
  teile_[3].rahmen->hide();
  const QString dir = core::P().sDatenverzeichnis;
  Text79->setText(journal::WartelistenExportdatumLesen(dir, satz_.exportdatumDatei));
  vorgaben = UebertragungsvorgabenLesen(dir);
  KategorieFarbenSetzen(teile_[0].grid, teile_[1].grid, teile_[2].grid);
  const bool stufe1 = core::P().lBenutzerstufe == 1;
  const bool ausBlatt = liegeplatzId_ != 0;
  const core::Dienste& dienste = core::P().dienste;
  for (Listenteil& t : teile_) {
    for (QPushButton* k : {t.neu, t.aendern, t.loeschen}) k->setEnabled(!stufe1);
    t.zuweisen->setVisible(ausBlatt);
    t.vorlagen->setEnabled(dienste.vorhanden(satz_.brief));
    t.serienbrief->setEnabled(dienste.vorhanden(satz_.serienbrief));
  }
  for (int n = 1; n <= 4; ++n) PanelLeeren(n);
  Text64->clear();
  for (int n : {2, 3, 1}) teile_[static_cast<size_t>(n - 1)].anrede->addItems(satz_.anreden);
  Frame5->hide();
  Command11->hide();
  TabWaehlen(1);
  teile_[0].aendern->hide();
  for (int n : {2, 1, 3, 4}) {
    QComboBox* c = teile_[static_cast<size_t>(n - 1)].bootstyp;
    c->clear();
    c->addItems(satz_.liste(n).bootsarten);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  core::AktionAusfuehren([&] {
    for (int n = 1; n <= 4; ++n) ListeFuellen(n);
  });
  finner();
  core::MausradAnmelden(this);
}

void Wartelistenfenster::TabWaehlen(int n) {
  if (TabStrip1->currentIndex() != n - 1) TabStrip1->setCurrentIndex(n - 1);
  for (int i = 1; i <= 4; ++i) teile_[static_cast<size_t>(i - 1)].rahmen->setVisible(i == n);
}

void Wartelistenfenster::ListeFuellen(int n) {
  Listenteil& t = teile_[static_cast<size_t>(n - 1)];
  const Listeninhalt inhalt = ListeLesen(datenbank(), satz_.liste(n));
  ListeInGrid(t.grid, inhalt, Kopfzeile());
  Breiter();
}

void Wartelistenfenster::Breiter() {
  const Spaltenbreiten b = BreitenLaden(core::P().sDatenverzeichnis, satz_);
  sSpaltenbreite = b.items;
  for (Listenteil& t : teile_) {
    for (int c = 0; c < kBreiten; ++c) t.grid->setColWidth(c, b.breiten.at(c));
    t.grid->setColWidth(kSpalteAchtung, 0);
    t.grid->setColWidth(kSpalteId, 0);
  }
  for (int k = 0; k < 16; ++k) schalter[static_cast<size_t>(k)]->setChecked(core::BoxAngehakt(b.items.at(k + 2)));
}

void Wartelistenfenster::finner() {
  for (int n = 1; n <= 3; ++n) ZeilenFaerben(teile_[static_cast<size_t>(n - 1)].grid, grid::kFensterText);
}

int32_t Wartelistenfenster::Markierfarbe(int n) const { return n == 1 ? 33023 : grid::kFensterHintergrund; }

void Wartelistenfenster::Markieren(int n, bool markiert) {
  ZeilenFaerben(teile_[static_cast<size_t>(n - 1)].grid, markiert ? Markierfarbe(n) : grid::kFensterText);
}

void Wartelistenfenster::PanelLeeren(int n) {
  Listenteil& t = teile_[static_cast<size_t>(n - 1)];
  t.anrede->setEditText(QString());
  t.bootstyp->setEditText(QString());
  for (QLineEdit* e : t.text)
    if (e) e->clear();
  t.bemerkung->clear();
  t.achtung->setChecked(false);
  if (t.eingangKopie) t.eingangKopie->clear();
  if (t.nameKopie) t.nameKopie->clear();
  if (n < 4) BemerkungGeaendert(n);
}

void Wartelistenfenster::PanelFuellen(int n, int zeile) {
  Listenteil& t = teile_[static_cast<size_t>(n - 1)];
  grid::FlexGrid* g = t.grid;
  auto zelle = [&](int c) { return g->TextMatrix(zeile, c); };
  t.anrede->setEditText(zelle(2));
  t.bootstyp->setEditText(zelle(14));
  for (int c = 1; c <= 16; ++c) {
    const int o = OrdinalVonSpalte(c);
    if (QLineEdit* e = t.text[static_cast<size_t>(o)]) e->setText(zelle(c));
  }
  t.bemerkung->setPlainText(zelle(17));
  Text64->setText(zelle(kSpalteId));
  t.eingangKopie->setText(zelle(1));
  t.nameKopie->setText(zelle(4));
  if (zelle(kSpalteAchtung) == QStringLiteral("X")) t.achtung->setChecked(true);
}

void Wartelistenfenster::GridKlick(int n, int zeile, int spalte) {
  for (const Listenteil& t : teile_) t.text[15]->clear();
  Listenteil& t = teile_[static_cast<size_t>(n - 1)];
  grid::FlexGrid* g = t.grid;
  if (zeile == 0) {
    core::KopfSortieren(g, spalte == 1 ? 0 : spalte);
    return;
  }
  g->setFocus();
  g->setCol(0);
  if (zeile >= 1 && zeile < g->Rows()) {
    const int32_t f = g->CellForeColor(zeile, 0);
    g->setCellForeColor(zeile, 0, f == grid::kFensterText ? Markierfarbe(n) : grid::kFensterText);
  }
  Text64->clear();
  if (n == 1) t.aendern->hide();
  PanelLeeren(n);
  staende_[static_cast<size_t>(n - 1)] = {};
  if (zeile < 1 || zeile >= g->Rows()) return;
  PanelFuellen(n, zeile);
  if (const qint64 id = g->TextMatrix(zeile, kSpalteId).toLongLong(); id != 0)
    staende_[static_cast<size_t>(n - 1)] = AenderungsStand(datenbank(), satz_.liste(n), id);
  // the empty row of list 3 or 4 takes the shared remembered row too, with no applicant
  auswahl_.Klick(n, g->TextMatrix(zeile, kSpalteId).toLongLong(), g->TextMatrix(zeile, 1), g->TextMatrix(zeile, 4));
}

void Wartelistenfenster::BemerkungGeaendert(int n) {
  Listenteil& t = teile_[static_cast<size_t>(n - 1)];
  BemerkungZaehlen(t.bemerkung, t.zaehler);
}

Angaben Wartelistenfenster::PanelAngaben(int n) const {
  const Listenteil& t = teil(n);
  Angaben a;
  a[1] = t.anrede->currentText();
  a[14] = t.bootstyp->currentText();
  for (int o = 2; o <= 16; ++o)
    if (QLineEdit* e = t.text[static_cast<size_t>(o)]) a[o] = e->text();
  a[17] = t.bemerkung->toPlainText();
  a.achtung = t.achtung->isChecked();
  return a;
}

void Wartelistenfenster::DatenAendern(int n) {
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
      Aendern(datenbank(), satz_.liste(n), *id, PanelAngaben(n), &staende_[static_cast<size_t>(n - 1)]);
    } catch (const db::Konflikt& k) {
      // another workstation changed the applicant since the click: nothing written; the panel
      // keeps the entries unless the user asks for the stored values (the refilled list)
      konflikt = true;
      if (core::KonfliktMelden(k.meldung())) {
        PanelLeeren(n);
        ListeFuellen(n);
      }
    }
  });
  if (ok && !konflikt) ListeFuellen(n);
}

void Wartelistenfenster::Loeschen(int n) {
  const std::optional<qint64> id = auswahl_.FuerAenderung(n);
  if (!id || *id == 0) {
    ui::MsgBox(QStringLiteral("nichts zum Löschen gewählt!"), ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(QStringLiteral("Sind Sie Sicher?"), ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes) return;
  // deleted elsewhere meanwhile: the boundary says so; the panel and the selection stay
  if (!core::AktionAusfuehren([&] { waitinglist::Loeschen(datenbank(), satz_.liste(n), *id); })) return;
  auswahl_.Vergessen(n);
  ListeFuellen(n);
}

void Wartelistenfenster::Zuweisen(int n) {
  const std::optional<GewaehlteZeile> z = auswahl_.FuerZuweisung(n);
  const Listenteil& t = teil(n);
  if (!z || z->id == 0 || t.text[4]->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Mieter gewählt"), ui::vbOKOnly);
    return;
  }
  QString meldung;
  const bool ok = core::AktionAusfuehren([&] {
    meldung = waitinglist::Zuweisen(core::P().dbMarina, core::P().sDatenverzeichnis, satz_, satz_.liste(n),
                                    {liegeplatzId_, z->id, PanelAngaben(n), QDate::currentDate()});
  });
  if (!ok) return;
  if (!meldung.isEmpty()) {
    ui::MsgBox(meldung, ui::vbOKOnly);
    return;
  }
  const int64_t platz = liegeplatzId_;
  if (core::P().dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_boxxer))
    core::P().dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, platz);
  close();
}

void Wartelistenfenster::JournalUebertragen() {
  if (!vorgaben.fehler.isEmpty()) {
    ui::MsgBox(vorgaben.fehler + QStringLiteral("\n\nEs wurde nichts übertragen."), ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox(QStringLiteral("Warteliste wird nun an VRSG Übertragen, Stichtag > ") +
                     vorgaben.stichtag.toString(QStringLiteral("dd.MM.yyyy")),
                 ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  Uebertragungsergebnis e;
  const QDate heute = QDate::currentDate();
  if (!core::AktionAusfuehren([&] {
        e = Uebertragen(datenbank(), core::P().sDatenverzeichnis, satz_, vorgaben, heute);
      }))
    return;
  if (!e.fehler.isEmpty()) {
    ui::MsgBox(e.fehler, ui::vbOKOnly);
    return;
  }
  // the day of the last transfer changes only when something was posted
  if (e.gebucht > 0) Text79->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
  if (!e.meldung.isEmpty()) ui::MsgBox(e.meldung, ui::vbOKOnly);
}

void Wartelistenfenster::Drucken(int n) {
  core::ListeDrucken(*teil(n).grid, {satz_.liste(n).druckTitel + Heute()});
}

QString Wartelistenfenster::Excel(int n) {
  office::ExcelOptionen o;
  o.kopfLinks = QStringLiteral("Hafenverwaltung Valmsee");
  o.kopfRechts = satz_.liste(n).excelTitel;
  o.ausrichtenUndEinpassen = true;
  return office::ExcelListeExportieren(satz_.liste(n).excelBlatt, office::SichtbareSpalten(*teil(n).grid), QString(), o);
}

void Wartelistenfenster::EinstellungenZeigen() {
  Frame5->show();
  Command11->show();
}

void Wartelistenfenster::Speichern() {
  const QList<int> breiten = SchalterBreiten(teile_[0].grid, schalter, sSpaltenbreite);
  if (!BreitenSichern(satz_, breiten)) return;
  for (int n = 1; n <= 3; ++n)
    for (int c = 0; c < kBreiten; ++c) teile_[static_cast<size_t>(n - 1)].grid->setColWidth(c, breiten.at(c));
  Frame5->hide();
  Command11->hide();
}

void Wartelistenfenster::NeuAnmeldung(int n) {
  Warteliste2 dlg(satz_, n, [this, n] { ListeFuellen(n); });
  dlg.exec();
}

void Wartelistenfenster::Vorlagen(int n) {
  const Listenteil& t = teil(n);
  QLineEdit* box = n == 2 ? t.text[3] : t.text[4];
  if (box->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Name gewählt!"), ui::vbOKOnly);
    return;
  }
  core::P().lListenNr = satz_.liste(n).briefListe;
  core::P().dienste.aufrufen(satz_.brief);
}

void Wartelistenfenster::Serienbrief(int n) {
  core::P().lListenNr = satz_.liste(n).briefListe;
  core::P().dienste.aufrufen(satz_.serienbrief);
}

void Wartelistenfenster::Beenden() {
  BreitenSichern(satz_, GridBreiten(teile_[0].grid));
  close();
}

void Wartelistenfenster::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

QString Wartelistenfenster::PanelText(const QString& steuerelement) const {
  return SteuerelementText(this, steuerelement);
}

QList<QStringList> Wartelistenfenster::MarkierteZeilen(int n) const { return MarkierteGridZeilen(teil(n).grid); }

}  // namespace waitinglist
