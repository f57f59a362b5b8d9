// The fixture of the Serwin and Valmsee tests: a program state with empty databases in a
// temporary data directory, settings files and berths written by the tests themselves.
#pragma once

#include "core/model/Datenbanken.h"
#include "core/model/Programm.h"
#include "fees/GebValm.h"
#include "fees/VRSGST.h"
#include "fees/ValmVorgaben.h"
#include "fees/dlgKontonummern.h"
#include "fees/dlgabrechnung_ch.h"
#include "fees/dlgabrechnungvoreinstellung.h"
#include "journal/model/Gebuehrendateien.h"
#include "platform/db/Database.h"
#include "platform/office/WordVorlage.h"
#include "platform/vb/Dateien.h"
#include "support/TestVerzeichnisse.h"

#include <gtest/gtest.h>

namespace {

// The tests reach the program through the pointer set with SetzeProgramm, so the state, its
// databases and the forms last exactly one test. Derived tests write their settings and berths
// after SetUp, when the databases are open.
class Vorgaben : public ::testing::Test {
 protected:
  Vorgaben() {
    p.sProgrammverzeichnis = dirs.programm;
    p.sDatenverzeichnis = dirs.daten;
    p.sZeichnungsverzeichnis = dirs.zeichnungen;
    core::SetzeProgramm(&p);
  }
  // Opening stands here and not in the constructor because ASSERT_TRUE needs a void function; when
  // it fails, the test body is not run.
  void SetUp() override {
    QString fehler;
    auto dbs = core::DatenbankenOeffnen(dirs.daten, &fehler);
    ASSERT_TRUE(dbs) << fehler.toStdString();
    // Assigns only the Datenbanken part of p, so the directories set in the constructor stay.
    static_cast<core::Datenbanken&>(p) = *dbs;
  }
  ~Vorgaben() override {
    // The forms are unloaded first, while state and databases still exist, then the databases are
    // closed and the pointer is cleared last. A form left loaded would carry its contents into the
    // next test.
    fees::GebValm::Entladen();
    fees::dlgabrechnung_ch::Entladen();
    fees::dlgabrechnungvoreinstellung::Entladen();
    fees::dlgKontonummern::Entladen();
    fees::VRSGST::Entladen();
    fees::ValmVorgaben::Entladen();
    p.AllesSchliessen();
    core::SetzeProgramm(nullptr);
  }
  QString Datei(const QString& name) const { return p.sDatenverzeichnis + u'/' + name; }
  QByteArray Inhalt(const QString& name) const {
    QByteArray b;
    vb::DateiLesen(Datei(name), &b);
    return b;
  }
  // The bookmarks of a filled document.
  static QString Textmarke(const QString& dokument, const QString& name) {
    // An unreadable document gives a text of its own, so that it is not mistaken for an empty
    // bookmark.
    office::WordVorlage v;
    if (!v.Laden(dokument)) return QStringLiteral("<unlesbar>");
    return v.TextVon(name);
  }
  // gebuehren2.ini with the rates of the CHF example; `plz` the discount postcode.
  void Chf(const QString& plz = QStringLiteral("7000")) {
    // Entries that are not set stay empty strings. Decimals use the comma, as in "2,256".
    QStringList g(17);
    g[0] = QStringLiteral("10");   // rate
    g[1] = QStringLiteral("10");   // discount
    g[2] = QStringLiteral("150");  // GD1
    g[3] = QStringLiteral("250");  // GD2
    g[4] = QStringLiteral("2");    // operating rate
    g[5] = QStringLiteral("1,5");
    g[6] = QStringLiteral("2");
    g[7] = QStringLiteral("2,256");
    g[10] = QStringLiteral("8");   // VAT
    QString f;
    // ASSERT_TRUE leaves only this helper; the calling test goes on.
    ASSERT_TRUE(journal::Gebuehren2Schreiben(p.sDatenverzeichnis, g, plz, &f)) << f.toStdString();
  }
  // Expects exactly nine values in the order of the columns, one for each question mark; N stands
  // in for a column without a value.
  void Platz(const QList<db::Value>& werte) {
    p.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (Belegung, PStrasse, PPlz, POrt, PlatzBreite, PlatzLaenge, "
                                      "TarifBez, Schiffsart, Res59) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       werte);
  }

  // Declared before p, so it is built first and destroyed last: the directories outlive the
  // program state that works in them.
  testing_support::TestVerzeichnisse dirs;
  core::ProgrammZustand p;
};

const db::Value N;  // Null
// Builds a database value, not a QString, so that rows for Platz can mix T("...") and N in one
// list.
inline db::Value T(const char* t) { return db::Value(QString::fromUtf8(t)); }
inline QStringList Texte(std::initializer_list<const char*> l) {
  QStringList t;
  for (const char* c : l) t << QString::fromUtf8(c);
  return t;
}

}  // namespace
