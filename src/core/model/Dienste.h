// The registry of entry points. The main window, the login and the plan windows reach the
// windows and procedures of the parts above core (berth sheets, lists, status views, context
// menus, ...) only through it: each part registers its entries when the program starts (one
// wiring function, app::DiensteVerdrahten, used by the program and by the tests), and callers
// call them by their typed name from core/Einstiege.h. An entry nobody registered is simply
// not there: its menu entry or toolbar button is disabled, and a start-up check is left out.
//
// A name is registered once: a second registration is a wiring fault and throws. Tests that
// stand in for an entry use `ersetzen`.
#pragma once

#include "core/model/Einstiege.h"

#include <QHash>
#include <QStringList>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>

namespace core {

class Dienste {
 public:
  template <typename Sig>
  void registrieren(Einstieg<Sig> e, std::function<Sig> f) {
    const QString name = e.name.toString();
    if (eintraege_.contains(name))
      throw std::logic_error("Eintrag zweimal registriert: " + name.toStdString());
    setzen(name, std::move(f));
  }
  template <typename Sig, typename F>
    requires(!std::is_same_v<std::decay_t<F>, std::function<Sig>>)
  void registrieren(Einstieg<Sig> e, F&& f) {
    registrieren(e, std::function<Sig>(std::forward<F>(f)));
  }

  // Puts a stand-in in place of the entry, registered or not (tests).
  template <typename Sig, typename F>
  void ersetzen(Einstieg<Sig> e, F&& f) {
    setzen(e.name.toString(), std::function<Sig>(std::forward<F>(f)));
  }
  void ersetzen(QStringView name, std::function<void()> f) { setzen(name.toString(), std::move(f)); }
  // Takes the entry away (tests; a part whose window is gone).
  template <typename Sig>
  void entfernen(Einstieg<Sig> e) {
    eintraege_.remove(e.name.toString());
  }

  template <typename Sig>
  bool vorhanden(Einstieg<Sig> e) const {
    return finden<Sig>(e.name) != nullptr;
  }
  bool vorhanden(QStringView name) const { return eintraege_.contains(name.toString()); }

  // Runs the entry; false when it is not registered.
  template <typename... A>
  bool aufrufen(Einstieg<void(A...)> e, std::type_identity_t<A>... a) const {
    const auto* f = finden<void(A...)>(e.name);
    if (!f) return false;
    (*f)(a...);
    return true;
  }
  // Runs an entry that gives a value; no value when it is not registered.
  template <typename R, typename... A>
    requires(!std::is_void_v<R>)
  std::optional<R> rufen(Einstieg<R(A...)> e, std::type_identity_t<A>... a) const {
    const auto* f = finden<R(A...)>(e.name);
    if (!f) return std::nullopt;
    return (*f)(a...);
  }
  // Runs an entry without arguments chosen at run time by its name (the plan windows choose
  // their context menu by the clicked layer); false when it is not registered.
  bool aufrufen(QStringView name) const {
    const auto* f = finden<void()>(name);
    if (!f) return false;
    (*f)();
    return true;
  }

  // Every registered name (the registry test compares them with the declared names).
  QStringList namen() const { return eintraege_.keys(); }

 private:
  struct Eintrag {
    std::type_index typ = typeid(void);
    std::shared_ptr<void> f;
  };

  template <typename Sig>
  void setzen(const QString& name, std::function<Sig> f) {
    if (!f) throw std::logic_error("Leerer Eintrag: " + name.toStdString());
    eintraege_.insert(name, Eintrag{typeid(Sig), std::make_shared<std::function<Sig>>(std::move(f))});
  }
  template <typename Sig>
  const std::function<Sig>* finden(QStringView name) const {
    auto it = eintraege_.constFind(name.toString());
    if (it == eintraege_.constEnd()) return nullptr;
    if (it->typ != typeid(Sig))
      throw std::logic_error("Eintrag mit anderer Signatur aufgerufen: " + name.toString().toStdString());
    return static_cast<const std::function<Sig>*>(it->f.get());
  }

  QHash<QString, Eintrag> eintraege_;
};

}  // namespace core
