/*
 * Gives the settings dialogs their common steps: building a labelled box, reporting a failed read,
 * checking the boxes before a save and filling a Word template from them. The functions keep no
 * state; each works on what the dialog passes in.
 */
#include "fees/Vorgabenhilfen.h"

#include "core/model/Programm.h"
#include "fees/model/Tarifdateien.h"
#include "platform/office/Docx.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace fees {

bool VorgabenPruefen(const QList<Vorgabefeld>& felder) {
  QList<QPair<QString, QString>> alle, zahlen;
  for (const Vorgabefeld& f : felder) {
    alle.append({f.beschriftung, f.box->text()});
    if (f.zahl) zahlen.append({f.beschriftung, f.box->text()});
  }
  std::optional<QString> m = AnfuehrungszeichenPruefen(alle);
  // Numbers are checked once the quotes are fine, so the user gets one message at a time.
  if (!m) m = ZahlenPruefen(zahlen);
  if (!m) return true;
  ui::MsgBox(*m, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  return false;
}

QLineEdit* VorgabeZeile(QGridLayout* l, int zeile, const char* name, const QString& text, const char* label,
                        QLabel** labelAus) {
  // The layout must already belong to a widget, since box and label take their parent from it.
  QWidget* eltern = l->parentWidget();
  auto* b = new QLineEdit(eltern);
  b->setObjectName(QString::fromLatin1(name));
  auto* t = new QLabel(text, eltern);
  if (label) t->setObjectName(QString::fromLatin1(label));
  t->setBuddy(b);
  l->addWidget(t, zeile, 0);
  l->addWidget(b, zeile, 1);
  if (labelAus) *labelAus = t;
  return b;
}

void LesefehlerMelden(const QString& datenverzeichnis, const QString& datei, const QString& fehler) {
  // The existence test keeps a missing file silent even when the reader returned an error text.
  if (fehler.isEmpty() || !QFileInfo::exists(vb::DateiFinden(datenverzeichnis, datei))) return;
  ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
}

QString VorlageAusfuellen(const QString& name, const office::ZipEintraege& standard, const office::Textmarkenwerte& werte) {
  const QString vorlage = office::VorlageOderStandard(
      vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("Vorlagen")), name, standard);
  // Without a template there is nothing to fill, so the empty path goes back to the dialog.
  if (vorlage.isEmpty()) return {};
  return office::BriefErstellen(vorlage, werte);
}

}  // namespace fees
