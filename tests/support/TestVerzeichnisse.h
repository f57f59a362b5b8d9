// A temporary program directory with a data and a drawings directory beside it and a
// dravex.ini pointing at them; everything is removed when the object goes.
#pragma once

#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TestVerzeichnisse {
 public:
  explicit TestVerzeichnisse(bool mitDravexIni = true);
  QString wurzel() const { return tmp_.path(); }
  QString programm;
  QString daten;
  QString zeichnungen;
  // Writes a file below the root; returns its path.
  QString schreiben(const QString& relativ, const QByteArray& inhalt) const;

 private:
  QTemporaryDir tmp_;
};

// The text of a PDF file as pdftotext reads it (layout kept); empty when unreadable. With a
// page number, the text of that page only (from 1).
QString PdfText(const QString& pfad, int seite = 0);

// What pdfinfo tells of a PDF file: its number of pages and the size of its first page in
// points (both 0 when unreadable).
struct PdfAngaben {
  int seiten = 0;
  QSizeF groesse;
};
PdfAngaben PdfInfo(const QString& pfad);

// The source tree (for committed fixtures): $VELMARO_SOURCE_DIR.
QString Quellverzeichnis();

}  // namespace testing_support
