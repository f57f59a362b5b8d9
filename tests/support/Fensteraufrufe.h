// Opening every window the registry of entry points reaches, on the fixture harbour: the
// entries with the arguments a test can give, a responder that refuses whatever is asked, and a
// guard that closes each modal window once it shows (a modal window blocks the call).
#pragma once

#include "core/model/Dienste.h"
#include "platform/ui/Dialoge.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace testing_support {

class Hafen;

// Answers every question with No / Cancel and cancels every file, print and input dialog,
// every pop-up menu and every drag, so that opening a window changes nothing and asks nobody.
class Ablehnen final : public ui::Responder {
 public:
  Ablehnen();
  ~Ablehnen() override;
  Ablehnen(const Ablehnen&) = delete;
  Ablehnen& operator=(const Ablehnen&) = delete;
  ui::Reply answer(const ui::Prompt& p) override;

 private:
  ui::Responder* vorher_;
};

// One entry of the registry with the arguments the test gives it.
struct Aufruf {
  QString name;
  std::function<bool(const core::Dienste&)> rufen;  // false when the entry is not registered
};

// Every entry that opens something: those without arguments, on a berth's key (`schluessel`)
// or on a berth's number (`platzNr`); the plan services and value readers are left out.
std::vector<Aufruf> FensterEinstiege(int64_t schluessel, const QString& platzNr);

// On the fixture harbour with its full berth rows (Hafen::VolleLiegeplaetze), its main window
// shown, berth 100001 selected on plan 0 and every question refused (Ablehnen): opens each entry
// of FensterEinstiege (on berth "1"'s key and number "1"), then each of `weitere`, one after the
// other. `lesen` sees the main window first, then each window that shows (a modal one while it
// shows, before it is closed); then every window but the main window is closed. An entry that
// is not registered fails the test.
void JedesFensterLesen(Hafen& hafen, const std::function<void(QWidget*)>& lesen,
                       const std::vector<std::function<void()>>& weitere = {});

// Closes every visible top-level window but `haupt`, then lets the closes run; a window that
// deletes itself on close, or that another one's close deletes, is passed over once gone.
void AndereFensterSchliessen(const QWidget* haupt);

// While it lives, every modal window is closed once it shows (rejected when it is a dialog);
// `zuvor` sees it first.
class ModalSchliessen {
 public:
  explicit ModalSchliessen(std::function<void(QWidget*)> zuvor = {});
  ModalSchliessen(const ModalSchliessen&) = delete;
  ModalSchliessen& operator=(const ModalSchliessen&) = delete;

 private:
  std::function<void(QWidget*)> zuvor_;
  QTimer timer_;
};

}  // namespace testing_support
