// One seam for every message box, question, input box and file, folder, colour and print
// dialog of the program, and for the drags it starts. In the program the seam shows the Qt
// dialog with the given title, text and buttons (runs Qt's drag until the drop); a test
// installs a Responder that answers in order and records what was asked, so no test ever
// waits for a person.
//
// Event semantics. The windows of this program follow the defaults of the windowing system
// the harbour office's rules were written against, unless a window says otherwise:
//  - setting a check box or an option button from code runs its Click handler
//    (connect the handler to `toggled`, not `clicked`);
//  - setting a text box's text from code runs its Change handler (`textChanged`, not
//    `textEdited`);
//  - setting a list's or combo box's selected index from code runs its Click handler
//    (`currentIndexChanged` / `currentRowChanged`);
//  - a window's Load runs the first time any of its controls is touched: single-instance
//    windows are created by their accessor on first use and load in their constructor;
//  - a pop-up menu returns only after the chosen entry's handler has finished
//    (`QMenu::exec` and the handler run synchronously);
//  - a modal window blocks its caller until it is closed (`QDialog::exec`).
// As with the old system, a handler runs only when the value really changes.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QList>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

class QEvent;
class QObject;
class QPrinter;
class QWidget;

namespace ui {

// Buttons, icons and answers with the numbers of the old runtime, so "vbYesNo + vbQuestion"
// reads as it did.
enum Stil : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};
enum Knopf : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// One line of a pop-up menu: a caption ("-" is a separator line), greyed when not enabled, a
// check mark, and the lines of its submenu.
struct MenuePunkt {
  QString caption;
  bool enabled = true;
  bool checked = false;
  QList<MenuePunkt> kinder;
};

// What the program asks.
struct Prompt {
  enum class Kind { Message, Input, OpenFile, SaveFile, Folder, Color, Print, Menu, Drag };
  Kind kind = Kind::Message;
  QString title;
  QString text;        // message, prompt or dialog caption
  QString defaultText; // input box default, suggested file name
  QString filter;      // file filter in the form "Text (*.txt)|*.txt|Alle (*.*)|*.*"
  QString directory;   // start directory of file and folder dialogs
  int style = vbOKOnly;
  bool password = false; // input box: the typed characters are shown as "*"
  int32_t color = 0;   // colour dialog: colour shown first
  QPrinter* printer = nullptr;
  bool selection = false; // print dialog: "selection" offered and preset
  QList<MenuePunkt> menue; // pop-up menu (title and text: the menu's name)
  QWidget* quelle = nullptr;            // drag: the widget it starts from (text: its object name)
  QMap<QString, QByteArray> daten;      // drag: what is dragged, by MIME type

  int buttons() const { return style & 7; }
  bool isQuestion() const;  // anything but a plain message with an OK button
  QString describe() const;
};

// How it was answered.
struct Reply {
  int button = vbOK;    // message boxes
  bool accepted = true; // input, file, folder, colour and print dialogs: false when cancelled
  QString text;         // input text, chosen path; pop-up menu: the chosen line's caption path
                        // (submenu captions joined by " > "), accepted false when none
                        // drag: accepted false when nothing took the drop
  int32_t color = 0;    // chosen colour
  bool selection = false; // print dialog: the user chose to print the selection only
};

class Responder {
 public:
  virtual ~Responder() = default;
  virtual Reply answer(const Prompt& prompt) = 0;
};

// Installs the responder that answers every dialog; nullptr restores the real dialogs.
void setResponder(Responder* r);
Responder* responder();

// The main window once it exists: the parent of a dialog while no window of the program is
// active, and the window the program's other windows stay over.
void setDialogParent(QWidget* w);

// The window a dialog opened now comes from: the program's active window (the one the user
// works in), else the main window. A real dialog is its child, so it stands over it.
QWidget* Herkunft();
// Gives the focus back to the window a dialog came from once the dialog has closed: that window
// is raised and active again (where it still shows), not the main window the window manager
// would pick.
void Zurueckgeben(QWidget* herkunft);
// The window the focus was given back to last (Zurueckgeben), while the window system has made
// no other window active since; nullptr when there is none or it no longer shows.
QWidget* Zurueckgegeben();

// What the application object does with each event before it delivers it: a window of its own
// that the program shows is made transient for the window it was opened from (its parent
// widget's window; one made over the main window, or without an owner, for the window the user
// works in as it shows, Herkunft), and shown as an owned window, so the window system keeps it
// over its owner: a message, a preview or a click on the maximised main window never hides it
// behind. A window that closes while it is the active one gives the focus back to its owner
// (Zurueckgeben), not to the window the window manager would pick.
void FensterstapelEreignis(QObject* empfaenger, QEvent* ereignis);

// Message box; `style` combines buttons and icon. Returns the Knopf pressed.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// Input box; returns the text typed, or the empty text when cancelled (`abgebrochen` tells).
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& vorgabe = QString(),
                 bool* abgebrochen = nullptr);

// Input box whose characters are shown as "*"; nullopt when cancelled.
std::optional<QString> PasswortEingabe(const QString& prompt, const QString& title = QString());

// File dialogs; the empty text when cancelled.
QString DateiOeffnen(const QString& titel, const QString& filter, const QString& verzeichnis = QString(),
                     const QString& vorgabe = QString());
QString DateiSpeichern(const QString& titel, const QString& filter, const QString& verzeichnis = QString(),
                       const QString& vorgabe = QString());
QString VerzeichnisWaehlen(const QString& titel, const QString& verzeichnis = QString());

// Colour dialog with a Windows colour number; nullopt when cancelled.
std::optional<int32_t> FarbeWaehlen(int32_t anfang, const QString& titel = QString());

// Print dialog on the given printer; false when cancelled. The printer, paper, orientation,
// copies and a PDF file chosen there are set on `drucker`. The dialog offers no page range.
bool DruckDialog(QPrinter* drucker, const QString& titel = QString());
// The same for a text that may have a selection: with `auswahlVorhanden` the dialog offers
// "selection" and presets it; `nurAuswahl` tells whether the user chose the selection (print
// it) or all (print the whole text). Without a selection it is always false.
bool DruckDialog(QPrinter* drucker, const QString& titel, bool auswahlVorhanden, bool* nurAuswahl);

// Pop-up menu at the mouse position, modal: returns the caption path of the chosen line
// ("Mieter Zuweisen > aus Warteliste"), the empty text when the menu closed without a choice.
// A greyed line, a separator or a submenu line cannot be chosen.
QString MenuePoppen(const QString& name, const QList<MenuePunkt>& punkte);
// The separator of the caption path.
inline constexpr QStringView kMenuePfadTrenner = u" > ";

// Drags `daten` (the data by MIME type) from `quelle` as a copy and returns when it was
// dropped or given up: true when a target took it.
bool Ziehen(QWidget* quelle, const QMap<QString, QByteArray>& daten);

// "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg" -> "Bitmap (*.bmp);;JPEG (*.jpg)"
QString QtFilter(const QString& filter);

}  // namespace ui
