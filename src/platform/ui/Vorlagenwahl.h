// The template chooser of the letter dialogs: a drive list (Drive1), a folder list (Dir1)
// and a file list (File1), coupled the way the letter dialogs expect:
//  - a change of the drive (by click, key or wheel) moves the folder list to that drive's
//    current folder;
//  - a change of the folder, and a click in the folder list, show that folder's files;
//  - a click on a file gives the file's full path (Gewaehlt, Vorlage()).
// A drive is a root the user can reach: the home directory, "/" and the mounted volumes.
// Its text is its path ("/", "/home/hafen", "/media/usb"); the letter dialogs store it in
// vorlage.ini and vorlage2.ini where the drive letter used to stand. Setting a drive or a
// folder that does not exist (an old "c:" from a settings file, a removed folder) changes
// nothing and gives no message; the result only tells.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {

// Drive1: the drives, one of them current.
class Laufwerksliste : public QComboBox {
  Q_OBJECT
 public:
  explicit Laufwerksliste(QWidget* parent = nullptr);
  // The reachable roots of this computer (home directory, "/", mounted volumes).
  static QStringList VerfuegbareLaufwerke();
  // Replaces the listed drives (the computer's ones are listed at construction).
  void setLaufwerke(const QStringList& wurzeln);
  QString Drive() const;
  // false (and no change) when the drive is not listed or its folder does not exist.
  bool setDrive(const QString& laufwerk);
  // The listed drive holding `pfad` (the longest root it starts with); empty when none.
  QString LaufwerkVon(const QString& pfad) const;

 Q_SIGNALS:
  void Change();
};

// Dir1: the folder and its way up from the drive's root, then its subfolders. A double
// click or Enter on a folder opens it.
class Ordnerliste : public QListWidget {
  Q_OBJECT
 public:
  explicit Ordnerliste(QWidget* parent = nullptr);
  QString Path() const { return pfad_; }
  // false (and no change) when the folder does not exist.
  bool setPath(const QString& ordner);

 Q_SIGNALS:
  void Change();
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void fuellen();
  QString pfad_;
};

// File1: the files of a folder matching the pattern ("*.dot"; several separated by ";";
// "*" or "*.*" for all), sorted by name without regard to case.
class Dateiliste : public QListWidget {
  Q_OBJECT
 public:
  explicit Dateiliste(QWidget* parent = nullptr);
  QString Path() const { return pfad_; }
  bool setPath(const QString& ordner);  // false (and no change) when it does not exist
  QString Pattern() const { return muster_; }
  void setPattern(const QString& muster);
  QString FileName() const;  // the selected file's name, empty when none
  QStringList Dateien() const;

 Q_SIGNALS:
  void Click();

 private:
  void fuellen();
  QString pfad_;
  QString muster_ = QStringLiteral("*.*");
};

// The remembered place of the last template: the settings files vorlage.ini (letters to
// tenants) and vorlage2.ini (letters to applicants and the journal's invoice letter), two
// quoted items, the drive (a root of the drive list) and the folder.
struct Vorlagenort {
  QString laufwerk;
  QString ordner;
};

// Reads the settings file. A missing file gives empty items; an item from the old Windows
// program ("c: [DATA]", "C:\Vorlagen") is left empty like a drive that is gone, so the
// chooser stays where it starts, and `meldung` names it. A damaged file (fewer than two items
// among them), or a folder that is no path of a folder (not absolute), gives empty items too,
// with `meldung` naming the file.
Vorlagenort VorlagenortLesen(const QString& datei, QString* meldung = nullptr);
// Writes both items anew, whole or not at all; false with the error text.
bool VorlagenortSchreiben(const QString& datei, const Vorlagenort& ort, QString* fehler = nullptr);

class VorlagenWahl : public QWidget {
  Q_OBJECT
 public:
  explicit VorlagenWahl(QWidget* parent = nullptr);

  Laufwerksliste* Drive1;
  Ordnerliste* Dir1;
  Dateiliste* File1;

  // Restores a remembered drive and folder (as read from vorlage.ini): first the drive, then
  // the folder, each tried on its own; one that does not exist leaves its list where it was.
  void Wiederherstellen(const QString& laufwerk, const QString& ordner);
  // The full path of the file last clicked; empty until one is.
  QString Vorlage() const { return vorlage_; }

 Q_SIGNALS:
  void Gewaehlt(const QString& pfad);

 private:
  QHash<QString, QString> aktuellerOrdner_;  // drive -> the folder last shown on it
  QString vorlage_;
};

// The dialog every letter is chosen in ("Vorlage wählen"): the chooser, "Vorlage antippen:",
// the chosen path in Text1 (out of sight), the letter's own option boxes below the file list,
// "OK" and "Abbrechen". At its making it restores the place remembered in its settings file;
// "OK" without a chosen file says "keine Vorlage gewählt!" and writes nothing; "OK" with one
// writes the settings file (the lists' drive and folder at that moment), then lets the letter
// make its document. A letter that fails leaves the dialog open; one made closes it. The
// dialog is deleted when it closes (it is reached through its window's single instance).
class VorlagenDialog : public QDialog {
  Q_OBJECT
 public:
  // `einstellungsdatei`: the full path of vorlage.ini or vorlage2.ini.
  explicit VorlagenDialog(const QString& einstellungsdatei, QWidget* parent = nullptr);

  VorlagenWahl* Wahl;
  Laufwerksliste* Drive1;
  Ordnerliste* Dir1;
  Dateiliste* File1;
  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton *OKButton, *CancelButton;

  QString Einstellungsdatei() const { return einstellungsdatei_; }
  void OKButton_Click();

 protected:
  // An address option below the file list (`sichtbar` false: kept out of sight).
  QCheckBox* Option(const char* name, const QString& text, bool sichtbar = true);
  // A further control of the letter below its options (a label, a number of copies).
  void Anfuegen(QWidget* steuerelement);
  // Ticking one of the boxes unticks the others; unticking one changes nothing else.
  static void Ausschliessend(const QList<QCheckBox*>& boxen);
  // Checked after the template and before anything is written: false (after its own message)
  // stops the OK with the dialog open.
  virtual bool Bereit() { return true; }
  // Makes the letter from the template; true when it was made (the dialog closes).
  virtual bool Erstellen(const QString& vorlage) = 0;

 private:
  void schliessen(int ergebnis);
  QString einstellungsdatei_;
  QVBoxLayout* optionen_;
};

}  // namespace ui
