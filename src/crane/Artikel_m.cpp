/*
 * Builds four article rows, fills their eight boxes from the tariff list in the data directory and
 * writes them back on OK. Reading and writing both go through dateiFolge(), so each item returns
 * to the box it came from. The constructor must assign all eight box members before it calls that
 * method.
 */
#include "crane/Artikel_m.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "crane/model/Tarifartikel.h"
#include "platform/ui/Dialoge.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace crane {

Artikel_m::Artikel_m() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Artikel_m", QStringLiteral("Artikel Definition"));
  auto* lay = new QGridLayout(this);
  lay->addWidget(core::Element<QLabel>(this, "Label3", QStringLiteral("Artikelbezeichnung")), 0, 1);
  lay->addWidget(core::Element<QLabel>(this, "Label1", QStringLiteral("Preis")), 0, 2);
  // The box names do not follow the rows: row 1 is Text1 with Text2, but row 2 is Text3 with
  // Text6, so these tables hold the pairing.
  const char* nummern[4] = {"Label2", "Label4", "Label5", "Label6"};
  const char* namen[4] = {"Text1", "Text3", "Text4", "Text5"};
  const char* preise[4] = {"Text2", "Text6", "Text7", "Text8"};
  std::array<QLineEdit*, 4> n{};
  std::array<QLineEdit*, 4> p{};
  for (int r = 0; r < 4; ++r) {
    lay->addWidget(core::Element<QLabel>(this, nummern[r], QString::number(r + 1)), r + 1, 0);
    n[r] = core::Element<QLineEdit>(this, namen[r]);
    n[r]->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    n[r]->setMinimumWidth(core::Pixel(3615));
    p[r] = core::Element<QLineEdit>(this, preise[r]);
    p[r]->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
    core::Wertbreite(p[r], core::kBetragswert);
    lay->addWidget(n[r], r + 1, 1);
    lay->addWidget(p[r], r + 1, 2);
  }
  Text1 = n[0];
  Text3 = n[1];
  Text4 = n[2];
  Text5 = n[3];
  Text2 = p[0];
  Text6 = p[1];
  Text7 = p[2];
  Text8 = p[3];
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  lay->addLayout(core::KnopfZeile({OKButton, CancelButton}), 5, 0, 1, 3);
  QString meldung;
  const QStringList items = TarifartikelLesen(core::P().sDatenverzeichnis, &meldung);
  const auto boxen = dateiFolge();
  // value(i) yields an empty string past the end, so a short list leaves the remaining boxes
  // blank.
  for (int i = 0; i < 8; ++i) boxen[i]->setText(items.value(i));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// The four names come first, then the four prices: item 1 is the name in row 2 (Text3) and item 5
// its price (Text6).
std::array<QLineEdit*, 8> Artikel_m::dateiFolge() const { return {Text1, Text3, Text4, Text5, Text2, Text6, Text7, Text8}; }

void Artikel_m::OKButton_Click() {
  QStringList items;
  for (QLineEdit* t : dateiFolge()) items << t->text();
  QString fehler;
  // A failed write keeps the dialog open with the typed texts, so OK can be pressed again.
  if (!TarifartikelSchreiben(core::P().sDatenverzeichnis, items, &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  close();
}

}  // namespace crane
