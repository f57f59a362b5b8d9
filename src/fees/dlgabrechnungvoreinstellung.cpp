/*
 * Lets the user edit the values of gebuehren2.ini in eighteen text boxes and writes them back. The
 * boxes are numbered differently from the items of the file, so both reading and saving go through
 * kItemBox; the postcode has its own read function and its own argument when writing. The
 * constructor builds all boxes first and loads the file last. Saving checks every box, writes the
 * file, has an open yearly list computed again and then closes the dialog.
 */
#include "fees/dlgabrechnungvoreinstellung.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "fees/Vorgabenhilfen.h"
#include "fees/dlgabrechnung_ch.h"
#include "journal/model/Gebuehrendateien.h"
#include "platform/ui/Dialoge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fees {

namespace {

// Box number of each item of gebuehren2.ini (item 18: the discount postcode).
constexpr int kItemBox[18] = {1, 2, 7, 8, 3, 4, 5, 6, 10, 11, 9, 12, 13, 14, 15, 16, 17, 18};

}  // namespace

dlgabrechnungvoreinstellung::dlgabrechnungvoreinstellung(QWidget* eltern)
    : QDialog(eltern ? eltern : core::Hauptfenster()) {
  core::DialogEinrichten(this, "dlgabrechnungvoreinstellung", QStringLiteral("Voreinstellung der Gebühren"));
  setModal(false);
  QString beschriftung[18];
  // Builds one labelled row and files its box under its number, box 7 at Text[6]. The name, where
  // given, replaces the row's text in the messages of the check.
  auto zeile = [&](QGridLayout* l, int r, int box, const QString& text, const QString& name = QString()) {
    // constData points into a temporary that lives until the end of this statement.
    Text[box - 1] = VorgabeZeile(l, r, QStringLiteral("Text%1").arg(box).toLatin1().constData(), text);
    beschriftung[box - 1] = name.isEmpty() ? text : name;
  };
  auto* haupt = new QVBoxLayout(this);
  // every frame is shown: these rates have no other editor
  auto* platz = new QGroupBox(QStringLiteral("Liegeplatzgebühren"), this);
  auto* pl = new QGridLayout(platz);
  zeile(pl, 0, 1, QStringLiteral("Platzgebühr pro qm (SB/MB)"));
  zeile(pl, 1, 2, QStringLiteral("Rabatt für Serwiner in %"));
  zeile(pl, 2, 18, QStringLiteral("Postleitzahl für Rabatt"));
  zeile(pl, 3, 7, QStringLiteral("Grundtaxe 1 für Gondel (GD1)"));
  zeile(pl, 4, 8, QStringLiteral("Grundtaxe 2 für Gondel (GD2)"));
  haupt->addWidget(platz);
  auto* betrieb = new QGroupBox(QStringLiteral("Betriebsgebühren"), this);
  auto* bl = new QGridLayout(betrieb);
  zeile(bl, 0, 3, QStringLiteral("Betreibsgebühr pro qm in CHF"));
  zeile(bl, 1, 4, QStringLiteral("Faktor für Kategorie A"));
  zeile(bl, 2, 5, QStringLiteral("Faktor für Kategorie B"));
  zeile(bl, 3, 6, QStringLiteral("Faktor für Kategorie C"));
  haupt->addWidget(betrieb);
  auto* gaeste = new QGroupBox(QStringLiteral("Gästegebühren"), this);
  auto* gl = new QGridLayout(gaeste);
  gl->addWidget(new QLabel(QStringLiteral("CHF"), gaeste), 0, 1);
  gl->addWidget(new QLabel(QStringLiteral("EURO"), gaeste), 0, 2);
  struct Gast {
    const char16_t* text;
    int chf, euro;
  };
  const Gast gast[] = {{u"Preis pro Nacht", 10, 12},
                       {u"Preis für Boote über 3,5m Breite", 11, 13},
                       {u"Boote über 15m Länge/Nacht CHF", 14, 15},
                       {u"Gondeln", 16, 17}};
  // Row 0 holds the currency headings.
  int r = 1;
  for (const Gast& g : gast) {
    const QString t = QString::fromUtf16(g.text);
    // Both currencies share one visible row text, so each box gets a name of its own with the
    // currency; otherwise a message could not tell the two apart.
    zeile(gl, r, g.chf, t, t + QStringLiteral(" (CHF)"));
    // The second box of the row is made by hand, since zeile would add another label. It follows
    // the same "TextN" naming and has to be entered in Text and beschriftung here as well, because
    // the check and the file access run over all eighteen.
    auto* euro = new QLineEdit(gaeste);
    euro->setObjectName(QStringLiteral("Text%1").arg(g.euro));
    gl->addWidget(euro, r++, 2);
    Text[g.euro - 1] = euro;
    beschriftung[g.euro - 1] = t + QStringLiteral(" (EURO)");
  }
  haupt->addWidget(gaeste);
  auto* unten = new QWidget(this);
  auto* ul = new QGridLayout(unten);
  ul->setContentsMargins(0, 0, 0, 0);
  zeile(ul, 0, 9, QStringLiteral("Mehrwertsteuersatz in %"));
  haupt->addWidget(unten);
  // the rates and fees, the per cents and factors, the postcode whole however narrow the window is made
  for (int box : {1, 3, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}) core::Wertbreite(Text[box - 1], core::kBetragswert);
  for (int box : {2, 4, 5, 6, 9}) core::Wertbreite(Text[box - 1], u"000,00");
  core::Wertbreite(Text[18 - 1], u"00000");
  Command1 = core::Knopf(this, "Command1", "Abbruch");
  Command2 = core::Knopf(this, "Command2", "Speichern");
  haupt->addLayout(core::KnopfZeile({Command1, Command2}));
  for (int i = 0; i < 18; ++i) beschriftungen_[i] = beschriftung[i];

  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  // Needs every entry of Text to be set, so it comes after the layout is built.
  VoreinstellungLesen();
}

void dlgabrechnungvoreinstellung::VoreinstellungLesen() {
  const QString d = core::P().sDatenverzeichnis;
  const journal::Gebuehrenposten g = journal::Gebuehren2Lesen(d);
  // Loading goes on after a reported read error, so the dialog stays open for entering and saving
  // the values.
  LesefehlerMelden(d, QStringLiteral("gebuehren2.ini"), g.fehler);
  // Items count from 1, the arrays from 0: item 3 (i = 2) belongs to box 7 and goes into Text[6],
  // the first gondola tax; item 11 goes into box 9, the value added tax.
  for (int i = 0; i < journal::kGebuehren2Posten; ++i) Text[kItemBox[i] - 1]->setText(g.item(i + 1));
  Text[17]->setText(journal::RabattPostleitzahlLesen(d));
}

bool dlgabrechnungvoreinstellung::Command2_Click() {
  QList<Vorgabefeld> felder;
  // every item but the postcode is a number some reader computes with
  for (int i = 0; i < 18; ++i) felder.append({beschriftungen_[i], Text[i], i != 17});
  // All boxes are checked before anything is written, so a refused value leaves the file as it
  // was.
  if (!VorgabenPruefen(felder)) return false;
  QStringList posten;
  // The same mapping as in VoreinstellungLesen, which puts the texts back into the order of the
  // file; changing one side alone would swap rates.
  for (int i = 0; i < journal::kGebuehren2Posten; ++i) posten << Text[kItemBox[i] - 1]->text();
  QString fehler;
  if (!journal::Gebuehren2Schreiben(core::P().sDatenverzeichnis, posten, Text[17]->text(), &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  // The list drops the flag when it closes, so a closed window that still exists is not computed
  // again. The file is written by now, so the dialog closes whatever DatenEinlesen returns.
  if (core::P().bAbrechnungCHOffen && dlgabrechnung_ch::Geladen()) dlgabrechnung_ch::Instanz()->DatenEinlesen();
  close();
  return true;
}

}  // namespace fees
