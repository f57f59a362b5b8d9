/*
 * Builds small Word packages in memory as strings and finds or creates template files on disk.
 * Paragraph markup from TextmarkenAbsatz is meant to be joined into a body, which DocxPaket wraps
 * into the parts of a package; VorlageOderStandard writes such a package only when the folder
 * holds neither a .docx nor a .doc of that name. No state is kept between calls.
 */
#include "platform/office/Docx.h"

#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFileInfo>

namespace office {

ZipEintraege DocxPaket(const QString& koerper) {
  // The section properties must stay the last child of the body, so the paragraphs go in before
  // them. Sizes are twentieths of a point: 11906 / 20 = 595.3 points, the 210 mm width of A4.
  const QString dokument = QStringLiteral(
                               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                               "<w:body>%1<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                               "<w:pgMar w:top=\"1417\" w:right=\"1417\" w:bottom=\"1134\" w:left=\"1417\" "
                               "w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>")
                               .arg(koerper);
  // The path word/document.xml appears three times, as content type override, relationship target
  // and entry name; rename all three together or Word cannot find the body.
  return {
      {QStringLiteral("[Content_Types].xml"),
       QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                  "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Override PartName=\"/word/document.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                  "</Types>")},
      {QStringLiteral("_rels/.rels"),
       QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" "
                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                  "Target=\"word/document.xml\"/></Relationships>")},
      {QStringLiteral("word/document.xml"), dokument.toUtf8()},
  };
}

QString TextmarkenAbsatz(const QString& beschriftung, const QString& textmarke, int id, const QString& inhalt, bool fett) {
  // w:sz counts half points, so 28 gives 14 points.
  const QString lauf = fett ? QStringLiteral("<w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>") : QString();
  // Each arg call fills the lowest numbers left: once %1 and %2 are gone, the id replaces both %3,
  // so bookmark start and end match.
  return QStringLiteral("<w:p><w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>"
                        "<w:bookmarkStart w:id=\"%3\" w:name=\"%4\"/><w:r>%1<w:t>%5</w:t></w:r>"
                        "<w:bookmarkEnd w:id=\"%3\"/></w:p>")
      .arg(lauf, beschriftung)
      .arg(id)
      .arg(textmarke, inhalt);
}

QString VorlageOderStandard(const QString& ordner, const QString& name, const ZipEintraege& standard) {
  // This path is also where the default is written if nothing is found.
  const QString docx = vb::DateiFinden(ordner, name + QStringLiteral(".docx"));
  if (QFileInfo::exists(docx)) return docx;
  const QString doc = vb::DateiFinden(ordner, name + QStringLiteral(".doc"));
  if (QFileInfo::exists(doc)) return doc;
  QString fehler;
  // If the folder cannot be made, ZipSchreiben is not called and the message carries no reason.
  if (!QDir().mkpath(ordner) || !ZipSchreiben(docx, standard, &fehler)) {
    ui::MsgBox(QStringLiteral("Die Vorlage %1.docx fehlt im Ordner \"%2\" und konnte nicht angelegt werden.\r%3")
                   .arg(name, QDir::toNativeSeparators(ordner), fehler),
               ui::vbOKOnly, QStringLiteral("Hinweis"));
    return QString();
  }
  return docx;
}

}  // namespace office
