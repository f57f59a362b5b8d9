// Scripted answers for the dialog seam. A test says which dialogs it expects and how
// each is answered; everything asked is recorded. A question (anything but a plain
// message with an OK button) that nobody scripted fails the test with its text.
#pragma once

#include "platform/ui/Dialoge.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QMimeData;
class QPrinter;

namespace testing_support {

class ScriptedResponder : public ui::Responder {
 public:
  // Installs itself as the seam's responder; the destructor restores the one before.
  ScriptedResponder();
  ~ScriptedResponder() override;
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  // The next dialog whose title or text contains `teil` gets `antwort`.
  ScriptedResponder& on(const QString& teil, const ui::Reply& antwort);
  ScriptedResponder& yes(const QString& teil);
  ScriptedResponder& no(const QString& teil);
  ScriptedResponder& ok(const QString& teil);
  ScriptedResponder& cancel(const QString& teil);   // also cancels input, file, colour, print dialogs
  ScriptedResponder& input(const QString& teil, const QString& text);
  ScriptedResponder& file(const QString& teil, const QString& pfad);
  ScriptedResponder& color(const QString& teil, int32_t farbe);
  ScriptedResponder& print(const QString& teil = QString());
  // The next pop-up menu whose name contains `teil` is answered with the line of the caption
  // path `pfad` ("Mieter Zuweisen > aus Warteliste"); an empty path closes it without a choice.
  ScriptedResponder& menu(const QString& teil, const QString& pfad);
  // A print dialog answered with OK after `waehlen` set on its printer what the user chose
  // there (printer, paper, orientation, copies, a PDF file); `auswahl`: "selection" chosen.
  ScriptedResponder& print(const QString& teil, std::function<void(QPrinter&)> waehlen, bool auswahl = false);

  // The next drag started from a widget whose object name contains `teil`: `ablegen` gets what
  // is dragged while the drag runs (and drops it where the test wants); without it the drag
  // is given up.
  ScriptedResponder& drag(const QString& teil, std::function<void(const QMimeData&)> ablegen = {});

  // Runs `tun` when the dialog scripted last is asked, before it is answered: what another
  // workstation does while the question stands.
  ScriptedResponder& dabei(std::function<void()> tun);

  ui::Reply answer(const ui::Prompt& p) override;

  const std::vector<ui::Prompt>& asked() const { return asked_; }
  QStringList texts() const;           // texts of everything asked, in order
  bool allUsed() const { return script_.empty(); }
  QStringList unused() const;

 private:
  struct Eintrag {
    QString teil;
    ui::Reply antwort;
    std::function<void(QPrinter&)> drucker;
    std::function<void(const QMimeData&)> ablegen;
    std::function<void()> dabei;
  };
  std::deque<Eintrag> script_;
  std::vector<ui::Prompt> asked_;
  ui::Responder* vorher_ = nullptr;
};

// Installed by the test main for every test: plain messages pass (answered OK),
// questions fail the test, so no test ever waits for a dialog.
class StrictResponder : public ui::Responder {
 public:
  // The next drag started from a widget whose object name contains `teil`: `ablegen` gets what
  // is dragged while the drag runs (and drops it where the test wants); without it the drag
  // is given up.
  ScriptedResponder& drag(const QString& teil, std::function<void(const QMimeData&)> ablegen = {});

  ui::Reply answer(const ui::Prompt& p) override;
};

}  // namespace testing_support
