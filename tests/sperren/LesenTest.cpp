// A search that cannot read its file because another workstation holds it (committing: no
// reader either) says so with the layer's message, and shows no list that would pass for a
// search without hits; once the file is free, the same typing lists the hits again.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/model/Programm.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "platform/db/Sperrwarten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::Hafen;

// Types `text` into the box key by key, as the user's keyboard gives it.
void Tippen(QLineEdit& box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &druck);
    QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &los);
  }
}

struct Suche {
  const char* name;
  std::function<QString(Hafen&)> datei;                        // the file the search reads
  std::function<void(Hafen&)> vorbereiten;                     // a row the search finds
  std::function<QLineEdit*(Hafen&)> oeffnen;                   // the window; the box typed into
  std::function<grid::FlexGrid*()> treffer;                    // the list of hits
  QString suchtext;                                            // typed in two parts
};

void PrintTo(const Suche& s, std::ostream* os) { *os << s.name; }

class Lesen : public ::testing::TestWithParam<Suche> {
 protected:
  void SetUp() override { db::SetzeSperrWartezeit(200); }  // the wait itself is not under test here
  void TearDown() override {
    db::SetzeSperrWartezeit(db::kSperrWartezeitMs);
    guests::dlgplatzmiete::Entladen();
    berth::dlgLiegeplatzeigenschaft::Entladen();
  }
  Hafen hafen;
};

TEST_P(Lesen, EineGesperrteSucheSagtEsUndZeigtKeineLeereListe) {
  const Suche& s = GetParam();
  s.vorbereiten(hafen);
  QLineEdit* box = s.oeffnen(hafen);
  {
    testing_support::AndererArbeitsplatz anderer(s.datei(hafen));
    anderer.Sperren(true);
    testing_support::ScriptedResponder antworten;
    Tippen(*box, s.suchtext.left(1));
    ASSERT_EQ(antworten.texts().size(), 1);
    EXPECT_TRUE(antworten.texts()[0].contains(QStringLiteral("ist gesperrt"))) << antworten.texts()[0].toStdString();
    EXPECT_TRUE(s.treffer()->isHidden());
  }
  testing_support::ScriptedResponder antworten;
  Tippen(*box, s.suchtext.mid(1));
  EXPECT_TRUE(antworten.texts().isEmpty()) << antworten.texts().join(u'|').toStdString();
  grid::FlexGrid* g = s.treffer();
  EXPECT_FALSE(g->isHidden());
  ASSERT_GE(g->Rows(), 2);
  QStringList zeile;
  for (int c = 0; c < g->Cols(); ++c) zeile << g->TextMatrix(1, c);
  EXPECT_TRUE(zeile.contains(s.suchtext)) << zeile.join(u'|').toStdString();
}

int64_t PlatzId(const Hafen& h, int rnummer) {
  return h.zustand.dbMarina
      .OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"), {db::Value(rnummer)}, db::Art::Snapshot)(0)
      .toLongLong();
}

QString Freistellung(Hafen& h) {
  const QString pfad = vb::DateiFinden(h.zustand.sDatenverzeichnis, QStringLiteral("freistellung.mdb"));
  db::Database::Open(pfad).Close();  // made with its queries when missing
  return pfad;
}

INSTANTIATE_TEST_SUITE_P(
    Suchen, Lesen,
    ::testing::Values(
        // the guest rental's returning-guest search by surname
        Suche{"Gaestesuche",
              [](Hafen&) { return guests::GaesteOeffnen().path(); },
              [](Hafen&) {
                guests::GaesteOeffnen().Execute(
                    QStringLiteral("INSERT INTO gaeste (Vorname, Nachname, Kennzeichen) VALUES ('Hans', 'Muster', 'ZH 1')"));
              },
              [](Hafen& h) {
                h.zustand.dienste.aufrufen(core::einstieg::dlgplatzmiete, PlatzId(h, 100101), false, nullptr);
                return guests::dlgplatzmiete::Instanz()->Text1;
              },
              [] { return guests::dlgplatzmiete::Instanz()->namentabelle; },
              QStringLiteral("Muster")},
        // the berth data sheet's look-up of former temporary tenants by surname
        Suche{"FruehereMieter",
              Freistellung,
              [](Hafen& h) {
                db::Database::Open(Freistellung(h))
                    .Execute(QStringLiteral("INSERT INTO Mieter (PlatzNr, Vorname, Name) VALUES ('1', 'Max', 'Gast')"));
              },
              [](Hafen& h) {
                berth::dlgLiegeplatzeigenschaft::Zeigen(PlatzId(h, 100001), false, nullptr);
                return berth::dlgLiegeplatzeigenschaft::Instanz()->Text69;
              },
              [] { return berth::dlgLiegeplatzeigenschaft::Instanz()->GridX; },
              QStringLiteral("Gast")}),
    [](const ::testing::TestParamInfo<Suche>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The guest rental's list of guest keys is read when the window opens: a held gaeste.mdb is
// said there, never shown as a harbour without keys.
TEST(LesenBeimOeffnen, GastschluesselEinerGesperrtenDateiWerdenGemeldet) {
  db::SetzeSperrWartezeit(200);
  Hafen hafen;
  guests::GaesteOeffnen().Execute(
      QStringLiteral("INSERT INTO [Schlüsselnr] ([SchlüsselNr], Bezeichnung) VALUES ('K7', 'Steg A')"));
  QStringList texte;
  {
    testing_support::AndererArbeitsplatz anderer(guests::GaesteOeffnen().path());
    anderer.Sperren(true);
    testing_support::ScriptedResponder antworten;
    hafen.zustand.dienste.aufrufen(core::einstieg::dlgplatzmiete, PlatzId(hafen, 100101), false, nullptr);
    texte = antworten.texts();
  }
  guests::dlgplatzmiete::Entladen();
  db::SetzeSperrWartezeit(db::kSperrWartezeitMs);
  // once, beside the notes on missing rate files this fixture has
  EXPECT_EQ(texte.filter(QStringLiteral("gaeste.mdb ist gesperrt")).size(), 1) << texte.join(u'|').toStdString();
}

}  // namespace
