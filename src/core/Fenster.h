// Single-instance windows: each is reached through its class's Instanz(), created (and
// loaded) on first use and destroyed when it is unloaded (closed), as the program's windows
// behave everywhere. A window class derives from EinzelFenster<itself>:
//
//   class DlgDBStatus : public QDialog, public EinzelFenster<DlgDBStatus> { ... };
//   DlgDBStatus::Instanz()->Progress(10);
//   DlgDBStatus::Entladen();
#pragma once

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

 private:
  static inline QPointer<T> s_instanz;
};

}  // namespace core
