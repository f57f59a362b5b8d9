#include "core/Aktion.h"

#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "platform/db/Fehler.h"
#include "platform/db/Sperrwarten.h"
#include "platform/ui/Anwendung.h"
#include "platform/ui/Wartecursor.h"

#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <array>
#include <exception>
#include <memory>
#include <optional>

namespace core {

namespace {

// The four databases that stay open for the whole run (none without a program state).
std::array<db::Database*, 4> Datenbankliste() {
  if (!ProgrammGesetzt()) return {};
  auto& p = P();
  return {&p.dbProtocol, &p.dbWarteliste, &p.dbWartelisteT, &p.dbMarina};
}

int Tiefe(const db::Database* d) {
  try {
    return d && d->isOpen() ? d->TransaktionsTiefe() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

bool AktionAusfuehren(const std::function<void()>& aktion) {
  const db::Sperraktion sperraktion;
  const auto dbs = Datenbankliste();
  std::array<int, 4> vorher{};
  for (size_t i = 0; i < dbs.size(); ++i) vorher[i] = Tiefe(dbs[i]);
  QString text;
  bool geloescht = false;
  try {
    if (aktion) aktion();
    return true;
  } catch (const db::Geloescht& e) {
    text = e.meldung();
    geloescht = true;
  } catch (const std::exception& e) {
    text = ui::AusnahmeText(e);
  } catch (...) {
    text = ui::UnbekannteAusnahmeText();
  }
  // What the action began and left open goes back; what was open before stays its caller's.
  for (size_t i = 0; i < dbs.size(); ++i) {
    try {
      while (Tiefe(dbs[i]) > vorher[i]) dbs[i]->Rollback();
    } catch (const std::exception&) {
      // the connection is gone; nothing of it was committed
    }
  }
  if (geloescht)
    GeloeschtMelden(text);
  else
    ui::FehlerAnzeigen(text);
  return false;
}

std::function<void(bool)> Wartecursoranzeige() {
  auto cursor = std::make_shared<std::optional<ui::Wartecursor>>();
  return [cursor](bool wartet) {
    if (!wartet) {
      cursor->reset();
      return;
    }
    if (cursor->has_value() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    cursor->emplace();
    // A wait that ends because the file came free is not reported: the cursor stays until
    // the action is over and the event loop runs again.
    QTimer::singleShot(0, [cursor] { cursor->reset(); });
  };
}

std::function<void()> Abgesichert(std::function<void()> aktion) {
  return [aktion = std::move(aktion)] { AktionAusfuehren(aktion); };
}

namespace {

// Runs a press on rows as shown as one action: whether it was done, and whether it was refused
// because a row changed (db::Konflikt, said by `geaendert`) or went (db::Geloescht) elsewhere
// since it was shown. The press's own transaction has rolled back by the time its refusal
// arrives here.
struct Ausgang {
  bool ok = false;
  bool abgelehnt = false;
};
Ausgang WieGezeigtAusfuehren(const std::function<void()>& tun, const std::function<void(const QString&)>& geaendert) {
  Ausgang a;
  a.ok = AktionAusfuehren([&] {
    try {
      tun();
    } catch (const db::Konflikt& k) {
      a.abgelehnt = true;
      geaendert(k.meldung());
    } catch (const db::Geloescht& g) {
      a.abgelehnt = true;
      GeloeschtMelden(g.meldung());
    }
  });
  return a;
}

}  // namespace

bool WieGezeigt(const std::function<void()>& tun, const std::function<void()>& neuFuellen) {
  const Ausgang a = WieGezeigtAusfuehren(tun, [](const QString& m) { GeaendertMelden(m); });
  if (a.abgelehnt && neuFuellen) AktionAusfuehren(neuFuellen);
  return a.ok && !a.abgelehnt;
}

bool WieGezeigtSchreiben(const std::function<void()>& schreiben, const std::function<void()>& neuFuellen,
                         const std::function<void()>& gespeichertZeigen) {
  bool zeigen = false;
  const Ausgang a = WieGezeigtAusfuehren(schreiben, [&zeigen](const QString& m) { zeigen = KonfliktMelden(m); });
  if (!a.abgelehnt) return a.ok;
  // the list and its copy anew whatever the answer: declined, the next press would else be
  // refused once more by the copy the refusal found stale
  if (neuFuellen) AktionAusfuehren(neuFuellen);
  if (zeigen && gespeichertZeigen) AktionAusfuehren(gespeichertZeigen);
  return false;
}

}  // namespace core
