// The letter to one waiting-list applicant: the boxes of the list lListenNr names (list 1 is the
// second tab), the order of "Schiffsart" and "TDat", a number without a list, and the dialog of
// the water and the dry-berth list on the shared vorlage2.ini.
#include "core/model/Programm.h"
#include "letters/Bewerberbriefdialog.h"
#include "letters/model/Bewerberbrief.h"
#include "support/Briefvorlage.h"
#include "support/Hafen.h"
#include "support/Modal.h"

#include <QCheckBox>
#include <QDir>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Runs the four valid list numbers through the same checks, then three numbers that name no list.
TEST(Bewerberbrief, BoxenJeListe) {
  // Because the box reader echoes its argument, each value in the result is the name of the box it
  // was read from, so the table below can hold box names as expected values.
  const auto box = [](const QString& name) { return name; };  // every box shows its own name
  const struct {
    int liste;
    const char *vorname3, *schiffsart, *tiefgang, *land;
  } faelle[] = {{1, "Text28", "Combo4", "Text82", "Text23"},
                {2, "Text1", "Combo1", "Text83", "Text6"},
                {3, "Text46", "Combo8", "Text80", "Text51"},
                {4, "Text78", "Combo11", "Text81", "Text73"}};
  for (const auto& f : faelle) {
    const auto werte = letters::Bewerberbriefwerte(box, f.liste, QDate(2026, 3, 9));
    // 2 + 3 + 18 + 6 gives 29 pairs for each list. The count is taken on the returned sequence,
    // since the map below would fold a repeated name into one entry.
    ASSERT_EQ(werte.size(), 2 + 3 + 6 * 3 + 6) << f.liste;
    QMap<QString, QVariant> m;
    for (const auto& [n, w] : werte) m.insert(n, w);
    EXPECT_EQ(m.value(u"Vorname3"_s).toString(), QString::fromLatin1(f.vorname3));
    EXPECT_EQ(m.value(u"Schiffsart"_s).toString(), QString::fromLatin1(f.schiffsart));
    EXPECT_EQ(m.value(u"Tiefgang"_s).toString(), QString::fromLatin1(f.tiefgang));
    EXPECT_EQ(m.value(u"Land"_s).toString(), QString::fromLatin1(f.land));
    EXPECT_EQ(m.value(u"TDat"_s).toDate(), QDate(2026, 3, 9));
    // Order has to be checked on the sequence too, because QMap sorts by key.
    EXPECT_EQ(werte.first().first, f.liste == 1 ? u"Schiffsart"_s : u"TDat"_s);
  }
  // 0 and 5 lie just outside the range 1 to 4.
  for (int ohne : {0, 5, -1}) EXPECT_TRUE(letters::Bewerberbriefwerte(box, ohne, QDate(2026, 3, 9)).isEmpty());
}

TEST(Bewerberbrief, WasserUndTrockenplatzliste) {
  testing_support::Hafen h;
  const QString ordner = h.zustand.sDatenverzeichnis + u"/Briefe"_s;
  QDir().mkpath(ordner);
  const QString vorlage =
      testing_support::BriefvorlageSchreiben(ordner + u"/Bewerber.docx"_s, {u"Name2"_s, u"Tiefgang"_s, u"TDat"_s});
  testing_support::Geoeffnet geoeffnet;
  auto& d = core::P().dienste;
  d.ersetzen(core::einstieg::warteliste_Panel, [](QString box) { return box == u"Text2" ? u"Wasser"_s : u""_s; });
  d.ersetzen(core::einstieg::wartelisteT_Panel, [](QString box) { return box == u"Text27" ? u"Trocken"_s : u"x"_s; });

  h.zustand.lListenNr = 2;
  // The handler is set up before the call that opens the dialog, as it has to act while the dialog
  // is open.
  testing_support::WennModal<letters::Vorlagen2>([&](letters::Vorlagen2* v) {
    EXPECT_TRUE(v->Check1->isChecked());
    v->Dir1->setPath(ordner);
    v->Text1->setText(vorlage);
    v->OKButton->click();
  });
  d.aufrufen(core::einstieg::Vorlagen2);
  h.zustand.lListenNr = 1;
  testing_support::WennModal<letters::Vorlagen2T>([&](letters::Vorlagen2T* v) {
    // This holds only because the first dialog was confirmed with this folder, so the two runs
    // can't be swapped or separated.
    EXPECT_EQ(v->Dir1->Path(), ordner) << "vorlage2.ini is shared";
    v->Text1->setText(vorlage);
    v->OKButton->click();
  });
  d.aufrufen(core::einstieg::Vorlagen2T);
  // Letters are listed in the order they were opened, water first; the assertion guards the
  // indexing below.
  ASSERT_EQ(geoeffnet.pfade.size(), 2);
  const auto wasser = testing_support::Textmarkentexte(geoeffnet.pfade[0]);
  EXPECT_EQ(wasser.value(u"Name2"_s), u"Wasser"_s);
  EXPECT_EQ(wasser.value(u"Tiefgang"_s), u""_s);
  const auto trocken = testing_support::Textmarkentexte(geoeffnet.pfade[1]);
  EXPECT_EQ(trocken.value(u"Name2"_s), u"Trocken"_s);
  EXPECT_EQ(trocken.value(u"Tiefgang"_s), u"x"_s);
  EXPECT_EQ(trocken.value(u"TDat"_s), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
}
