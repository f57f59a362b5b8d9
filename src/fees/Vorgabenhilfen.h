// What the fee and accounting settings dialogs share: boxes with their labels, the check of
// the boxes before a settings file is written, the message about a settings file that was
// read short, and the Word list of a dialog filled from its boxes.
#pragma once

#include "platform/office/WordVorlage.h"
#include "platform/office/Zip.h"

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace fees {

struct Vorgabefeld {
  QString beschriftung;  // the label the messages name
  const QLineEdit* box;
  bool zahl;             // the readers compute with it: empty or a number
};

// Refuses (with the message, naming the box's label) a box holding a double quote, which the
// settings files cannot hold, and a number box holding no number. True when all are fine.
bool VorgabenPruefen(const QList<Vorgabefeld>& felder);

// A box named `name` with the label `text` (named `label` when given) in row `zeile` of `l`.
QLineEdit* VorgabeZeile(QGridLayout* l, int zeile, const char* name, const QString& text, const char* label = nullptr,
                        QLabel** labelAus = nullptr);

// A message about a settings file that exists but could not be read whole (a missing file is
// a new data directory: empty boxes, no message).
void LesefehlerMelden(const QString& datenverzeichnis, const QString& datei, const QString& fehler);

// Fills the template `name`.docx of the data directory's folder "Vorlagen" (the shipped
// default written there first when there is none) into a new document and opens it; the
// template itself never changes. The document's path, or empty (the message shown).
QString VorlageAusfuellen(const QString& name, const office::ZipEintraege& standard, const office::Textmarkenwerte& werte);

}  // namespace fees
