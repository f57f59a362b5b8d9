/*
 * Shows one person at a time with fields, photo and held keys, and saves, creates, deletes or
 * prints it and hands out or takes back its keys. PersonenlisteLaden fills the grid together with
 * zeilenPerson_ and zeilenFoto_ and keeps a copy of the read in gezeigt_; PersonAnzeigen picks a
 * row from these and sets angezeigt_ and stand_. Saving and deleting pass that copy along, so a
 * change made elsewhere is noticed. lMerkPersonNr decides which row a refill selects and must be
 * set before it. An angezeigt_ of 0 means that no person is shown.
 */
#include "locking/DlgPersonenDaten.h"

#include "core/Listenhilfen.h"
#include "core/Aktion.h"
#include "core/DlgRVPrint.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgKeyZuweisung.h"
#include "locking/DlgPersAnz.h"
#include "locking/Gitter.h"
#include "locking/Quittung.h"
#include "locking/model/Personen.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QEvent>
#include <QComboBox>
#include <algorithm>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
QString Wert(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

// Indexed like the Text boxes. nullptr marks the second box of a pair (3, 5 and 11), which shares
// the caption of the first and is never looked up here.
const char* const kBeschriftung[] = {"Name:",       "Vorname:", "Straße/HNr.:", nullptr,  "PLZ / Ort:",
                                     nullptr,       "Durchwahl.:", "Tel. Sekret.:", "FAX:", "E-mail:",
                                     "ZimmerNr. / Abt.:", nullptr, "Bemerkungen:"};

}  // namespace

// --- key grid as a drop target ---------------------------------------------------------------

void SchluesselGitter::dragEnterEvent(QDragEnterEvent* e) {
  // Qt delivers the drop only if the drag was accepted, so the key format is accepted on entering
  // and on moving; other formats are left to the base grid.
  if (e->mimeData()->hasFormat(SchluesselPaketTyp()))
    e->acceptProposedAction();
  else
    grid::FlexGrid::dragEnterEvent(e);
}

void SchluesselGitter::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasFormat(SchluesselPaketTyp()))
    e->acceptProposedAction();
  else
    grid::FlexGrid::dragMoveEvent(e);
}

void SchluesselGitter::dropEvent(QDropEvent* e) {
  // the drop reads only the payload, never the key list's current row
  const auto paket = SchluesselPaketLesen(e->mimeData());
  // A payload that cannot be read ends here without being accepted, and no signal goes out.
  if (!paket) return;
  e->acceptProposedAction();
  // The grid only reports the key; the editor's ZuweisungVorbereiten decides whether it can be
  // assigned.
  Q_EMIT SchluesselAbgelegt(*paket);
}

// --- the editor --------------------------------------------------------------------------------

DlgPersonenDaten::DlgPersonenDaten() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgPersonenDaten", T("Personendaten"));
  setWindowFlag(Qt::Window);
  auto& p = core::P();
  laedt_ = true;

  auto* frame1 = core::Element<QGroupBox>(this, "Frame1", T("Personendaten"));
  auto* fl = new QGridLayout(frame1);
  for (int i = 0; i < 13; ++i) {
    // The object names run from Text1 to Text13 while the array starts at 0. Index i is also
    // column i of the person list and the field number given to PersonLaenge.
    const QByteArray name = "Text" + QByteArray::number(i + 1);
    Text[static_cast<size_t>(i)] = core::Element<QLineEdit>(frame1, name.constData());
  }
  int zeile = 0;
  // zeile is captured by reference, so the caption lands in the row the loop below has reached.
  auto beschriftung = [&](int i) {
    fl->addWidget(new QLabel(T(kBeschriftung[i]), frame1), zeile, 0);
  };
  // the rows of the frame: single boxes, then the pairs street/no., postcode/town, room/dept.
  const std::vector<std::vector<int>> reihen = {{0}, {1}, {2, 3}, {4, 5}, {6}, {7}, {8}, {9}, {10, 11}, {12}};
  for (const auto& r : reihen) {
    beschriftung(r.front());
    // A single box spans both box columns; a pair puts one box in each, so the right edges line
    // up.
    if (r.size() == 1) {
      fl->addWidget(Text[static_cast<size_t>(r[0])], zeile, 1, 1, 2);
    } else {
      fl->addWidget(Text[static_cast<size_t>(r[0])], zeile, 1);
      fl->addWidget(Text[static_cast<size_t>(r[1])], zeile, 2);
    }
    ++zeile;
  }
  Image1 = core::Element<QLabel>(frame1, "Image1");
  Image1->setFixedSize(core::Pixel(1425), core::Pixel(1965));
  Image1->setFrameShape(QFrame::Box);
  Image1->setScaledContents(true);
  Command1 = core::Knopf(frame1, "Command1", "Foto zuweisen");
  fl->addWidget(Image1, 0, 3, 6, 1);
  fl->addWidget(Command1, 6, 3);

  auto* frame2 = core::Element<QGroupBox>(this, "Frame2", T("zugewiesene Schlüssel"));
  Grid2 = core::Element<SchluesselGitter>(frame2, "Grid2");
  Grid2->setMinimumSize(core::Pixel(3495), core::Pixel(2775));
  (new QVBoxLayout(frame2))->addWidget(Grid2);
  Command6 = core::Knopf(this, "Command6", "Schlüssel entfernen");
  Command5 = core::Knopf(this, "Command5", "Schlüssel zuweisen");
  Command2 = core::Knopf(this, "Command2", "Daten übernehmen");
  Command4 = core::Knopf(this, "Command4", "NEU");
  Command3 = core::Knopf(this, "Command3", "entfernen");
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Combo1->setEditable(true);
  Command7 = core::Knopf(this, "Command7", "Details ausblenden");
  Command9 = core::Knopf(this, "Command9", "Zylinder zeigen");
  Command10 = core::Knopf(this, "Command10", "Drucken");
  Command8 = core::Knopf(this, "Command8", "Schliessen");
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumHeight(core::Pixel(2200));

  auto* rechts = new QGridLayout;
  rechts->addWidget(frame2, 0, 0, 1, 3);
  rechts->addWidget(Command6, 1, 0);
  rechts->addWidget(Command5, 1, 2);
  rechts->addWidget(Command2, 2, 0);
  rechts->addWidget(Command4, 2, 1);
  rechts->addWidget(Command3, 2, 2);
  auto* oben = new QHBoxLayout;
  oben->addWidget(frame1);
  oben->addLayout(rechts);
  auto* unten = new QHBoxLayout;
  unten->addWidget(core::Element<QLabel>(this, "Label11", T("Name:")));
  unten->addWidget(Combo1);
  for (QPushButton* b : {Command7, Command9, Command10, Command8}) unten->addWidget(b);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  auto* linie = new QFrame(this);
  linie->setFrameShape(QFrame::HLine);
  lay->addWidget(linie);
  lay->addLayout(unten);
  lay->addWidget(Tabelle1, 1);

  // load
  p.bPersonenDatenOffen = true;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 7, true);
  // The person current so far is remembered for the first fill and then cleared; PersonAnzeigen
  // sets lPersonNr again once a row is shown.
  lMerkPersonNr = p.lPersonNr > 0 ? p.lPersonNr : 0;
  p.lPersonNr = 0;
  p.bPersonenDatenAktiv = true;
  KopfzeileSetzen(Tabelle1, PersonKoepfe());
  Tabelle1->setAllowUserResizing(true);
  BreitenSetzen(Tabelle1, BreitenLaden(PdIni(), 13, T("„Schliessen“")));
  KopfzeileSetzen(Grid2, {T("Typ/Nr."), T("Bezeichnung")});
  // Integer arithmetic from left to right: 10485 / 10 gives 1048, and the other column 24465 / 10
  // gives 2446. With 3 / 10 worked out first the width would be 0.
  Grid2->setColWidth(0, 3495 * 3 / 10);
  Grid2->setColWidth(1, 3495 * 7 / 10);
  const bool keyListe = p.dienste.vorhanden(core::einstieg::DlgAllKey);
  // Without a registered key list the button has nothing to open. AddKey tests this again because
  // ShowKey reaches it without the button.
  Command5->setEnabled(keyListe);

  for (size_t i = 0; i < 13; ++i) {
    QLineEdit* e = Text[i];
    const int grenze = PersonLaenge(static_cast<int>(i));
    // Cuts the text to the field's limit, also when it is set by code. With a limit of 5, "abcdef"
    // becomes "abcde"; setText emits textChanged again, but the shortened text passes the test, so
    // the recursion ends there.
    connect(e, &QLineEdit::textChanged, this, [e, grenze](const QString& t) {
      if (t.size() > grenze) {
        e->setText(t.left(grenze));
        e->setCursorPosition(grenze);
      }
    });
  }
  connect(Combo1, &QComboBox::editTextChanged, this, core::Abgesichert([this] { PersonenlisteLaden(); }));
  // During a fill the current row changes without meaning a choice, so the signal is ignored and
  // PersonenlisteLaden shows the person itself at the end.
  connect(Tabelle1, &grid::FlexGrid::RowColChange, this, core::Abgesichert([this] {
            if (!laedt_) PersonAnzeigen();
          }));
  connect(Tabelle1, &grid::FlexGrid::SelChange, this, [this] { ZeileMarkieren(Tabelle1, Tabelle1->Row(), 12); });
  connect(Tabelle1, &grid::FlexGrid::MouseDown, this,
          [this](int button, int, int row, int) { core::AktionAusfuehren([&] { Tabelle1_MouseDown(button, row); }); });
  connect(Grid2, &grid::FlexGrid::MouseDown, this,
          [this](int button, int, int row, int) { core::AktionAusfuehren([&] { Grid2_MouseDown(button, row); }); });
  // Pulls the end of the selection back to the current row, so that one key at most is marked;
  // Command6_Click takes its key from that row.
  connect(Grid2, &grid::FlexGrid::SelChange, this, [this] { Grid2->setRowSel(Grid2->Row()); });
  connect(Grid2, &SchluesselGitter::SchluesselAbgelegt, this,
          [this](const SchluesselPaket& paket) { core::AktionAusfuehren([&] { ZuweisungVorbereiten(paket); }); });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { PersonLoeschen(); }));
  connect(Command4, &QPushButton::clicked, this, core::Abgesichert([this] { Command4_Click(); }));
  connect(Command5, &QPushButton::clicked, this, core::Abgesichert([this] { AddKey(); }));
  connect(Command6, &QPushButton::clicked, this, core::Abgesichert([this] { Command6_Click(); }));
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { Command7_Click(); }));
  connect(Command8, &QPushButton::clicked, this, core::Abgesichert([this] { Command8_Click(); }));
  connect(Command9, &QPushButton::clicked, this, core::Abgesichert([this] { ZylinderZeigen(); }));
  connect(Command10, &QPushButton::clicked, this, core::Abgesichert([this] { Command10_Click(); }));
  // Lowered before the first fill, which raises and lowers the flag itself.
  laedt_ = false;
  core::AktionAusfuehren([this] { PersonenlisteLaden(); });
}

DlgPersonenDaten::~DlgPersonenDaten() {
  auto& p = core::P();
  p.bPersonenDatenAktiv = false;
  p.bPersonenDatenOffen = false;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 7, false);
  // an issue dialog bound to this editor's person cannot be confirmed any more
  if (DlgKeyZuweisung::Geladen()) DlgKeyZuweisung::Entladen();
}

void DlgPersonenDaten::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }

bool DlgPersonenDaten::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !laedt_) core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 7, true);
  return QDialog::event(e);
}

// The boxes as typed, saved or not, in the column order of the list. Saving and the receipts both
// work from this array.
std::array<QString, 13> DlgPersonenDaten::Boxen() const {
  std::array<QString, 13> b;
  for (size_t i = 0; i < 13; ++i) b[i] = Text[i]->text();
  return b;
}

// Refills the list around the person that is current in the program, which need not be the one
// shown here until now.
void DlgPersonenDaten::ZeileAktualisieren() {
  auto& p = core::P();
  lMerkPersonNr = p.lPersonNr > 0 ? p.lPersonNr : 0;
  p.lPersonNr = 0;
  PersonenlisteLaden();
}

// Reads the list again for the search text and selects the remembered person. By default the boxes
// are then loaded from that row and unsaved entries are lost; with eintraegeBehalten the boxes
// stay and only the copy they are compared with is renewed.
void DlgPersonenDaten::PersonenlisteLaden(bool eintraegeBehalten) {
  laedt_ = true;
  KopfzeileSetzen(Tabelle1, PersonKoepfe());
  zeilenPerson_.clear();
  zeilenFoto_.clear();
  // Row 1 is the fallback: a remembered person that the search no longer finds gives way to the
  // first person of the list.
  int gefunden = 1;
  std::vector<PersonZeile> zeilen;
  // the list, and the copy of its persons from the same read
  gezeigt_ = core::Gezeigt();
  // The copy is emptied before the read, so a read that fails does not leave the previous list's
  // copy behind next to the cleared ids.
  gezeigt_ = PersonenLesen(core::P().dbMarina, Combo1->currentText(), [&](const std::vector<db::Value>& rs) {
    PersonZeile z;
    z.id = rs[14].toLongLong();
    for (size_t c = 0; c < 13; ++c) z.felder[c] = Wert(rs[c]);
    // The index of the person about to be added plus one for the header: with four persons
    // collected so far, the match is row 5.
    if (lMerkPersonNr > 0 && z.id == lMerkPersonNr) gefunden = static_cast<int>(zeilen.size()) + 1;
    zeilenPerson_.push_back(z.id);
    zeilenFoto_.push_back(Wert(rs[13]));
    zeilen.push_back(std::move(z));
  });
  PersonenEintragen(Tabelle1, zeilen);
  // The list scrolls just for a remembered person; otherwise the first row is marked and the
  // scroll position is left alone.
  if (lMerkPersonNr > 0) {
    ZeileMarkieren(Tabelle1, gefunden, 12);
    Tabelle1->setTopRow(gefunden);
  } else {
    ZeileMarkieren(Tabelle1, 1, 12);
  }
  laedt_ = false;
  if (!eintraegeBehalten) return PersonAnzeigen();
  if (std::find(zeilenPerson_.begin(), zeilenPerson_.end(), angezeigt_) == zeilenPerson_.end()) {
    angezeigt_ = 0;  // gone from the list: nothing to save over
    stand_ = {};
    return;
  }
  // The boxes still hold the user's entries, but they are now measured against the fresh read. The
  // next save can therefore pass, where the old stand_ would report the same change again.
  stand_ = PersonStand(gezeigt_, core::P().dbMarina, angezeigt_);
}

// Takes the grid's current row into the boxes and sets angezeigt_, stand_ and sFotoPfad with it.
// These belong together: a save writes the boxes to angezeigt_ and compares with stand_, so none
// of them may change alone.
void DlgPersonenDaten::PersonAnzeigen() {
  const int r = Tabelle1->Row();
  const size_t i = static_cast<size_t>(r - 1);
  // Header row or empty list: all of the person's state is cleared, and Speichern then offers to
  // store the entries as a new person.
  if (r < 1 || i >= zeilenPerson_.size()) {
    for (QLineEdit* e : Text) e->clear();
    angezeigt_ = 0;
    stand_ = {};
    sFotoPfad.clear();
    FotoZeigen(QString());
    SchluesselAktualisieren();
    return;
  }
  for (int c = 0; c < 13; ++c) Text[static_cast<size_t>(c)]->setText(Tabelle1->TextMatrix(r, c));
  angezeigt_ = zeilenPerson_[i];
  // the person as the list's fill showed it, not as stored at the click
  stand_ = PersonStand(gezeigt_, core::P().dbMarina, angezeigt_);
  sFotoPfad = zeilenFoto_[i];
  FotoZeigen(sFotoPfad);
  // Other windows and the menus read the current person from here; the field has 32 bits, so ids
  // must fit into them.
  core::P().lPersonNr = static_cast<int32_t>(angezeigt_);
  SchluesselAktualisieren();
}

// Changes the picture alone. If the file is missing the picture is cleared, but sFotoPfad keeps
// the path and the next save writes it unchanged.
void DlgPersonenDaten::FotoZeigen(const QString& pfad) {
  if (!pfad.isEmpty() && QFileInfo::exists(pfad))
    Image1->setPixmap(QPixmap(pfad));
  else
    Image1->clear();
}

// Reads the held keys again so that schluessel_[r] stands in grid row r + 1; Command6_Click relies
// on that offset.
void DlgPersonenDaten::SchluesselAktualisieren() {
  KopfzeileSetzen(Grid2, {T("Typ/Nr."), T("Bezeichnung")});
  schluessel_ = angezeigt_ > 0 ? SchluesselDerPerson(core::P().dbMarina, angezeigt_) : std::vector<GehaltenerSchluessel>{};
  // At least two rows, the header and one below it: no key and one key both give 2 rows, three
  // keys give 4.
  Grid2->setRows(std::max<int>(2, static_cast<int>(schluessel_.size()) + 1));
  for (size_t r = 0; r < schluessel_.size(); ++r) {
    Grid2->setTextMatrix(static_cast<int>(r) + 1, 0, schluessel_[r].typNr());
    Grid2->setTextMatrix(static_cast<int>(r) + 1, 1, schluessel_[r].bezeichnung());
  }
}

void DlgPersonenDaten::Tabelle1_MouseDown(int button, int row) {
  if (button != 2 || !core::Datenzeile(Tabelle1, row)) return;  // below the rows: no row's menu
  ZeileMarkieren(Tabelle1, row, 12);
  // The person is shown before the menu opens, so that the menu's entries act on the row that was
  // clicked.
  PersonAnzeigen();
  core::P().dienste.aufrufen(core::einstieg::mousemenu_mnuPersList);
}

void DlgPersonenDaten::Grid2_MouseDown(int button, int row) {
  if (button != 2 || !core::Datenzeile(Grid2, row)) return;
  // The row is made current before the menu appears, because DeleteKey takes the key from Grid2's
  // row. Both columns are marked.
  Grid2->setRow(row);
  Grid2->setRowSel(row);
  Grid2->setCol(0);
  Grid2->setColSel(1);
  core::P().dienste.aufrufen(core::einstieg::mousemenu_mnuZgwKey);
}

// --- actions -------------------------------------------------------------------------------------

void DlgPersonenDaten::Command4_Click() {
  auto& p = core::P();
  // Berechtigung[0] covers creating a person and is asked for again in AlsNeuePersonSpeichern;
  // saving, deleting, taking back keys and printing have entries of their own.
  if (!p.Berechtigung[0]) return core::KeineBerechtigung();
  // the new row becomes the remembered person, so the refill shows it
  lMerkPersonNr = PersonNeu(p.dbMarina);
  PersonenlisteLaden();
  Text[0]->setFocus();
  // Only the box is emptied; the stored row keeps its name until the next save.
  Text[0]->clear();
}

// Returns true only when the entries were written and the list was read again; a refusal, a
// conflict and a missing person all give false.
bool DlgPersonenDaten::Speichern() {
  auto& p = core::P();
  if (!p.Berechtigung[2]) {
    core::KeineBerechtigung();
    return false;
  }
  if (angezeigt_ <= 0) return AlsNeuePersonSpeichern();
  bool gefunden = true;
  // another workstation changed the person since it was shown: nothing written, the list shows
  // what is stored, the entries stay unless the user asks for the stored values
  const int64_t person = angezeigt_;
  // The first callback writes, comparing with stand_; the second refills and keeps the boxes; the
  // third refills and overwrites them. Both refills work with `person`, a copy, because
  // PersonenlisteLaden can set angezeigt_ to 0 or to another person.
  if (!core::WieGezeigtSchreiben(
          [&] { gefunden = PersonSpeichern(p.dbMarina, person, Boxen(), sFotoPfad, &stand_) != PersonErgebnis::NichtGefunden; },
          [this, person] {
            lMerkPersonNr = person;
            PersonenlisteLaden(true);
          },
          [this, person] {
            lMerkPersonNr = person;
            PersonenlisteLaden();
          }))
    return false;
  // A missing person is not treated as a conflict: it comes back as a result, so it is reported
  // here and the entries stay in the boxes.
  if (!gefunden) {
    ui::MsgBox(T("Datensatz nicht gefunden! (fehler)"));
    return false;
  }
  lMerkPersonNr = angezeigt_;
  // The refill also renews gezeigt_ and stand_; without it the next save would compare with the
  // values from before this one.
  PersonenlisteLaden();
  return true;
}

bool DlgPersonenDaten::AlsNeuePersonSpeichern() {
  auto& p = core::P();
  // no person to save over (the list found none, or before "NEU"): the entries are offered as a
  // new person; declined, they stay in the boxes and nothing is written
  if (ui::MsgBox(T("Es ist keine Person angezeigt. Sollen die Eingaben als neue Person gespeichert werden?"),
                 ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
    return false;
  // Speichern has already asked for Berechtigung[2], so storing a new person on this path needs
  // both rights.
  if (!p.Berechtigung[0]) {
    core::KeineBerechtigung();
    return false;
  }
  int64_t neu = 0;
  // If creating the person fails, the entries stay in the boxes and the list is not refilled.
  if (!core::AktionAusfuehren([&] { neu = PersonAnlegen(p.dbMarina, Boxen(), sFotoPfad); })) return false;
  lMerkPersonNr = neu;
  // the new person is shown: a search that does not find it is cleared (its change fills the list)
  const QSignalBlocker ohneFuellung(Combo1);
  PersonenlisteLaden();
  // With "Mei" as the search and a new person "Huber", the first fill does not find the new id and
  // shows another row or none. The search is then emptied and the list read again.
  if (angezeigt_ != neu) {
    // Combo1's signals are blocked until the return, so this change does not fill the list and the
    // explicit call below does it once.
    Combo1->setEditText(QString());
    PersonenlisteLaden();
  }
  return true;
}

void DlgPersonenDaten::Command2_Click() { Speichern(); }

void DlgPersonenDaten::Command1_Click() {
  const QString pfad = ui::DateiOeffnen(T("Foto zuweisen"), T("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg"));
  // A cancelled file dialog changes nothing, neither the picture nor the stored path.
  if (pfad.isEmpty()) return;
  if (QFileInfo::exists(pfad)) {
    FotoZeigen(pfad);
    sFotoPfad = pfad;
  } else {
    sFotoPfad.clear();
  }
  // The photo is saved with the whole person, so entries typed but not yet saved are written along
  // with it.
  Speichern();
}

void DlgPersonenDaten::PersonLoeschen() {
  auto& p = core::P();
  if (!p.Berechtigung[1]) return core::KeineBerechtigung();
  if (ui::MsgBox(T("Sind sie sicher?"), ui::vbYesNo, T("Sicherheitsabfrage")) != ui::vbYes) return;
  // the person as the list's fill showed it, or nothing: changed or deleted elsewhere since,
  // it is said so and the list shows what is stored now
  auto neuFuellen = [this] {
    lMerkPersonNr = angezeigt_;
    PersonenlisteLaden();
  };
  PersonErgebnis ergebnis = PersonErgebnis::Ok;
  // The qualifier is needed: inside the class the plain name finds this member function, not the
  // one that deletes in the database.
  if (!core::WieGezeigt([&] { ergebnis = locking::PersonLoeschen(p.dbMarina, angezeigt_, gezeigt_); }, neuFuellen))
    return;
  switch (ergebnis) {
    case PersonErgebnis::NichtGefunden:
      ui::MsgBox(T("Datensatz nicht gefunden! (fehler)"));
      neuFuellen();
      return;
    // Nothing was deleted and nothing is out of date here, so the list is not refilled.
    case PersonErgebnis::HatSchluessel: ui::MsgBox(T("Bitte zuerst Schlüssel entfernen!")); return;
    case PersonErgebnis::Ok: break;
  }
  // Takes the deleted person out of the grid and loads the boxes from the row selected instead.
  PersonenlisteLaden();
}

void DlgPersonenDaten::ZylinderZeigen() { PersonZylinderMarkieren(angezeigt_); }

void DlgPersonenDaten::AddKey() {
  if (core::P().dienste.vorhanden(core::einstieg::DlgAllKey)) core::P().dienste.aufrufen(core::einstieg::DlgAllKey);
}

void DlgPersonenDaten::ShowKey() { AddKey(); }

void DlgPersonenDaten::DeleteKey() { Command6_Click(); }

void DlgPersonenDaten::ZuweisungVorbereiten(const SchluesselPaket& paket) {
  if (angezeigt_ <= 0) {
    ui::MsgBox(T("Bitte zuerst eine Person auswählen."));
    return;
  }
  // Counted at the moment of the drop. The dialog checks the wanted number against this count, and
  // the issue decides again when it is confirmed.
  const int64_t frei = FreieSchluesselZaehlen(core::P().dbMarina, paket.art, paket.id);
  // Tabelle1 is passed for the person's details, which the dialog reads from its current row.
  DlgKeyZuweisung::Oeffnen(this, angezeigt_, Tabelle1, paket, frei);
}

void DlgPersonenDaten::Command6_Click() {
  auto& p = core::P();
  if (!p.Berechtigung[4]) return core::KeineBerechtigung();
  // Also keeps the clamp below valid, since its upper bound must not be smaller than 1.
  if (angezeigt_ <= 0 || schluessel_.empty()) {
    ui::MsgBox(T("Kein Schlüssel ausgewählt!"));
    return;
  }
  if (ui::MsgBox(T("Wollen sie diesen Schlüssel wirklich entfernen?"), ui::vbYesNo, T("Sicherheitsabfrage")) != ui::vbYes)
    return;
  // The grid's row may be the header or lie beyond the keys. With three keys, row 0 becomes 1 and
  // row 5 becomes 3, so the index below is 0 to 2.
  const int r = std::clamp(Grid2->Row(), 1, static_cast<int>(schluessel_.size()));
  const GehaltenerSchluessel s = schluessel_[static_cast<size_t>(r - 1)];
  // The same moment goes into the return and onto the receipt.
  const QDateTime jetzt = QDateTime::currentDateTime();
  switch (SchluesselZuruecknehmen(s, jetzt)) {
    case RueckgabeErgebnis::SchluesselFehlt: ui::MsgBox(T("Fehler in der Datenbank")); return;
    case RueckgabeErgebnis::AndersZurueckgegeben:
      // nothing changed: the key list shows what the person holds now
      core::GeaendertMelden(AndersZurueckgegebenText());
      SchluesselAktualisieren();
      if (p.bAllKeyOffen && p.dienste.vorhanden(core::einstieg::DlgAllKey_DatenAktualisieren))
        p.dienste.aufrufen(core::einstieg::DlgAllKey_DatenAktualisieren);
      return;
    case RueckgabeErgebnis::Zurueckgenommen: break;
  }
  // the receipt after the commit, with the boxes as they stand
  Platzhalter werte = PersonPlatzhalter(Boxen());
  // The key's placeholders come from s, the entry as it was listed before the return, so the
  // receipt does not depend on the refill further down.
  for (auto& w : RueckgabePlatzhalter(s)) werte.push_back(w);
  werte.emplace_back(T("$DatumRetour"), vb::AllgemeinesDatum(jetzt));
  QuittungZeigen(false, werte);
  SchluesselAktualisieren();
  // The list of all keys is refreshed only if it is open and has registered the call; otherwise
  // there is nothing to bring up to date.
  if (p.bAllKeyOffen && p.dienste.vorhanden(core::einstieg::DlgAllKey_DatenAktualisieren))
    p.dienste.aufrufen(core::einstieg::DlgAllKey_DatenAktualisieren);
}

void DlgPersonenDaten::Command7_Click() {
  BreitenSpeichern(Tabelle1, 13, PdIni());
  // DlgPersAnz reads lPersonNr while it is being built and marks that person, so it has to be set
  // before the list is opened.
  core::P().lPersonNr = static_cast<int32_t>(lMerkPersonNr);
  // Search text and position are copied before the close and handed to the list, which then
  // appears in the same place.
  const QString suche = Combo1->currentText();
  const QPoint ort = pos();
  close();
  DlgPersAnz::Oeffnen(suche, ort);
}

void DlgPersonenDaten::Command8_Click() {
  BreitenSpeichern(Tabelle1, 13, PdIni());
  close();
  core::HauptfensterFokus();
}

void DlgPersonenDaten::Command10_Click() {
  auto& p = core::P();
  if (!p.Berechtigung[9]) return core::KeineBerechtigung();
  if (angezeigt_ <= 0) return;
  // the person as stored, not the boxes
  db::Recordset rs = p.dbMarina.OpenRecordset(
      T("SELECT naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat, FAX, Email, Firma, Abteilung, Bemerkungen "
        "FROM Person WHERE ID = ?"),
      {db::Value(static_cast<qint64>(angezeigt_))}, db::Art::Snapshot);
  // The person can have been deleted elsewhere since the list was filled; this is tested before
  // the preview opens, so no empty sheet appears.
  if (rs.Eof()) {
    ui::MsgBox(T("Datensatz nicht gefunden! (fehler)"));
    return;
  }
  core::DlgRVPrint* d = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  print::CrvPrint* rv = d->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  rv->SetTitle(T("Personen Details"));
  rv->AddColumn(400, T("Personendaten"));
  rv->AddColumn(1000, QString());
  // In the order of the columns in the SELECT above: label i belongs to field i, so a change to
  // one needs the same change in the other.
  static const char* const kLabels[13] = {"Name", "Vorname", "Straße", "HNr.", "PLZ", "Ort", "Durchwahl", "Tel. Sekr.",
                                          "FAX",  "Email",   "ZimmerNr.", "Abteilung", "Bemerkungen"};
  for (int i = 0; i < 13; ++i) {
    rv->AddCell(T(kLabels[i]));
    rv->AddCell(Wert(rs(i)));
  }
  // The table has two columns and takes its cells in pairs, so two empty cells make a blank line
  // and the heading needs an empty partner.
  rv->AddCell(QString());
  rv->AddCell(QString());
  rv->AddCell(T("zugew. Schlüssel"));
  rv->AddCell(QString());
  // The keys are read afresh like the person, so the print does not depend on what Grid2 shows.
  for (const GehaltenerSchluessel& s : SchluesselDerPerson(p.dbMarina, angezeigt_)) {
    // Group keys and single keys carry the value printed here in different columns, 2 and 6.
    rv->AddCell(s.gruppe ? T("Gruppe ") + s.spalten[2] : T("Einzel ") + s.spalten[6]);
    rv->AddCell(s.bezeichnung());
  }
  d->DatenAktualisieren();
}

}  // namespace locking
