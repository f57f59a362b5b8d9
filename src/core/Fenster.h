// Single-instance windows: each is reached through its class's Instanz(), created (and
// loaded) on first use and destroyed when it is unloaded (closed), as the program's windows
// behave everywhere. A window class derives from EinzelFenster<itself>:
//
//   class DlgDBStatus : public QDialog, public EinzelFenster<DlgDBStatus> { ... };
//   DlgDBStatus::Instanz()->Progress(10);
//   DlgDBStatus::Vorholen();        // modeless; a second call brings the open one to the front
//   dlgverzeichnisse::ModalZeigen();
//   DlgDBStatus::Entladen();
//
// Every menu entry, button or registered entry point that opens such a window goes through
// Vorholen() or ModalZeigen(), never through a second `new`: two copies of one editor
// would each write their own stale state back (a second users editor would drop the user the
// first one created).
#pragma once

#include "core/Fensterhilfen.h"

#include <QPointer>
#include <QWidget>

namespace core {

template <class T>
class EinzelFenster {
 public:
  // The window; created (and so loaded) when it is not.
  static T* Instanz() {
    if (!s_instanz) {
      T* w = new T();
      w->setAttribute(Qt::WA_DeleteOnClose);
      s_instanz = w;
    }
    return s_instanz.data();
  }
  static bool Geladen() { return !s_instanz.isNull(); }
  // Unloads the window at once, if it is loaded.
  static void Entladen() { delete s_instanz.data(); }

  // Shows the window modeless in front of the others, loading it first when it is not
  // loaded. An open one is brought to the front (restored when minimised) as it is.
  static T* Vorholen() {
    T* w = Instanz();
    FensterZeigen(w);
    return w;
  }

  // Shows the window (a dialog) modal and returns its result once it is closed; it is
  // unloaded then, so the next call loads it afresh. When it is already open, the open one
  // comes to the front and the call returns 0 at once instead of opening it a second time.
  static int ModalZeigen() {
    if (Geladen() && s_instanz->isVisible()) {
      FensterZeigen(s_instanz.data());
      return 0;
    }
    const int ergebnis = Instanz()->exec();
    Entladen();
    return ergebnis;
  }

  // Runs the loaded window modal and keeps it loaded when the run ends: a dialog that hides
  // itself for a pick on the plans ends its modal run, but must still be there for the pick's
  // result (a modal run would otherwise delete a window unloaded on close as it returns). The
  // caller unloads it once it is done with it.
  static int ModalBehalten() {
    T* w = Instanz();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    const int ergebnis = w->exec();
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    return ergebnis;
  }

 private:
  static inline QPointer<T> s_instanz;
};

}  // namespace core
