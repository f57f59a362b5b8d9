// The colour and symbol settings on the fixture harbour: what is read from the current plan
// and the settings files, what OK writes and copies to every plan, and what Cancel, a
// cancelled colour dialog and a bad width leave alone.
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/Farbeinstellungen.h"
#include "plan/Farbfeld.h"
#include "plan/dlgsymboleinstellung.h"
#include "platform/map/MapControl.h"
#include "platform/map/MpdDatei.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

using plan::dlgsymboleinstellung;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Opens the settings dialog through the registry of entry points, works its fields and buttons,
// and reads the outcome from the widgets, the layers of the plans and the bytes of pla.ini and
// ver.ini. Layers and files are prepared before the dialog is loaded, since loading reads them.
// ScriptedResponder answers the colour dialogs and messages, so an answer is queued before the
// click that needs it. Inhalt gives an empty array for a file it cannot open, so the tests for
// files not written ask QFile::exists instead. The last test calls the two file readers directly,
// without a harbour.
QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Changes one layer of a plan in place.
template <class F>
void Layer(core::PlanFenster* plan, const char* name, F aendern) {
  // A changed layer takes effect through setLayer. A name that matches no layer changes nothing
  // and reports nothing, so a misspelt one shows only in later expectations.
  for (map::MapObject e : plan->Map1->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() != QString::fromUtf8(name)) continue;
    aendern(l);
    e.setLayer(l);
  }
}

// The layer must exist, as the result of the lookup is dereferenced unchecked. The return is a
// copy: call again after a change to see the new values.
map::Layer LayerVon(map::MapControl* karte, const char* name) {
  return *karte->zeichnung().layerNachName(QString::fromUtf8(name));
}

void Linie(map::MapLayer& l, int32_t farbe, int breite) {
  // Starts from the layer's present style so that whatever else it holds survives the change of
  // colour and width.
  map::LinienStil s = l.LineStyle();
  s.farbe = farbe;
  s.breite = breite;
  l.setLineStyle(s);
}

// Runs the pending deleteLater calls of all objects. Qt holds these back until control returns to
// an event loop, so a test that asks Geladen() after closing the dialog calls this first.
void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

int32_t Knopf(const Hafen& h, QPushButton* core::frmMain::*k) { return core::frmMain::KnopfFarbe(h.haupt()->*k); }

}  // namespace

TEST(Farbeinstellungen, TheLoginReadsTheCurrentPlanAndTheSettingsFilesIntoTheHiddenDialog) {
  Hafen h;
  auto& p = h.zustand;
  // The reading takes the current plan, so the layers below have to be changed on plan 1 to be
  // seen.
  ASSERT_EQ(p.iAktPlan, 1);
  core::PlanFenster* plan = h.plan(1);
  Layer(plan, "TUER", [](map::MapLayer& l) { Linie(l, 0x123456, 12); });
  Layer(plan, "Liegeplatz", [](map::MapLayer& l) {
    Linie(l, 0x00FF00, 3);
    l.setFillColor(0x00FFFF);
  });
  // -1 as fill colour stands for no fill: the dialog then shows Check2 unticked and Picture5 in
  // button face.
  Layer(plan, "Liegeplatz_FREI", [](map::MapLayer& l) { l.setFillColor(-1); });
  Layer(plan, "Liegeplatz_BELEGT", [](map::MapLayer& l) { l.setFillColor(0x0000FF); });
  Layer(plan, "Liegeplatz_PR", [](map::MapLayer& l) { Linie(l, -1, 1); });
  map::Hervorhebung markierung;
  // One more than 0xFFFFFF; the field is expected to show the highest real colour, 0xFFFFFF,
  // instead.
  markierung.farbe = 0x1000000;  // above white
  markierung.breite = 4;
  plan->Map1->Selection().setHighlightStyle(markierung);
  // The 9 differs from the door layer's width of 12, so the size field reveals which source it was
  // read from. 65280 is 0x00FF00.
  h.dirs.schreiben(QStringLiteral("daten/pla.ini"), "\"9\"\r\n\"65280\"\r\n");
  h.dirs.schreiben(QStringLiteral("daten/ver.ini"), "255\r\n65280\r\n-2147483633\r\n");

  // Loads and fills the dialog without showing it; the same instance is shown later by the menu's
  // entry.
  p.dienste.aufrufen(core::einstieg::FarbeLesen2);
  ASSERT_TRUE(dlgsymboleinstellung::Geladen());
  dlgsymboleinstellung* d = dlgsymboleinstellung::Instanz();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->Text4->text(), QStringLiteral("12")) << "the size is the door layer's width, not pla.ini's";
  EXPECT_EQ(d->Text1->text(), QStringLiteral("3"));
  EXPECT_EQ(d->Picture1->Farbe(), 0x00FF00);
  EXPECT_TRUE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check2->isChecked());
  EXPECT_TRUE(d->Check3->isChecked());
  EXPECT_EQ(d->raumfuellung->Farbe(), 0x00FFFF);
  EXPECT_EQ(d->Picture5->Farbe(), vb::kButtonFace) << "no fill shows as button face";
  EXPECT_EQ(d->Label21->Farbe(), 65280) << "after the login's second reading: pla.ini line 2";
  // The field and the value behind it differ at this point: Label21 shows the file's 65280, while
  // Werte() still gives button face.
  EXPECT_EQ(d->Werte().provisorisch, vb::kButtonFace);
  EXPECT_EQ(d->markierungsfarbe->Farbe(), 0xFFFFFF);
  EXPECT_EQ(d->txt2->text(), QStringLiteral("4"));
  // Picture8 takes the first line of ver.ini and Picture10 the third, where -2147483633 is the
  // number of button face.
  EXPECT_EQ(d->Picture8->Farbe(), 255);
  EXPECT_EQ(d->Picture10->Farbe(), vb::kButtonFace);
  EXPECT_EQ(Knopf(h, &core::frmMain::Command2), vb::kButtonFace);
  EXPECT_EQ(Knopf(h, &core::frmMain::Command3), 0x00FFFF);
  EXPECT_EQ(Knopf(h, &core::frmMain::Command5), 0x0000FF);
  EXPECT_NE(Knopf(h, &core::frmMain::Command4), 255) << "the status colours reach their buttons only at OK";

  // the menu shows the loaded dialog as it is
  d->Text1->setText(QStringLiteral("7"));
  p.dienste.aufrufen(core::einstieg::dlgsymboleinstellung);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Text1->text(), QStringLiteral("7"));

  // the pages
  d->TabStrip1->setCurrentIndex(2);
  EXPECT_TRUE(d->Frame4->isVisible());
  EXPECT_FALSE(d->Frame2->isVisible());
}

TEST(Farbeinstellungen, OkWritesBothFilesCopiesTheSettingsToEveryPlanAndSavesThem) {
  Hafen h;
  auto& p = h.zustand;
  // Plan 1 is the current one and supplies the dialog's values. With plan 0 set apart, equal
  // layers after OK prove that the settings were copied and not merely alike from the start.
  Layer(h.plan(0), "Liegeplatz", [](map::MapLayer& l) { Linie(l, 0x0000FF, 1); });  // the plans differ
  ScriptedResponder r;
  p.dienste.aufrufen(core::einstieg::dlgsymboleinstellung);
  dlgsymboleinstellung* d = dlgsymboleinstellung::Instanz();

  // Each queued colour is used up by the next click on a colour field, so these pairs must stay in
  // order.
  r.color(QString(), 0x00AA00);
  d->Picture1->Click();
  r.color(QString(), 0x111111);
  d->Picture8->Click();
  r.color(QString(), 0x0000AA);
  d->Label21->Click();
  d->Check2->setChecked(false);  // the free guest berths without fill
  EXPECT_EQ(d->Picture5->Farbe(), vb::kButtonFace);
  d->C1->click();                // contour width 1 -> 2
  d->txt2->setText(QStringLiteral("5"));
  d->Command1->click();          // symbol size 12 -> 13, applied at once
  // Checked before OK is pressed: the size button changes the drawn text itself, not just the
  // number in the field.
  EXPECT_EQ(h.objekt(0, QStringLiteral("5001")).TextPart().schrift.groesse, 13);
  d->OKButton->click();
  Aufraeumen();
  EXPECT_FALSE(dlgsymboleinstellung::Geladen());
  EXPECT_TRUE(r.allUsed());

  // 13 is the size after the one step up, and 170 is 0x0000AA, the colour picked for Label21. Both
  // values stand in quotes here, while ver.ini holds bare numbers; its 1118481 is 0x111111 from
  // Picture8.
  EXPECT_EQ(Inhalt(vb::Pfad(p.sDatenverzeichnis, QStringLiteral("pla.ini"))), QByteArray("\"13\"\r\n\"170\"\r\n"));
  // without ver.ini the other two status colours were those of their buttons
  EXPECT_EQ(Inhalt(vb::Pfad(p.sDatenverzeichnis, QStringLiteral("ver.ini"))),
            QByteArray("1118481\r\n-2147483633\r\n-2147483633\r\n"));

  for (int i = 0; i < 2; ++i) {
    map::MapControl* karte = h.plan(i)->Map1;
    const map::Layer lp = LayerVon(karte, "Liegeplatz");
    EXPECT_EQ(lp.linie.farbe, 0x00AA00) << i;
    EXPECT_EQ(lp.linie.breite, 2) << i;
    EXPECT_FALSE(lp.ohneFuellung) << i;
    const map::Layer frei = LayerVon(karte, "Liegeplatz_FREI");
    // No fill is a flag of its own beside the colour, so unticking Check2 leaves the colour on the
    // layer.
    EXPECT_TRUE(frei.ohneFuellung) << i;
    EXPECT_EQ(frei.fuellfarbe, 0xC0C0C0) << "the fill colour is kept for later";
    EXPECT_EQ(LayerVon(karte, "Liegeplatz_PR").linie.farbe, 0x0000AA) << i;
    EXPECT_EQ(LayerVon(karte, "TUER").linie.breite, 13) << i;
    EXPECT_EQ(karte->Selection().HighlightStyle().breite, 5) << i;
  }
  // The free berths' button follows the missing fill and shows button face; Command4 now has the
  // status colour, which OK hands on.
  EXPECT_EQ(Knopf(h, &core::frmMain::Command2), vb::kButtonFace);
  EXPECT_EQ(Knopf(h, &core::frmMain::Command4), 0x111111);

  // saved: the drawing file has the new colours
  map::Zeichnung gespeichert;
  QString fehler;
  // Loads the file into a fresh drawing, so the colour found comes from the disk and not from the
  // open plan.
  ASSERT_TRUE(map::mpd::Laden(h.zeichnungsdatei(0), gespeichert, &fehler)) << fehler.toStdString();
  EXPECT_EQ(gespeichert.layerNachName(QStringLiteral("Liegeplatz"))->linie.farbe, 0x00AA00);
}

TEST(Farbeinstellungen, LevelTwoChangesThePlansWithoutSavingThem) {
  Hafen h;
  // Set before the dialog opens; the rest of the test takes the same path as a normal OK.
  h.zustand.lBenutzerstufe = 2;
  // The whole file is kept for comparison, so any rewrite that alters a byte shows up.
  const QByteArray vorher = Inhalt(h.zeichnungsdatei(0));
  ScriptedResponder r;
  h.zustand.dienste.aufrufen(core::einstieg::dlgsymboleinstellung);
  dlgsymboleinstellung* d = dlgsymboleinstellung::Instanz();
  r.color(QString(), 0x00AA00);
  d->Picture1->Click();
  d->OKButton->click();
  // The open plan does take the new colour; only the drawing file stays behind.
  EXPECT_EQ(LayerVon(h.plan(0)->Map1, "Liegeplatz").linie.farbe, 0x00AA00);
  EXPECT_EQ(Inhalt(h.zeichnungsdatei(0)), vorher);
}

TEST(Farbeinstellungen, CancelAndCancelledColoursWriteNothingAndABadWidthIsNamed) {
  Hafen h;
  auto& p = h.zustand;
  // The harbour starts without this file, so its existence later would mean that something was
  // written.
  const QString pla = vb::Pfad(p.sDatenverzeichnis, QStringLiteral("pla.ini"));
  ScriptedResponder r;
  p.dienste.aufrufen(core::einstieg::dlgsymboleinstellung);
  dlgsymboleinstellung* d = dlgsymboleinstellung::Instanz();

  // a cancelled colour dialog changes neither value nor field nor check box
  d->Check1->setChecked(false);
  const int32_t vorher = d->raumfuellung->Farbe();
  r.cancel(QString());
  d->raumfuellung->Click();
  EXPECT_EQ(d->raumfuellung->Farbe(), vorher);
  EXPECT_FALSE(d->Check1->isChecked());

  // down stops at 1, up has no limit
  for (const auto& [start, erwartet] : {std::pair{"2", "1"}, {"1", "1"}, {"0", "1"}}) {
    // Down takes 2 to 1 and leaves 1 alone, but lifts a typed 0 to 1: the result is held at the
    // lower limit, not just the step refused.
    d->Text2->setText(QString::fromUtf8(start));
    d->C4->click();
    EXPECT_EQ(d->Text2->text(), QString::fromUtf8(erwartet)) << start;
  }
  d->Text2->setText(QStringLiteral("999"));
  d->C3->click();
  EXPECT_EQ(d->Text2->text(), QStringLiteral("1000"));

  // a width that is not a whole number: named, nothing written, the dialog stays
  d->Text3->setText(QStringLiteral("2,5"));
  // The expected text names the field at fault. That the message really came is proved at the end,
  // where allUsed() requires every queued answer to be spent.
  r.ok(QStringLiteral("KonturBreite Gästeliegeplatz - BELEGT"));
  d->OKButton->click();
  EXPECT_FALSE(QFile::exists(pla));
  EXPECT_TRUE(dlgsymboleinstellung::Geladen());

  // a size of 0 cannot be drawn and no plan file holds it: refused like a bad width, and
  // the size buttons do not apply it either
  const double groesse = h.objekt(0, QStringLiteral("5001")).TextPart().schrift.groesse;
  // Puts the width right again, so that the size is the only value left for OK to refuse.
  d->Text3->setText(QStringLiteral("2"));
  d->Text4->setText(QStringLiteral("0"));
  r.ok(QStringLiteral("\"Grösse\" eine ganze Zahl von 1 bis 32767"));
  d->OKButton->click();
  EXPECT_FALSE(QFile::exists(pla));
  d->Text4->setText(QStringLiteral("-1"));
  r.ok(QStringLiteral("\"Grösse\" eine ganze Zahl von 1 bis 32767"));
  // The step is taken before the range is checked: -1 becomes 0, which lies below 1, so the
  // message comes and the drawn text keeps its size.
  d->Command1->click();  // up: 0
  EXPECT_EQ(h.objekt(0, QStringLiteral("5001")).TextPart().schrift.groesse, groesse);

  // the size buttons apply at once; Cancel keeps that but writes no file
  d->Text4->setText(QStringLiteral("3"));
  // 3 becomes 2, which is in range, so the text on the plan is redrawn without OK.
  d->Command2->click();
  EXPECT_EQ(h.objekt(0, QStringLiteral("5001")).TextPart().schrift.groesse, 2);
  d->CancelButton->click();
  Aufraeumen();
  EXPECT_FALSE(dlgsymboleinstellung::Geladen());
  EXPECT_FALSE(QFile::exists(pla));
  EXPECT_FALSE(QFile::exists(vb::Pfad(p.sDatenverzeichnis, QStringLiteral("ver.ini"))));
  EXPECT_TRUE(r.allUsed());
}

TEST(Farbeinstellungen, SettingsFilesThatAreMissingShortOrNotNumbersAreNotRead) {
  testing_support::TestVerzeichnisse dirs;
  const struct {
    const char* pla;
    const char* ver;
  } faelle[] = {{nullptr, nullptr},
                {"\"12\"\r\n", "255\r\n0\r\n"},
                {"\"12\"\r\n\"rot\"\r\n", "255\r\nblau\r\n0\r\n"},
                // numbers out of the colour range are refused, not cast
                {"\"12\"\r\n\"1e20\"\r\n", "255\r\n4294967296\r\n0\r\n"}};
  for (const auto& f : faelle) {
    // Both files go before each case, or the missing-file case and later ones could read what an
    // earlier one left.
    QFile::remove(vb::Pfad(dirs.daten, QStringLiteral("pla.ini")));
    QFile::remove(vb::Pfad(dirs.daten, QStringLiteral("ver.ini")));
    if (f.pla) dirs.schreiben(QStringLiteral("daten/pla.ini"), f.pla);
    if (f.ver) dirs.schreiben(QStringLiteral("daten/ver.ini"), f.ver);
    // One bad line spoils the whole file: "blau" between two good numbers yields no result at all
    // rather than two colours out of three. The same holds for a file one line short.
    EXPECT_FALSE(plan::PlaIniLesen(dirs.daten).has_value()) << (f.pla ? f.pla : "missing");
    EXPECT_FALSE(plan::VerIniLesen(dirs.daten).has_value()) << (f.ver ? f.ver : "missing");
  }
  // The lower-case file is removed first, so that only the upper-case name is left to be found.
  QFile::remove(vb::Pfad(dirs.daten, QStringLiteral("pla.ini")));
  dirs.schreiben(QStringLiteral("daten/PLA.INI"), "\"12\"\r\n\"-2147483633\"\r\n");
  const auto pla = plan::PlaIniLesen(dirs.daten);
  ASSERT_TRUE(pla.has_value()) << "found regardless of case";
  EXPECT_EQ(pla->groesse, QStringLiteral("12"));
  // The quotes are stripped from both lines. The size stays text, while the colour becomes a
  // number, and this negative one passes the range check that refuses 1e20.
  EXPECT_EQ(pla->farbe, vb::kButtonFace);
}
