// "Serienbrief - Editor": one letter, written here, printed once for every berth the berth list
// showed when the editor was opened, its "#" placeholders filled with that berth's data.
//
// The toolbar keys "Neu" (the standing letter serienbrief.rtf of the data directory, written
// from the shipped letter when it is missing there), "Öffnen" and "Speichern" (letters in the
// folder "Vorlagen" of the data directory; ".rtf" is added to a name without it), "Drucken"
// (the letter or its selection, with its placeholders), the clipboard (a copy carries the
// selection as rich text and as plain text, so other programs paste the text and the editor
// pastes it back with its formatting), bold, italic, underline, the three alignments, the text
// colour and the font size one point down or up. "<- AutoText Einfügen" inserts a text block of
// the table autotext. "Drucker Einrichten" sets up the program's printer, which the letters go
// to; "Serienbrief jetzt Drucken" runs the letters (letters/model/Serienbriefdruck.h).
//
// The list of berths, their count, the copies box and the text blocks are read once, when the
// window is loaded. Closing the window (by "Beenden" after its question, or by the close box)
// shows the berth list again.
#pragma once

#include "core/Fenster.h"
#include "letters/model/Serienbriefdruck.h"

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;
class RichTextBox;

namespace grid {
class FlexGrid;
}

namespace letters {

class serienbrief : public QWidget, public core::EinzelFenster<serienbrief> {
  Q_OBJECT
 public:
  serienbrief();

  QToolBar* tbToolBar;
  QComboBox* Combo2;  // "<- AutoText Einfügen"
  RichTextBox* rtb;
  QProgressBar* ProgressBar1;
  QPushButton* Command3;  // "Drucker Einrichten"
  QLabel* Label1;         // "Kopien:"
  QComboBox* Combo1;
  QPushButton* Command1;  // "Serienbrief jetzt Drucken"
  QLabel* Label3;         // "Gew. Platznummern:"
  grid::FlexGrid* grid1;
  QLabel* Label2;         // the count
  QPushButton* Command2;  // "Beenden"

  // The toolbar button with that key (nullptr for another key).
  QAction* Knopf(const QString& schluessel) const;
  // The berths of the list with the keys they had in the berth list.
  const QList<Serienbriefzeile>& Zeilen() const { return zeilen_; }

  // --- handlers (public so the program's tests can raise them)
  void tbToolBar_ButtonClick(const QString& schluessel);
  void Combo2_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Laden();
  void NeueVorlage();
  void VorlageHolen();
  void VorlageSpeichern();
  void VorlageDrucken();
  void TextKopieren(bool ausschneiden);
  void TextEinfuegen();
  void TextfarbeWaehlen();
  void RichTextEinfuegen(const QString& text);
  QString Vorlagenordner() const;

  QList<Serienbriefzeile> zeilen_;
};

// Registers the editor as the entry "serienbrief".
void SerienbriefRegistrieren();

}  // namespace letters
