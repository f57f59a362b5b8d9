// The page-drawing printer object the program's print routines are written against.
//
// A Printer is one print document on one printer: by default the program's current printer
// (Drucker.h) as it is when the Printer is made. The routines position with CurrentX and
// CurrentY, set a font, print lines of text, draw lines, boxes and pictures, start new pages
// and end the document:
//
//   print::Printer p;
//   p.setScaleMode(print::vbTwips);
//   p.setCurrentX(1000); p.setCurrentY(200); p.setFontBold(true); p.setFontSize(12);
//   p.Print(QStringLiteral("Fehlerprotokoll  Datum: 01.03.2015"));
//   p.EndDoc();
//
// Coordinates count from the top-left corner of the printable area of the page, in the unit
// of ScaleMode (twips unless set otherwise; 1440 twips to the inch, 20 to the point). Print
// writes the text with its top at CurrentY, then moves CurrentY down by the height of a line
// of the current font and CurrentX back to 0; PrintOhneZeilenende leaves CurrentY and moves
// CurrentX to the end of the text. A line that would pass the bottom of the printable area
// starts a new page first, with CurrentY at 0 (the printer's own page feed).
//
// The pages are collected and reach the printer only with EndDoc, so KillDoc can always
// abandon a document and nothing half-printed comes out. The destructor ends an unfinished
// document as EndDoc does. With no printer installed (and no file chosen in the print
// dialog), EndDoc shows "Kein Drucker installiert." and prints nothing. Copies the device
// cannot make itself (a PDF file) are printed one after another.
//
// DrawWidth counts dots of a 600 dpi printer, so a line has the same width on every printer.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace print {

// Scale modes with the numbers of the old runtime.
enum Masseinheit : int {
  vbTwips = 1,
  vbPoints = 2,
  vbPixels = 3,  // the printer's own dots
  vbInches = 5,
  vbMillimeters = 6,
  vbCentimeters = 7,
};

enum Ausrichtung : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

enum class Linienart { Linie, Rahmen, Flaeche };

class Printer {
 public:
  // A document on the program's current printer.
  Printer();
  // A document on the named printer, the first installed one when no printer has that name.
  explicit Printer(const QString& drucker);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The printer the document goes to: the one it was made for, or the one a print dialog
  // picked on QtDrucker() since.
  QString DeviceName() const;
  // The printer behind the document, for the print dialog (ui::DruckDialog): the printer,
  // paper, orientation and copies chosen there apply to this document.
  QPrinter* QtDrucker() { return drucker_.get(); }

  int ScaleMode() const { return einheit_; }
  void setScaleMode(int einheit);
  // The printable area of the page in the current unit.
  double ScaleWidth() const;
  double ScaleHeight() const;

  double CurrentX() const { return ausTwips(x_); }
  double CurrentY() const { return ausTwips(y_); }
  void setCurrentX(double x) { x_ = inTwips(x); }
  void setCurrentY(double y) { y_ = inTwips(y); }

  QString FontName() const { return schrift_.family(); }
  void setFontName(const QString& name) { schrift_.setFamily(name); }
  double FontSize() const { return schrift_.pointSizeF(); }
  void setFontSize(double punkte);
  bool FontBold() const { return schrift_.bold(); }
  void setFontBold(bool an) { schrift_.setBold(an); }
  bool FontItalic() const { return schrift_.italic(); }
  void setFontItalic(bool an) { schrift_.setItalic(an); }
  bool FontUnderline() const { return schrift_.underline(); }
  void setFontUnderline(bool an) { schrift_.setUnderline(an); }

  // Colour of text and of lines drawn without a colour of their own (a Windows colour number).
  int32_t ForeColor() const { return farbe_; }
  void setForeColor(int32_t farbe) { farbe_ = farbe; }
  int DrawWidth() const { return linienbreite_; }
  void setDrawWidth(int breite) { linienbreite_ = breite < 1 ? 1 : breite; }

  int Orientation() const;
  // Applies to the next page that starts (and to the first one when nothing is printed yet).
  void setOrientation(int ausrichtung);
  int Copies() const;
  void setCopies(int anzahl);
  // Scale of PrintForm in per cent (100: the window at its size on the screen).
  int Zoom() const { return zoom_; }
  void setZoom(int prozent) { zoom_ = prozent > 0 ? prozent : 100; }
  // The page being printed, from 1.
  int Page() const;

  // Width and height of a text in the current font and unit; a text with line breaks is as
  // high as its lines.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // Prints the text at the current position and goes to the start of the next line; line
  // breaks in the text start further lines at x = 0. Print() alone is an empty line.
  void Print(const QString& text = QString());
  // Prints the text at the current position and stays on the line.
  void PrintOhneZeilenende(const QString& text);

  // A line from (x1, y1) to (x2, y2), or the box with these corners; in the ForeColor unless
  // a colour is given. The current position moves to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> farbe = std::nullopt,
            Linienart art = Linienart::Linie);
  // A picture with its top-left corner at (x, y); width and height in the current unit, or
  // the picture's own size when not given.
  void PaintPicture(const QImage& bild, double x, double y, double breite = -1, double hoehe = -1);

  void NewPage();
  // Sends the document to the printer; false when nothing could be printed (no printer,
  // or the printer failed). A document without anything on it prints nothing. A PDF file
  // that could not be written is said at once, naming the file and the reason, as every
  // caller needs it said (Fehler then holds the message).
  bool EndDoc();
  // The message EndDoc showed for a PDF file that could not be written; empty otherwise.
  const QString& Fehler() const { return fehler_; }
  // Abandons the document: nothing of it is printed.
  void KillDoc();

  // Prints the window's client area, with all its controls as they show, at the top-left
  // corner of a page in the Zoom scale, and ends the document.
  bool PrintForm(QWidget* fenster);

  // Pages collected and not yet sent.
  int OffeneSeiten() const;

 private:
  struct Element;
  struct Seite;

  double twipsProEinheit() const;
  double inTwips(double v) const { return v * twipsProEinheit(); }
  double ausTwips(double v) const { return v / twipsProEinheit(); }
  QSizeF druckbereichTwips() const;
  double zeilenhoeheTwips() const;
  // The metrics of the current font on the printer, made again only when the font changed
  // (list prints measure every cell).
  const QFontMetricsF& masse() const;
  Seite& seite();
  void zeileDrucken(const QString& text);
  void zuruecksetzen();

  QString name_;
  std::unique_ptr<QPrinter> drucker_;
  int einheit_ = vbTwips;
  double x_ = 0, y_ = 0;  // twips
  QFont schrift_;
  mutable std::optional<QFontMetricsF> masse_;
  mutable QFont masseSchrift_;
  mutable int masseAufloesung_ = 0;
  mutable std::optional<QString> breiteText_;  // the text last measured in this font, and its width
  mutable double breiteTwips_ = 0;
  int32_t farbe_ = 0;
  int linienbreite_ = 1;
  int zoom_ = 100;
  std::vector<Seite> seiten_;
  QString fehler_;
};

}  // namespace print
