// The catalogue dialogs of the locking part: "Zylinder Typen-Definition" (types, locking
// types, colours, lengths, special equipment), "Türbezeichnung" and "Schlüssel-Bezeichnung".
// Each catalogue is a one-column table of marina.mdb read through its program-wide recordset,
// which the dialog opens anew, so a definition dialog opened afterwards offers the entries as
// the user left them. Adding appends the typed text (duplicates allowed); deleting removes the
// first row in table order whose text equals the marked entry exactly, letter case included,
// and the marked entry from the list in any case.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QObject>
#include <QString>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace db {
class Recordset;
}

namespace locking {

// One catalogue: its list, text box and the two buttons.
class Katalogspalte : public QObject {
  Q_OBJECT
 public:
  Katalogspalte(QDialog* dialog, db::Recordset* rs, QString tabelle, QListWidget* liste, QLineEdit* text,
                QPushButton* uebernehmen, QPushButton* loeschen);
  void Laden();       // opens the table anew into the recordset and fills the list
  void Hinzufuegen();  // the add button
  void Loeschen();     // the delete button

 private:
  QDialog* dialog_;
  db::Recordset* rs_;
  QString tabelle_;
  QListWidget* liste_;
  QLineEdit* text_;
  QPushButton* uebernehmen_;
};

class DlgZylEinst : public QDialog, public core::EinzelFenster<DlgZylEinst> {
  Q_OBJECT
 public:
  DlgZylEinst();
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
  QListWidget *List1, *List2, *List3, *List4, *List5;
  QPushButton *Command1, *Command2, *Command3, *Command5, *Command9;  // add
  QPushButton *Command6, *Command7, *Command8, *Command4, *Command10;  // delete
  QPushButton* Command11;                                             // "Schließen"
};

// "Türbezeichnung" and "Schlüssel-Bezeichnung": one catalogue each.
class BezeichnungsDialog : public QDialog {
  Q_OBJECT
 public:
  QLineEdit* Text1;
  QListWidget* List1;
  QPushButton* Command1;  // "übernehmen"
  QPushButton* Command2;  // "Mark. löschen"
  QPushButton* Command3;  // "Schließen"

 protected:
  BezeichnungsDialog(const char* name, const QString& titel, const QString& beschriftung, db::Recordset* rs,
                     const QString& tabelle);
};

class DlgTuerBezEinst : public BezeichnungsDialog, public core::EinzelFenster<DlgTuerBezEinst> {
  Q_OBJECT
 public:
  DlgTuerBezEinst();
};

class DlgKeyBezEinst : public BezeichnungsDialog, public core::EinzelFenster<DlgKeyBezEinst> {
  Q_OBJECT
 public:
  DlgKeyBezEinst();
};

}  // namespace locking
