// The .MPD file: round trip of every object type and of generated drawings, refusal of
// damaged and foreign files, saving that never leaves half a plan, the example of the format
// description; a map window's own file kept from loss and from overwriting another's.
#include "KartenHilfe.h"

#include "platform/map/MpdDatei.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sys/resource.h>

using namespace karten_test;
using testing_support::ScriptedResponder;
using testing_support::TestVerzeichnisse;

namespace {

// Checks plan files on three levels: map::mpd::Schreiben and Lesen work on bytes, Speichern and
// Laden on a path, MapSave and MapLoad through a map window that can put questions to the user.
// Fuellen and Erzeugen make the drawings, ErwarteGleich compares two of them, and the helper Lesen
// fetches the raw bytes to show whether a file was touched. A ScriptedResponder answers and
// records the prompts that come while it exists, so the place where it is declared decides what
// asked() counts. Two tests lower the file size limit of the whole process and have to restore it
// before anything else writes.
QByteArray Lesen(const QString& pfad) {
  QFile f(pfad);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// One of everything the file holds.
void Fuellen(map::Zeichnung& z) {
  z.einheit = {QStringLiteral("cm"), 0.01};
  z.seite = QRectF(-100, -50, 2000, 1500);
  z.hervorhebung = {0x00FFFF, 3, true, 2, false, false};
  z.druckbereich = map::Druckbereich{50, 400, -10.5, 20.25};
  map::Layer lp;
  lp.name = QStringLiteral("Liegeplatz");
  lp.fuellfarbe = 0x00C0FF;
  lp.ohneFuellung = true;
  lp.reihenfolge = 7;
  lp.linie = {255, 2, 1};
  lp.auswaehlbar = false;
  lp.aktiv = true;
  // The order of adding matters: the test of damaged files replaces handles 4, 5 and 6 literally
  // in the written text. A layer or object inserted in between can shift them.
  const int32_t l1 = z.layerHinzufuegen(lp);
  const int32_t l2 = Layer(z, QStringLiteral("Status-1"), 0x00FF00);
  const int32_t tuer = Layer(z, QStringLiteral("TUER"));
  map::Layer versteckt;
  versteckt.name = QStringLiteral("Hilfslinien");
  versteckt.sichtbar = false;
  const int32_t wege = z.layerHinzufuegen(versteckt);

  map::Objekt flaeche;
  flaeche.layer = l1;
  flaeche.typ = map::ObjektTyp::Flaeche;
  // The second ring is written as [10,10,30,10,30,30,10,30]; the test of damaged files searches
  // for exactly this text to shorten it to two points.
  flaeche.ringe = {Rechteck(0.125, 0, 450, 1200), Rechteck(10, 10, 20, 20)};
  flaeche.primaryId = QStringLiteral("100001");
  flaeche.beschriftung = QStringLiteral("A 1");
  const int32_t f = z.objektHinzufuegen(flaeche);
  z.setObjektLayer(f, l2);  // remembers where it came from
  // 1/3 has no finite decimal form, so it shows whether the writer puts out enough digits.
  Weg(z, wege, QPolygonF({QPointF(-1e6, 2.5e6), QPointF(3, 4), QPointF(1.0 / 3.0, -7)}));
  map::Objekt punkt;
  punkt.layer = wege;
  punkt.typ = map::ObjektTyp::Punkt;
  // The whole number 5 gives the text "x":5, which the test of damaged files turns into a string.
  punkt.ringe << QPolygonF({QPointF(5, -5)});
  punkt.primaryId = QStringLiteral("P1");
  z.objektHinzufuegen(punkt);
  map::Objekt text;
  text.layer = tuer;
  text.typ = map::ObjektTyp::Text;
  text.primaryId = QStringLiteral("17");
  // The values are bound by position, so they depend on the order of the members in the text
  // structure. The umlauts and typographic quotes test the character encoding as well.
  text.text = {QPointF(2, 3), QStringLiteral("Tür „Nord“ ÄÖÜß"), {QStringLiteral("Marlett"), 14.5, true, true},
               23434, 1, 2, true, 33.5, true};
  z.objektHinzufuegen(text);
}

// Compares the settings, then the layers by position and the objects by handle. The ASSERT lines
// return from this function only, not from the calling test; they keep the loops from indexing
// past a shorter layer list or dereferencing an object that b does not have. The selection is not
// compared.
void ErwarteGleich(const map::Zeichnung& a, const map::Zeichnung& b) {
  EXPECT_EQ(a.einheit, b.einheit);
  EXPECT_EQ(a.seite, b.seite);
  EXPECT_EQ(a.hervorhebung, b.hervorhebung);
  EXPECT_EQ(a.druckbereich, b.druckbereich);
  ASSERT_EQ(a.layer().size(), b.layer().size());
  for (size_t i = 0; i < a.layer().size(); ++i) EXPECT_TRUE(a.layer()[i] == b.layer()[i]) << a.layer()[i].name.toStdString();
  const auto ha = a.objektHandles(), hb = b.objektHandles();
  ASSERT_EQ(ha, hb);
  for (int32_t h : ha) {
    const map::Objekt& x = *a.objekt(h);
    const map::Objekt& y = *b.objekt(h);
    EXPECT_EQ(x.typ, y.typ);
    EXPECT_EQ(x.layer, y.layer);
    EXPECT_EQ(x.primaryId, y.primaryId);
    EXPECT_EQ(x.beschriftung, y.beschriftung);
    EXPECT_EQ(x.herkunftLayer, y.herkunftLayer);
    EXPECT_EQ(x.ringe, y.ringe);
    EXPECT_TRUE(x.text == y.text);
  }
}

}  // namespace

// Compares the loaded model with the source first and the written bytes last. The target is a
// fresh map window, so whatever it holds came from the file.
TEST(MpdDatei, EveryObjectTypeSurvivesSavingAndLoading) {
  TestVerzeichnisse dirs;
  map::MapControl quelle;
  Fuellen(quelle.zeichnung());
  const QString pfad = dirs.zeichnungen + QStringLiteral("/PLAN7.MPD");
  ASSERT_TRUE(quelle.MapSave(pfad));

  map::MapControl ziel;
  ASSERT_TRUE(ziel.MapLoad(pfad));
  ErwarteGleich(quelle.zeichnung(), ziel.zeichnung());
  // new objects after loading get handles the file does not use yet
  const int32_t neu = ziel.Objects().AddPunkt(QPointF(1, 1));
  // The source's handles stand for those in the file, since ErwarteGleich has just compared both
  // lists.
  for (int32_t h : quelle.zeichnung().objektHandles()) EXPECT_NE(neu, h);
  // saving what was loaded gives the same file
  ziel.Objects().Remove(neu);
  // Equal bytes also mean that the point added and removed again leaves no trace in the file, such
  // as an advanced handle counter.
  EXPECT_EQ(map::mpd::Schreiben(ziel.zeichnung()), Lesen(pfad));
}

// Every refused file has to give one message with its path and the reason, and an empty map. The
// reasons are fragments of the German messages, so rewording a message means changing the table
// too.
TEST(MpdDatei, DamagedOrForeignFilesAreRefusedByNameAndLeaveThePlanEmpty) {
  TestVerzeichnisse dirs;
  map::MapControl quelle;
  Fuellen(quelle.zeichnung());
  const QByteArray gut = map::mpd::Schreiben(quelle.zeichnung());
  const QString gutPfad = dirs.schreiben(QStringLiteral("zeichnungen/gut.mpd"), gut);

  struct Fall {
    const char* name;
    QByteArray inhalt;
    QString grund;
  };
  QByteArray ohneLayer = gut;
  // The blank after the colon picks out the layer list, because an object's own "layer":4 is
  // written without it. The renamed key leaves valid JSON in which only the list is missing.
  ohneLayer.replace("\"layer\": [", "\"ebenen\": [");
  QByteArray fremderLayer = gut;
  // Handle 4 belongs to the fourth layer, the hidden one, which carries the path and the point;
  // 999 belongs to none.
  fremderLayer.replace("\"layer\":4,", "\"layer\":999,");
  QByteArray zweiPunkte = gut;
  zweiPunkte.replace("[10,10,30,10,30,30,10,30]", "[10,10,30,10]");
  QByteArray keineZahl = gut;
  keineZahl.replace("\"x\":5", "\"x\":\"5\"");
  QByteArray doppelt = gut;
  // The second object takes the handle of the first, so 5 occurs twice.
  doppelt.replace("\"handle\":6,", "\"handle\":5,");
  const QList<Fall> faelle = {
      {"cut short", gut.left(gut.size() / 2), QStringLiteral("beschädigt")},
      {"not JSON", QByteArray("\x00\x01MPD binary", 13), QStringLiteral("beschädigt")},
      {"foreign JSON", R"({"type": "FeatureCollection", "features": []})", QStringLiteral("keine Plandatei")},
      {"newer version", QByteArray(gut).replace("\"version\":1", "\"version\":2"), QStringLiteral("Formatversion 2")},
      {"no layer list", ohneLayer, QStringLiteral("Layerliste fehlt")},
      {"object on a missing layer", fremderLayer, QStringLiteral("Layer 999 existiert nicht")},
      {"area with two points", zweiPunkte, QStringLiteral("zu wenige Punkte")},
      {"coordinate as text", keineZahl, QStringLiteral("keine Zahl")},
      {"handle twice", doppelt, QStringLiteral("zweimal")},
      {"empty file", QByteArray(), QStringLiteral("beschädigt")},
  };
  for (const Fall& f : faelle) {
    // QByteArray::replace changes nothing when the searched text does not occur. Without this
    // check a change in the writer's spacing would turn a case into a load of the good file.
    ASSERT_NE(f.inhalt, gut) << f.name << ": the fixture did not change the file";
    const QString pfad = dirs.schreiben(QStringLiteral("zeichnungen/kaputt.mpd"), f.inhalt);
    map::MapControl m;
    // A good plan with a selected object is loaded first. The zero counts below then show that the
    // failed load cleared the map, not that it had been empty all along.
    ASSERT_TRUE(m.MapLoad(gutPfad));
    m.Objects().Item(m.zeichnung().objektHandles().front()).setIsSelected(true);
    // Declared after the good load, so asked() holds the messages of the refused file alone.
    ScriptedResponder r;
    EXPECT_FALSE(m.MapLoad(pfad)) << f.name;
    ASSERT_EQ(r.asked().size(), 1u) << f.name;
    EXPECT_TRUE(r.asked()[0].text.contains(pfad)) << f.name << ": " << r.asked()[0].text.toStdString();
    EXPECT_TRUE(r.asked()[0].text.contains(f.grund)) << f.name << ": " << r.asked()[0].text.toStdString();
    EXPECT_EQ(m.Objects().Count(), 0) << f.name;
    EXPECT_EQ(m.LayerEntries().Count(), 0) << f.name;
    EXPECT_EQ(m.Selection().Count(), 0) << f.name;
  }
  ScriptedResponder r;
  map::MapControl m;
  EXPECT_FALSE(m.MapLoad(dirs.zeichnungen + QStringLiteral("/PLAN99.MPD")));
  EXPECT_TRUE(r.texts().join(QString()).contains(QStringLiteral("PLAN99.MPD")));
}

TEST(MpdDatei, AFailedSaveLeavesTheOldFileWhole) {
  TestVerzeichnisse dirs;
  const QString pfad = dirs.zeichnungen + QStringLiteral("/PLAN1.MPD");
  map::MapControl m;
  Fuellen(m.zeichnung());
  ASSERT_TRUE(m.MapSave(pfad));
  const QByteArray alt = Lesen(pfad);

  // a big plan that cannot be written completely: the disk "fills up" after 4 KB
  const int32_t lp = m.zeichnung().layer().front().handle;
  // The added areas make the file far larger than the limit below; the next line makes sure of at
  // least twice its 4096 bytes.
  for (int i = 0; i < 500; ++i) Flaeche(m.zeichnung(), lp, Rechteck(i, 0, 1, 1), QString::number(200000 + i));
  ASSERT_GT(map::mpd::Schreiben(m.zeichnung()).size(), 8192);
  struct rlimit vorher {};
  getrlimit(RLIMIT_FSIZE, &vorher);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the saving code can report.
  const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit eng = vorher;
  // Only the soft limit goes down. The hard limit stays, so the process may raise the soft one
  // again without special rights.
  eng.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &eng);
  bool gespeichert = true;
  {
    ScriptedResponder r;
    gespeichert = m.MapSave(pfad);
    EXPECT_TRUE(r.texts().join(QString()).contains(pfad));
  }
  // Restored before the checks, so that no failing check can leave the limit in force for later
  // tests.
  setrlimit(RLIMIT_FSIZE, &vorher);
  std::signal(SIGXFSZ, signalVorher);

  EXPECT_FALSE(gespeichert);
  EXPECT_EQ(Lesen(pfad), alt);
  map::MapControl wieder;
  EXPECT_TRUE(wieder.MapLoad(pfad));
  // The four objects of Fuellen, without the 500 areas that were never saved.
  EXPECT_EQ(wieder.Objects().Count(), 4);
}

// At the program's end a drawing whose file cannot be written is offered under another name:
// the disk "fills up" until the user is asked for the other file, which then takes the drawing.
TEST(MpdDatei, AtTheEndADrawingThatCannotBeWrittenIsOfferedUnderAnotherName) {
  TestVerzeichnisse dirs;
  const QString pfad = dirs.zeichnungen + QStringLiteral("/PLAN2.MPD");
  const QString kopie = dirs.zeichnungen + QStringLiteral("/PLAN2_Kopie.MPD");
  map::MapControl m;
  Fuellen(m.zeichnung());
  ASSERT_TRUE(m.MapSave(pfad));
  const QByteArray alt = Lesen(pfad);
  const int32_t lp = m.zeichnung().layer().front().handle;
  for (int i = 0; i < 500; ++i) Flaeche(m.zeichnung(), lp, Rechteck(i, 0, 1, 1), QString::number(300000 + i));

  struct rlimit vorher {};
  getrlimit(RLIMIT_FSIZE, &vorher);
  const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
  // Called anew in each of the three blocks, because each of them puts the old limit back at its
  // end.
  auto eng = [&] {
    struct rlimit e = vorher;
    e.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &e);
  };
  // the room comes back when the user picks the other file
  struct Wieder : ScriptedResponder {
    // Has to be set before MapSave runs, since answer() passes it to setrlimit.
    struct rlimit* grenze = nullptr;
    ui::Reply answer(const ui::Prompt& p) override {
      // The first write has failed by the time this prompt comes. Raising the limit before the
      // answer is returned lets the write to the chosen file succeed.
      if (p.kind == ui::Prompt::Kind::SaveFile) setrlimit(RLIMIT_FSIZE, grenze);
      return ScriptedResponder::answer(p);
    }
  };
  {
    // during the session a failed save only says so
    eng();
    ScriptedResponder r;
    EXPECT_FALSE(m.MapSave(pfad, QStringLiteral("Hafen Süd")));
    setrlimit(RLIMIT_FSIZE, &vorher);
    ASSERT_EQ(r.asked().size(), 1u);
    // Without the third argument of MapSave the user gets a plain message with OK and no choice of
    // another file.
    EXPECT_EQ(r.asked()[0].buttons(), ui::vbOKOnly);
  }
  {
    // at the end the answer No loses the change, and nothing else is written
    eng();
    ScriptedResponder r;
    r.no(QStringLiteral("bevor das Programm endet"));
    EXPECT_FALSE(m.MapSave(pfad, QStringLiteral("Hafen Süd"), true));
    setrlimit(RLIMIT_FSIZE, &vorher);
    // The scripted No was used, so the question did come; the line below shows that it led to no
    // copy.
    EXPECT_TRUE(r.allUsed());
    EXPECT_FALSE(QFile::exists(kopie));
  }
  {
    eng();
    Wieder r;
    r.grenze = &vorher;
    r.yes(QStringLiteral("Hafen Süd")).file(QStringLiteral("speichern unter"), kopie);
    // False even though the copy gets written: the result speaks of the plan's own file, which
    // keeps its old content.
    EXPECT_FALSE(m.MapSave(pfad, QStringLiteral("Hafen Süd"), true));
    setrlimit(RLIMIT_FSIZE, &vorher);
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
    EXPECT_TRUE(r.asked()[0].text.contains(pfad));
    // The second prompt is the file dialog; it proposes the plan's name with _Kopie before the
    // extension.
    EXPECT_EQ(r.asked()[1].defaultText, QStringLiteral("PLAN2_Kopie.MPD"));
  }
  std::signal(SIGXFSZ, signalVorher);
  EXPECT_EQ(Lesen(pfad), alt);
  map::MapControl inKopie;
  ASSERT_TRUE(inKopie.MapLoad(kopie));
  // 4 objects from Fuellen and 500 areas.
  EXPECT_EQ(inKopie.Objects().Count(), 504);
}

// Ties the description to the reader: a format change that forgets the example fails here.
TEST(MpdDatei, TheExampleOfTheFormatDescriptionLoads) {
  QFile doku(testing_support::Quellverzeichnis() + QStringLiteral("/docs/mpd-format.md"));
  ASSERT_TRUE(doku.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(doku.readAll());
  // The lazy group stops at the first closing fence, so only the first JSON block is taken; the
  // option lets the dot run across line ends.
  const auto treffer = QRegularExpression(QStringLiteral("```json\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(text);
  ASSERT_TRUE(treffer.hasMatch());
  map::Zeichnung z;
  QString fehler;
  ASSERT_TRUE(map::mpd::Lesen(treffer.captured(1).toUtf8(), z, &fehler)) << fehler.toStdString();
  EXPECT_EQ(z.layer().size(), 4u);
  ASSERT_EQ(z.objekteMitId(QStringLiteral("100002")).size(), 1u);
  const map::Objekt* berth = z.objekt(z.objekteMitId(QStringLiteral("100002")).front());
  EXPECT_EQ(z.layerNachHandle(berth->layer)->name, QStringLiteral("Liegeplatz"));
  // The layer of the berth is also the one new objects go to, so the active flag has to come
  // through the reader.
  EXPECT_EQ(z.zielLayer(), berth->layer);
  const map::Objekt* tuer = z.objekt(z.objekteMitId(QStringLiteral("17")).front());
  EXPECT_EQ(tuer->typ, map::ObjektTyp::Text);
  EXPECT_EQ(z.layerNachHandle(tuer->layer)->name, QStringLiteral("TUER"));
}

namespace {

// A drawing generated from a seed: every object kind with extreme but valid values (the
// limits of whole numbers, huge, tiny and negative coordinates, odd texts).
void Erzeugen(map::Zeichnung& z, unsigned saat) {
  // The standard fixes the sequence of mt19937 for a seed, so a seed that fails can be run again.
  std::mt19937 zufall(saat);
  auto eins = [&](const auto& liste) { return liste[zufall() % std::size(liste)]; };
  const double zahlen[] = {0.0, -0.0, 1e-300, -1e-300, 1e300, -1e300, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(), 1.0 / 3.0, -2.5e6, 123456789.987654321};
  // Used for the font size, which the reader refuses at 0, and for the metres per unit.
  const double positiv[] = {1e-300, std::numeric_limits<double>::denorm_min(), 0.5, 10, 1e300,
                            std::numeric_limits<double>::max()};
  const int32_t ganz[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1, 0, 1, 0xFFFFFF};
  const QString texte[] = {QString(), QStringLiteral("Steg \"A\" \\ 1"), QStringLiteral("Zeile\nzwei\ttab"),
                           QStringLiteral("Ä€😀 „Süd“"), QString(QChar(1)) + QStringLiteral("<>&'")};
  z.einheit = {eins(texte), eins(positiv)};
  // These values are exact in binary, and so are their sums and differences, for instance 4096.25
  // - 0.5 = 4095.75. Turning corners into a size and back therefore loses nothing, which numbers
  // like 1e300 beside 0.5 would not allow.
  const double ecken[] = {0.0, -2.5e6, 1e6, 0.5, 4096.25};  // the page is kept as corner and size
  // The corners are drawn in any order; normalized() swaps them where width or height would be
  // negative.
  z.seite = QRectF(QPointF(eins(ecken), eins(ecken)), QPointF(eins(ecken), eins(ecken))).normalized();
  z.hervorhebung = {eins(ganz), eins(ganz), true, eins(ganz), false, true};
  z.druckbereich = map::Druckbereich{eins(zahlen), eins(zahlen), eins(zahlen), eins(zahlen)};
  std::vector<int32_t> layer;
  for (int i = 0; i < 4; ++i) {
    map::Layer l;
    l.name = eins(texte);
    // With 2147483647 taken, the layers and objects that follow need handles which the highest
    // plus one could no longer give, as it would overflow.
    l.handle = i == 0 ? std::numeric_limits<int32_t>::max() : 0;  // the largest handle a file may give
    l.sichtbar = zufall() % 2 == 1;
    l.auswaehlbar = zufall() % 2 == 1;
    l.aktiv = zufall() % 2 == 1;
    l.fuellfarbe = eins(ganz);
    l.ohneFuellung = zufall() % 2 == 1;
    l.reihenfolge = eins(ganz);
    l.linie = {eins(ganz), eins(ganz), eins(ganz)};
    layer.push_back(z.layerHinzufuegen(l));
  }
  auto punkt = [&] { return QPointF(eins(zahlen), eins(zahlen)); };
  for (int i = 0; i < 40; ++i) {
    map::Objekt o;
    o.layer = eins(layer);
    o.primaryId = eins(texte);
    o.beschriftung = eins(texte);
    // About one object in three names a layer it came from; the others keep the default.
    if (zufall() % 3 == 0) o.herkunftLayer = eins(layer);
    // The remainder goes round the four types, so 40 objects give ten of each.
    switch (i % 4) {
      case 0:
        o.typ = map::ObjektTyp::Flaeche;
        // The bound is drawn again on every pass but is at least 1 and at most 3, which gives one
        // to three rings.
        for (unsigned r = 0; r < 1 + zufall() % 3; ++r) {
          QPolygonF ring;
          // In the same way three to six points; an area ring with only two would be refused by
          // the reader.
          for (unsigned k = 0; k < 3 + zufall() % 4; ++k) ring << punkt();
          o.ringe << ring;
        }
        break;
      case 1:
        o.typ = map::ObjektTyp::Linienzug;
        o.ringe << QPolygonF({punkt(), punkt()});
        break;
      case 2:
        o.typ = map::ObjektTyp::Punkt;
        o.ringe << QPolygonF({punkt()});
        break;
      default:
        o.typ = map::ObjektTyp::Text;
        o.text = {punkt(), eins(texte), {eins(texte), eins(positiv), zufall() % 2 == 1, zufall() % 2 == 1},
                  eins(ganz), eins(ganz), eins(ganz), zufall() % 2 == 1, eins(zahlen), zufall() % 2 == 1};
        break;
    }
    z.objektHinzufuegen(std::move(o));
  }
}

}  // namespace

TEST(MpdDatei, WhatTheWriterWritesTheReaderReadsUnchanged) {
  for (unsigned saat = 1; saat <= 25; ++saat) {
    // Adds the seed to every failure message, including those from inside ErwarteGleich.
    SCOPED_TRACE(saat);
    map::Zeichnung quelle;
    Erzeugen(quelle, saat);
    const QByteArray datei = map::mpd::Schreiben(quelle);
    map::Zeichnung gelesen;
    QString fehler;
    ASSERT_TRUE(map::mpd::Lesen(datei, gelesen, &fehler)) << fehler.toStdString();
    ErwarteGleich(quelle, gelesen);
    // Stricter than the comparison above, where 0.0 equals -0.0 and QPointF compares with a
    // tolerance: a deviation that shows in the written text is caught here.
    EXPECT_EQ(map::mpd::Schreiben(gelesen), datei);
  }
}

// Converting a double outside the range of int32_t is undefined in C++, and 1.5 would quietly
// become 1. The reader has to check before it converts and name the field in its error.
TEST(MpdDatei, NumbersOutOfRangeAreRefusedNotCast) {
  // Ends after a comma inside the open object; each rest in the table continues and closes it.
  const QByteArray kopf = R"({"format": "Velmaro-Plan", "version": 1, )";
  struct Fall {
    const char* rest;
    const char* grund;
  };
  // The limits are tried closely as well as widely: 2147483648 is one more than the largest
  // int32_t, 1e300 is beyond any integer type.
  const Fall faelle[] = {
      {R"("layer": [{"name": "L"}], "objekte": [{"layer": 1e20, "typ": "punkt", "x": 0, "y": 0}]})",
       "\"layer\" ist keine ganze Zahl"},
      {R"("layer": [{"name": "L"}], "objekte": [{"layer": -3e9, "typ": "punkt", "x": 0, "y": 0}]})",
       "\"layer\" ist keine ganze Zahl"},
      {R"("layer": [{"name": "L"}], "objekte": [{"layer": 1.5, "typ": "punkt", "x": 0, "y": 0}]})",
       "\"layer\" ist keine ganze Zahl"},
      {R"("layer": [{"name": "L", "handle": 2147483648}], "objekte": []})", "\"handle\" ist keine ganze Zahl"},
      {R"("layer": [{"name": "L", "fuellfarbe": 1e300}], "objekte": []})", "\"fuellfarbe\" ist keine ganze Zahl"},
      {R"("layer": [{"name": "L"}], "objekte": [{"layer": "L", "typ": "text", "x": 0, "y": 0, "groesse": 0}]})",
       "Schriftgröße muss größer als 0 sein"},
  };
  for (const Fall& f : faelle) {
    map::Zeichnung z;
    QString fehler;
    EXPECT_FALSE(map::mpd::Lesen(kopf + f.rest, z, &fehler)) << f.rest;
    EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << f.rest << " -> " << fehler.toStdString();
  }
  map::Zeichnung z;
  QString fehler;
  EXPECT_FALSE(map::mpd::Lesen(R"({"format": "Velmaro-Plan", "version": 1e20, "layer": [], "objekte": []})", z, &fehler));
  // The message shows the number as read, not the result of a conversion.
  EXPECT_TRUE(fehler.contains(QStringLiteral("Formatversion 1e+20"))) << fehler.toStdString();
}

TEST(MpdDatei, ADrawingTheReaderWouldRefuseIsNotWritten) {
  TestVerzeichnisse dirs;
  const QString pfad = dirs.zeichnungen + QStringLiteral("/PLAN1.MPD");
  map::Zeichnung z;
  Fuellen(z);
  QString fehler;
  ASSERT_TRUE(map::mpd::Speichern(z, pfad, &fehler));
  const QByteArray alt = Lesen(pfad);
  // The model accepts a font size of 0, so the refusal has to come from saving.
  Text(z, z.layer().front().handle, QPointF(1, 1), QStringLiteral("n"), QStringLiteral("Marlett"), 0);
  EXPECT_FALSE(map::mpd::Speichern(z, pfad, &fehler));
  EXPECT_TRUE(fehler.contains(pfad) && fehler.contains(QStringLiteral("Schriftgröße"))) << fehler.toStdString();
  // The refusal comes without harm to the earlier file, which still holds the drawing as it was
  // before the text was added.
  EXPECT_EQ(Lesen(pfad), alt);
}

// --- the plan file of a map window: never lost, never written over another's ----------

TEST(PlanDatei, AFileThatDidNotLoadIsNeverWrittenOver) {
  TestVerzeichnisse dirs;
  map::Zeichnung gut;
  Fuellen(gut);
  const QByteArray inhalt = map::mpd::Schreiben(gut);
  struct Fall {
    const char* name;
    std::optional<QByteArray> datei;  // none: the file is missing
  };
  // Two files that exist but cannot be read and one that does not exist; all three have to lock
  // the path in the same way.
  const Fall faelle[] = {{"cut short", inhalt.left(inhalt.size() / 2)},
                         {"newer version", QByteArray(inhalt).replace("\"version\":1", "\"version\":2")},
                         {"missing", std::nullopt}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString pfad = dirs.zeichnungen + QStringLiteral("/PLAN3.MPD");
    // The cases share one path, so the file of the case before has to go; otherwise "missing"
    // would find it.
    QFile::remove(pfad);
    if (f.datei) dirs.schreiben(QStringLiteral("zeichnungen/PLAN3.MPD"), *f.datei);
    map::MapControl m;
    // Lives through the load and both saves, so the count below shows that the second save stays
    // silent.
    ScriptedResponder r;
    EXPECT_FALSE(m.MapLoad(pfad));
    EXPECT_TRUE(m.DateiGesperrt());
    // the user draws on the empty stand-in; every save skips the file, told once
    m.Objects().AddPunkt(QPointF(1, 1), QStringLiteral("neu"));
    EXPECT_FALSE(m.MapSave(pfad, QStringLiteral("Hafen Nord")));
    EXPECT_FALSE(m.MapSave(pfad));
    ASSERT_EQ(r.asked().size(), 2u);  // the load and one save message
    EXPECT_TRUE(r.asked()[1].text.contains(pfad) && r.asked()[1].text.contains(QStringLiteral("nicht gespeichert")))
        << r.asked()[1].text.toStdString();
    // A missing file has to stay missing: the few things drawn meanwhile must not appear as the
    // plan.
    if (f.datei) EXPECT_EQ(Lesen(pfad), *f.datei);
    else EXPECT_FALSE(QFile::exists(pfad));
  }
}

TEST(PlanDatei, AnUnchangedDrawingIsNotRewritten) {
  TestVerzeichnisse dirs;
  map::Zeichnung gut;
  Fuellen(gut);
  // written by hand (another layout than the program's): kept byte for byte
  const QByteArray vonHand = map::mpd::Schreiben(gut).replace("\n", "\n  ");
  const QString pfad = dirs.schreiben(QStringLiteral("zeichnungen/PLAN4.MPD"), vonHand);
  map::MapControl m;
  ASSERT_TRUE(m.MapLoad(pfad));
  // selecting and the layer flags of the plan modes are no change of the drawing
  m.Objects().Item(m.zeichnung().objektHandles().front()).setIsSelected(true);
  // Works on a copy that layerSetzen puts back, the way the plan modes switch their layers.
  map::Layer l = m.zeichnung().layer().front();
  l.sichtbar = !l.sichtbar;
  l.aktiv = !l.aktiv;
  m.zeichnung().layerSetzen(l);
  // True although nothing is written: an unchanged drawing counts as saved.
  EXPECT_TRUE(m.MapSave(pfad));
  EXPECT_EQ(Lesen(pfad), vonHand);
  // a real change is written
  m.Objects().AddPunkt(QPointF(1, 1), QStringLiteral("neu"));
  EXPECT_TRUE(m.MapSave(pfad));
  EXPECT_EQ(Lesen(pfad), map::mpd::Schreiben(m.zeichnung()));
}

TEST(PlanDatei, ADrawingSavedAtAnotherWorkstationIsNotOverwritten) {
  TestVerzeichnisse dirs;
  map::Zeichnung gut;
  Fuellen(gut);
  const QString pfad = dirs.zeichnungen + QStringLiteral("/PLAN5.MPD");
  ASSERT_TRUE(map::mpd::Speichern(gut, pfad, nullptr));
  // Both load the same state, so each of them later has to notice that the file is no longer the
  // one it read.
  map::MapControl a, b;  // two workstations on one drawings directory
  ASSERT_TRUE(a.MapLoad(pfad));
  ASSERT_TRUE(b.MapLoad(pfad));
  a.Objects().AddPunkt(QPointF(1, 1), QStringLiteral("von A"));
  ASSERT_TRUE(a.MapSave(pfad));
  const QByteArray vonA = Lesen(pfad);
  EXPECT_TRUE(b.MapSave(pfad)) << "unchanged at B: nothing to write, nothing asked";
  EXPECT_EQ(Lesen(pfad), vonA);

  b.Objects().AddPunkt(QPointF(2, 2), QStringLiteral("von B"));
  const QString kopie = dirs.zeichnungen + QStringLiteral("/PLAN5_B.MPD");
  {
    ScriptedResponder r;
    // The replies stand in the order of the prompts: yes to the offer of another file, the plan's
    // own path, the message refusing that, then the copy.
    r.yes(QStringLiteral("Hafen Nord"))
        .file(QStringLiteral("speichern unter"), pfad)  // the plan's own file is not taken
        .ok(QStringLiteral("anderen Namen"))
        .file(QStringLiteral("speichern unter"), kopie);
    // False here too, since the drawing went into the copy and not into the plan file.
    EXPECT_FALSE(b.MapSave(pfad, QStringLiteral("Hafen Nord")));
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
    EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("anderen Arbeitsplatz")));
  }
  EXPECT_EQ(Lesen(pfad), vonA);
  map::Zeichnung inKopie;
  ASSERT_TRUE(map::mpd::Laden(kopie, inKopie, nullptr));
  // ersteMitId gives 0 when no object has the ID. The copy is B's drawing alone; A's point is not
  // merged into it.
  EXPECT_NE(inKopie.ersteMitId(QStringLiteral("von B")), 0);
  EXPECT_EQ(inKopie.ersteMitId(QStringLiteral("von A")), 0);
  // the copy holds B's drawing: the next save asks no more until B changes it again
  EXPECT_TRUE(b.MapSave(pfad));
  // A new change makes the copy out of date, so the conflict with A's file is raised again.
  b.Objects().AddPunkt(QPointF(3, 3), QStringLiteral("noch B"));
  {
    ScriptedResponder r;
    r.no(QStringLiteral("Hafen Nord"));
    EXPECT_FALSE(b.MapSave(pfad, QStringLiteral("Hafen Nord")));
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(Lesen(pfad), vonA);
  // a plan file removed elsewhere is not made again behind the other workstation's back
  ASSERT_TRUE(QFile::remove(pfad));
  ScriptedResponder r;
  // B still holds the change refused a moment ago, so this save has something to write and must
  // notice that the file is gone.
  r.no(QStringLiteral("entfernt"));
  EXPECT_FALSE(b.MapSave(pfad, QStringLiteral("Hafen Nord")));
  EXPECT_TRUE(r.allUsed());
  EXPECT_FALSE(QFile::exists(pfad));
}
