/*
 * Shows two catalogues, articles and customers, each as a list window with an entry dialog for
 * adding and changing. refresher() reads the rows into the grid and keeps them in gezeigt_;
 * Markieren() takes the chosen row from there into the coloured boxes, markiert_ and stand_. The
 * entry dialog copies those boxes and hands stand_ along when it saves a change, so a row altered
 * elsewhere is not overwritten. After a save the list is read again and the mark cleared.
 * EintragAendern, EintragNeu and EintragLoeschen at the end do nothing unless the catalogue's list
 * window is loaded.
 */
#include "crane/Kataloge.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listendruck.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace crane {

namespace {

QLineEdit* Farbig(QWidget* eltern, const char* name, const char* farbe) {
  auto* t = core::Element<QLineEdit>(eltern, name);
  t->setStyleSheet(QStringLiteral("background-color: %1").arg(QString::fromLatin1(farbe)));
  return t;
}

// Asks Geladen() before Instanz(), so looking for the list does not open one. The result is null
// while the window is not loaded, and callers have to test for it.
Katalogfenster* Liste(Katalog k) {
  if (k == Katalog::Artikel) return Artikel::Geladen() ? static_cast<Katalogfenster*>(Artikel::Instanz()) : nullptr;
  return Awerft::Geladen() ? static_cast<Katalogfenster*>(Awerft::Instanz()) : nullptr;
}

// Unlike Liste() this does not ask whether the dialog is loaded. Its constructor picks up the list
// through Liste(k), so the list must be there first; without it the article dialog would be built
// with no EUR box.
Katalogeintrag* Eintrag(Katalog k) {
  if (k == Katalog::Artikel) return Artikelaendern::Instanz();
  return AWerftaendern::Instanz();
}

int Zeigen(Katalog k) { return k == Katalog::Artikel ? Artikelaendern::ModalZeigen() : AWerftaendern::ModalZeigen(); }

// A price box accepts numbers only: anything else is refused with the message and emptied.
void Preispruefung(QLineEdit* t) {
  // textChanged also reports texts set by code, so values copied in by refresh2() are checked too.
  // One wrong character empties the whole box: "12a" leaves nothing, not "12". The clear() below
  // raises the signal again with an empty text, which the first test lets pass.
  QObject::connect(t, &QLineEdit::textChanged, t, [t](const QString& text) {
    if (text.isEmpty() || vb::IsNumeric(text)) return;
    ui::MsgBox(QStringLiteral("bei den Preisen nur Zahlenwerte eingeben!"));
    t->clear();
  });
}

}  // namespace

Katalogfenster::Katalogfenster(Katalog k, const char* name, const QString& titel, const QString& druckTitel)
    : QDialog(core::Hauptfenster()), katalog_(k), druckTitel_(druckTitel) {
  core::DialogEinrichten(this, name, titel);
  setModal(false);
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumSize(core::Pixel(5055), core::Pixel(4095));
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  Command6 = core::Knopf(this, "Command6", "Liste Drucken");
  Command5 = core::Knopf(this, "Command5", "Liste Drucken");
  Command5->setToolTip(QStringLiteral("einfache Liste"));
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Eintrag Markieren"));
  Label2->setToolTip(QStringLiteral("linke Maustaste"));
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("mark. Eintrag Bearbeiten"));
  Label1->setToolTip(QStringLiteral("rechte Maustaste"));
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Aktuelle Auswahl:"));
  Text1 = Farbig(this, "Text1", "#FFFFC0");
  Text2 = Farbig(this, "Text2", "#C0FFC0");
  // Only articles have a third value, the EUR price. For customers the pointer stays null, which
  // is why the later uses of Text4 test it first.
  if (k == Katalog::Artikel) Text4 = Farbig(this, "Text4", "#C0E0FF");

  auto* lay = new QGridLayout(this);
  lay->addWidget(Tabelle1, 0, 0, 6, 3);
  lay->addWidget(OKButton, 0, 3, 1, 2);
  lay->addWidget(CancelButton, 1, 3, 1, 2);
  lay->addWidget(Label2, 2, 3, 1, 2);
  lay->addWidget(Label1, 3, 3, 1, 2);
  lay->addWidget(Command6, 5, 3, Qt::AlignBottom);
  lay->addWidget(Command5, 5, 4, Qt::AlignBottom);
  lay->addWidget(Label3, 6, 0, 1, 3);
  lay->addWidget(Text1, 7, 0);
  lay->addWidget(Text2, 7, 1);
  if (Text4) lay->addWidget(Text4, 7, 2);
  lay->setColumnStretch(0, 3);

  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Command6, &QPushButton::clicked, this, core::Abgesichert([this] { Command6_Click(); }));
  connect(Command5, &QPushButton::clicked, this, core::Abgesichert([this] { Command5_Click(); }));
  connect(Tabelle1, &grid::FlexGrid::MouseDown, this,
          [this](int knopf, int, int zeile, int) { core::AktionAusfuehren([&] { Tabelle1_MouseDown(knopf, zeile); }); });
  // The first fill comes last because refresher() writes into Tabelle1, which must exist by then.
  core::AktionAusfuehren([this] { refresher(); });
}

// Reads the catalogue anew and replaces the grid, gezeigt_ and ids_ together. The mark is left
// alone: markiert_ and stand_ still describe the earlier reading, so a caller that may have a
// marked entry follows up with AuswahlLeeren() or NeuMarkieren().
void Katalogfenster::refresher() {
  const int n = Spaltenzahl(katalog_);
  const QList<Katalogzeile> zeilen = KatalogLesen(core::P().dbMarina, katalog_, &gezeigt_);
  Tabelle1->setFixedCols(0);
  Tabelle1->setFixedRows(1);
  // One row more than there are entries, for the headings; an empty catalogue shows the headings
  // alone.
  Tabelle1->setRows(1 + static_cast<int>(zeilen.size()));
  Tabelle1->setCols(n);
  // Shares of the grid's width in percent, one per column and 100 in total: at a width of 5000 an
  // article list gets 3000, 1000 and 1000.
  const QList<int> anteile = n == 3 ? QList<int>{60, 20, 20} : QList<int>{60, 40};
  const double breite = Tabelle1->Width();
  for (int c = 0; c < n; ++c) {
    Tabelle1->setColAlignment(c, grid::flexAlignLeftCenter);
    Tabelle1->setColWidth(c, static_cast<int>(vb::Round(breite / 100 * anteile[c])));
  }
  const QStringList koepfe = katalog_ == Katalog::Artikel
                                 ? QStringList{QStringLiteral("Artikelbezeichnung"), QStringLiteral("Preis CHF"),
                                               QStringLiteral("Preis EUR")}
                                 : QStringList{QStringLiteral("Kunde"), QStringLiteral("Ort")};
  for (int c = 0; c < n; ++c) Tabelle1->setTextMatrix(0, c, koepfe[c]);
  // ids_ runs parallel to the grid's data rows, one behind because of the heading: the entry in
  // grid row 1 has its ID in ids_[0].
  ids_.clear();
  for (int r = 0; r < zeilen.size(); ++r) {
    ids_ << zeilen[r].id;
    for (int c = 0; c < n; ++c) Tabelle1->setTextMatrix(r + 1, c, zeilen[r].werte.value(c));
  }
}

// Boxes, ID and remembered row are dropped together, so no later change or delete can meet an ID
// without its values. A markiert_ of 0 means that nothing is marked.
void Katalogfenster::AuswahlLeeren() {
  Text1->clear();
  Text2->clear();
  if (Text4) Text4->clear();
  markiert_ = 0;
  stand_.Vergessen();
}

// Returns false, with nothing marked, for ID 0 or an ID the last fill did not contain. The ID has
// to be passed by value: NeuMarkieren() hands in markiert_ itself, which AuswahlLeeren() sets to 0
// before the ID is used.
bool Katalogfenster::Markieren(int64_t id) {
  // the selection shows the row as the list showed it, the very values its change and its
  // delete compare with; one deleted or changed elsewhere since the fill stays the marked
  // one, so that its change or delete says so instead of acting on what the list did not show
  AuswahlLeeren();
  const core::Satzstand stand = KatalogStand(core::P().dbMarina, katalog_, gezeigt_, id);
  if (id == 0 || !stand.Gemerkt()) return false;
  // The position in this list decides the box: column 0 goes to Text1, 1 to Text2 and 2, for
  // articles only, to Text4.
  const QStringList spalten = Katalogspalten(katalog_);
  Text1->setText(stand.Wert(spalten[0]).toString());
  Text2->setText(stand.Wert(spalten[1]).toString());
  if (Text4) Text4->setText(stand.Wert(spalten[2]).toString());
  markiert_ = id;
  stand_ = stand;
  return true;
}

// Meant to run after refresher(): the boxes and stand_ then take the newly read values, and the
// next save compares with those instead of the outdated ones.
void Katalogfenster::NeuMarkieren() {
  // an entry the list no longer shows (deleted elsewhere) stays the marked one: its change says
  // so again rather than adding it anew
  if (markiert_ != 0 && gezeigt_.Enthaelt(db::Value(qint64(markiert_)))) Markieren(markiert_);
}

// EintragAendern() asks this before it opens the dialog. The question goes to the stored table and
// not to gezeigt_, which may still hold an entry that is gone by now.
bool Katalogfenster::MarkierteVorhanden() {
  if (markiert_ == 0) return true;  // nothing marked: the change adds an entry
  const bool da = core::MarkierterEintragDa(Tabellenname(katalog_), QStringLiteral("ID"), markiert_);
  if (!da) {
    // said by the boundary; the list shows what is stored now, nothing is marked
    refresher();
    AuswahlLeeren();
  }
  return da;
}

void Katalogfenster::Tabelle1_MouseDown(int knopf, int zeile) {
  Tabelle1->setSelectionMode(grid::flexSelectionFree);
  Tabelle1->setFillStyle(grid::flexFillRepeat);
  // The helper picks one of the three steps from button and row: mark, clear the mark, or open the
  // catalogue's menu. Grid row z belongs to ids_[z - 1]; value() gives 0 for a row without an
  // entry, and Markieren() refuses that.
  core::EintragGedrueckt(
      Tabelle1, knopf, zeile,
      [this](int z) { Markieren(ids_.value(z - 1)); },
      [this] { AuswahlLeeren(); },
      [this] {
        core::P().dienste.aufrufen(katalog_ == Katalog::Artikel ? core::einstieg::mousemenu2_mnu3
                                                                : core::einstieg::mousemenu2_mnu4);
      });
}

void Katalogfenster::Command6_Click() {
  // The print title ends in "Stand: ", so today's date completes it. The message appears only when
  // ListeDrucken() reports success.
  if (core::ListeDrucken(*Tabelle1, {druckTitel_ + vb::FormatDatum(QDate::currentDate())}))
    ui::MsgBox(QStringLiteral("Liste wird gedruckt!"), ui::vbInformation, QStringLiteral("Drucken..."));
}

void Katalogfenster::Command5_Click() { core::EinfacheListeDrucken(*Tabelle1, windowTitle()); }

// Deletes the marked entry after a confirmation; with nothing marked, the delete is skipped and
// the list merely read again.
void Katalogfenster::EintragLoeschen() {
  if (ui::MsgBox(QStringLiteral("Wollen Sie den Eintrag ") + Text1->text() + QStringLiteral(" wirklich Löschen?"),
                 ui::vbYesNo, QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  // an entry changed or deleted elsewhere since the list showed it is not deleted, and said
  // so; the list then shows what is stored, nothing marked, so the next press acts on that
  if (markiert_ != 0)
    core::WieGezeigt([&] { KatalogLoeschen(core::P().dbMarina, katalog_, markiert_, gezeigt_); }, nullptr);
  // Has to follow the delete, which compares with gezeigt_: reading first would replace the values
  // the user saw with the current ones.
  refresher();
  AuswahlLeeren();
}

Artikel::Artikel()
    : Katalogfenster(Katalog::Artikel, "Artikel", QStringLiteral("Artikel Definition"),
                     QStringLiteral("Artikel Übersicht - Hafen Serwin, Stand: ")) {}

Awerft::Awerft()
    : Katalogfenster(Katalog::Bootswerft, "Awerft", QStringLiteral("Kundenübersicht"),
                     QStringLiteral("Kunden Übersicht - Hafen Quelmund, Stand: ")) {}

// --- the entry dialogs -----------------------------------------------------------------------------

Katalogeintrag::Katalogeintrag(Katalogfenster* liste, const char* name, const QString& titel)
    : QDialog(liste ? static_cast<QWidget*>(liste) : core::Hauptfenster()), liste_(liste) {
  // The list window, if there is one, is the dialog's Qt parent, so the dialog is destroyed along
  // with it.
  core::DialogEinrichten(this, name, titel);
  const bool artikel = liste && liste->katalog() == Katalog::Artikel;
  Text1 = core::Element<QLineEdit>(this, "Text1");
  Text1->setMinimumWidth(core::Pixel(3615));
  Text2 = core::Element<QLineEdit>(this, "Text2");
  // There are two buttons labelled "OK": Command1 adds an entry, OKButton changes the marked one.
  // newentry() and refresh2() choose which of them is shown.
  Command1 = core::Knopf(this, "Command1", "OK");
  Command1->hide();
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  auto* lay = new QGridLayout(this);
  if (artikel) {
    Text3 = core::Element<QLineEdit>(this, "Text3");
    lay->addWidget(new QLabel(QStringLiteral("Artikelbezeichnung"), this), 0, 0);
    lay->addWidget(new QLabel(QStringLiteral("CHF Preis"), this), 0, 1);
    lay->addWidget(new QLabel(QStringLiteral("EUR Preis"), this), 0, 2);
    lay->addWidget(Text3, 1, 2);
    // Only the article dialog checks for numbers; for customers Text2 holds the place, which is
    // free text.
    Preispruefung(Text2);
    Preispruefung(Text3);
    // the EUR price follows the CHF price until the user types one of its own
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) {
      // Typing 1 and then 12 as CHF price puts 1 and then 12 into the EUR box. An emptied CHF box
      // is not copied.
      if (!eurGetippt_ && !t.isEmpty()) Text3->setText(t);
    });
    // textEdited reports only the user's own typing. With textChanged the copy made from Text2
    // would itself count as a typed EUR price and end the following after the first character.
    connect(Text3, &QLineEdit::textEdited, this, [this] { eurGetippt_ = true; });
  } else {
    lay->addWidget(new QLabel(QStringLiteral("Kundenbezeichnung:"), this), 0, 0);
    lay->addWidget(new QLabel(QStringLiteral("Ort:"), this), 0, 1);
  }
  lay->addWidget(Text1, 1, 0);
  lay->addWidget(Text2, 1, 1);
  lay->addLayout(core::KnopfZeile({Command1, OKButton, CancelButton}), 2, 0, 1, artikel ? 3 : 2);
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
}

void Katalogeintrag::newentry() {
  Text1->clear();
  Text2->clear();
  if (Text3) Text3->clear();
  // A flag left from an earlier entry would keep the EUR price from following in the new one.
  eurGetippt_ = false;
  core::Tauschen(Command1, {OKButton});  // the entry's "OK" and the new one's take turns
}

// Loads the boxes from the list window's selection, not from the database, so the list must have
// marked the entry before.
void Katalogeintrag::refresh2() {
  Text1->setText(liste_ ? liste_->Text1->text() : QString());
  Text2->setText(liste_ ? liste_->Text2->text() : QString());
  // Must come after Text2: setting the CHF price may copy it into this box. With CHF 20 and EUR 18
  // stored, the box can briefly hold 20 before the 18 is put in.
  if (Text3) Text3->setText(liste_ && liste_->Text4 ? liste_->Text4->text() : QString());
  // The stored EUR price does not count as typed, so a later change of the CHF price overwrites it
  // until the user edits the EUR box.
  eurGetippt_ = false;
  core::Tauschen(OKButton, {Command1});
}

// Reports the first empty box only, in the order Text1, Text2, Text3. Spaces count as an entry,
// and `neu` merely selects the wording for a missing place.
bool Katalogeintrag::Pruefen(bool neu) {
  QString meldung;
  if (Text1->text().isEmpty())
    meldung = QStringLiteral("keine Bezeichnung eingegeben!");
  else if (Text2->text().isEmpty())
    meldung = Text3 ? QStringLiteral("kein CHF Preis eingegeben!")
                    : (neu ? QStringLiteral("kein Ort eingegeben!") : QStringLiteral("kein Ort Preis eingegeben!"));
  else if (Text3 && Text3->text().isEmpty())
    meldung = QStringLiteral("kein EUR Preis eingegeben!");
  if (meldung.isEmpty()) return true;
  ui::MsgBox(meldung);
  return false;
}

// The order matches the columns as Markieren() reads them; customers yield two values, articles
// three.
QStringList Katalogeintrag::Werte() const {
  QStringList w{Text1->text(), Text2->text()};
  if (Text3) w << Text3->text();
  return w;
}

void Katalogeintrag::Command1_Click() {
  // liste_ is tested here because Gespeichert() uses it without a test of its own.
  if (!Pruefen(true) || !liste_) return;
  KatalogAnhaengen(core::P().dbMarina, liste_->katalog(), Werte());
  Gespeichert();
}

void Katalogeintrag::OKButton_Click() {
  if (!Pruefen(false) || !liste_) return;
  // another workstation changed or deleted the entry since the mark: nothing written; the
  // list shows what is stored and marks the entry anew, the boxes keep the entries unless the
  // user asks for the stored values
  if (!core::WieGezeigtSchreiben(
          [&] { KatalogAendern(core::P().dbMarina, liste_->katalog(), liste_->Markiert(), Werte(), &liste_->Stand()); },
          [&] {
            // The order matters: NeuMarkieren() looks the entry up in the rows just read, and
            // refresh2() below copies the boxes it fills.
            liste_->refresher();
            liste_->NeuMarkieren();
          },
          [&] { refresh2(); }))
    return;
  Gespeichert();
}

// Shared end of adding and changing. The list is read again so that it shows the saved values, and
// the mark goes because its remembered row may be out of date.
void Katalogeintrag::Gespeichert() {
  liste_->refresher();
  liste_->AuswahlLeeren();
  Command1->hide();
  close();
}

Artikelaendern::Artikelaendern() : Katalogeintrag(Liste(Katalog::Artikel), "Artikeländern", QStringLiteral("Artikel Ändern")) {}

AWerftaendern::AWerftaendern()
    : Katalogeintrag(Liste(Katalog::Bootswerft), "AWerftändern", QStringLiteral("Kundendaten Ändern")) {}

void EintragAendern(Katalog k) {
  Katalogfenster* l = Liste(k);
  // an entry deleted elsewhere is said at once, not shown as empty boxes that OK would store anew
  if (!l || !l->MarkierteVorhanden()) return;
  // The dialog is filled before it is shown, since the modal call returns only once it has been
  // closed.
  Eintrag(k)->refresh2();
  Zeigen(k);
}

// Adding ignores the mark, so there is no check for a marked entry; the list is still required, as
// Command1_Click() stores nothing without it.
void EintragNeu(Katalog k) {
  if (!Liste(k)) return;
  Eintrag(k)->newentry();
  Zeigen(k);
}

void EintragLoeschen(Katalog k) {
  if (Katalogfenster* l = Liste(k)) l->EintragLoeschen();
}

}  // namespace crane
