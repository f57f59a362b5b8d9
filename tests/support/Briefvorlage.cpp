/*
 * Builds a letter template from a list of bookmark names, reads bookmarks and raw bytes back, and
 * swaps the program's document opener for one that only records paths.
 */
#include "support/Briefvorlage.h"

#include "platform/office/Docx.h"
#include "platform/office/WordVorlage.h"
#include "platform/office/Zip.h"

#include <QFile>

namespace testing_support {

QString BriefvorlageSchreiben(const QString& pfad, const QStringList& textmarken) {
  QString koerper;
  int id = 0;
  // Each bookmark gets its own number, from 0 up.
  for (const QString& n : textmarken)
    koerper += office::TextmarkenAbsatz(n + QStringLiteral(": "), n, id++, u'[' + n + u']', false);
  return office::ZipSchreiben(pfad, office::DocxPaket(koerper)) ? pfad : QString();
}

QMap<QString, QString> Textmarkentexte(const QString& docx) {
  QMap<QString, QString> texte;
  office::WordVorlage v;
  if (!v.Laden(docx)) return texte;
  for (const QString& n : v.Textmarken()) texte.insert(n, v.TextVon(n));
  return texte;
}

QByteArray Dateiinhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Geoeffnet::Geoeffnet() {
  // The opener holds `this`, so the destructor must put the previous one back; nested recorders
  // have to end in reverse order.
  vorher_ = office::SetzeOeffner([this](const QString& p) {
    pfade << p;
    return true;
  });
}

Geoeffnet::~Geoeffnet() { office::SetzeOeffner(vorher_); }

}  // namespace testing_support
