#include "berth/BereKarte.h"

#include "core/model/Programm.h"
#include "platform/office/WordVorlage.h"
#include "platform/office/Zip.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFileInfo>

namespace berth {

namespace {

QByteArray Utf8(const char* text) { return QByteArray(text); }

// One paragraph: a label and a bookmark around a placeholder text.
QString Absatz(const QString& beschriftung, const QString& textmarke, int id, const QString& inhalt, bool fett) {
  const QString lauf = fett ? QStringLiteral("<w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>") : QString();
  return QStringLiteral("<w:p><w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>"
                        "<w:bookmarkStart w:id=\"%3\" w:name=\"%4\"/><w:r>%1<w:t>%5</w:t></w:r>"
                        "<w:bookmarkEnd w:id=\"%3\"/></w:p>")
      .arg(lauf, beschriftung)
      .arg(id)
      .arg(textmarke, inhalt);
}

// The shipped template: a card with the berth number and the four plates.
office::ZipEintraege Standardvorlage() {
  QString text = QStringLiteral(
      "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:sz w:val=\"36\"/></w:rPr>"
      "<w:t>Parkberechtigungskarte</w:t></w:r></w:p>");
  text += Absatz(QStringLiteral("Liegeplatz: "), QStringLiteral("Liegepl"), 0, QStringLiteral("Nr."), true);
  text += QStringLiteral("<w:p><w:r><w:t>Kennzeichen:</w:t></w:r></w:p>");
  for (int i = 1; i <= 4; ++i)
    text += Absatz(QStringLiteral("%1. ").arg(i), QStringLiteral("KNumm%1").arg(i), i, QStringLiteral("-"), false);
  const QString dokument = QStringLiteral(
                               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                               "<w:body>%1<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                               "<w:pgMar w:top=\"1417\" w:right=\"1417\" w:bottom=\"1134\" w:left=\"1417\" "
                               "w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>")
                               .arg(text);
  return {
      {QStringLiteral("[Content_Types].xml"),
       Utf8("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "</Types>")},
      {QStringLiteral("_rels/.rels"),
       Utf8("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>")},
      {QStringLiteral("word/document.xml"), dokument.toUtf8()},
  };
}

}  // namespace

QString BKarteVorlage(const QString& datenverzeichnis) {
  const QString ordner = vb::DateiFinden(datenverzeichnis, QStringLiteral("Vorlagen"));
  const QString docx = vb::DateiFinden(ordner, QStringLiteral("BereKarte.docx"));
  if (QFileInfo::exists(docx)) return docx;
  // An old .doc alone goes to the office layer, which converts it once or asks for a .docx.
  const QString doc = vb::DateiFinden(ordner, QStringLiteral("BereKarte.doc"));
  if (QFileInfo::exists(doc)) return doc;
  QString fehler;
  if (!QDir().mkpath(ordner) || !office::ZipSchreiben(docx, Standardvorlage(), &fehler)) {
    ui::MsgBox(QStringLiteral("Die Vorlage BereKarte.docx fehlt im Ordner \"%1\" und konnte nicht angelegt werden.\r%2")
                   .arg(QDir::toNativeSeparators(ordner), fehler),
               ui::vbOKOnly, QStringLiteral("Hinweis"));
    return QString();
  }
  return docx;
}

QString BKarteErstellen(const QString& platzNr, const QStringList& kennzeichen, const QString& verzeichnis) {
  if (kennzeichen.value(0).isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Kennzeichen angegeben!"));
    return QString();
  }
  const QString vorlage = BKarteVorlage(core::P().sDatenverzeichnis);
  if (vorlage.isEmpty()) return QString();
  office::Textmarkenwerte werte{{QStringLiteral("Liegepl"), QStringLiteral("Nr. ") + platzNr}};
  for (int i = 0; i < 4; ++i) werte.append({QStringLiteral("KNumm%1").arg(i + 1), kennzeichen.value(i)});
  return office::BriefErstellen(vorlage, werte, verzeichnis);
}

}  // namespace berth
