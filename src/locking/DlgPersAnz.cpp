/*
 * Fills the compact person list from a stored query on the search text and turns the selected row
 * into the current person. PersonenlisteLaden writes the grid and zeilenPerson_ together, and
 * Auswahl uses that vector to get from a grid row to a person's id. laedt_ is set while rows are
 * rewritten, so the grid's selection signal does not run Auswahl on a half-filled list. The person
 * that was current when the window opened is remembered and marked again after each fill that
 * finds it.
 */
#include "locking/DlgPersAnz.h"

#include "core/Listenhilfen.h"
#include "core/Aktion.h"
#include "core/DlgRVPrint.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/Gitter.h"
#include "locking/model/Personen.h"
#include "platform/grid/FlexGrid.h"

#include <QEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

DlgPersAnz::DlgPersAnz() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgPersAnz", T("Personen"));
  setWindowFlag(Qt::Window);
  laedt_ = true;
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Combo1->setEditable(true);
  Command7 = core::Knopf(this, "Command7", "Details einblenden");
  Command1 = core::Knopf(this, "Command1", "Drucken");
  Command8 = core::Knopf(this, "Command8", "Schliessen");
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumSize(core::Pixel(7200), core::Pixel(1400));
  auto* oben = new QHBoxLayout;
  oben->addWidget(core::Element<QLabel>(this, "Label11", T("Name:")));
  oben->addWidget(Combo1);
  oben->addWidget(Command7);
  oben->addStretch();
  oben->addWidget(Command1);
  oben->addWidget(Command8);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addWidget(Tabelle1, 1);
  resize(core::Pixel(9840), core::Pixel(3500));

  auto& p = core::P();
  p.bPersAnzOffen = true;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 7, true);
  // The current person moves into lMerkPersonNr and lPersonNr is cleared, so nobody counts as
  // current until Auswahl has found a row.
  lMerkPersonNr = p.lPersonNr > 0 ? p.lPersonNr : 0;
  p.lPersonNr = 0;
  KopfzeileSetzen(Tabelle1, PersonKoepfe());
  Tabelle1->setAllowUserResizing(true);
  breiten_ = BreitenLaden(PdIni(), 13, T("„Schliessen“"));
  BreitenSetzen(Tabelle1, breiten_);

  connect(Combo1, &QComboBox::editTextChanged, this, core::Abgesichert([this] { PersonenlisteLaden(); }));
  connect(Tabelle1, &grid::FlexGrid::SelChange, this, core::Abgesichert([this] {
            if (!laedt_) Auswahl();
          }));
  connect(Tabelle1, &grid::FlexGrid::MouseDown, this, [this](int button, int, int row, int) {
    if (button != 2 || !core::Datenzeile(Tabelle1, row)) return;  // below the rows: no row's menu
    core::AktionAusfuehren([&] {
      // The clicked row is selected before the menu opens, so that lPersonNr names the person
      // under the pointer.
      ZeileMarkieren(Tabelle1, row, 12);
      Auswahl();
      if (core::P().lPersonNr > 0) core::P().dienste.aufrufen(core::einstieg::mousemenu_mnuZylPers);
    });
  });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { Command7_Click(); }));
  connect(Command8, &QPushButton::clicked, this, core::Abgesichert([this] { Command8_Click(); }));
  laedt_ = false;
  // The selection signals raised during the fill are ignored because of laedt_, so Auswahl is
  // called by hand once the list stands.
  core::AktionAusfuehren([this] {
    PersonenlisteLaden();
    Auswahl();
  });
}

DlgPersAnz::~DlgPersAnz() {
  core::P().bPersAnzOffen = false;
  core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 7, false);
}

bool DlgPersAnz::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !laedt_) core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 7, true);
  return QDialog::event(e);
}

// A newly built window has already filled itself for an empty search; setting a different text
// fills the list again through editTextChanged.
void DlgPersAnz::Oeffnen(const QString& suche, const QPoint& ort) {
  DlgPersAnz* d = Instanz();
  d->Combo1->setEditText(suche);
  d->move(ort);
  Vorholen();
}

void DlgPersAnz::PersonenlisteLaden() {
  laedt_ = true;
  KopfzeileSetzen(Tabelle1, PersonKoepfe());
  zeilenPerson_.clear();
  db::QueryDef q = core::P().dbMarina.QueryDefs(T("AbfPersNachName"));
  // The same search text goes to each parameter of the query, however many it declares.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(Combo1->currentText()));
  std::vector<PersonZeile> zeilen;
  int gefunden = 0;
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
    PersonZeile z;
    // Field 14 holds the id; fields 0 to 12 are the thirteen columns shown.
    z.id = rs(14).toLongLong();
    for (int c = 0; c < 13; ++c) z.felder[static_cast<size_t>(c)] = Text(rs(c));
    // Row 0 is the header, so the grid row is one more than the index: a match with two persons
    // already collected is row 3.
    if (lMerkPersonNr > 0 && z.id == lMerkPersonNr) gefunden = static_cast<int>(zeilen.size()) + 1;
    zeilenPerson_.push_back(z.id);
    zeilen.push_back(std::move(z));
  }
  PersonenEintragen(Tabelle1, zeilen);
  if (gefunden > 0) {
    ZeileMarkieren(Tabelle1, gefunden, 12);
    Tabelle1->setTopRow(gefunden);
  }
  laedt_ = false;
}

void DlgPersAnz::Auswahl() {
  ZeileMarkieren(Tabelle1, Tabelle1->Row(), 12);
  const size_t i = static_cast<size_t>(Tabelle1->Row() - 1);
  // With Row() at 0 the subtraction above gives -1, which turns into a huge size_t; the test of
  // Row() stops that case before the vector is indexed.
  if (Tabelle1->Row() < 1 || i >= zeilenPerson_.size()) return;
  const int64_t id = zeilenPerson_[i];
  core::P().lPersonNr = static_cast<int32_t>(id);
  PersonZylinderMarkieren(id);
}

// Widths, search text and position are taken before close(), and the rest works on these copies.
// The editor then opens at the same place with the same search.
void DlgPersAnz::Command7_Click() {
  BreitenSpeichern(Tabelle1, 13, PdIni());
  const QString suche = Combo1->currentText();
  const QPoint ort = pos();
  close();
  DlgPersonenDaten* d = DlgPersonenDaten::Instanz();
  d->Combo1->setEditText(suche);
  d->move(ort);
  DlgPersonenDaten::Vorholen();
}

void DlgPersAnz::Command8_Click() {
  BreitenSpeichern(Tabelle1, 13, PdIni());
  close();
  core::HauptfensterFokus();
}

// The columns are printed with breiten_, the widths read at load, and not with those the user has
// dragged since.
void DlgPersAnz::Command1_Click() {
  if (!core::P().Berechtigung[9]) return core::KeineBerechtigung();
  core::DlgRVPrint* d = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  print::CrvPrint* rv = d->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  rv->SetTitle(T("Personen - Liste"));
  PersonenDrucken(rv, Tabelle1, PersonKoepfe(), breiten_);
  d->DatenAktualisieren();
}

}  // namespace locking
