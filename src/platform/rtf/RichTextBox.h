// The rich-text box of the windows that show, fill, print and save RTF pages and letters:
// a QTextEdit with the members the windows call, named and numbered as the old text box's.
//
// Positions (SelStart, Find) count characters of the document, a paragraph end as one
// character; Text gives the paragraphs joined by "\n". A getter of a selection attribute
// gives nullopt when the selection mixes values (the old control's Null).
//
// The box shows every word where it prints: the print lays the text out with the fonts' own
// widths, while a screen font has a whole number of pixels (at 96 pixels per inch 11 points
// are 15 pixels instead of 14.67), so the box spaces the characters of each run by the ratio
// of the two, for the screen only (the document keeps its formats), and uses the fonts'
// design widths. A decimal stop aligns the text typed at it (rtf::DezimalstoppsAnpassen) once
// the events of the edit are done.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextEdit>
#include <cstdint>
#include <memory>
#include <optional>

class QPrinter;

namespace print {
class Druckdatei;
}

class RichTextBox : public QTextEdit {
  Q_OBJECT

 public:
  // File types of LoadFile and SaveFile.
  enum Dateityp { rtfRTF = 0, rtfText = 1 };
  // Paragraph alignments of SelAlignment.
  enum Ausrichtung { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };
  // Options of Find (they combine).
  enum FindOption { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

  explicit RichTextBox(QWidget* parent = nullptr);

  // Replaces the content by the file: RTF (a file that is not RTF is refused) or plain text
  // (UTF-8, else Windows-1252). False, with a German error text, when it fails; the content
  // is then unchanged.
  bool LoadFile(const QString& pfad, int typ = rtfRTF, QString* fehler = nullptr);
  // Writes the content as RTF, or as plain text (UTF-8, CR LF), all or nothing.
  bool SaveFile(const QString& pfad, int typ = rtfRTF, QString* fehler = nullptr) const;

  QString Text() const;
  void Text(const QString& text);
  QByteArray TextRTF() const;
  void TextRTF(const QByteArray& rtf);
  // The selection as RTF; setting it replaces the selection by the RTF's formatted text.
  QByteArray SelRTF() const;
  void SelRTF(const QByteArray& rtf);

  // Looks for `text` and selects it. With neither start nor ende given it searches the
  // selection when there is one, else the whole text; with start only from start to the end;
  // with ende only from the caret to ende. Returns the position of the hit, or -1 (the
  // selection then stays as it was).
  int Find(const QString& text, int start = -1, int ende = -1, int optionen = 0);

  int SelStart() const;
  void SelStart(int pos);  // moves the caret; nothing stays selected
  int SelLength() const;
  void SelLength(int laenge);  // selects from SelStart
  QString SelText() const;
  // Replaces the selection (inserts at the caret) in the format of its first character.
  void SelText(const QString& text);

  std::optional<bool> SelBold() const;
  void SelBold(bool an);
  std::optional<bool> SelItalic() const;
  void SelItalic(bool an);
  std::optional<bool> SelUnderline() const;
  void SelUnderline(bool an);
  std::optional<bool> SelStrikeThru() const;
  void SelStrikeThru(bool an);
  std::optional<QString> SelFontName() const;
  void SelFontName(const QString& name);
  std::optional<double> SelFontSize() const;
  // Sizes below 1 point or above 1638 points are refused (nothing changes), as the old control
  // refused them; returns whether the size was set.
  bool SelFontSize(double punkte);
  // Colours as Windows colour numbers (0x00BBGGRR).
  std::optional<int32_t> SelColor() const;
  void SelColor(int32_t farbe);
  std::optional<int> SelAlignment() const;
  void SelAlignment(int ausrichtung);

  // Prints the selection, or the whole text when nothing is selected, as one job on the
  // named printer (the program's current printer when empty); without a printer into a PDF file
  // the user is asked for. False, with an error text, when the job fails; false with an empty
  // text when the question for the file was cancelled.
  bool SelPrint(const QString& drucker = QString(), QString* fehler = nullptr) const;
  // Prints on `drucker` as the print dialog left it (printer, paper, orientation, copies, or a
  // PDF file), as one job: the selection when `nurAuswahl` (the dialog's choice) and text is
  // selected, else the whole text. `name` is the printer `drucker` was opened for.
  //   auto p = print::DruckerOeffnen(print::AktuellerDrucker());
  //   bool nurAuswahl = false;
  //   if (ui::DruckDialog(p.get(), titel, box.SelLength() > 0, &nurAuswahl))
  //     box.SelPrint(*p, print::AktuellerDrucker(), nurAuswahl, &fehler);
  // With `offen` the file a PDF file replaced is kept there until the caller confirms the print
  // or takes it back (rtf::Drucken).
  bool SelPrint(QPrinter& drucker, const QString& name, bool nurAuswahl, QString* fehler = nullptr,
                print::Druckdatei* offen = nullptr) const;

  // With `an` the lines break at the width of the page's text (the document's paper less its
  // margins), where they break on paper; else at the box's width.
  void ZeilenWieGedruckt(bool an);

 protected:
  // The box lays its text out anew at its own whole-pixel width whenever its text area changes
  // width (a scroll bar comes or goes): the page's exact width is given back.
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The formats of every character of the selection (of the caret when nothing is selected).
  template <class F>
  auto Einheitlich(F wert) const -> std::optional<decltype(wert(QTextCharFormat()))>;
  void FormatAnwenden(const QTextCharFormat& f);
  // The selection as a document of its own, with the page and pictures of the whole text.
  std::unique_ptr<QTextDocument> AuswahlDokument() const;
  // The wrapping of ZeilenWieGedruckt for the document's page.
  void Umbruchbreite();

  bool wieGedruckt_ = false;
  double seitenbreite_ = 0;  // ZeilenWieGedruckt: the document's width, the page's text and margins
};
