// Every record window's write path while another workstation (a process of its own) holds the
// file the window writes: each window opened as the user opens it (its menu, context menu or
// button, so that it runs inside that entry's action), each press with real mouse events. A
// lock shorter than the wait is waited out and the entries are stored; a longer one gives one
// lock message after the wait, with the wait cursor, writes nothing and keeps the entries.
// Each case runs as the window's first press and as a press after one that a lock refused.
#include "berth/DlgRaumProperty.h"
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/dlgLiegeplatzeigenschaft2.h"
#include "core/Aktion.h"
#include "core/DlgPrintConf.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "crane/DlgPrintConf5.h"
#include "crane/Kataloge.h"
#include "crane/Kranmaske1.h"
#include "crane/model/Kranbeleg.h"
#include "guests/DlgPrintConf2.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Quittung.h"
#include "journal/Journal.h"
#include "journal/JournalBE.h"
#include "journal/model/Buchen.h"
#include "journal/model/Eintrag.h"
#include "journal/schema/VrsgSchema.h"
#include "locking/DlgKeyDef.h"
#include "locking/DlgKeyZuweisung.h"
#include "locking/DlgPersAnz.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/DlgZylDef.h"
#include "locking/Schliessdaten.h"  // the locking tests' data
#include "locking/model/Schluessel.h"
#include "platform/db/Sperrwarten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/Sperrhalter.h"
#include "waitinglist/warteliste.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::Ereignisse;
using testing_support::Hafen;
using testing_support::Klicken;
using testing_support::Sperrhalter;
using testing_support::WennModal;
using testing_support::ZelleKlicken;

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
  std::function<QString(Sperren&)> datei;                           // the database file the press writes
  std::function<void(Sperren&)> oeffnen;                            // as the user opens the window
  std::function<QWidget*()> fenster;                                // the window, once it is open
  std::function<void(Sperren&, QWidget*, const QString&)> eingeben;  // what the user types
  std::function<QString(QWidget*)> eingabe;                         // what the window shows of it
  std::function<void(Sperren&, QWidget*)> druecken;                 // the press that writes
  std::function<bool(Sperren&, const QString&)> gespeichert;         // the entry stored where it goes
  std::function<void(Sperren&)> vorbereiten = {};                   // data the window needs
  std::function<void(Sperren&)> vorDemSpeichern = {};               // answers the stored press asks for
  std::function<void()> entladen = {};                              // unloads a window that stays loaded
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Sperren : public ::testing::Test {
 public:
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  Meldungen antworten;
  int warten = 0;     // waits the layer reported begun, with the wait cursor shown
  int64_t satz = 0;   // the record the window showed when the user typed
  locking_test::Schliessdaten schliess;  // the locking data, for the locking windows

  void SetUp() override {
    db::SetzeSperrAnzeige([this, cursor = core::Wartecursoranzeige()](bool wartet) {
      cursor(wartet);
      const QCursor* c = QGuiApplication::overrideCursor();
      if (wartet && c && c->shape() == Qt::WaitCursor) ++warten;
    });
  }
  void TearDown() override { db::SetzeSperrAnzeige({}); }

  QString marina() const { return p.dbMarina.path(); }
  // Whether the query over marina.mdb (or `d`) finds a row.
  bool Gibt(const QString& sql, const QList<db::Value>& werte) const { return Gibt(p.dbMarina, sql, werte); }
  static bool Gibt(const db::Database& d, const QString& sql, const QList<db::Value>& werte) {
    return !d.OpenRecordset(sql, werte, db::Art::Snapshot).Eof();
  }

  void Menue(const char* name) { hafen.haupt()->Menue(QString::fromUtf8(name))->trigger(); }

  // A right press on an object of plan 0, the line `pfad` chosen in the menu that pops up.
  void PlanMenue(const QString& objekt, const QPointF& punkt, const QString& menue, const QString& pfad) {
    hafen.auswaehlen(0, {objekt});
    antworten.menu(menue, pfad);
    hafen.maus(0, QEvent::MouseButtonPress, Qt::RightButton, punkt);
    hafen.maus(0, QEvent::MouseButtonRelease, Qt::RightButton, punkt);
  }
  void PlatzMenue(int32_t nummer, const QString& pfad) {
    for (const Hafen::Platz& platz : Hafen::Plaetze())
      if (platz.nummer == nummer)
        PlanMenue(QString::number(nummer), platz.flaeche.center(), QStringLiteral("mousemenu.menu4"), pfad);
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
    // a window closed there goes at the next turn of the event loop, before it opens again
    if (f.entladen) f.entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    f.druecken(*this, w);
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
    EXPECT_FALSE(f.gespeichert(*this, wert));
    EXPECT_EQ(f.eingabe(w), wert);
  }

  // A lock shorter than the wait: stored once it ends, nothing said.
  void Gespeichert(const Fall& f, QWidget* w, const QString& wert, const char* wann) {
    if (f.vorDemSpeichern) f.vorDemSpeichern(*this);
    const Druck d = Druecken(f, w, kKurzeSperreMs);
    SCOPED_TRACE(std::string(f.name) + ", " + wann);
    EXPECT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(u'|').toStdString();
    EXPECT_GE(d.dauer, 1400) << "the lock's end not waited for";
    EXPECT_TRUE(f.gespeichert(*this, wert));
  }

  void Durchspielen(const Fall& f) {
    if (f.vorbereiten) f.vorbereiten(*this);
    const QString a = QStringLiteral("Seeadler"), b = QStringLiteral("Kormoran");
    Sitzung(f, [&](QWidget* w) {
      f.eingeben(*this, w, a);
      Abgewiesen(f, w, a, "first press");
      Abgewiesen(f, w, a, "after a refused press");
      Gespeichert(f, w, a, "after a refused press");
    });
    Sitzung(f, [&](QWidget* w) {
      f.eingeben(*this, w, b);
      Gespeichert(f, w, b, "first press");
    });
  }
};

// --- the windows ---------------------------------------------------------------------------------

template <class T>
QWidget* Offen() {
  return T::Geladen() ? T::Instanz() : nullptr;
}
template <class T>
T* Als(QWidget* w) {
  return static_cast<T*>(w);
}
db::Value Id(int64_t id) { return db::Value(static_cast<qint64>(id)); }

QString Marina(Sperren& t) { return t.marina(); }

// A press on `knopf` that opens the receipt dialog T, whose first button confirms it; a receipt
// left open (its step was refused) is closed, as the user then closes it.
template <class T>
void MitBeleg(QWidget& knopf) {
  WennModal<T>([](T* d) {
    Klicken(*d->Command1);
    if (d->isVisible()) d->close();
  });
  Klicken(knopf);
}

// The berth data sheet, opened from a berth's menu on the plan; the boat's name typed.
// From "Datenbank" > "Liegeplatz Blättern" (`ausDemMenue`) the sheet opens beside the main
// window on the first berth; it is paged to berth "2" first.
Fall Datenblatt(const char* name, QPushButton* berth::dlgLiegeplatzeigenschaft::*knopf, bool ausDemMenue = false) {
  using berth::dlgLiegeplatzeigenschaft;
  return {name,
          Marina,
          [ausDemMenue](Sperren& t) {
            if (!ausDemMenue) return t.PlatzMenue(100002, QStringLiteral("Datenblatt"));
            t.Menue("liegeblätter");
            Klicken(*dlgLiegeplatzeigenschaft::Instanz()->Command6);
          },
          Offen<dlgLiegeplatzeigenschaft>,
          [](Sperren& t, QWidget* w, const QString& s) {
            t.satz = Als<dlgLiegeplatzeigenschaft>(w)->Schluessel().value_or(0);
            Als<dlgLiegeplatzeigenschaft>(w)->Text3->setText(s);
          },
          [](QWidget* w) { return Als<dlgLiegeplatzeigenschaft>(w)->Text3->text(); },
          [knopf](Sperren&, QWidget* w) { Klicken(*(Als<dlgLiegeplatzeigenschaft>(w)->*knopf)); },
          [](Sperren& t, const QString& s) {
            return t.Gibt(QStringLiteral("SELECT 1 FROM Liegeplatz WHERE ID = ? AND Bootsname = ?"), {Id(t.satz), db::Value(s)});
          },
          {},
          {},
          [] { dlgLiegeplatzeigenschaft::Entladen(); }};
}

// The sheet of "Liegeplätze Blättern" (Datenbank); "<<" first steps on with ">>".
Fall Datenbankblatt(const char* name, QPushButton* berth::dlgLiegeplatzeigenschaft2::*knopf, bool erstWeiter) {
  using berth::dlgLiegeplatzeigenschaft2;
  return {name,
          Marina,
          [](Sperren& t) { t.Menue("Liegeblättern"); },
          Offen<dlgLiegeplatzeigenschaft2>,
          [erstWeiter](Sperren& t, QWidget* w, const QString& s) {
            auto* blatt = Als<dlgLiegeplatzeigenschaft2>(w);
            if (erstWeiter) Klicken(*blatt->Command5);
            t.satz = blatt->Schluessel().value_or(0);
            blatt->WertSetzen(QStringLiteral("Text3"), s);
          },
          [](QWidget* w) { return Als<dlgLiegeplatzeigenschaft2>(w)->Wert(QStringLiteral("Text3")); },
          [knopf](Sperren&, QWidget* w) { Klicken(*(Als<dlgLiegeplatzeigenschaft2>(w)->*knopf)); },
          [](Sperren& t, const QString& s) {
            return t.Gibt(QStringLiteral("SELECT 1 FROM Liegeplatz WHERE ID = ? AND Bootsname = ?"), {Id(t.satz), db::Value(s)});
          }};
}

// "Daten Ändern" of the water-berth waiting list (Hafenmeister > Warteliste), on the first
// name of the applicant pressed in list 1.
Fall Wartelisten() {
  using waitinglist::warteliste;
  return {"Warteliste_DatenAendern",
          [](Sperren& t) { return t.p.dbWarteliste.path(); },
          [](Sperren& t) { t.Menue("WListe"); },
          Offen<warteliste>,
          [](Sperren&, QWidget* w, const QString& s) {
            ZelleKlicken(*Als<warteliste>(w)->teil(1).grid, 1, 4);
            Klicken(*Als<warteliste>(w)->teil(1).text[3]);
            Als<warteliste>(w)->teil(1).text[3]->setText(s);
          },
          [](QWidget* w) { return Als<warteliste>(w)->teil(1).text[3]->text(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<warteliste>(w)->teil(1).aendern); },
          [](Sperren& t, const QString& s) {
            return Sperren::Gibt(t.p.dbWarteliste, QStringLiteral("SELECT 1 FROM \"WL-Einheimische\" WHERE Vorname = ?"),
                                 {db::Value(s)});
          },
          [](Sperren& t) {
            t.p.dbWarteliste.Execute(QStringLiteral("INSERT INTO \"WL-Einheimische\" (Eingang, Name, Vorname) "
                                                    "VALUES ('01.02.2020', 'Muster', 'Hans')"));
          },
          {},
          [] { warteliste::Entladen(); }};
}

// The journal entry dialog: "markierten Datensatz Bearbeiten" of an open entry's menu in the
// journal (Verwaltung > Journal), the name changed.
Fall Journaleintrag() {
  using journal::JournalBE;
  return {"Journaleintrag",
          [](Sperren& t) { return journal::VrsgPfad(t.p.sDatenverzeichnis); },
          [](Sperren& t) {
            t.Menue("Journal1");
            journal::Journal* j = journal::Journal::Instanz();
            j->Check20->setChecked(true);
            t.antworten.menu(QStringLiteral("mnu15"), QStringLiteral("markierten Datensatz Bearbeiten"));
            ZelleKlicken(*j->Grid10, 1, 3, Qt::RightButton);
          },
          Offen<JournalBE>,
          [](Sperren& t, QWidget* w, const QString& s) {
            t.satz = Als<JournalBE>(w)->Text[46]->text().toLongLong();
            Als<JournalBE>(w)->Text[1]->setText(s);
          },
          [](QWidget* w) { return Als<JournalBE>(w)->Text[1]->text(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<JournalBE>(w)->OKButton); },
          [](Sperren& t, const QString& s) {
            const auto e = journal::EintragLesen(journal::VrsgOeffnen(t.p.sDatenverzeichnis), t.satz);
            return e && (*e)[journal::jsp::Name] == s;
          },
          [](Sperren& t) {
            journal::Journalbuchung b;
            b.name = QStringLiteral("Muster");
            b.datum = QDate(2026, 1, 5);
            b.flaeche = db::Value(20);
            b.status = QStringLiteral("Einheimische");
            b.position(8) = {QStringLiteral("8.50"), db::Value(QStringLiteral("1")), db::Value(QStringLiteral("125,5")),
                             db::Value(QStringLiteral("125,5"))};
            ASSERT_TRUE(journal::Buchen(t.p.sDatenverzeichnis, {b}).ok());
          },
          {},
          [] { journal::Journal::Entladen(); }};
}

// The crane booking mask (KranModul > Verrechnung): an invoice for a customer, confirmed in the
// receipt dialog; a refused booking's receipt dialog is closed, the mask keeps the entries.
Fall Kranverrechnung() {
  using crane::Kranmaske1;
  return {"Kranverrechnung",
          [](Sperren&) { return guests::GaesteOeffnen().path(); },
          [](Sperren& t) { t.Menue("kranmaske"); },
          Offen<Kranmaske1>,
          [](Sperren&, QWidget* w, const QString& s) {
            auto* m = Als<Kranmaske1>(w);
            m->Option2->setChecked(true);
            m->Combo1->setCurrentIndex(0);
            m->Text1->setText(s);
            m->Text2->setText(QStringLiteral("ZH 77"));
            QComboBox* artikel = m->zeilen[0].artikel;
            artikel->setCurrentIndex(artikel->findText(QStringLiteral("Kran")));
            Q_EMIT artikel->activated(artikel->currentIndex());
          },
          [](QWidget* w) { return Als<Kranmaske1>(w)->Text1->text(); },
          [](Sperren&, QWidget* w) { MitBeleg<crane::DlgPrintConf5>(*Als<Kranmaske1>(w)->OKButton); },
          [](Sperren&, const QString& s) {
            return Sperren::Gibt(guests::GaesteOeffnen(), QStringLiteral("SELECT 1 FROM Verrechnung WHERE Name = ?"),
                                 {db::Value(s)});
          },
          [](Sperren& t) {
            crane::KatalogAnhaengen(t.p.dbMarina, crane::Katalog::Artikel,
                                    {QStringLiteral("Kran"), QStringLiteral("8"), QStringLiteral("7")});
            crane::KatalogAnhaengen(t.p.dbMarina, crane::Katalog::Bootswerft,
                                    {QStringLiteral("Werft Seeblick"), QStringLiteral("Valmsee")});
            bool angelegt = false;
            QString fehler;
            ASSERT_TRUE(crane::BelegvorlageSicherstellen(t.p.sDatenverzeichnis, &angelegt, &fehler)) << fehler.toStdString();
          },
          {},
          [] { Kranmaske1::Entladen(); }};
}

// A crane catalogue (KranModul > Artikelstamm or Kundendaten): its first row pressed, then
// "Eintrag Ändern" of the row's menu; the name changed.
Fall Katalog(const char* name, const char* menue, crane::Katalog k) {
  const bool artikel = k == crane::Katalog::Artikel;
  auto eintrag = [artikel]() -> crane::Katalogeintrag* {
    if (artikel) return crane::Artikelaendern::Geladen() ? crane::Artikelaendern::Instanz() : nullptr;
    return crane::AWerftaendern::Geladen() ? crane::AWerftaendern::Instanz() : nullptr;
  };
  return {name,
          Marina,
          [menue, artikel](Sperren& t) {
            t.Menue(menue);
            crane::Katalogfenster* liste = artikel ? static_cast<crane::Katalogfenster*>(crane::Artikel::Instanz())
                                                   : crane::Awerft::Instanz();
            ZelleKlicken(*liste->Tabelle1, 1, 0);
            t.antworten.menu(QString::fromUtf8(artikel ? "mnu3" : "mnu4"), QStringLiteral("Eintrag Ändern"));
            ZelleKlicken(*liste->Tabelle1, 1, 0, Qt::RightButton);
          },
          eintrag,
          [](Sperren&, QWidget* w, const QString& s) { Als<crane::Katalogeintrag>(w)->Text1->setText(s); },
          [](QWidget* w) { return Als<crane::Katalogeintrag>(w)->Text1->text(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<crane::Katalogeintrag>(w)->OKButton); },
          [k](Sperren& t, const QString& s) {
            return t.Gibt(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ?").arg(crane::Tabellenname(k), crane::Katalogspalten(k)[0]),
                          {db::Value(s)});
          },
          [k, artikel](Sperren& t) {
            crane::KatalogAnhaengen(t.p.dbMarina, k,
                                    artikel ? QStringList{QStringLiteral("Kran"), QStringLiteral("8"), QStringLiteral("7")}
                                            : QStringList{QStringLiteral("Werft Seeblick"), QStringLiteral("Valmsee")});
          },
          {},
          [artikel] {
            if (artikel)
              crane::Artikel::Entladen();
            else
              crane::Awerft::Entladen();
          }};
}

void Schliessdaten(Sperren& t) { t.schliess = locking_test::SchliessdatenAnlegen(t.p, t.hafen.planId(0), t.hafen.planId(1)); }

// The cylinder dialog: "Eigenschaften" of the menu of the door symbol "17" on the plan; the
// designation changed.
Fall Zylinder() {
  using locking::DlgZylDef2;
  return {"Zylinder",
          Marina,
          [](Sperren& t) {
            // the door layer selectable, the press on the symbol's anchor
            for (map::MapObject e : t.hafen.plan(0)->Map1->LayerEntries()) {
              map::MapLayer l = e.layer();
              if (l.Name() != QStringLiteral("TUER")) continue;
              l.setSelectable(true);
              e.setLayer(l);
            }
            t.PlanMenue(QStringLiteral("17"), QPointF(2, 13), QStringLiteral("mousemenu.menu3"), QStringLiteral("Eigenschaften"));
          },
          Offen<DlgZylDef2>,
          [](Sperren&, QWidget* w, const QString& s) { Als<DlgZylDef2>(w)->Combo2->setEditText(s); },
          [](QWidget* w) { return Als<DlgZylDef2>(w)->Combo2->currentText(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<DlgZylDef2>(w)->Command1); },
          [](Sperren& t, const QString& s) {
            return t.Gibt(QStringLiteral("SELECT 1 FROM Zylinder WHERE ID = ? AND Bezeichnung = ?"), {Id(t.schliess.tor), db::Value(s)});
          },
          Schliessdaten};
}

// A new key group (Schlüssel > neue Schlüsselgruppe) of two keys.
Fall Schluesselgruppe() {
  using locking::DlgKeyDef;
  return {"Schluesselgruppe",
          Marina,
          [](Sperren& t) { t.Menue("mnuNewKeyGroup"); },
          Offen<DlgKeyDef>,
          [](Sperren&, QWidget* w, const QString& s) {
            Als<DlgKeyDef>(w)->Combo1->setEditText(s);
            Als<DlgKeyDef>(w)->Combo2->setEditText(QStringLiteral("2"));
          },
          [](QWidget* w) { return Als<DlgKeyDef>(w)->Combo1->currentText(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<DlgKeyDef>(w)->Command1); },
          [](Sperren& t, const QString& s) {
            return t.Gibt(QStringLiteral("SELECT 1 FROM KeyGruppe WHERE Bezeichnung = ?"), {db::Value(s)});
          },
          Schliessdaten};
}

// The person editor: Datenbank > Personen, a person pressed, "Details einblenden".
void EditorOeffnen(Sperren& t) {
  t.Menue("personenfestlegen");
  locking::DlgPersAnz* liste = locking::DlgPersAnz::Instanz();
  ZelleKlicken(*liste->Tabelle1, 1, 1);
  Klicken(*liste->Command7);
}
void EditorEntladen() {
  locking::DlgPersonenDaten::Entladen();
  locking::DlgPersAnz::Entladen();
}

Fall Personendaten() {
  using locking::DlgPersonenDaten;
  return {"Personendaten",
          Marina,
          EditorOeffnen,
          Offen<DlgPersonenDaten>,
          [](Sperren& t, QWidget* w, const QString& s) {
            t.satz = Als<DlgPersonenDaten>(w)->AngezeigtePerson();
            Als<DlgPersonenDaten>(w)->Text[1]->setText(s);
          },
          [](QWidget* w) { return Als<DlgPersonenDaten>(w)->Text[1]->text(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<DlgPersonenDaten>(w)->Command2); },
          [](Sperren& t, const QString& s) {
            return t.Gibt(QStringLiteral("SELECT 1 FROM Person WHERE ID = ? AND Vorname = ?"), {Id(t.satz), db::Value(s)});
          },
          Schliessdaten,
          {},
          EditorEntladen};
}

// Handing out a key: a key group dragged from the key list onto the person editor's keys, a remark.
Fall Schluesselausgabe() {
  using locking::DlgKeyZuweisung;
  return {"Schluesselausgabe",
          Marina,
          [](Sperren& t) {
            EditorOeffnen(t);
            QMimeData mime;
            locking::SchluesselPaketSetzen(
                mime, {locking::SchluesselArt::Gruppe, t.schliess.haupt, {QStringLiteral("1"), QStringLiteral("Haupteingang"), QStringLiteral("S-100")}});
            QWidget* ziel = locking::DlgPersonenDaten::Instanz()->Grid2->viewport();
            QDragEnterEvent eintritt(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &eintritt);
            QDropEvent ablegen(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &ablegen);
          },
          Offen<DlgKeyZuweisung>,
          [](Sperren&, QWidget* w, const QString& s) { Als<DlgKeyZuweisung>(w)->txtRemark->setText(s); },
          [](QWidget* w) { return Als<DlgKeyZuweisung>(w)->txtRemark->text(); },
          [](Sperren&, QWidget* w) { Klicken(*Als<DlgKeyZuweisung>(w)->OKButton); },
          [](Sperren& t, const QString& s) {
            return Sperren::Gibt(t.p.dbProtocol, QStringLiteral("SELECT 1 FROM Protocol WHERE Bemerkung = ?"), {db::Value(s)});
          },
          [](Sperren& t) {
            Schliessdaten(t);
            QString pfad, meldung;
            ASSERT_TRUE(locking::VorlageSicherstellen(t.p.sDatenverzeichnis, true, &pfad, &meldung)) << meldung.toStdString();
          },
          {},
          [] {
            core::DlgPrintConf::Entladen();
            DlgKeyZuweisung::Entladen();
            EditorEntladen();
          }};
}

// The guest rental (Hafenmeister > Platzvermietung) of the berth selected on the second plan:
// "Beleg Drucken", then "Drucken" on the receipt; a refused rental's receipt is closed.
Fall Platzvermietung() {
  using guests::dlgplatzmiete;
  return {"Platzvermietung",
          [](Sperren&) { return guests::GaesteOeffnen().path(); },
          [](Sperren& t) {
            t.hafen.auswaehlen(1, {QStringLiteral("100101")});
            t.Menue("platzvermietung");
          },
          Offen<dlgplatzmiete>,
          [](Sperren&, QWidget* w, const QString& s) {
            Als<dlgplatzmiete>(w)->Text6->setText(QStringLiteral("ZH 12"));
            Als<dlgplatzmiete>(w)->Text1->setText(s);
          },
          [](QWidget* w) { return Als<dlgplatzmiete>(w)->Text1->text(); },
          [](Sperren&, QWidget* w) { MitBeleg<guests::DlgPrintConf2>(*Als<dlgplatzmiete>(w)->Command3); },
          [](Sperren&, const QString& s) {
            return Sperren::Gibt(guests::GaesteOeffnen(), QStringLiteral("SELECT 1 FROM gaeste WHERE Nachname = ?"), {db::Value(s)});
          },
          [](Sperren& t) {
            bool angelegt = false;
            QString fehler;
            ASSERT_TRUE(guests::VorlageSicherstellen(t.p.sDatenverzeichnis, guests::kQuittungsvorlage, &angelegt, &fehler))
                << fehler.toStdString();
          },
          [](Sperren& t) {
            const QString pdf = t.p.sDatenverzeichnis + QStringLiteral("/quittung.pdf");
            t.antworten.print(QStringLiteral("Drucken"), [pdf](QPrinter& q) { q.setOutputFileName(pdf); });
          },
          [] { dlgplatzmiete::Entladen(); }};
}

std::vector<Fall> Faelle() {
  using berth::dlgLiegeplatzeigenschaft;
  using berth::dlgLiegeplatzeigenschaft2;
  return {
      Datenblatt("Datenblatt_Speichern", &dlgLiegeplatzeigenschaft::OKButton),
      Datenblatt("Datenblatt_Weiter", &dlgLiegeplatzeigenschaft::Command6),
      Datenblatt("Datenblatt_Zurueck", &dlgLiegeplatzeigenschaft::Command7),
      Datenbankblatt("Datenbankblatt_OK", &dlgLiegeplatzeigenschaft2::OKButton, false),
      Datenbankblatt("Datenbankblatt_Weiter", &dlgLiegeplatzeigenschaft2::Command5, false),
      Datenbankblatt("Datenbankblatt_Zurueck", &dlgLiegeplatzeigenschaft2::Command6, true),
      {"Stammdaten",
       Marina,
       [](Sperren& t) { t.PlatzMenue(100002, QStringLiteral("Stammdaten")); },
       Offen<berth::DlgRaumProperty>,
       [](Sperren&, QWidget* w, const QString& s) { Als<berth::DlgRaumProperty>(w)->Combo6->setEditText(s); },
       [](QWidget* w) { return Als<berth::DlgRaumProperty>(w)->Combo6->currentText(); },
       [](Sperren&, QWidget* w) { Klicken(*Als<berth::DlgRaumProperty>(w)->Command1); },
       [](Sperren& t, const QString& s) {
         return t.Gibt(QStringLiteral("SELECT 1 FROM Liegeplatz WHERE RNummer = 100002 AND Steg = ?"), {db::Value(s)});
       }},
      Datenblatt("Datenblatt_aus_dem_Menue", &dlgLiegeplatzeigenschaft::OKButton, true),
      Wartelisten(),
      Journaleintrag(),
      Kranverrechnung(),
      Katalog("Artikelstamm", "grundeinst1", crane::Katalog::Artikel),
      Katalog("Kundendaten", "kundan", crane::Katalog::Bootswerft),
      Zylinder(),
      Schluesselgruppe(),
      Personendaten(),
      Schluesselausgabe(),
      Platzvermietung(),
  };
}

class Schreibwege : public Sperren, public ::testing::WithParamInterface<Fall> {};

TEST_P(Schreibwege, WartenEinmalJeDruck) { Durchspielen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fenster, Schreibwege, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The main window's reminder timer goes on while the data sheet is open modally. A tick meets
// Protocol.mdb held by another process (readers kept out too) and its wait runs out; the
// user's next press in the sheet still waits its own full wait.
TEST_F(Sperren, DerTimerVerbrauchtDieWartezeitDesNaechstenDrucksNicht) {
  const Fall f = Datenblatt("Datenblatt_nach_dem_Timer", &berth::dlgLiegeplatzeigenschaft::OKButton);
  core::frmMain* haupt = hafen.haupt();
  Sitzung(f, [&](QWidget* w) {
    const QString wert = QStringLiteral("Seeadler");
    f.eingeben(*this, w, wert);
    {
      Sperrhalter protokoll(p.dbProtocol.path(), 4000, true);
      haupt->Timer1->setInterval(50);
      haupt->ErinnerungStarten();
      const int vorher = warten;
      QElapsedTimer uhr;
      uhr.start();
      while (warten == vorher && uhr.elapsed() < 10000) Ereignisse(10);
      haupt->Timer1->stop();
      ASSERT_EQ(warten, vorher + 1) << "no tick waited for Protocol.mdb";
      EXPECT_GE(uhr.elapsed(), 2000) << "the tick's wait did not run out";
    }
    Abgewiesen(f, w, wert, "after a tick's wait ran out");
  });
}

}  // namespace
