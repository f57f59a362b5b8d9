/*
 * Runs the article lines of a pricing form and the customer helpers the forms share. Each handler
 * takes the same path: lesen copies a line's boxes into a Kranzeile, a rule function changes it,
 * schreiben puts it back, and summen passes the new totals to the form. The boxes themselves hold
 * the state of a line; besides them only the catalogue is kept, so laden must run before articles
 * can be priced.
 */
#include "crane/Preiszeilen.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace crane {

namespace {

// Control names of the five lines: article, quantity, CHF price, CHF amount, EUR price, EUR amount.
constexpr const char* kNamen[kZeilen][6] = {
    {"Combo2", "Combo5", "Text4", "Text7", "Text10", "Text13"},
    {"Combo3", "Combo6", "Text5", "Text8", "Text11", "Text14"},
    {"Combo4", "Combo7", "Text6", "Text9", "Text12", "Text15"},
    {"Combo8", "Combo10", "Text17", "Text21", "Text19", "Text23"},
    {"Combo9", "Combo11", "Text18", "Text22", "Text20", "Text24"},
};

// Editable is required, not just convenient: the constructor connects to lineEdit(), which is null
// for a combo box that is not editable.
QComboBox* Auswahl(QWidget* eltern, const char* name) {
  auto* c = core::Element<QComboBox>(eltern, name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// The signals are blocked so that text written by the code does not reach listeners as if the user
// had changed it.
void Setzen(QComboBox* c, const QString& text) {
  const QSignalBlocker sperre(c);
  c->setEditText(text);
}

void Setzen(QLineEdit* t, const QString& text) {
  const QSignalBlocker sperre(t);
  t->setText(text);
}

}  // namespace

// Makes at most kZeilen lines, whatever anzahl says. The handlers capture the index k rather than
// a reference, since zeilen_ may move its elements while it grows; they also capture this, so the
// object has to stay where it is.
Preiszeilen::Preiszeilen(QWidget* eltern, int anzahl, std::function<void(const Gesamtpreise&)> summen)
    : summen_(std::move(summen)) {
  for (int k = 0; k < anzahl && k < kZeilen; ++k) {
    // The order of the names in kNamen is the order of the fields in Preiszeile; both must change
    // together.
    zeilen_.push_back({Auswahl(eltern, kNamen[k][0]), Auswahl(eltern, kNamen[k][1]), VerborgenesFeld(eltern, kNamen[k][2]),
                       VerborgenesFeld(eltern, kNamen[k][3]), VerborgenesFeld(eltern, kNamen[k][4]), VerborgenesFeld(eltern, kNamen[k][5])});
    const Preiszeile& z = zeilen_.back();
    QObject::connect(z.artikel, &QComboBox::activated, eltern, core::Abgesichert([this, k] { ArtikelClick(k); }));
    // textEdited comes from typing alone, not from setText, so schreiben cannot start the handler
    // again.
    QObject::connect(z.artikel->lineEdit(), &QLineEdit::textEdited, eltern, core::Abgesichert([this, k] { ArtikelChange(k); }));
    QObject::connect(z.menge, &QComboBox::activated, eltern, core::Abgesichert([this, k] { MengeClick(k); }));
    QObject::connect(z.menge->lineEdit(), &QLineEdit::textEdited, eltern, core::Abgesichert([this, k] { MengeChange(k); }));
  }
}

Kranzeile Preiszeilen::lesen(int k) const {
  const Preiszeile& z = (*this)[k];
  return {z.artikel->currentText(), z.menge->currentText(), z.chfPreis->text(),
          z.chfBetrag->text(),      z.eurPreis->text(),     z.eurBetrag->text()};
}

void Preiszeilen::schreiben(int k, const Kranzeile& w) {
  const Preiszeile& z = (*this)[k];
  // The two visible boxes are written only when the text differs, because setting it moves the
  // cursor to the end while the user is typing.
  if (z.artikel->currentText() != w.artikel) Setzen(z.artikel, w.artikel);
  if (z.menge->currentText() != w.menge) Setzen(z.menge, w.menge);
  Setzen(z.chfPreis, w.chfPreis);
  Setzen(z.chfBetrag, w.chfBetrag);
  Setzen(z.eurPreis, w.eurPreis);
  Setzen(z.eurBetrag, w.eurBetrag);
}

Kranzeilen Preiszeilen::alle() const {
  Kranzeilen alle;
  for (int k = 0; k < size(); ++k) alle[static_cast<size_t>(k)] = lesen(k);
  return alle;
}

// Loads a new catalogue and resets every line. The form is not told any totals here; it hears them
// after the next handler.
void Preiszeilen::laden(const QList<Artikelpreis>& preise) {
  preise_ = preise;
  QStringList namen;
  for (const Artikelpreis& a : preise_)
    if (!a.name.isEmpty()) namen << a.name;
  QStringList mengen;
  for (int i = 1; i <= 20; ++i) mengen << QString::number(i);
  for (int k = 0; k < size(); ++k) {
    const Preiszeile& z = (*this)[k];
    schreiben(k, Kranzeile{});
    z.artikel->clear();
    z.menge->clear();
    z.menge->addItems(mengen);
    // addItems on an empty box selects the first entry, so without this every line would start
    // with quantity "1"; the article box is emptied for the same reason.
    Setzen(z.menge, QString());
    z.artikel->addItems(namen);
    Setzen(z.artikel, QString());
  }
}

void Preiszeilen::summen() {
  if (summen_) summen_(Gesamt(alle()));
}

void Preiszeilen::ArtikelClick(int k) {
  Kranzeile z = lesen(k);
  ArtikelGewaehlt(z, preise_);
  schreiben(k, z);
  summen();
}

void Preiszeilen::ArtikelChange(int k) {
  Kranzeile z = lesen(k);
  ArtikelGetippt(z);
  schreiben(k, z);
  summen();
}

void Preiszeilen::MengeClick(int k) {
  Kranzeile z = lesen(k);
  const bool ok = MengeGewaehlt(z);
  schreiben(k, z);
  // The line is written back before the message, so the form already shows the result while the
  // box is open.
  if (!ok) ui::MsgBox(QStringLiteral("Bitte zuerst Artikel wählen!"), ui::vbOKOnly);
  summen();
}

void Preiszeilen::MengeChange(int k) {
  Kranzeile z = lesen(k);
  MengeGetippt(z);
  schreiben(k, z);
  summen();
}

QLineEdit* VerborgenesFeld(QWidget* eltern, const char* name) {
  auto* t = core::Element<QLineEdit>(eltern, name);
  // Hidden explicitly, so that showing the parent does not bring it up.
  t->hide();
  return t;
}

void TrefferZeigen(grid::FlexGrid* liste, const QList<QStringList>& treffer) {
  if (treffer.isEmpty()) return;
  // The row count follows the hits, so 3 hits give 4 rows and older, longer results are cut off.
  // Each hit needs at least two texts.
  liste->setRows(1 + static_cast<int>(treffer.size()));
  for (int r = 0; r < treffer.size(); ++r) {
    liste->setTextMatrix(r + 1, 0, treffer[r][0]);
    liste->setTextMatrix(r + 1, 1, treffer[r][1]);
  }
}

bool KundeUebernehmen(const grid::FlexGrid* liste, int zeile, bool namensliste, QLineEdit* name, QLineEdit* boot) {
  if (zeile <= 0 || zeile >= liste->Rows()) return false;
  // Both texts are read before either box is set, because setting a box can start a search that
  // rewrites this list.
  const QString n = liste->TextMatrix(zeile, 0);
  const QString b = liste->TextMatrix(zeile, 1);
  if (namensliste) {
    boot->setText(b);
    name->setText(n);
  } else {
    name->setText(n);
    boot->setText(b);
  }
  return true;
}

// Has to run before KundenfelderEinsetzen, as the members are null until then. Neither payment
// option is chosen here.
void Kundenfelder::KundenfelderAnlegen(QWidget* eltern) {
  Label5 = core::Element<QLabel>(eltern, "Label5", QStringLiteral("Name:"));
  Text1 = core::Element<QLineEdit>(eltern, "Text1");
  Label6 = core::Element<QLabel>(eltern, "Label6", QStringLiteral("Bootsnummer:"));
  Text2 = core::Element<QLineEdit>(eltern, "Text2");
  Option1 = core::Element<QRadioButton>(eltern, "Option1", QStringLiteral("Barzahlung"));
  Option2 = core::Element<QRadioButton>(eltern, "Option2", QStringLiteral("Rechnung"));
  Label4 = core::Element<QLabel>(eltern, "Label4", QStringLiteral("Kunde:"));
  Combo1 = core::Element<QComboBox>(eltern, "Combo1");
}

void Kundenfelder::KundenfelderEinsetzen(QGridLayout* l) const {
  l->addWidget(Label5, 0, 0);
  l->addWidget(Text1, 0, 1, 1, 2);
  l->addWidget(Label6, 1, 0);
  l->addWidget(Text2, 1, 1, 1, 2);
  l->addWidget(Option1, 2, 0);
  l->addWidget(Option2, 2, 1);
  l->addWidget(Label4, 3, 0);
}

}  // namespace crane
