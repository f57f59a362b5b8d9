// Word templates ("Word-Vorlage"): a .docx or .dotx file chosen by the user whose named
// bookmarks mark where values go.
//
// Filling never changes the template: it is read, its bookmarks are filled in memory and the
// result is written as a new document (a .dotx becomes a .docx), which the desktop's word
// processor then opens. The fill rule of one bookmark:
//  - a bookmark the template lacks is skipped silently (names are compared without regard to
//    letter case, as Word does);
//  - the value replaces whatever the bookmark covers (an empty value empties it) and takes
//    the character format found at the bookmark's start;
//  - a date value is written as a short date "dd.mm.yyyy", a number in the general number form
//    with a decimal comma ("1234,5");
//  - line breaks and vertical tabs become line breaks, tabs tabs; other control characters
//    are dropped, and the names of the bookmarks that had them are kept for a message;
//  - a bookmark in a text box (which the document holds twice, as a drawing and as its older
//    VML copy) is filled in both copies;
//  - the bookmark stays around the value, so a second fill of the same name replaces it again.
// Bookmarks are filled in the main text and in the headers and footers.
//
// An old binary Word document (.doc) is converted once into a .docx beside it through
// LibreOffice (a message says so), and that copy is used from then on; without LibreOffice it
// is refused with a message that asks to save it as .docx once. An RTF template is filled by
// the RTF layer into an RTF document (`VorlageFuellen`, `BriefErstellen`).
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace office {

class XmlDokument;

// Values in the order they are filled: bookmark name and value (a QDate is written
// "dd.mm.yyyy", anything else as its text).
using Textmarkenwerte = QList<QPair<QString, QVariant>>;

class WordVorlage {
 public:
  WordVorlage();
  ~WordVorlage();
  WordVorlage(WordVorlage&&) noexcept;
  WordVorlage& operator=(WordVorlage&&) noexcept;

  // Reads the template. False, with a German message, for a missing file, an old .doc file
  // or a file that is no Word document.
  bool Laden(const QString& pfad, QString* fehler = nullptr);

  bool HatTextmarke(const QString& name) const;
  QStringList Textmarken() const;

  // Fills one bookmark by the fill rule; false when the template has no such bookmark.
  bool Fuellen(const QString& name, const QVariant& wert);
  void Fuellen(const Textmarkenwerte& werte);

  // The bookmarks whose values had control characters that were dropped, in fill order.
  QStringList FelderMitSteuerzeichen() const;

  // The text of a bookmark (what it covers now), for checks.
  QString TextVon(const QString& name) const;

  // Writes the filled document (a .docx) all or nothing.
  bool Speichern(const QString& pfad, QString* fehler = nullptr) const;

  // A mail merge: one document holding the template's main text once per record, each filled
  // with its record's values and starting on a new page (a section of its own, so headers,
  // footers and page settings repeat). The bookmarks are dropped from the merged document,
  // since a name may occur only once in a document; bookmarks in headers and footers, which
  // all records share, are not filled. Numbered lists count from their start in every record.
  // `felderMitSteuerzeichen` receives the bookmarks whose values lost control characters.
  static bool Serienbrief(const QString& vorlage, const QList<Textmarkenwerte>& datensaetze, const QString& ziel,
                          QString* fehler = nullptr, QStringList* felderMitSteuerzeichen = nullptr);

  // A value as the fill writes it.
  static QString WertAlsText(const QVariant& wert);

 private:
  struct Teil;
  struct Eintrag;
  std::vector<Eintrag> eintraege_;
  std::vector<std::unique_ptr<Teil>> teile_;
  QString praefix_ = QStringLiteral("w");
  bool istVorlage_ = false;
  QStringList steuerzeichenFelder_;
};

// True for a template in RTF (whatever its name ends with): it is filled into an RTF document.
bool IstRtfVorlage(const QString& pfad);

// Fills the template into a new document `ziel` (a .docx, or an RTF document for an RTF
// template). False, with the message, when the template cannot be read or the document cannot
// be written. `felderMitSteuerzeichen` receives the bookmarks whose values lost control characters.
bool VorlageFuellen(const QString& vorlage, const Textmarkenwerte& werte, const QString& ziel,
                    QString* fehler = nullptr, QStringList* felderMitSteuerzeichen = nullptr);

// The message about dropped control characters, naming the bookmarks.
QString SteuerzeichenHinweis(const QStringList& felder);

// The whole letter: fills the template into a new document (.docx, or .rtf for an RTF
// template) and opens it in the desktop's word processor (a letter no program opens is named
// with where it was saved, office::GeschriebenesOeffnen). Failures are shown in a message box
// ("Hinweis"), as are dropped control characters; returns the document's path, or the empty
// text on failure.
QString BriefErstellen(const QString& vorlage, const Textmarkenwerte& werte, const QString& verzeichnis = QString());

}  // namespace office
