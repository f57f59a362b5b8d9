// The berth letters of the berth data sheet: the bookmark table of the full letter and of its
// short form under every address option, and the dialog on the real sheet (options shown by
// the sheet's addresses, an unsaved edit in the letter, the template unchanged).
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/model/Programm.h"
#include "letters/Liegeplatzbriefdialog.h"
#include "letters/Vorlagen4.h"
#include "letters/model/Liegeplatzbrief.h"
#include "tenants/model/Briefzeile.h"
#include "support/Briefvorlage.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using letters::Adresse;
using letters::Briefform;

namespace {

// The letter (on a sheet whose every control shows its own name unless given: "Text34" shows
// "Text34") as the document ends up: a name filled twice holds its last value.
QMap<QString, QString> Fuellen(const QMap<QString, QString>& blatt, Adresse a, Briefform f = Briefform::Voll) {
  // A control missing from `blatt` returns its own name, so a bookmark's value tells which control
  // feeds it. To test an empty control, it must be listed with an empty text.
  const auto lesen = [&](const QString& name) { return blatt.value(name, name); };
  QMap<QString, QString> ergebnis;
  // The date is fixed and passed in, so the result does not depend on the day of the run. Dates
  // arrive as QDate and are turned into text here only for comparing.
  for (const auto& [name, wert] : letters::Liegeplatzbriefwerte(lesen, a, QDate(2026, 3, 9), f))
    ergebnis.insert(name, wert.typeId() == QMetaType::QDate ? wert.toDate().toString(u"dd.MM.yyyy"_s) : wert.toString());
  return ergebnis;
}

}  // namespace

TEST(Liegeplatzbrief, HafennameUndBetraege) {
  // Only the exact text "Nerrau" gets the prefix; lower case or a trailing blank leaves it as it
  // is. All three harbour bookmarks follow the same rule.
  const struct {
    const char* hafen;
    const char* erwartet;
  } haefen[] = {{"Nerrau", "Bootshafen Nerrau"}, {"nerrau", "nerrau"}, {"Nerrau ", "Nerrau "}, {"Tolm", "Tolm"}};
  for (const auto& f : haefen) {
    const auto b = Fuellen({{u"Text2"_s, QString::fromUtf8(f.hafen)}}, Adresse::Erste);
    for (const char* n : {"Hafen", "Hafen2", "Hafen3"}) EXPECT_EQ(b.value(QString::fromUtf8(n)), QString::fromUtf8(f.erwartet));
    // the short form writes the sheet's text as it is
    EXPECT_EQ(Fuellen({{u"Text2"_s, QString::fromUtf8(f.hafen)}}, Adresse::Erste, Briefform::Kurzform).value(u"Hafen2"_s),
              QString::fromUtf8(f.hafen));
  }
  // The total is BeKO plus Netto; the surcharge is shown but not added: 150 and 1200 give 1350,00
  // although the surcharge is 80. A decimal comma is read, so "12,5" becomes 12,50. An empty
  // amount counts as 0 in the total, but its own bookmark stays empty instead of showing 0,00.
  const struct {
    const char *beko, *zuschlag, *netto, *total, *bekoText, *zuschlagText, *nettoText;
  } betraege[] = {
      {"", "", "1200", "1200,00", "", "", "1200,00"},
      {"150", "80", "1200", "1350,00", "150,00", "80,00", "1200,00"},
      {"12,5", "", "", "12,50", "12,50", "", ""},
      {"viel", "x", "100", "100,00", "viel", "x", "100,00"},  // no number: as it is, 0 in the total
  };
  for (const auto& f : betraege) {
    const auto b = Fuellen({{u"Text90"_s, QString::fromUtf8(f.beko)},
                            {u"Text16"_s, QString::fromUtf8(f.zuschlag)},
                            {u"Text64"_s, QString::fromUtf8(f.netto)}},
                           Adresse::Erste);
    EXPECT_EQ(b.value(u"Total"_s), QString::fromUtf8(f.total)) << f.beko << "/" << f.netto;
    EXPECT_EQ(b.value(u"BeKO"_s), QString::fromUtf8(f.bekoText));
    EXPECT_EQ(b.value(u"AZuschlag"_s), QString::fromUtf8(f.zuschlagText));
    EXPECT_EQ(b.value(u"Netto"_s), QString::fromUtf8(f.nettoText));
  }
  // With nothing given, each value is the name of its source control, so the lines below fix which
  // control feeds which bookmark.
  const auto b = Fuellen({}, Adresse::Erste);
  EXPECT_EQ(b.value(u"TDat"_s), u"09.03.2026"_s);
  EXPECT_EQ(b.value(u"Pnummer3"_s), u"Text12"_s);
  EXPECT_EQ(b.value(u"Zone3"_s), u"Text56"_s);
  EXPECT_EQ(b.value(u"HK"_s), u"Text1"_s);
  EXPECT_EQ(b.value(u"KZ1"_s), u"Text14"_s);
  EXPECT_EQ(b.value(u"Blänge"_s), u"Combo5"_s);
}

// Each option takes its address from its own set of controls. nullptr stands for a bookmark
// without a value: billing and exemption addresses have no phone or birth date, and only "1.+2."
// fills a "_2" name.
TEST(Liegeplatzbrief, Adressoptionen) {
  const struct {
    Adresse a;
    const char *plz3, *anrede, *telp, *plz3_2;
  } faelle[] = {
      {Adresse::Erste, "Text34", "Combo17", "Text37", nullptr},
      {Adresse::Zweite, "Text46", "Combo18", "Text49", nullptr},
      {Adresse::Rechnung, "Text61", "Combo19", nullptr, nullptr},
      {Adresse::Freistellung, "Text71", "Combo20", nullptr, nullptr},
      {Adresse::ErsteUndZweite, "Text34", "Combo17", "Text37", "Text46"},
      {Adresse::Keine, nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto& f : faelle) {
    const auto b = Fuellen({}, f.a);
    // A null text equals both an empty value and a name missing from the map, so these comparisons
    // do not tell the two apart. Where that matters, contains is used.
    const auto erwartet = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    SCOPED_TRACE(static_cast<int>(f.a));
    for (const char* n : {"PLZ", "PLZ2", "PLZ3"}) EXPECT_EQ(b.value(QString::fromUtf8(n)), erwartet(f.plz3));
    EXPECT_EQ(b.value(u"Anrede3"_s), erwartet(f.anrede));
    EXPECT_EQ(b.value(u"TelP"_s), erwartet(f.telp));
    EXPECT_EQ(b.value(u"GebDat"_s).isEmpty(), f.telp == nullptr);
    EXPECT_EQ(b.value(u"PLZ3_2"_s), erwartet(f.plz3_2));
    EXPECT_EQ(b.contains(u"GebDat_2"_s), f.plz3_2 != nullptr);
    // the pair under every option (and from the berth part without one)
    EXPECT_EQ(b.value(u"Gekündet"_s), u"Text30"_s);
    EXPECT_EQ(b.value(u"Freistellung"_s), u"Text67"_s);
  }
  // "1.+2." without a second address: the "_2" names are emptied
  const auto ohneZweite = Fuellen({{u"Text44"_s, QString()}, {u"Text46"_s, QString()}}, Adresse::ErsteUndZweite);
  // The name must be in the table although its value is empty: a bookmark that is not in the table
  // keeps the text of the template, as the short letter shows in the dialog test below.
  EXPECT_TRUE(ohneZweite.contains(u"Name_2"_s));
  EXPECT_EQ(ohneZweite.value(u"Name_2"_s), QString());

  // the short form: 33 berth names, no amounts, no HK, never a "_2" name
  const auto kurz = Fuellen({{u"Text64"_s, u"1200"_s}}, Adresse::ErsteUndZweite, Briefform::Kurzform);
  for (const char* n : {"BeKO", "AZuschlag", "Total", "HK", "Anrede_2", "PLZ3_2"}) EXPECT_FALSE(kurz.contains(QString::fromUtf8(n))) << n;
  // The short form writes the amount as typed, "1200", where the full letter would write
  // "1200,00".
  EXPECT_EQ(kurz.value(u"Netto"_s), u"1200"_s);
  const auto kurzBerth = Fuellen({}, Adresse::Keine, Briefform::Kurzform);
  EXPECT_EQ(kurzBerth.size(), 33);
  EXPECT_EQ(Fuellen({}, Adresse::Keine).size(), 37);
  // 37 berth names and 29 of the first address share two, Gekündet and Freistellung, which the map
  // holds once. With the 27 "_2" names that makes 91. A bookmark added to either part changes
  // these sums.
  EXPECT_EQ(Fuellen({}, Adresse::ErsteUndZweite).size(), 37 + 29 - 2 + 27);
}

namespace {


// `p` refers into `h`, so `h` must be declared first: members are built in the order of their
// declaration.
class Briefdialog : public ::testing::Test {
 protected:
  testing_support::Hafen h;
  core::ProgrammZustand& p = h.zustand;

  int64_t Id(int32_t nummer) {
    // The sheet is opened by ID, while the tests know a berth by its RNummer. The first row is
    // read without a check, so the number must exist in the test data.
    db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                                {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
    return rs(0).toLongLong();
  }
};

}  // namespace

TEST_F(Briefdialog, VomDatenblattMitUngespeicherterAenderung) {
  // The stored values decide what the dialog offers: Ad3Name makes the billing option appear, and
  // with no second address its option stays hidden. "Alt" is the stored name that must not reach
  // the letter.
  p.dbMarina.Execute(u"UPDATE Liegeplatz SET Ad1Name = 'Alt', Ad1PLZ = '9000', Ad3Name = 'Kasse', Netto = '1200' "
                     u"WHERE RNummer = 100004"_s);
  const QString ordner = p.sDatenverzeichnis + u"/Briefe"_s;
  QDir().mkpath(ordner);
  const QString vorlage = testing_support::BriefvorlageSchreiben(
      ordner + u"/Mieter.docx"_s, {u"Name"_s, u"PLZ3"_s, u"Netto"_s, u"Total"_s, u"Pnummer2"_s, u"Anrede_2"_s});
  // Kept for the comparison after the letter: the values must go into a copy, never into the
  // template.
  const QByteArray original = testing_support::Dateiinhalt(vorlage);
  testing_support::Geoeffnet geoeffnet;
  testing_support::ScriptedResponder meldungen;  // no message expected

  berth::dlgLiegeplatzeigenschaft::Zeigen(Id(100004), false, nullptr);
  auto* blatt = berth::dlgLiegeplatzeigenschaft::Instanz();
  ASSERT_TRUE(blatt->Command13->isEnabled());
  blatt->findChild<QLineEdit*>(u"Text32"_s)->setText(u"Neu"_s);  // typed, not saved

  // The checks on the dialog run only if it appears. The flag makes the test fail if it never
  // does, instead of passing without having checked anything.
  bool geprueft = false;
  // The handler is set up before the click on Command13, as that click returns only after the
  // modal dialog has closed.
  testing_support::WennModal<letters::Vorlagen>([&](letters::Vorlagen* v) {
    EXPECT_EQ(v->windowTitle(), u"Vorlage wählen"_s);
    EXPECT_TRUE(v->Check1->isChecked());
    EXPECT_TRUE(v->Check2->isHidden()) << "no second address";
    EXPECT_FALSE(v->Check3->isHidden()) << "a billing address";
    EXPECT_TRUE(v->Check4->isHidden()) << "no exemption";
    EXPECT_FALSE(v->Check5->isHidden());
    v->Check5->click();
    EXPECT_FALSE(v->Check1->isChecked());
    v->Dir1->setPath(ordner);
    const auto it = v->File1->findItems(u"Mieter.docx"_s, Qt::MatchExactly);
    EXPECT_EQ(it.size(), 1);
    // An EXPECT does not stop the handler, so the size is tested again before the first entry is
    // taken from a list that may be empty.
    if (it.size() == 1) {
      v->File1->setCurrentItem(it.first());
      // Setting the current item sends no itemClicked, so the click that picks the template is
      // sent by hand.
      Q_EMIT v->File1->itemClicked(it.first());
    }
    geprueft = true;
    v->OKButton->click();
    // If OK was refused, the dialog would stay open and the test would hang. It is closed here and
    // the failure reported with the path and the messages.
    if (v->isVisible()) {
      ADD_FAILURE() << "still open: " << v->Text1->text().toStdString() << " | "
                    << meldungen.texts().join(u'|').toStdString();
      v->reject();
    }
  });
  blatt->Command13->click();
  ASSERT_TRUE(geprueft) << meldungen.texts().join(u'|').toStdString();
  EXPECT_TRUE(meldungen.asked().empty()) << meldungen.texts().join(u'|').toStdString();
  EXPECT_FALSE(letters::Vorlagen::Geladen());
  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  const auto texte = testing_support::Textmarkentexte(geoeffnet.pfade.first());
  // The name typed into the sheet, not the stored "Alt": the letter reads the controls and not the
  // database.
  EXPECT_EQ(texte.value(u"Name"_s), u"Neu"_s);
  EXPECT_EQ(texte.value(u"PLZ3"_s), u"9000"_s);
  EXPECT_EQ(texte.value(u"Total"_s), u"1200,00"_s);
  // Emptied, since "1.+2." was chosen and there is no second address. Left unfilled, the bookmark
  // would still show "[Anrede_2]".
  EXPECT_EQ(texte.value(u"Anrede_2"_s), QString());
  EXPECT_EQ(texte.value(u"Pnummer2"_s), blatt->findChild<QLineEdit*>(u"Text12"_s)->text());
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), original);
  // Confirming the letter stores its folder in vorlage.ini, which the short form opened next reads
  // as its starting folder.
  EXPECT_EQ(ui::VorlagenortLesen(p.sDatenverzeichnis + u"/vorlage.ini"_s).ordner, ordner);

  // the button's menu offers the short form
  geprueft = false;
  testing_support::WennModal<letters::Vorlagen5>([&](letters::Vorlagen5* v) {
    EXPECT_EQ(v->Dir1->Path(), ordner) << "opens where the last letter was confirmed";
    // The short form has no "_2" names and so no control for both addresses.
    EXPECT_EQ(v->Check5, nullptr);
    v->Text1->setText(vorlage);
    geprueft = true;
    v->OKButton->click();
  });
  {
    testing_support::ScriptedResponder r;
    r.menu(u"Vorlagen"_s, u"Vorlage wählen (Kurzform)"_s);
    Q_EMIT blatt->Command13->customContextMenuRequested({});
  }
  ASSERT_TRUE(geprueft);
  ASSERT_EQ(geoeffnet.pfade.size(), 2);
  const auto kurz = testing_support::Textmarkentexte(geoeffnet.pfade.last());
  EXPECT_EQ(kurz.value(u"Netto"_s), blatt->findChild<QLineEdit*>(u"Text64"_s)->text());
  // Names outside the short form are not touched, so the bookmark keeps the template's placeholder
  // instead of being emptied.
  EXPECT_EQ(kurz.value(u"Total"_s), u"[Total]"_s);
  EXPECT_EQ(kurz.value(u"Anrede_2"_s), u"[Anrede_2]"_s);
  blatt->close();
}

TEST(Trefferbrief, SpaltenUndAdressoptionen) {
  QStringList zelle;
  // As with the sheet, each cell holds its own column, "S0" to "S73", so a bookmark's value shows
  // the column it is read from.
  for (int c = 0; c < 74; ++c) zelle << u"S%1"_s.arg(c);
  const auto fuellen = [&](Adresse a) {
    QMap<QString, QString> m;
    for (const auto& [name, wert] : letters::Trefferbriefwerte(zelle, a, QDate(2026, 3, 9)))
      m.insert(name, wert.typeId() == QMetaType::QDate ? wert.toDate().toString(u"dd.MM.yyyy"_s) : wert.toString());
    return m;
  };
  const auto b = fuellen(Adresse::Keine);
  EXPECT_EQ(b.size(), 27);
  const struct {
    const char* name;
    const char* wert;
  } platz[] = {{"TDat", "09.03.2026"}, {"Schiffsart", "S34"}, {"Status", "S53"}, {"Pnummer3", "S43"},
               {"Steg2", "S44"},       {"Zone3", "S45"},      {"Netto", "S49"},  {"Vende", "S51"}, {"HK", "S72"}};
  for (const auto& f : platz) EXPECT_EQ(b.value(QString::fromUtf8(f.name)), QString::fromUtf8(f.wert)) << f.name;
  for (const char* n : {"Hafen", "BeKO", "Total", "Gekündet", "Freistellung", "Bemerkung", "Berech"})
    EXPECT_FALSE(b.contains(QString::fromUtf8(n))) << n;

  // The address blocks lie 13 columns apart: the postcode is in S5, S18 and S31, the birth date in
  // S13 and S26. A billing address has no birth date and gives 21 names instead of 27; both
  // addresses together give 54 on top of the 27 of the berth.
  const struct {
    Adresse a;
    const char *plz3, *gebdat, *plz3_2, *gebdat_2;
    int anzahl;
  } faelle[] = {{Adresse::Erste, "S5", "S13", nullptr, nullptr, 27 + 27},
                {Adresse::Zweite, "S18", "S26", nullptr, nullptr, 27 + 27},
                {Adresse::Rechnung, "S31", nullptr, nullptr, nullptr, 27 + 21},
                {Adresse::ErsteUndZweite, "S5", "S13", "S18", "S26", 27 + 54}};
  const auto erwartet = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
  for (const auto& f : faelle) {
    const auto m = fuellen(f.a);
    SCOPED_TRACE(static_cast<int>(f.a));
    EXPECT_EQ(m.size(), f.anzahl);
    EXPECT_EQ(m.value(u"PLZ3"_s), erwartet(f.plz3));
    EXPECT_EQ(m.value(u"GebDat"_s), erwartet(f.gebdat));
    EXPECT_EQ(m.value(u"PLZ3_2"_s), erwartet(f.plz3_2));
    EXPECT_EQ(m.value(u"GebDat_2"_s), erwartet(f.gebdat_2));
  }
  EXPECT_EQ(fuellen(Adresse::ErsteUndZweite).value(u"Vorname_2"_s), u"S15"_s);
}

TEST(Trefferbrief, OhneAngeklicktenPlatzUndMitGemerkterZeile) {
  testing_support::Hafen h;
  const QString ordner = h.zustand.sDatenverzeichnis + u"/Briefe"_s;
  QDir().mkpath(ordner);
  const QString vorlage = testing_support::BriefvorlageSchreiben(ordner + u"/Treffer.docx"_s, {u"Pnummer"_s, u"Name"_s});
  testing_support::Geoeffnet geoeffnet;
  // The chosen row is shared by the whole program. Without clearing it, a row left by an earlier
  // test would let the first OK through.
  tenants::GewaehlteBriefzeile() = {};
  bool gezeigt = false;
  testing_support::WennModal<letters::Vorlagen4>([&](letters::Vorlagen4* v) {
    v->Text1->setText(vorlage);
    {
      // This responder lives only for the refused OK, and allUsed shows that the message really
      // came.
      testing_support::ScriptedResponder r;
      r.ok(u"Bitte zuerst einen Liegeplatz in der Trefferliste anklicken."_s);
      v->OKButton->click();
      EXPECT_TRUE(r.allUsed());
    }
    EXPECT_FALSE(QFile::exists(h.zustand.sDatenverzeichnis + u"/vorlage.ini"_s)) << "nothing written";
    // The refusal leaves the dialog open, so the same dialog can be confirmed again once a row is
    // chosen.
    EXPECT_TRUE(v->isVisible());
    QStringList zellen;
    for (int c = 0; c < 74; ++c) zellen << QString();
    zellen[3] = u"Seemann"_s;
    zellen[43] = u"A17"_s;
    // The row is set while the dialog is already open. The second OK must find it, so the row has
    // to be read at OK and not when the dialog is opened.
    tenants::GewaehlteBriefzeile().zellen = zellen;
    gezeigt = true;
    v->OKButton->click();
  });
  core::P().dienste.aufrufen(core::einstieg::Vorlagen4);
  ASSERT_TRUE(gezeigt);
  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  const auto texte = testing_support::Textmarkentexte(geoeffnet.pfade.first());
  EXPECT_EQ(texte.value(u"Pnummer"_s), u"A17"_s);
  EXPECT_EQ(texte.value(u"Name"_s), u"Seemann"_s);
}
