// Every record window's write path while another workstation (a process of its own) holds the
// file the window writes: each window opened as the user opens it (its menu, context menu or
// button, so that it runs inside that entry's action), each press with real mouse events. A
// lock shorter than the wait is waited out and the entries are stored; a longer one gives one
// lock message after the wait, with the wait cursor, writes nothing and keeps the entries.
// Each case runs as the window's first press and as a press after one that a lock refused.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/Aktion.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "platform/db/Sperrwarten.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/Sperrhalter.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::Ereignisse;
using testing_support::Hafen;
using testing_support::KnopfKlicken;
using testing_support::Sperrhalter;

constexpr int kKurzeSperreMs = 1500;  // shorter than the wait: waited out
constexpr int kLangeSperreMs = 8000;  // longer than the wait: refused

// The scripted responder, noting when each message was shown (since the press began).
class Meldungen : public testing_support::ScriptedResponder {
 public:
  ui::Reply answer(const ui::Prompt& p) override {
    if (p.kind == ui::Prompt::Kind::Message) {
      texte << p.text;
      zeiten << uhr.elapsed();
    }
    return ScriptedResponder::answer(p);
  }
  void Neu() {
    texte.clear();
    zeiten.clear();
    uhr.start();
  }
  QElapsedTimer uhr;
  QStringList texte;
  QList<qint64> zeiten;
};

class Sperren;

// One write path of a record window.
struct Fall {
  const char* name;
  std::function<QString(Sperren&)> datei;                    // the database file the press writes
  std::function<void(Sperren&)> oeffnen;                     // as the user opens the window
  std::function<QWidget*()> fenster;                         // the window, once it is open
  std::function<void(QWidget*, const QString&)> eingeben;    // what the user types
  std::function<QString(QWidget*)> eingabe;                  // what the window shows of it
  std::function<void(QWidget*)> druecken;                    // the press that writes
  std::function<QString(Sperren&)> gespeichert;              // what is stored where it goes
  std::function<void(Sperren&)> vorbereiten = {};            // data the window needs
};

class Sperren : public ::testing::Test {
 public:
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  Meldungen antworten;
  int warten = 0;  // waits the layer reported begun

  void SetUp() override {
    db::SetzeSperrAnzeige([this, cursor = core::Wartecursoranzeige()](bool wartet) {
      if (wartet) ++warten;
      cursor(wartet);
    });
  }
  void TearDown() override { db::SetzeSperrAnzeige({}); }

  QString marina() const { return p.dbMarina.path(); }
  QString Wert(const QString& sql, const QList<db::Value>& werte = {}) const {
    db::Recordset rs = p.dbMarina.OpenRecordset(sql, werte, db::Art::Snapshot);
    return rs.Eof() ? QString() : rs(0).toString();
  }

  // A right press on a berth of plan 0, the line `pfad` chosen in the menu that pops up.
  void PlatzMenue(int32_t nummer, const QString& menue, const QString& pfad) {
    QPointF mitte;
    for (const Hafen::Platz& platz : Hafen::Plaetze())
      if (platz.nummer == nummer) mitte = platz.flaeche.center();
    hafen.auswaehlen(0, {QString::number(nummer)});
    antworten.menu(menue, pfad);
    hafen.maus(0, QEvent::MouseButtonPress, Qt::RightButton, mitte);
    hafen.maus(0, QEvent::MouseButtonRelease, Qt::RightButton, mitte);
  }

  // Opens the window as the user does and runs `rumpf` on it once it shows: inside its event
  // loop when it is modal, after the opening returned when it is not. Closes it afterwards.
  void Sitzung(const Fall& f, const std::function<void(QWidget*)>& rumpf) {
    bool gelaufen = false;
    QTimer warte;
    warte.setInterval(10);
    QObject::connect(&warte, &QTimer::timeout, [&] {
      QWidget* w = f.fenster();
      if (gelaufen || !w || !w->isVisible()) return;
      gelaufen = true;
      warte.stop();
      rumpf(w);
      if (QWidget* offen = f.fenster(); offen && offen->isVisible()) offen->close();
    });
    warte.start();
    f.oeffnen(*this);
    QElapsedTimer uhr;
    uhr.start();
    while (!gelaufen && uhr.elapsed() < 20000) Ereignisse(10);
    ASSERT_TRUE(gelaufen) << f.name << ": the window did not show";
  }

  // The press while another process holds the file for `sperreMs`: its messages, its waits and
  // how long since the lock was reported.
  struct Druck {
    QStringList meldungen;
    QList<qint64> zeiten;
    int warten = 0;
    qint64 dauer = 0;
  };
  Druck Druecken(const Fall& f, QWidget* w, int sperreMs) {
    Sperrhalter halter(f.datei(*this), sperreMs);
    QElapsedTimer uhr;
    uhr.start();
    antworten.Neu();
    const int vorher = warten;
    f.druecken(w);
    Druck d{antworten.texte, antworten.zeiten, warten - vorher, uhr.elapsed()};
    halter.Beenden();
    return d;
  }

  // A lock longer than the wait: one lock message after the wait, shown with the wait
  // cursor, nothing stored, the entries kept.
  void Abgewiesen(const Fall& f, QWidget* w, const QString& wert, const char* wann) {
    const Druck d = Druecken(f, w, kLangeSperreMs);
    SCOPED_TRACE(std::string(f.name) + ", " + wann);
    ASSERT_EQ(d.meldungen.size(), 1) << d.meldungen.join(u'|').toStdString();
    EXPECT_TRUE(d.meldungen[0].contains(QStringLiteral("gesperrt"))) << d.meldungen[0].toStdString();
    EXPECT_GE(d.zeiten[0], 2000) << "no wait";
    EXPECT_LE(d.zeiten[0], 6000);
    EXPECT_EQ(d.warten, 1);
    EXPECT_NE(f.gespeichert(*this), wert);
    EXPECT_EQ(f.eingabe(w), wert);
  }

  // A lock shorter than the wait: stored once it ends, nothing said.
  void Gespeichert(const Fall& f, QWidget* w, const QString& wert, const char* wann) {
    const Druck d = Druecken(f, w, kKurzeSperreMs);
    SCOPED_TRACE(std::string(f.name) + ", " + wann);
    EXPECT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(u'|').toStdString();
    EXPECT_GE(d.dauer, 1400) << "the lock's end not waited for";
    EXPECT_EQ(f.gespeichert(*this), wert);
  }

  void Durchspielen(const Fall& f) {
    if (f.vorbereiten) f.vorbereiten(*this);
    const QString a = QStringLiteral("Seeadler"), b = QStringLiteral("Kormoran");
    Sitzung(f, [&](QWidget* w) {
      f.eingeben(w, a);
      Abgewiesen(f, w, a, "first press");
      Abgewiesen(f, w, a, "after a refused press");
      Gespeichert(f, w, a, "after a refused press");
    });
    Sitzung(f, [&](QWidget* w) {
      f.eingeben(w, b);
      Gespeichert(f, w, b, "first press");
    });
  }
};

// --- the windows ---------------------------------------------------------------------------------

template <class T>
QWidget* Offen() {
  return T::Geladen() ? T::Instanz() : nullptr;
}

// The berth data sheet, opened from a berth's menu on the plan.
Fall Datenblatt(const char* name, QPushButton* berth::dlgLiegeplatzeigenschaft::*knopf) {
  using berth::dlgLiegeplatzeigenschaft;
  auto blatt = [](QWidget* w) { return static_cast<dlgLiegeplatzeigenschaft*>(w); };
  return {name,
          [](Sperren& t) { return t.marina(); },
          [](Sperren& t) { t.PlatzMenue(100002, QStringLiteral("mousemenu.menu4"), QStringLiteral("Datenblatt")); },
          Offen<dlgLiegeplatzeigenschaft>,
          [blatt](QWidget* w, const QString& s) { blatt(w)->Text3->setText(s); },
          [blatt](QWidget* w) { return blatt(w)->Text3->text(); },
          [blatt, knopf](QWidget* w) { KnopfKlicken(*(blatt(w)->*knopf)); },
          [](Sperren& t) { return t.Wert(QStringLiteral("SELECT Bootsname FROM Liegeplatz WHERE RNummer = 100002")); }};
}

std::vector<Fall> Faelle() {
  using berth::dlgLiegeplatzeigenschaft;
  return {
      Datenblatt("Datenblatt_Speichern", &dlgLiegeplatzeigenschaft::OKButton),
      Datenblatt("Datenblatt_Weiter", &dlgLiegeplatzeigenschaft::Command6),
      Datenblatt("Datenblatt_Zurueck", &dlgLiegeplatzeigenschaft::Command7),
  };
}

class Schreibwege : public Sperren, public ::testing::WithParamInterface<Fall> {};

TEST_P(Schreibwege, WartenEinmalJeDruck) { Durchspielen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fenster, Schreibwege, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
