/*
 * Builds a form from a list of labels, one numbered box per label, and ties it to one tariff file.
 * The position in the list is the position of the item in the file, so the label list fixes the
 * layout, the number of items read and the order written. The base class does all the work of
 * building, loading and saving; the two derived windows differ only in name, file, labels and
 * colours.
 */
#include "fees/TarifMelvo.h"

#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "fees/model/Tarifdateien.h"
#include "platform/ui/Dialoge.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fees {

namespace {

// The eight items that open both forms. Inserting or moving one shifts the item numbers in both
// files and the special cases for items 7 and 8 in the constructor.
QStringList Grundbeschriftungen() {
  return {QStringLiteral("Mietzins/m2 WasserPlatzfläche generell:"),
          QStringLiteral("2.00 m Kettenplatz"),
          QStringLiteral("2.25 m Kettenplatz"),
          QStringLiteral("2.50 m Kettenplatz"),
          QStringLiteral("sämtliche Pfahlplätze"),
          QStringLiteral("Trockenliegeplätze/cm Bootsbreite"),
          QStringLiteral("Aufschlagfaktor für Aufschlag bei der Liegeplatzmiete"),
          QStringLiteral("Betriebspauschale für Kettenliegeplätze")};
}

QStringList Melvo2Beschriftungen() {
  QStringList l = Grundbeschriftungen();
  l << QStringLiteral("Betriebspauschale für Pfahlplatze 0 - 40m2")
    << QStringLiteral("Betriebspauschale für Pfahlplätze 40 - 50m2")
    << QStringLiteral("Betriebspauschale für Pfahlplätze 50 < qm");
  // Seven spare items, 12 to 18, keep the VAT rate at item 19: 8 shared labels, 3 flat fees, 7
  // spares and the rate.
  for (int i = 12; i <= 18; ++i) l << QStringLiteral("Vorbereitet");
  l << QStringLiteral("MwSt in %");
  return l;
}

QStringList MelvoBeschriftungen() {
  QStringList l = Grundbeschriftungen();
  l << QStringLiteral("Betriebspauschale für Pfahlplätze") << QStringLiteral("MwSt in %");
  return l;
}

}  // namespace

// The number of labels, n, drives everything here: boxes, grid rows and the count of items
// requested from the file.
Tarifangaben::Tarifangaben(const char* name, QString datei, const QStringList& beschriftungen, bool farbig)
    : QDialog(core::Hauptfenster()), datei_(std::move(datei)), beschriftungen_(beschriftungen) {
  core::DialogEinrichten(this, name, QStringLiteral("Tarifangaben Stadt Melvo"));
  setModal(true);
  auto* lay = new QGridLayout(this);
  const int n = static_cast<int>(beschriftungen.size());
  int zeile = 0;
  for (int i = 1; i <= n; ++i) {
    // Sets the general rate of item 1 apart from the calculation factors; the line and heading use
    // up two grid rows, so zeile runs ahead of i from here.
    if (i == 2) {
      auto* linie = new QFrame(this);
      linie->setFrameShape(QFrame::HLine);
      lay->addWidget(linie, zeile++, 0, 1, 3);
      auto* kopf = new QLabel(QStringLiteral("Berechnungsfaktoren"), this);
      QFont f = kopf->font();
      f.setBold(true);
      kopf->setFont(f);
      lay->addWidget(kopf, zeile++, 0);
    }
    auto* l = new QLabel(beschriftungen[i - 1], this);
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("Text%1").arg(i));
    // Item 7 is the factor and item n the VAT rate, whichever form is built: 19 in the long one,
    // 10 in the short one.
    t->setMaximumWidth(core::Pixel(i == 7 || i == n ? 615 : 975) + 10);
    // rates and flat fees; the factor and the VAT rate in per cent are short numbers
    core::Wertbreite(t, i == 7 || i == n ? u"000,00" : core::kBetragswert);
    // These item numbers fit the 19-item list: 8 is the chain berth fee, 9 to 18 are the pile
    // berth fees with the spares, and 19 is the VAT rate.
    if (farbig) {
      if (i == 8) {
        t->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255); color: rgb(0,0,64)"));
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,255)"));
      } else if (i >= 9 && i <= 18) {
        t->setStyleSheet(QStringLiteral("background-color: rgb(255,224,192); color: rgb(0,0,64)"));
        l->setStyleSheet(QStringLiteral("color: rgb(192,64,0)"));
      } else if (i == 19) {
        t->setStyleSheet(QStringLiteral("background-color: rgb(192,255,192)"));
        l->setStyleSheet(QStringLiteral("color: rgb(0,192,0)"));
      }
    }
    lay->addWidget(l, zeile, 0);
    lay->addWidget(t, zeile++, 1);
    text_ << t;
  }
  auto* senkrecht = new QFrame(this);
  senkrecht->setFrameShape(QFrame::VLine);
  // Has to follow the loop, when zeile is the full row count: 21 for 19 items, 12 for ten. The
  // buttons then take the last two rows.
  lay->addWidget(senkrecht, 0, 2, zeile, 1);
  Command1 = core::Knopf(this, "Command1", "Speichern");
  Command1->setStyleSheet(QStringLiteral("background-color: rgb(192,255,192)"));
  Command2 = core::Knopf(this, "Command2", "Abbruch");
  lay->addWidget(Command1, zeile - 2, 3);
  lay->addWidget(Command2, zeile - 1, 3);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

  // load
  QString meldung;
  const QStringList items = TarifdateiLesen(core::P().sDatenverzeichnis, datei_, n, &meldung);
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation);
  // Indexes without a check, so the list must hold at least n entries even when a message came
  // with it.
  for (int i = 0; i < n; ++i) text_[i]->setText(items[i]);
}

// Collects the texts in item order, once with labels for the quotation mark message and once plain
// for the file. The window closes only after the file was written; otherwise the entries stay for
// another try.
bool Tarifangaben::Command1_Click() {
  QList<QPair<QString, QString>> boxen;
  QStringList texte;
  for (int i = 0; i < text_.size(); ++i) {
    boxen.append({beschriftungen_[i], text_[i]->text()});
    texte << text_[i]->text();
  }
  if (const std::optional<QString> m = AnfuehrungszeichenPruefen(boxen)) {
    ui::MsgBox(*m, ui::vbOKOnly + ui::vbExclamation);
    return false;
  }
  QString fehler;
  if (!TarifdateiSchreiben(core::P().sDatenverzeichnis, datei_, texte, &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical);
    return false;
  }
  accept();
  return true;
}

TarifMelvo2::TarifMelvo2() : Tarifangaben("TarifMelvo2", QStringLiteral("melvo2.ini"), Melvo2Beschriftungen(), true) {}

// With colours on, the VAT rate at item 10 would be painted as one of the flat fees.
TarifMelvo::TarifMelvo() : Tarifangaben("TarifMelvo", QStringLiteral("melvo.ini"), MelvoBeschriftungen(), false) {}

}  // namespace fees
