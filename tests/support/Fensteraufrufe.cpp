/*
 * Turns the registry of entry points into a list of ready calls and runs them one after another on
 * the fixture harbour. The registry macro passes its entries to a collector, whose overloads
 * choose the arguments by the entry's signature. While the calls run, one guard refuses the
 * prompts and another closes modal windows from a timer. After a call the windows left open are
 * read and then closed, so the next one starts from the main window alone.
 */
#include "support/Fensteraufrufe.h"

#include "core/frmMain.h"
#include "core/model/Einstiege.h"
#include "core/model/Gezeigt.h"
#include "support/Hafen.h"
#include "support/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// The former responder is kept before this one takes its place, and the destructor puts it back.
// Nested guards therefore have to end in reverse order.
Ablehnen::Ablehnen() : vorher_(ui::responder()) { ui::setResponder(this); }
Ablehnen::~Ablehnen() { ui::setResponder(vorher_); }

ui::Reply Ablehnen::answer(const ui::Prompt& p) {
  ui::Reply r;
  r.accepted = false;
  // A box with nothing but OK has no refusal to give, so it gets OK; whatever is neither this nor
  // Yes/No gets Cancel.
  r.button = p.buttons() == ui::vbYesNo ? ui::vbNo : p.buttons() == ui::vbOKOnly ? ui::vbOK : ui::vbCancel;
  return r;
}

namespace {

struct Sammler {
  std::vector<Aufruf>& out;
  int64_t schluessel;
  QString platzNr;
  // The entry and its arguments are copied into the call, which outlives the collector.
  template <class E, class... A>
  void mit(E e, A... a) {
    out.push_back({e.name.toString(), [e, a...](const core::Dienste& d) { return d.aufrufen(e, a...); }});
  }
  void operator()(core::Einstieg<core::signatur::Fenster> e) { mit(e); }
  void operator()(core::Einstieg<core::signatur::AufSchluessel> e) { mit(e, schluessel); }
  void operator()(core::Einstieg<core::signatur::AufSchluesselWieGezeigt> e) { mit(e, schluessel, core::Gezeigt()); }
  void operator()(core::Einstieg<core::signatur::AufSchluesselZeigen> e) {
    // The cast fixes the deduced type as QWidget*; a bare nullptr would be deduced as
    // std::nullptr_t.
    mit(e, schluessel, false, static_cast<QWidget*>(nullptr));
  }
  void operator()(core::Einstieg<core::signatur::AufSchluesselMitTitel> e) {
    mit(e, schluessel, QStringLiteral("Liegeplatz"));
  }
  void operator()(core::Einstieg<core::signatur::MitText> e) { mit(e, platzNr); }
  // Catches the signatures without an overload above and adds nothing, so a new signature stays
  // out of the list until it gets its own overload.
  template <class E>
  void operator()(E) {}
};

}  // namespace

std::vector<Aufruf> FensterEinstiege(int64_t schluessel, const QString& platzNr) {
  std::vector<Aufruf> out;
  Sammler sammeln{out, schluessel, platzNr};
#define VELMARO_SAMMELN(id, sig, text) sammeln(core::einstieg::id);
  VELMARO_EINSTIEGE(VELMARO_SAMMELN)
#undef VELMARO_SAMMELN
  return out;
}

namespace {

// The top-level windows as they are now, each held so that one deleted meanwhile (a window
// unloaded on close, one another window's close deletes) is seen as gone.
QList<QPointer<QWidget>> Fensterliste() {
  QList<QPointer<QWidget>> fenster;
  for (QWidget* w : QApplication::topLevelWidgets()) fenster << QPointer<QWidget>(w);
  return fenster;
}

void OffeneFensterLesen(const std::function<void(QWidget*)>& lesen) {
  Ereignisse(30);
  // The list is taken once, so windows that lesen itself opens are not read in this pass.
  for (const QPointer<QWidget>& w : Fensterliste())
    if (w && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) lesen(w);
}

}  // namespace

void AndereFensterSchliessen(const QWidget* haupt) {
  for (const QPointer<QWidget>& w : Fensterliste())
    if (w && w->isVisible() && w != haupt) w->close();
  Ereignisse(10);
}

void JedesFensterLesen(Hafen& hafen, const std::function<void(QWidget*)>& lesen,
                       const std::vector<std::function<void()>>& weitere) {
  const int64_t schluessel = hafen.VolleLiegeplaetze().jaNein;
  const core::Dienste& dienste = hafen.zustand.dienste;
  Ablehnen ablehnen;
  hafen.haupt()->show();
  hafen.auswaehlen(0, {QStringLiteral("100001")});
  OffeneFensterLesen(lesen);
  std::vector<std::function<void()>> oeffnen;
  for (const Aufruf& a : FensterEinstiege(schluessel, QStringLiteral("1")))
    oeffnen.push_back([&dienste, a] {
      if (!dienste.vorhanden(QStringView(a.name))) ADD_FAILURE() << a.name.toStdString() << " is not registered";
      else a.rufen(dienste);
    });
  oeffnen.insert(oeffnen.end(), weitere.begin(), weitere.end());
  for (const std::function<void()>& f : oeffnen) {
    {
      // each modal window is read, then closed (it blocks the call)
      ModalSchliessen waechter(lesen);
      // A modal window holds the call here in its own event loop; the guard's timer fires inside
      // that loop and ends it, so the call can return.
      f();
      OffeneFensterLesen(lesen);
    }
    AndereFensterSchliessen(hafen.haupt());
  }
}

// The timer looks again every 20 ms, so stacked modal windows go one after another from the top. A
// window that stays visible after its close is shown to zuvor again at the next tick.
ModalSchliessen::ModalSchliessen(std::function<void(QWidget*)> zuvor) : zuvor_(std::move(zuvor)) {
  timer_.setInterval(20);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // `zuvor` may let events run, and the window may be gone after them
    const QPointer<QWidget> m = QApplication::activeModalWidget();
    if (!m || !m->isVisible()) return;
    if (zuvor_) zuvor_(m);
    if (!m) return;
    // Rejecting gives the dialog's caller the cancelled result.
    if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    else m->close();
  });
  timer_.start();
}

}  // namespace testing_support
