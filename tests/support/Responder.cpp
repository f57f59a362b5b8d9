/*
 * Answers the program's dialogs from a queue instead of showing them. The scripting methods append
 * entries, and ScriptedResponder's answer() records each prompt and compares it with the front
 * entry alone, so dialogs must be scripted in the order they appear. A match consumes the entry,
 * runs its callbacks and returns its reply; otherwise a question fails the test and is declined,
 * while a plain message gets the default reply and leaves the queue as it was. StrictResponder
 * applies the same fallback without a queue.
 */
#include "support/Responder.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace testing_support {

namespace {
// Picks the declining button that the prompt offers: No for Yes/No, OK where it is the only one,
// Cancel for the rest. accepted is false in each case, also when the button is OK.
ui::Reply verneinend(const ui::Prompt& p) {
  ui::Reply r;
  r.accepted = false;
  switch (p.buttons()) {
    case ui::vbYesNo: r.button = ui::vbNo; break;
    case ui::vbOKOnly: r.button = ui::vbOK; break;
    default: r.button = ui::vbCancel; break;
  }
  return r;
}
}  // namespace

// Responders form a stack through vorher_, so they must be destroyed in reverse order of creation;
// otherwise a destructor would reinstall one that is already gone.
ScriptedResponder::ScriptedResponder() : vorher_(ui::responder()) { ui::setResponder(this); }
ScriptedResponder::~ScriptedResponder() { ui::setResponder(vorher_); }

ScriptedResponder& ScriptedResponder::on(const QString& teil, const ui::Reply& antwort) {
  script_.push_back({teil, antwort, {}, {}, {}});
  return *this;
}
ScriptedResponder& ScriptedResponder::yes(const QString& teil) { return on(teil, ui::Reply{ui::vbYes, true, {}, 0}); }
ScriptedResponder& ScriptedResponder::no(const QString& teil) { return on(teil, ui::Reply{ui::vbNo, true, {}, 0}); }
ScriptedResponder& ScriptedResponder::ok(const QString& teil) { return on(teil, ui::Reply{ui::vbOK, true, {}, 0}); }
ScriptedResponder& ScriptedResponder::cancel(const QString& teil) {
  return on(teil, ui::Reply{ui::vbCancel, false, {}, 0});
}
ScriptedResponder& ScriptedResponder::input(const QString& teil, const QString& text) {
  return on(teil, ui::Reply{ui::vbOK, true, text, 0});
}
ScriptedResponder& ScriptedResponder::file(const QString& teil, const QString& pfad) {
  return on(teil, ui::Reply{ui::vbOK, true, pfad, 0});
}
ScriptedResponder& ScriptedResponder::color(const QString& teil, int32_t farbe) {
  return on(teil, ui::Reply{ui::vbOK, true, {}, farbe});
}
ScriptedResponder& ScriptedResponder::print(const QString& teil) { return on(teil, ui::Reply{ui::vbOK, true, {}, 0}); }
ScriptedResponder& ScriptedResponder::print(const QString& teil, std::function<void(QPrinter&)> waehlen, bool auswahl) {
  ui::Reply r;
  r.selection = auswahl;
  script_.push_back({teil, r, std::move(waehlen), {}, {}});
  return *this;
}

ScriptedResponder& ScriptedResponder::menu(const QString& teil, const QString& pfad) {
  ui::Reply r;
  r.text = pfad;
  r.accepted = !pfad.isEmpty();
  return on(teil, r);
}

ScriptedResponder& ScriptedResponder::drag(const QString& teil, std::function<void(const QMimeData&)> ablegen) {
  ui::Reply r;
  r.accepted = static_cast<bool>(ablegen);
  script_.push_back({teil, r, {}, std::move(ablegen), {}});
  return *this;
}

// Attaches to the entry added last, so it must be chained right after it; a second call for the
// same entry replaces the first.
ScriptedResponder& ScriptedResponder::dabei(std::function<void()> tun) {
  EXPECT_FALSE(script_.empty()) << "dabei() follows the dialog it goes with";
  if (!script_.empty()) script_.back().dabei = std::move(tun);
  return *this;
}

ui::Reply ScriptedResponder::answer(const ui::Prompt& p) {
  // Recorded before matching, so texts() also lists prompts that nobody scripted.
  asked_.push_back(p);
  if (!script_.empty()) {
    // An empty teil matches any prompt. With "A" scripted before "B", a question that mentions
    // only B fails the test, and "A" stays at the front.
    if (p.text.contains(script_.front().teil) || p.title.contains(script_.front().teil)) {
      // taken off the script first: a drop may ask what comes next
      const Eintrag e = script_.front();
      // e is a copy, so its reply and callbacks outlive the removed entry.
      script_.pop_front();
      ui::Reply r = e.antwort;
      if (e.dabei) e.dabei();
      if (e.drucker && p.printer) e.drucker(*p.printer);
      if (e.ablegen && p.kind == ui::Prompt::Kind::Drag) {
        // The data lives only as long as the callback runs, so the callback must not keep a
        // reference to it.
        QMimeData mime;
        for (auto it = p.daten.cbegin(); it != p.daten.cend(); ++it) mime.setData(it.key(), it.value());
        e.ablegen(mime);
      }
      // an OK scripted for a Yes/No question would be no answer at all
      if (p.kind == ui::Prompt::Kind::Message && p.buttons() == ui::vbOKOnly) r.button = ui::vbOK;
      return r;
    }
  }
  if (p.isQuestion()) {
    ADD_FAILURE() << "Unscripted dialog: " << p.describe().toStdString()
                  << (script_.empty() ? std::string()
                                      : "\n  expected next: «" + script_.front().teil.toStdString() + "»");
    return verneinend(p);
  }
  return ui::Reply{};
}

QStringList ScriptedResponder::texts() const {
  QStringList out;
  for (const auto& p : asked_) out << p.text;
  return out;
}

QStringList ScriptedResponder::unused() const {
  QStringList out;
  for (const auto& e : script_) out << e.teil;
  return out;
}

ui::Reply StrictResponder::answer(const ui::Prompt& p) {
  if (p.isQuestion()) {
    ADD_FAILURE() << "Unscripted dialog: " << p.describe().toStdString();
    return verneinend(p);
  }
  return ui::Reply{};
}

}  // namespace testing_support
