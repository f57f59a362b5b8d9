/*
 * Reads the locksmith's address from lieferant.bez and lets the user edit it. LieferantLesen is
 * the one reader, shared by this dialog and the order letter, and hands back exactly eight items
 * in the order of the form's fields. The constructor loads them and notes in unlesbar_ whether the
 * file could be read; OKButton_Click depends on that note when it decides about writing.
 */
#include "locking/dlgschluesseldienst.h"

#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
QString Datei() { return vb::DateiFinden(core::P().sDatenverzeichnis, T("lieferant.bez")); }
}  // namespace

QStringList LieferantLesen(const QString& datenverzeichnis, bool* unlesbar, QString* fehler) {
  // The message is caught in a local first, so a caller may pass null for `fehler` and still get
  // the items.
  QString m;
  QStringList items = vb::Einstellungsdatei::LesenZumBearbeiten(
      vb::DateiFinden(datenverzeichnis, T("lieferant.bez")), 8,
      T("die Angaben zum Schlüsseldienst bleiben leer; „OK“ unter Schlüsseldienst Information schreibt die Datei neu."), &m,
      unlesbar);
  if (fehler) *fehler = m;
  while (items.size() < 8) items << QString();
  // Together with the padding above this guarantees eight items, which lets callers use at(0) to
  // at(7) without asking for the size.
  return items.mid(0, 8);
}

dlgschluesseldienst::dlgschluesseldienst() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "dlgschlüsseldienst", T("Schlüsseldienst Information"));
  const char* const beschriftung[] = {"Firmenname", "Adresse", "Postleitzahl", "Ort", "Telefon", "Fax", "e-Mail Adresse",
                                      "Ansprechpartner"};
  auto* raster = new QGridLayout;
  // (row, column, span) of each field: postcode and town, telephone and fax side by side
  const int ort[8][3] = {{0, 0, 2}, {2, 0, 2}, {4, 0, 1}, {4, 1, 1}, {6, 0, 1}, {6, 1, 1}, {8, 0, 2}, {10, 0, 2}};
  for (int i = 0; i < 8; ++i) {
    Text[static_cast<size_t>(i)] = core::Element<QLineEdit>(this, QStringLiteral("Text%1").arg(i + 1).toUtf8().constData());
    // Each label sits directly above its field. The postcode {4, 0, 1} has its label in row 4 and
    // its field in row 5 of column 0, with the town beside it in column 1; a span of 2 fills both
    // columns.
    raster->addWidget(new QLabel(T(beschriftung[i]), this), ort[i][0], ort[i][1], 1, ort[i][2]);
    raster->addWidget(Text[static_cast<size_t>(i)], ort[i][0] + 1, ort[i][1], 1, ort[i][2]);
  }
  raster->setColumnStretch(1, 3);
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(OKButton);
  knoepfe->addWidget(CancelButton);
  knoepfe->addStretch();
  auto* lay = new QHBoxLayout(this);
  lay->addLayout(raster, 1);
  lay->addLayout(knoepfe);
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  QString fehler;
  const QStringList items = LieferantLesen(core::P().sDatenverzeichnis, &unlesbar_, &fehler);
  if (!fehler.isEmpty()) core::FehlerMelden(fehler);
  for (int i = 0; i < 8; ++i) Text[static_cast<size_t>(i)]->setText(items.at(i));
}

void dlgschluesseldienst::OKButton_Click() {
  // With an unreadable file the dialog closes without writing, so the content on disk stays
  // untouched.
  if (!unlesbar_) {
    QList<vb::EinstellungsEintrag> items;
    for (QLineEdit* t : Text) items << vb::EinstellungsEintrag::Text(t->text());
    QString fehler;
    // A file that was found is written back under the path it was found by; the path is composed
    // from the data directory only when there is none yet.
    const QString pfad = QFileInfo::exists(Datei()) ? Datei() : vb::Pfad(core::P().sDatenverzeichnis, T("lieferant.bez"));
    // A failed write leaves the dialog open with the entries still in it, so the user can try
    // again.
    if (!vb::Einstellungsdatei::Schreiben(pfad, items, &fehler)) {
      core::FehlerMelden(fehler);
      return;
    }
  }
  accept();
}

}  // namespace locking
