// Word templates for the letter tests: a .docx whose paragraphs each hold one bookmark around
// the placeholder "[name]", the bookmarks' texts of a filled document read back, and a
// recorder of the documents the program opens in the word processor.
#pragma once

#include "platform/office/Dokumente.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace testing_support {

// Writes the template; returns its path.
QString BriefvorlageSchreiben(const QString& pfad, const QStringList& textmarken);

// Bookmark name -> the text it covers, of every bookmark of the document.
QMap<QString, QString> Textmarkentexte(const QString& docx);

QByteArray Dateiinhalt(const QString& pfad);

// Records what would have been opened in the desktop's programs, while it lives.
class Geoeffnet {
 public:
  Geoeffnet();
  ~Geoeffnet();
  Geoeffnet(const Geoeffnet&) = delete;
  Geoeffnet& operator=(const Geoeffnet&) = delete;
  QStringList pfade;

 private:
  office::Oeffner vorher_;
};

}  // namespace testing_support
