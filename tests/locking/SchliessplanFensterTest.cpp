// The locking plan window on the fixture harbour with the locking data: the fill, the toggle,
// the opening from a plan, the deletes through the context menus, sp.ini and the print.
#include "Schliessdaten.h"
#include "core/model/Einstiege.h"
#include "locking/DlgSchliessplan.h"
#include "locking/DlgAllKey.h"
#include "locking/DlgGroupEdit.h"
#include "locking/DlgKeyDef.h"
#include "locking/DlgZylDef.h"
#include "locking/DlgZylAnz.h"
#include "support/Modal.h"
#include "locking/Kataloge.h"
#include "locking/dlgkeybestellung.h"
#include "locking/dlgschluesseldienst.h"
#include "core/DlgPrintConf.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "core/DlgRVPrint.h"
#include "platform/map/MapControl.h"
#include "platform/print/CrvPrint.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Desktop.h"
#include "support/Gemalt.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Rasterblick.h"
#include "support/Responder.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace locking;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }
void QTest_Enter(QLineEdit* e) {
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(e, &druck);
}

class SchliessplanFensterTest : public ::testing::Test {
 protected:
  SchliessplanFensterTest() : d(locking_test::SchliessdatenAnlegen(hafen.zustand, hafen.planId(0), hafen.planId(1))) {}
  ~SchliessplanFensterTest() override { DlgSchliessplan::Entladen(); }
  int64_t Zahl(const QString& sql, const QList<db::Value>& w = {}) const {
    return p.dbMarina.OpenRecordset(sql, w, db::Art::Snapshot)(0).toLongLong();
  }
  int64_t Marken(int64_t zyl, int64_t gruppe) const {
    return Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"), {V(zyl), V(gruppe)});
  }
  DlgSchliessplan* Oeffnen() {
    p.dienste.aufrufen(core::einstieg::DlgSchliessplan);
    return DlgSchliessplan::Geladen() ? DlgSchliessplan::Instanz() : nullptr;
  }
  // The window with its cell menus popping nothing, so that their entries act on the cell of
  // the right press that popped them.
  DlgSchliessplan* MitZellmenues() {
    DlgSchliessplan* w = Oeffnen();
    p.dienste.ersetzen(core::einstieg::mousemenu_SPzylinder, [] {});
    p.dienste.ersetzen(core::einstieg::mousemenu_SPkey, [] {});
    return w;
  }
  void SpIni(const QByteArray& inhalt) {
    QFile f(vb::Pfad(p.sProgrammverzeichnis, T("sp.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
  }
  // sp.ini with columns of 70 px, rows of `hoehe` px and the split, colours and size of the
  // window's last close.
  void SpIniMitHoehen(int hoehe) {
    QByteArray ini;
    for (int i = 0; i < 10; ++i) ini += "70\r\n";
    for (int i = 0; i < 5; ++i) ini += QByteArray::number(hoehe) + "\r\n";
    ini += "5\r\n40\r\n255\r\n0\r\n65280\r\n0\r\n16711680\r\n0\r\n9000\r\n7000\r\n0\r\n";
    SpIni(ini);
  }
  QStringList SpIniZeilen() {
    QFile f(vb::Pfad(p.sProgrammverzeichnis, T("sp.ini")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).split(T("\r\n"), Qt::SkipEmptyParts);
  }

  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  locking_test::Schliessdaten d;
};

TEST_F(SchliessplanFensterTest, TheLoadFillsTheThreeGridsWithRoomForOneMore) {
  p.lSPZeilenMax = 2;  // fewer than the cylinders: the grids grow
  p.lSPSpaltenMax = 1;
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  EXPECT_TRUE(p.bSchliessplanOffen);
  EXPECT_EQ(w->Cell1->Rows(), 4);
  EXPECT_EQ(w->Cell1->Cols(), 3);
  EXPECT_EQ(w->Cell2->Rows(), 4);
  EXPECT_EQ(w->Cell3->Cols(), 3);
  EXPECT_EQ(w->Cell2->CellText(0, -1), T("Bezeichnung"));
  EXPECT_EQ(w->Cell2->CellText(9, -1), T("Sperrtyp"));
  EXPECT_EQ(w->Cell2->CellText(0, 0), T("Tor"));
  EXPECT_EQ(w->Cell2->CellText(1, 0), T("HN"));
  EXPECT_EQ(w->Cell2->CellText(0, 2), T("Nebentür"));
  EXPECT_EQ(w->Cell3->CellText(-1, 1), T("S-Nummer"));
  EXPECT_EQ(w->Cell3->CellText(0, 0), T("Haupteingang"));
  EXPECT_EQ(w->Cell3->CellText(0, 2), T("5"));
  EXPECT_EQ(w->Cell3->CellText(1, 3), T("2"));
  const char* erwartet[3][2] = {{"X", ""}, {"X", "X"}, {"", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(w->Cell1->CellText(c, r), T(erwartet[r][c])) << r << "," << c;
  EXPECT_EQ(w->ZylinderIdAn(1), d.ohneName);
  EXPECT_EQ(w->GruppeIdAn(1), d.keller);
  EXPECT_EQ(w->ZylinderIdAn(3), 0);
  w->close();
  EXPECT_FALSE(p.bSchliessplanOffen);
}

// The key groups' running numbers of three digits (from the hundredth group on) stand whole in
// their turned row, also where sp.ini gives the rows a lower height.
TEST_F(SchliessplanFensterTest, DieNummernDerGruppenStehenGanz) {
  {
    db::Transaktion t(p.dbMarina);
    for (int i = Zahl(T("SELECT count(*) FROM KeyGruppe")); i < 120; ++i)
      p.dbMarina.Execute(T("INSERT INTO KeyGruppe (FortlNr, Bezeichnung) VALUES (?, ?)"),
                         {V(i + 1), db::Value(QStringLiteral("Gruppe %1").arg(i))});
    t.commit();
  }
  for (const bool niedrig : {false, true}) {
    if (niedrig) SpIniMitHoehen(12);
    DlgSchliessplan* w = Oeffnen();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Cell3->CellText(118, 3), T("119"));
    EXPECT_EQ(testing_support::AbgeschnitteneWerte(*w->Cell3->Raster()), "") << (niedrig ? "rows of 12 px" : "");
    DlgSchliessplan::Entladen();
  }
}

// Where each row (or column) of a grid in view starts and ends on the screen, by its index.
std::map<int, std::pair<int, int>> Lagen(const grid::CellGrid* g, bool zeilen) {
  const grid::FlexGrid* f = g->Raster();
  std::map<int, std::pair<int, int>> l;
  const int erste = zeilen ? g->TopRow() : g->LeftCol();
  const int anzahl = zeilen ? g->Rows() : g->Cols();
  for (int i = erste; i < anzahl; ++i) {
    const QRect z = zeilen ? f->ZellRechteck(i + 1, f->LeftCol()) : f->ZellRechteck(f->TopRow(), i + 1);
    if (z.isEmpty() || (zeilen ? z.top() : z.left()) >= (zeilen ? f->viewport()->height() : f->viewport()->width())) break;
    const QRect global(f->viewport()->mapToGlobal(z.topLeft()), z.size());
    l[i] = zeilen ? std::pair{global.top(), global.bottom()} : std::pair{global.left(), global.right()};
  }
  return l;
}

// A few hundred cylinders, fewer than the grids' rows: every matrix row stands beside its own
// cylinder row and every matrix column below its key group, wherever the plan is scrolled to.
TEST_F(SchliessplanFensterTest, TheMatrixRowsAndColumnsLineUpWithTheCylindersAndGroupsAtEveryScroll) {
  {
    db::Transaktion t(p.dbMarina);
    for (int i = 0; i < 300; ++i)
      p.dbMarina.Execute(T("INSERT INTO Zylinder (FortlNr, Bezeichnung) VALUES (?, ?)"),
                         {db::Value(static_cast<qint64>(4 + i)), db::Value(QStringLiteral("Tür %1").arg(i))});
    for (int i = 0; i < 30; ++i)
      p.dbMarina.Execute(T("INSERT INTO KeyGruppe (FortlNr, Bezeichnung) VALUES (?, ?)"),
                         {db::Value(static_cast<qint64>(3 + i)), db::Value(QStringLiteral("G%1").arg(i))});
    t.commit();
  }
  ASSERT_LT(303, p.lSPZeilenMax);
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  w->resize(900, 700);
  w->show();
  QCoreApplication::processEvents();
  for (int oben : {0, 1, 137, 290, w->VScroll2->maximum()}) {
    SCOPED_TRACE(oben);
    w->VScroll2->setValue(oben);
    QCoreApplication::processEvents();
    const auto matrix = Lagen(w->Cell1, true), zylinder = Lagen(w->Cell2, true);
    ASSERT_GE(matrix.size(), 5u);
    EXPECT_EQ(matrix.begin()->first, zylinder.begin()->first);
    for (const auto& [r, lage] : matrix) {
      if (!zylinder.count(r)) continue;
      EXPECT_EQ(lage, zylinder.at(r)) << "row " << r;
    }
  }
  // scrolled in the cylinder table itself (wheel, keys): the matrix follows row for row
  w->Cell2->SetTopRow(211);
  QCoreApplication::processEvents();
  EXPECT_EQ(Lagen(w->Cell1, true), Lagen(w->Cell2, true));
  for (int links : {0, 17, w->HScroll2->maximum()}) {
    SCOPED_TRACE(links);
    w->HScroll2->setValue(links);
    QCoreApplication::processEvents();
    const auto matrix = Lagen(w->Cell1, false), gruppen = Lagen(w->Cell3, false);
    ASSERT_GE(matrix.size(), 5u);
    for (const auto& [c, lage] : matrix) {
      if (!gruppen.count(c)) continue;
      EXPECT_EQ(lage, gruppen.at(c)) << "column " << c;
    }
  }
  w->close();
}

// What the key-group table draws, at the four corners it scrolls to: every cell's angle is 90
// degrees and every text in view is drawn turned, from the bottom of its cell up, whole where its
// row holds it, else its beginning and "…"; the header column's four captions among them.
struct Gezeigt {
  int ganz = 0, gekuerzt = 0, spaeteSpalten = 0;  // whole, shortened, in columns beyond `spaltenMax`
};
Gezeigt GruppenGedreht(DlgSchliessplan* w, int spaltenMax) {
  Gezeigt n;
  std::string flach;
  for (int c = -1; c < w->Cell3->Cols(); ++c)
    for (int r = -1; r < w->Cell3->Rows(); ++r)
      if (w->Cell3->TextAngle(c, r) != 90) flach += " " + std::to_string(c) + "," + std::to_string(r);
  EXPECT_EQ(flach, "") << "cells not turned";
  grid::FlexGrid& g = *w->Cell3->Raster();
  const QFontMetrics fm = g.fontMetrics();
  std::set<int> kopfzeilen;
  for (int links : {0, w->HScroll2->maximum()})
    for (int oben : {0, w->VScroll1->maximum()}) {
      SCOPED_TRACE(std::to_string(links) + "/" + std::to_string(oben));
      w->HScroll2->setValue(links);
      w->VScroll1->setValue(oben);
      QCoreApplication::processEvents();
      const auto gemalt = testing_support::GemalteZellen(g);
      for (int r = 1; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) {
          const QString text = g.TextMatrix(r, c);
          const QRect zelle = g.ZellRechteck(r, c);
          if (text.isEmpty() || zelle.isEmpty()) continue;
          SCOPED_TRACE(text.toStdString());
          const auto gefunden = gemalt.find({r, c});
          if (gefunden == gemalt.end()) {
            ADD_FAILURE() << "not drawn in its cell";
            continue;
          }
          const testing_support::GemalterText& t = gefunden->second;
          EXPECT_NEAR(t.winkel, 90, 0.01);
          EXPECT_NEAR(t.anfang.y(), zelle.bottom(), 4) << "starts at the bottom";
          if (fm.horizontalAdvance(text) + 4 <= zelle.height()) {
            EXPECT_EQ(t.text.toStdString(), text.toStdString());
            ++n.ganz;
          } else {
            EXPECT_TRUE(t.text.endsWith(u'…') && text.startsWith(t.text.chopped(1))) << t.text.toStdString();
            ++n.gekuerzt;
          }
          if (c > spaltenMax) ++n.spaeteSpalten;
          if (c == 0) kopfzeilen.insert(r);
        }
    }
  EXPECT_EQ(kopfzeilen.size(), 4u) << "the header column's captions";
  EXPECT_GT(n.ganz, 0);
  w->HScroll2->setValue(0);
  w->VScroll1->setValue(0);
  QCoreApplication::processEvents();
  return n;
}

// The key-group table's texts turned (above): with fewer groups than the grid's columns, with
// more than it was set up for (row heights from sp.ini), and after a group's delete has filled
// the plan again.
TEST_F(SchliessplanFensterTest, TheKeyGroupTableDrawsEveryTextTurned) {
  ScriptedResponder antworten;
  for (int gruppen : {3, 300}) {
    SCOPED_TRACE(gruppen);
    {
      db::Transaktion t(p.dbMarina);
      for (int i = Zahl(T("SELECT count(*) FROM KeyGruppe")); i < gruppen; ++i)
        p.dbMarina.Execute(T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (?, ?, ?)"),
                           {V(i + 1), db::Value(QStringLiteral("S-%1").arg(i)), db::Value(QStringLiteral("Gruppe %1").arg(i))});
      t.commit();
    }
    if (gruppen == 300) SpIni(QByteArray("80\r\n").repeated(10) + "100\r\n70\r\n40\r\n40\r\n40\r\n" + QByteArray("\r\n").repeated(11));
    DlgSchliessplan* w = Oeffnen();
    ASSERT_TRUE(w);
    w->resize(1000, 900);
    w->show();
    QCoreApplication::processEvents();
    const Gezeigt n = GruppenGedreht(w, p.lSPSpaltenMax);
    // the default rows hold their headings but are too low for "Haupteingang"; those of sp.ini hold it
    EXPECT_EQ(n.gekuerzt > 0, gruppen == 3);
    if (gruppen == 300) {
      EXPECT_GT(n.spaeteSpalten, 0) << "the columns beyond those set up were in view";
      // the last group deleted through its menu: the plan filled again, one column fewer
      w->HScroll2->setValue(w->HScroll2->maximum());
      p.dienste.ersetzen(core::einstieg::mousemenu_SPkey, [] {});
      testing_support::ZelleKlicken(*w->Cell3->Raster(), 1, 300, Qt::RightButton);
      antworten.yes(T("Schlüsselgruppe wirklich löschen"));
      p.dienste.aufrufen(core::einstieg::mousemenu_mnuSPkeyErase);
      EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe")), 299);
      EXPECT_EQ(w->Cell3->Cols(), 300);
      GruppenGedreht(w, p.lSPSpaltenMax);
    }
    w->close();
    DlgSchliessplan::Entladen();
  }
  EXPECT_TRUE(antworten.allUsed());
}

// Without sp.ini: the four headings of the key-group table ("Bezeichnung", "S-Nummer", "Anz",
// "Nr.") are each drawn whole, inside the table and clear of the splitter button in its corner,
// at the window's first size and in a larger one; here and once more on an X server. With
// VELMARO_BILD_SCHLIESSPLAN naming a PNG file, each window's picture is kept beside it there
// ("-1", "-2" before ".png") for looking at.
TEST_F(SchliessplanFensterTest, WithoutSpIniTheKeyGroupHeadingsStandWholeClearOfTheButton) {
  const bool desktop = qEnvironmentVariableIsSet("VELMARO_TEST_X11");
  const QString spIni = vb::Pfad(p.sProgrammverzeichnis, T("sp.ini"));
  const char* const koepfe[] = {"Bezeichnung", "S-Nummer", "Anz", "Nr."};
  int bild = 0;
  for (const QSize groesse : {QSize(), QSize(1200, 900)}) {
    SCOPED_TRACE(groesse.isValid() ? "larger" : "first size");
    ASSERT_FALSE(QFile::exists(spIni));
    DlgSchliessplan* w = Oeffnen();
    ASSERT_TRUE(w);
    if (groesse.isValid()) w->resize(groesse);
    w->show();
    for (int i = 0; i < (desktop ? 20 : 2); ++i) {
      QCoreApplication::processEvents();
      if (desktop) QThread::msleep(20);
    }
    if (const QString ziel = qEnvironmentVariable("VELMARO_BILD_SCHLIESSPLAN"); desktop && !ziel.isEmpty()) {
      const QImage aufnahme = w->screen()->grabWindow(w->winId()).toImage();
      EXPECT_TRUE(aufnahme.save(QString(ziel).replace(T(".png"), QStringLiteral("-%1.png").arg(++bild))));
    }
    grid::FlexGrid& g = *w->Cell3->Raster();
    const QFontMetrics fm = g.fontMetrics();
    const QRect knopf(g.viewport()->mapFromGlobal(w->BtnSwap->mapToGlobal(QPoint(0, 0))), w->BtnSwap->size());
    const QRect tabelle = g.viewport()->rect();
    const auto gemalt = testing_support::GemalteZellen(g);
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(koepfe[r]);
      const auto gefunden = gemalt.find({r + 1, 0});
      if (gefunden == gemalt.end()) {
        ADD_FAILURE() << "not drawn in its row";
        continue;
      }
      const testing_support::GemalterText& t = gefunden->second;
      EXPECT_EQ(t.text.toStdString(), koepfe[r]);
      EXPECT_NEAR(t.winkel, 90, 0.01);
      // turned to read from the bottom up: its glyphs stand left of the baseline, it runs upwards
      const QRectF text(t.anfang.x() - fm.ascent(), t.anfang.y() - t.laenge, fm.height(), t.laenge);
      EXPECT_TRUE(QRectF(tabelle).contains(text)) << "cut by the table's edge";
      EXPECT_FALSE(text.intersects(QRectF(knopf))) << "under the button: text bottom " << text.bottom() << ", button top "
                                                   << knopf.top();
    }
    w->close();
    DlgSchliessplan::Entladen();
    QFile::remove(spIni);  // the close wrote it; the next size opens without it again
  }
  testing_support::AufDemDesktop();  // the same once more on an X server
}

// On a real desktop (the xcb platform under Xvfb): a plan of 30 key groups, the names on the
// screen stand turned, each from the bottom of its cell up and as long as the name is. With
// VELMARO_BILD_SCHLIESSPLAN naming a PNG file, the window's picture is kept there for looking at.
TEST_F(SchliessplanFensterTest, OnTheDesktopEveryKeyGroupNameReadsFromTheBottomUp) {
  if (!testing_support::AufDemDesktop()) return;
  const char* const namen[] = {"Steg A",      "Steg B",    "Steg C",     "Steg D",      "Steg E",   "Steg F",
                               "Steg G",      "Steg H",    "Hafenmeister", "Werkstatt", "Clubhaus", "Tankstelle",
                               "Kran",        "Slipanlage", "Duschen",    "Waschraum",   "Bootshalle", "Winterlager",
                               "Büro",        "Kiosk",     "Parkplatz",  "Schranke",    "Tor Nord", "Tor Süd",
                               "Lager 1",     "Lager 2",   "Sanitär",    "Technik"};
  {
    db::Transaktion t(p.dbMarina);
    int nummer = 3;
    for (const char* name : namen) {
      p.dbMarina.Execute(T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (?, ?, ?)"),
                         {V(nummer), db::Value(QStringLiteral("S-%1").arg(100 + nummer)), db::Value(T(name))});
      ++nummer;
    }
    t.commit();
  }
  ASSERT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe")), 30);
  SpIni(QByteArray("80\r\n").repeated(10) + "110\r\n70\r\n35\r\n35\r\n30\r\n40\r\n30\r\n" + QByteArray("\r\n").repeated(9));
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  w->resize(1100, 800);
  w->show();
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  GruppenGedreht(w, p.lSPSpaltenMax);
  QCoreApplication::processEvents();
  const QImage bild = w->screen()->grabWindow(w->winId()).toImage();
  ASSERT_FALSE(bild.isNull());
  if (const QString ziel = qEnvironmentVariable("VELMARO_BILD_SCHLIESSPLAN"); !ziel.isEmpty()) {
    EXPECT_TRUE(bild.save(ziel));
  }

  // the ink of each name in view: tall and narrow, from the bottom of its cell, as long as the name
  const grid::FlexGrid& g = *w->Cell3->Raster();
  const QFontMetrics fm = g.fontMetrics();
  int gesehen = 0;
  for (int c = 1; c < g.Cols(); ++c) {
    const QString name = g.TextMatrix(1, c);
    const QRect zelle = g.ZellRechteck(1, c);
    if (name.isEmpty() || zelle.isEmpty() || zelle.right() >= g.viewport()->width()) continue;
    SCOPED_TRACE(name.toStdString());
    const QRect imBild(g.viewport()->mapTo(w, zelle.topLeft()), zelle.size());
    QRect tinte;
    for (int y = imBild.top() + 1; y < imBild.bottom() - 1; ++y)
      for (int x = imBild.left() + 1; x < imBild.right() - 1; ++x)
        if (qGray(bild.pixel(x, y)) < 110) tinte |= QRect(x, y, 1, 1);
    ASSERT_FALSE(tinte.isEmpty()) << "nothing drawn";
    EXPECT_GE(tinte.height(), 2 * tinte.width()) << "not turned";
    EXPECT_LE(imBild.bottom() - tinte.bottom(), 6) << "does not start at the bottom";
    EXPECT_NEAR(tinte.height(), fm.horizontalAdvance(name), 4) << "not the whole name";
    ++gesehen;
  }
  EXPECT_GE(gesehen, 20);
  w->close();
}

TEST_F(SchliessplanFensterTest, AMarkChangesOnlyOnPurpose) {
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  struct Fall {
    const char* was;
    int spalte, zeile;
    std::function<void(DlgSchliessplan*, int, int)> tun;
    int64_t danach;  // rows of (nebentuer, keller) or of the cell's pair afterwards
  };
  auto doppel = [](DlgSchliessplan* f, int c, int r) { Q_EMIT f->Cell1->CellDblClick(c, r); };
  auto klick = [](DlgSchliessplan* f, int c, int r) { Q_EMIT f->Cell1->CellClick(c, r, 0); };
  auto leer = [](DlgSchliessplan* f, int c, int r) {
    f->Cell1->SetCurrentCell(c, r);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, T(" "));
    QApplication::sendEvent(f->Cell1->Raster(), &e);
  };
  const Fall faelle[] = {
      {"double click on an empty cell sets", 1, 2, doppel, 1},
      {"a second double click clears", 1, 2, doppel, 0},
      {"a mouse click changes nothing", 1, 2, klick, 0},
      {"Space sets", 1, 2, leer, 1},
      {"Space clears", 1, 2, leer, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    f.tun(w, f.spalte, f.zeile);
    EXPECT_EQ(Marken(d.nebentuer, d.keller), f.danach);
    EXPECT_EQ(w->Cell1->CellText(1, 2), f.danach ? T("X") : QString());
  }
  // duplicates go in one toggle
  p.dbMarina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {V(d.haupt), V(d.tor)});
  Q_EMIT w->Cell1->CellDblClick(0, 0);
  EXPECT_EQ(Marken(d.tor, d.haupt), 0);
  EXPECT_EQ(w->Cell1->CellText(0, 0), QString());
  // outside the data: nothing stored
  const int64_t vorher = Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\""));
  for (auto [c, r] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}}) Q_EMIT w->Cell1->CellDblClick(c, r);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\"")), vorher);
}

TEST_F(SchliessplanFensterTest, OpenedFromAPlanItScrollsToTheDoorsCylinderOrSaysItIsNew) {
  ScriptedResponder antworten;
  p.dbMarina.Execute(T("UPDATE Zylinder SET FortlNr = 9 WHERE ID = ?"), {V(d.tor)});  // tor becomes number 3
  hafen.auswaehlen(0, {T("17")});
  p.iAktPlan = 0;
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuGruppenSchluessel);
  ASSERT_TRUE(DlgSchliessplan::Geladen());
  DlgSchliessplan* w = DlgSchliessplan::Instanz();
  EXPECT_EQ(w->Cell2->CellText(0, 2), T("Tor"));
  QApplication::processEvents();
  p.iAktPlan = 0;
  w->PlanAuswahlZeigen();  // the load's walk once more, on the shown window
  EXPECT_EQ(w->Cell1->TopRow(), 2);
  EXPECT_EQ(w->Cell2->TopRow(), 2);
  EXPECT_TRUE(antworten.texts().isEmpty());
  DlgSchliessplan::Entladen();

  // a door symbol without a cylinder
  map::Zeichnung& z = hafen.plan(0)->Map1->zeichnung();
  map::Objekt o;
  o.layer = z.layerNachName(T("TUER"))->handle;
  o.typ = map::ObjektTyp::Punkt;
  o.primaryId = T("99");
  o.ringe = {QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)})};
  z.objektHinzufuegen(o);
  hafen.auswaehlen(0, {T("99")});
  p.iAktPlan = 0;
  antworten.ok(T("NEUER EINTRAG!")).ok(T("Neuer Datensatz!"));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuGruppenSchluessel);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  EXPECT_EQ(antworten.texts(), (QStringList{T("NEUER EINTRAG! - Zylinder ist in der Datenbank nicht vorhanden!"), T("Neuer Datensatz!")}));
}

// Another workstation changes a cylinder or key group after the plan was filled: before the
// right press on it or while "löschen" asks. Nothing is deleted, the message names it and what
// changed, and the plan is read anew, so that a second press acts on it as now shown.
TEST_F(SchliessplanFensterTest, ADeleteTakesTheCylinderOrGroupOnlyAsThePlanShowedIt) {
  DlgSchliessplan* w = MitZellmenues();
  ASSERT_TRUE(w);
  namespace e = core::einstieg;
  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  auto abdruck = [&] {
    return anderer.Abdruck(T("SELECT * FROM Zylinder ORDER BY ID")) + anderer.Abdruck(T("SELECT * FROM KeyGruppe ORDER BY ID")) +
           anderer.Abdruck(T("SELECT * FROM KeyEinzel ORDER BY ID"));
  };
  const struct {
    const char* fall;
    bool gruppe;
    bool waehrendDerFrage;
    int64_t id;
    const char* sql;
    QString meldung;
    int zeile;       // the grid row (group table) of the value changed, as the plan shows it again
    QString gezeigt;  // that value
    bool geloescht;  // the second press deletes it (else: its keys are issued)
  } faelle[] = {
      {"cylinder, before the press", false, false, d.ohneName, "UPDATE Zylinder SET Bezeichnung = 'Werkstatt' WHERE ID = ?",
       T("(Zylinder Nr. 2: Bezeichnung); er wurde nicht gelöscht."), 0, T("Werkstatt"), true},
      {"cylinder, while the question stands", false, true, d.nebentuer, "UPDATE Zylinder SET Farbe = 'rot' WHERE ID = ?",
       T("(Zylinder Nebentür: Farbe); er wurde nicht gelöscht."), 4, T("rot"), true},
      {"group, before the press", true, false, d.keller, "UPDATE KeyGruppe SET SNummer = 'S-200' WHERE ID = ?",
       T("(Schlüsselgruppe Keller: SNummer); er wurde nicht gelöscht."), 1, T("S-200"), true},
      {"group, while the question stands", true, true, d.haupt,
       "UPDATE KeyGruppe SET Bezeichnung = 'Hauptportal' WHERE ID = ?",
       T("(Schlüsselgruppe Haupteingang: Bezeichnung); er wurde nicht gelöscht."), 0, T("Hauptportal"), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QByteArray vorher;
    auto aendern = [&] {
      anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(static_cast<qlonglong>(f.id))});
      vorher = abdruck();
    };
    // where the plan shows it, and its right press
    auto stelle = [&] {
      int i = 0;
      while (i < 50 && (f.gruppe ? w->GruppeIdAn(i) : w->ZylinderIdAn(i)) != f.id) ++i;
      return i;
    };
    auto druecken = [&] {
      if (f.gruppe)
        testing_support::ZelleKlicken(*w->Cell3->Raster(), 1, stelle() + 1, Qt::RightButton);
      else
        testing_support::ZelleKlicken(*w->Cell2->Raster(), stelle() + 1, 1, Qt::RightButton);
    };
    const auto loeschen = f.gruppe ? e::mousemenu_mnuSPkeyErase : e::mousemenu_mnuSPzylinderErase;
    const QString frage = f.gruppe ? T("Schlüsselgruppe wirklich löschen") : T("Zylinder wirklich löschen");
    if (!f.waehrendDerFrage) aendern();
    druecken();
    ScriptedResponder antworten;
    antworten.yes(frage);
    if (f.waehrendDerFrage) antworten.dabei(aendern);
    antworten.ok(f.meldung);
    p.dienste.aufrufen(loeschen);
    EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
    EXPECT_EQ(antworten.asked().back().title, T("Datensatz geändert"));
    EXPECT_EQ(abdruck(), vorher);
    // the plan as stored now
    EXPECT_EQ(f.gruppe ? w->Cell3->CellText(stelle(), f.zeile) : w->Cell2->CellText(f.zeile, stelle()), f.gezeigt);
    // a second press acts on it as now shown
    druecken();
    antworten.yes(frage);
    if (!f.geloescht) antworten.ok(GruppeAusgegebenText());
    p.dienste.aufrufen(loeschen);
    EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
    EXPECT_EQ(Zahl(f.gruppe ? T("SELECT count(*) FROM KeyGruppe WHERE ID = ?") : T("SELECT count(*) FROM Zylinder WHERE ID = ?"),
                   {V(f.id)}),
              f.geloescht ? 0 : 1);
  }
}

TEST_F(SchliessplanFensterTest, TheDeletesThroughTheContextMenus) {
  ScriptedResponder antworten;
  DlgSchliessplan* w = MitZellmenues();
  ASSERT_TRUE(w);
  namespace e = core::einstieg;
  // tor (row 0) has an issued own key: refused with the exact text and title
  testing_support::ZelleKlicken(*w->Cell2->Raster(), 1, 1, Qt::RightButton);
  antworten.yes(T("Zylinder wirklich löschen")).ok(T("Dieser Zylinder"));
  p.dienste.aufrufen(e::mousemenu_mnuSPzylinderErase);
  ASSERT_EQ(antworten.asked().size(), 2u);
  EXPECT_EQ(antworten.asked()[0].title, T("Sicherheitsabfrage"));
  EXPECT_EQ(antworten.asked()[1].text, T("Dieser Zylinder kann nicht gelöscht werden,\r\nda bereits Schlüssel ausgegeben wurden."));
  EXPECT_EQ(antworten.asked()[1].title, T("Hinweis!"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder")), 3);

  // once its key is back: deleted, the door symbol leaves plan 0 and the plan file
  p.dbMarina.Execute(T("UPDATE KeyEinzel SET Ausgegeben = 0 WHERE ZylinderID = ?"), {V(d.tor)});
  antworten.yes(T("Zylinder wirklich löschen"));
  p.dienste.aufrufen(e::mousemenu_mnuSPzylinderErase);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder")), 2);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ?"), {V(d.tor)}), 0);
  EXPECT_EQ(w->Cell2->CellText(0, 0), QString());  // ohneName moved up: designation Null
  EXPECT_EQ(w->Cell2->CellText(1, 0), T("HS"));
  EXPECT_EQ(w->Cell2->CellText(0, 1), T("Nebentür"));
  EXPECT_EQ(w->Cell2->CellText(0, 2), QString());  // the former last line is blank
  EXPECT_EQ(w->Cell1->CellText(0, 2), QString());
  bool nochDa = false;
  hafen.plan(0)->Map1->zeichnung().fuerJedesObjekt([&](const map::Objekt& o) { nochDa |= o.primaryId == T("17"); });
  EXPECT_FALSE(nochDa);
  QFile plan(vb::Pfad(p.sZeichnungsverzeichnis, QStringLiteral("PLAN%1.MPD").arg(hafen.planId(0))));
  ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
  EXPECT_FALSE(plan.readAll().contains("\"17\""));

  // a group kept in place: its record stays, its keys and marks go; No changes nothing
  testing_support::ZelleKlicken(*w->Cell3->Raster(), 1, 2, Qt::RightButton);
  antworten.no(T("Schlüsselgruppe wirklich löschen"));
  p.dienste.aufrufen(e::mousemenu_mnuSPkeyErase2);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {V(d.keller)}), 2);
  antworten.yes(T("Schlüsselgruppe wirklich löschen"));
  p.dienste.aufrufen(e::mousemenu_mnuSPkeyErase2);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {V(d.keller)}), 0);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe WHERE ID = ? AND Bezeichnung IS NULL AND FortlNr = 2"), {V(d.keller)}), 1);
  EXPECT_EQ(w->Cell3->CellText(1, 0), QString());
  EXPECT_EQ(w->Cell3->CellText(1, 3), T("2"));
  // right of the last group: nothing, no message
  const size_t gefragt = antworten.asked().size();
  w->MenueZelleSetzen(5, 0);
  antworten.yes(T("Schlüsselgruppe wirklich löschen"));
  p.dienste.aufrufen(e::mousemenu_mnuSPkeyErase);
  EXPECT_EQ(antworten.asked().size(), gefragt + 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe")), 2);
}

TEST_F(SchliessplanFensterTest, SpIniSplitSizeStateAndColoursSurviveAClose) {
  ScriptedResponder antworten;
  SpIniMitHoehen(50);
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->TeilungY(), 10);
  EXPECT_EQ(w->TeilungX(), 40);
  EXPECT_EQ(w->Cell1->GridColor(), 255);
  EXPECT_EQ(w->Cell2->GridColor(), 65280);
  int px = 0;
  ASSERT_TRUE(w->Cell2->GetColWidth(3, px));
  EXPECT_EQ(px, 70);
  // the settings dialog recolours the open window; the file holds another colour at close
  EXPECT_TRUE(p.dienste.aufrufen(core::einstieg::SchliessplanFaerben, 1, 12345));
  EXPECT_EQ(w->Cell1->GridColor(), 12345);
  QStringList zeilen = SpIniZeilen();
  zeilen[17] = T("4242");
  SpIni(zeilen.join(T("\r\n")).toUtf8() + "\r\n");
  w->show();
  w->showMaximized();
  QApplication::processEvents();
  w->close();
  zeilen = SpIniZeilen();
  ASSERT_EQ(zeilen.size(), 26);
  EXPECT_EQ(zeilen[15], T("10"));
  EXPECT_EQ(zeilen[16], T("40"));
  EXPECT_EQ(zeilen[17], T("4242"));
  EXPECT_EQ(zeilen[18], T("0"));
  EXPECT_EQ(zeilen[23], T("9000"));  // maximised: the size of the normal state stays
  EXPECT_EQ(zeilen[24], T("7000"));
  EXPECT_EQ(zeilen[25], T("2"));
  EXPECT_FALSE(locking::SchliessplanFaerben(1, 1));  // closed: nothing to colour
}

TEST_F(SchliessplanFensterTest, ThePrintPassesColumnsGroupRowsCellsAndMarksInOrder) {
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  print::CrvPrint rv;
  w->DruckFuellen(&rv);
  const print::Tabelle& t = rv.Inhalt().tabellen.at(0);
  EXPECT_EQ(t.layout, 1);
  EXPECT_EQ(t.titel, T("Schliessplan"));
  EXPECT_EQ(t.kopfzeilen.size(), 7);
  ASSERT_EQ(t.spalten.size(), 9u);
  EXPECT_EQ(t.spalten[8].titel, T("Zylinder-Nr."));
  ASSERT_EQ(t.gruppenzeilen.size(), 4u);
  EXPECT_EQ(t.gruppenzeilen[0].bezeichnung, T("Nr."));
  EXPECT_EQ(t.gruppenzeilen[3].bezeichnung, T("Bezeichnung"));
  EXPECT_EQ(t.gruppenzellen, (std::vector<QString>{T("1"), T("5"), T("S-100"), T("Haupteingang"), T("2"), T("2"), QString(), T("Keller")}));
  EXPECT_EQ(t.zellen.size(), 27u);
  EXPECT_EQ(t.marken, (std::vector<char>{1, 0, 1, 1, 0, 0}));
}

TEST_F(SchliessplanFensterTest, TheCylinderDefinitionWritesTheRowItOpenedWithItsOwnKeys) {
  ScriptedResponder antworten;
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  // a row below the last: a new cylinder, number 4, the focus in "Ebene:", no door number
  testing_support::WennModal<DlgZylDef>([&](DlgZylDef* z) {
    EXPECT_EQ(z->Label9->text(), T("4"));
    EXPECT_EQ(z->Combo7->count(), 21);
    z->Combo1->setCurrentIndex(1);
    Q_EMIT z->Combo1->activated(1);
    z->Combo2->setEditText(T("Lager"));
    z->Combo7->setEditText(T("3"));
    z->Command1_Click();
  });
  Q_EMIT w->Cell2->CellDblClick(0, 7);
  const int64_t neu = Zahl(T("SELECT max(ID) FROM Zylinder"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer IS NULL AND FortlNr = 4 AND Ebene = ?"),
                 {V(neu), V(hafen.planId(1))}),
            1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ?"), {V(neu)}), 3);
  EXPECT_EQ(w->Cell2->CellText(0, 3), T("Lager"));

  // tor: one of its two own keys is issued; asking for 0 is refused, 1 deletes the free one
  testing_support::WennModal<DlgZylDef>([&](DlgZylDef* z) {
    EXPECT_EQ(z->Combo2->currentText(), T("Tor"));
    EXPECT_EQ(z->Combo7->itemText(0), T("1"));
    z->Combo5->setEditText(T("Profil"));
    z->Combo7->setEditText(T("0"));
    antworten.ok(T("Anzahl zu klein"));
    z->Command1_Click();
    EXPECT_TRUE(z->isVisible());
    z->Combo7->setEditText(T("1"));
    z->Command1_Click();
  });
  Q_EMIT w->Cell2->CellDblClick(5, 0);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ?"), {V(d.tor)}), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ? AND Ausgegeben = 1"), {V(d.tor)}), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND Typ = 'Profil' AND Ebene = ?"), {V(d.tor), V(hafen.planId(0))}), 1);
  EXPECT_EQ(w->Cell2->CellText(5, 0), T("Profil"));

  // gone meanwhile: the message, nothing written
  testing_support::WennModal<DlgZylDef>([&](DlgZylDef* z) {
    p.dbMarina.Execute(T("DELETE FROM Zylinder WHERE ID = ?"), {V(d.nebentuer)});
    antworten.ok(T("Datensatz nicht gefunden"));
    z->Combo3->setEditText(T("30/30"));
    z->Command1_Click();
    z->reject();
  });
  Q_EMIT w->Cell2->CellDblClick(0, 2);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE Laenge = '30/30'")), 0);
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(SchliessplanFensterTest, KeyGroupsNewWithTheSelectedDoorsAndChangedByTheirCopies) {
  ScriptedResponder antworten;
  // door 17 (tor) selected on plan 0, door 40 (ohneName) on plan 1
  map::Zeichnung& z = hafen.plan(1)->Map1->zeichnung();
  map::Objekt o;
  o.layer = z.layerNachName(T("TUER"))->handle;
  o.typ = map::ObjektTyp::Punkt;
  o.primaryId = T("40");
  o.ringe = {QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)})};
  z.objektHinzufuegen(o);
  hafen.auswaehlen(0, {T("17")});
  hafen.auswaehlen(1, {T("40")});
  p.dbMarina.Execute(T("UPDATE KeyGruppe SET FortlNr = 7 WHERE ID = ?"), {V(d.keller)});
  testing_support::WennModal<DlgKeyDef>([&](DlgKeyDef* k) {
    EXPECT_EQ(k->Label9->text(), T("8"));  // the highest number + 1, gaps and all
    k->Command1_Click();                  // all empty: nothing
    EXPECT_TRUE(k->isVisible());
    k->Combo1->setEditText(T("Werkstatt"));
    k->Combo2->setEditText(T("3"));
    k->Command1_Click();
  });
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuNewKeyGroup3);
  EXPECT_FALSE(p.bNeueKeyGruppe);
  const int64_t neu = Zahl(T("SELECT max(ID) FROM KeyGruppe"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe WHERE ID = ? AND FortlNr = 8 AND SNummer IS NULL"), {V(neu)}), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ? AND Ausgegeben = 0"), {V(neu)}), 3);
  EXPECT_EQ(Marken(d.tor, neu), 1);
  EXPECT_EQ(Marken(d.ohneName, neu), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ?"), {V(neu)}), 2);

  // the close box clears the flag
  testing_support::WennModal<DlgKeyDef>([](DlgKeyDef* k) { k->close(); });
  p.dienste.aufrufen(core::einstieg::DlgKeyDef);
  EXPECT_FALSE(p.bNeueKeyGruppe);

  // haupt from the locking plan's "Anz" row: 5 copies, 1 issued
  DlgSchliessplan* w = Oeffnen();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->GruppeIdAn(0), d.haupt);
  testing_support::WennModal<DlgKeyDef>([&](DlgKeyDef* k) {
    EXPECT_EQ(k->Combo2->currentText(), T("5"));
    EXPECT_EQ(k->Combo2->itemText(0), T("1"));
    k->Combo2->setEditText(T("0"));
    antworten.ok(T("Anzahl zu klein"));
    k->Command1_Click();
    k->Combo2->setEditText(T("1"));
    k->Text1->clear();
    k->Command1_Click();
  });
  Q_EMIT w->Cell3->CellDblClick(0, 2);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {V(d.haupt)}), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ID = ?"), {V(d.musterHaupt)}), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe WHERE ID = ? AND SNummer IS NULL"), {V(d.haupt)}), 1);
  EXPECT_EQ(w->Cell3->CellText(0, 2), T("1"));
  EXPECT_EQ(w->Cell3->CellText(0, 1), QString());
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(SchliessplanFensterTest, AGroupKeyIsReassignedToTheDoorsSelectedOnTwoPlans) {
  ScriptedResponder antworten;
  map::Zeichnung& z = hafen.plan(1)->Map1->zeichnung();
  map::Objekt o;
  o.layer = z.layerNachName(T("TUER"))->handle;
  o.typ = map::ObjektTyp::Punkt;
  o.primaryId = T("41");
  o.ringe = {QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)})};
  z.objektHinzufuegen(o);
  p.dienste.aufrufen(core::einstieg::DlgGroupEdit);
  ASSERT_TRUE(DlgGroupEdit::Geladen());
  DlgGroupEdit* w = DlgGroupEdit::Instanz();
  ASSERT_EQ(w->Combo1->count(), 2);
  EXPECT_EQ(w->Combo1->itemText(0), T("1 Haupteingang / S-100"));
  w->Command1_Click();  // nothing chosen: no question
  EXPECT_TRUE(antworten.texts().isEmpty());
  w->Combo1->setCurrentIndex(0);
  w->GruppenZylinderZeigen();
  // tor's door is on plan 0; ohneName's door 40 is on no plan: not listed
  ASSERT_EQ(w->List1->count(), 1);
  EXPECT_EQ(w->List1->item(0)->text(), T("1 Tor / HN"));
  EXPECT_TRUE(hafen.plan(0)->Map1->zeichnung().auswahl().size() == 1);
  EXPECT_TRUE(p.bSelektionMelden);
  // No: nothing changes
  antworten.no(T("Sind Sie sicher?"));
  w->Command1_Click();
  EXPECT_EQ(Marken(d.ohneName, d.haupt), 1);
  // door 17 stays selected on plan 0, door 41 (nebentuer) is selected on plan 1
  hafen.auswaehlen(1, {T("41")});
  antworten.yes(T("Sind Sie sicher?"));
  w->Command1_Click();
  EXPECT_EQ(Marken(d.tor, d.haupt), 1);
  EXPECT_EQ(Marken(d.nebentuer, d.haupt), 1);
  EXPECT_EQ(Marken(d.ohneName, d.haupt), 0);
  EXPECT_EQ(w->List1->count(), 2);
  EXPECT_EQ(antworten.asked().back().title, T("Achtung!"));
  DlgGroupEdit::Entladen();
}

TEST_F(SchliessplanFensterTest, TheKeyListShowsCountsSearchesAndFollowsTheDoorSelection) {
  p.dienste.aufrufen(core::einstieg::DlgAllKey);
  ASSERT_TRUE(DlgAllKey::Geladen());
  DlgAllKey* w = DlgAllKey::Instanz();
  EXPECT_TRUE(p.bAllKeyOffen);
  grid::FlexGrid* g = w->Grid1;
  EXPECT_EQ(g->TextMatrix(0, 2), T("S-Nummer"));
  EXPECT_EQ(g->TextMatrix(1, 1), T("Haupteingang"));
  EXPECT_EQ(g->TextMatrix(1, 3), T("4/5"));
  EXPECT_EQ(g->TextMatrix(2, 2), QString());
  EXPECT_EQ(g->TextMatrix(2, 3), T("2/2"));
  EXPECT_EQ(w->IdAn(2), d.keller);

  // own keys of all plans
  w->Option2->click();
  w->Check1->setChecked(true);
  EXPECT_EQ(g->TextMatrix(0, 1), T("Schlüssel-Bezeichnung"));
  EXPECT_EQ(g->TextMatrix(1, 1), T("Tor"));
  EXPECT_EQ(g->TextMatrix(1, 3), T("1/2"));
  EXPECT_EQ(w->IdAn(3), d.nebentuer);

  // a search lists group keys; the list alone stops following the plans
  w->SucheWaehlen(Schluesselsuche::Bezeichnung);
  EXPECT_EQ(w->windowTitle(), T("Suche nach Schlüsselbezeichnung"));
  EXPECT_TRUE(w->Combo3->isVisible() || !w->isVisible());
  w->Combo3->setEditText(T("Kel"));
  EXPECT_EQ(g->TextMatrix(1, 1), T("Keller"));
  EXPECT_EQ(g->TextMatrix(2, 1), QString());
  EXPECT_FALSE(w->FolgtPlaenen());
  EXPECT_TRUE(p.bSelektionMelden);
  hafen.auswaehlen(0, {T("17")});
  w->BeiSelektierung();
  EXPECT_EQ(g->TextMatrix(1, 1), T("Keller"));  // unchanged while it does not follow
  w->DatenAktualisieren();
  EXPECT_TRUE(w->FolgtPlaenen());

  // one door selected on the current plan: own keys of that plan, the door's row chosen
  p.iAktPlan = 0;
  w->BeiSelektierung();
  EXPECT_TRUE(w->Option2->isChecked());
  EXPECT_FALSE(w->Check1->isChecked());
  EXPECT_EQ(w->IdAn(g->Row()), d.tor);
  EXPECT_TRUE(p.bSelektionMelden);

  // the print: four columns, the rows, the title as it stands
  w->ListeDrucken();
  ASSERT_TRUE(core::DlgRVPrint::Geladen());
  const print::Tabelle& t = core::DlgRVPrint::Instanz()->rv->Inhalt().tabellen.at(0);
  EXPECT_EQ(t.titel, T("Schüssel"));
  EXPECT_EQ(t.spalten.size(), 4u);
  EXPECT_EQ(t.zellen.at(1), T("Tor"));
  core::DlgRVPrint::Entladen();

  // "Eigenschaften" of a group row: the group of that row, the list shown afresh after OK
  w->Option1->click();
  w->SucheWaehlen(Schluesselsuche::Nummer);
  w->Combo1->setEditText(T("S-1"));
  p.lHistoryKeyNr = static_cast<int32_t>(d.haupt);
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAllKeyPropertyGruppe);
  ASSERT_TRUE(DlgKeyDef2::Geladen());
  DlgKeyDef2* k = DlgKeyDef2::Instanz();
  EXPECT_EQ(k->Combo1->currentText(), T("Haupteingang"));
  EXPECT_EQ(k->Combo2->currentText(), T("5"));
  k->Combo2->setEditText(T("7"));
  k->Command1_Click();
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {V(d.haupt)}), 7);
  ASSERT_TRUE(DlgAllKey::Geladen());
  EXPECT_EQ(DlgAllKey::Instanz()->Grid1->TextMatrix(1, 3), T("6/7"));
  EXPECT_TRUE(DlgAllKey::Instanz()->FolgtPlaenen());
  DlgKeyDef2::Entladen();
  p.dienste.aufrufen(core::einstieg::DlgAllKey_Entladen);
  EXPECT_FALSE(p.bAllKeyOffen);
}

TEST_F(SchliessplanFensterTest, TheLocksmithAddressKeepsEightQuotedItems) {
  // missing file: empty fields
  testing_support::WennModal<dlgschluesseldienst>([](dlgschluesseldienst* w) {
    for (QLineEdit* t : w->Text) EXPECT_TRUE(t->text().isEmpty());
    w->Text[0]->setText(T("Schloss, Riegel & Co"));
    w->Text[7]->setText(T("Frau Meier"));
    w->OKButton_Click();
  });
  p.dienste.aufrufen(core::einstieg::dlgschluesseldienst);
  const QStringList items = LieferantLesen(p.sDatenverzeichnis);
  ASSERT_EQ(items.size(), 8);
  EXPECT_EQ(items[0], T("Schloss, Riegel & Co"));
  EXPECT_EQ(items[7], T("Frau Meier"));
  QFile f(vb::Pfad(p.sDatenverzeichnis, T("lieferant.bez")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count("\"\"\r\n"), 6);  // the six empty ones, quoted
  testing_support::WennModal<dlgschluesseldienst>([](dlgschluesseldienst* w) {
    EXPECT_EQ(w->Text[0]->text(), T("Schloss, Riegel & Co"));
    w->Text[0]->clear();
    w->reject();  // "Abbrechen" writes nothing
  });
  p.dienste.aufrufen(core::einstieg::dlgschluesseldienst);
  EXPECT_EQ(LieferantLesen(p.sDatenverzeichnis)[0], T("Schloss, Riegel & Co"));
}

TEST_F(SchliessplanFensterTest, TheKeyOrderFillsTheLetterFromItsDefaultTemplate) {
  ScriptedResponder antworten;
  QFile l(vb::Pfad(p.sDatenverzeichnis, T("lieferant.bez")));
  ASSERT_TRUE(l.open(QIODevice::WriteOnly));
  l.write("\"Schloss, Riegel & Co\"\r\n\"Gasse 1\"\r\n\"8000\"\r\n\"Zürich\"\r\n" + QByteArray("\"\"\r\n").repeated(4));
  l.close();
  p.lHistoryKeyNr = static_cast<int32_t>(d.haupt);
  p.dienste.aufrufen(core::einstieg::mousemenu_nachbest);
  ASSERT_TRUE(dlgkeybestellung::Geladen());
  dlgkeybestellung* w = dlgkeybestellung::Instanz();
  EXPECT_EQ(w->Text[7]->text(), T("S-100"));
  EXPECT_EQ(w->Text[8]->text(), T("Haupteingang"));
  EXPECT_FALSE(w->Label1->isVisible());
  antworten.ok(T("Sachbearbeiter"));
  w->Command1_Click();
  w->Text[11]->setText(T("Meier"));
  antworten.ok(T("wieviele"));
  w->Command1_Click();
  w->Combo2->setEditText(T("25"));
  EXPECT_TRUE(w->Label1->isVisibleTo(w));
  antworten.ok(T("keybestellung.rtf"));
  w->Command1_Click();
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  ASSERT_TRUE(core::DlgPrintConf::Geladen());
  const QString brief = core::DlgPrintConf::Instanz()->RTB->Text();
  for (const char* teil : {"Schloss, Riegel & Co", "Zürich", "Haupteingang", "S-100", "25", "Meier"})
    EXPECT_TRUE(brief.contains(T(teil))) << teil << "\n" << brief.toStdString();
  EXPECT_FALSE(brief.contains(u'$')) << brief.toStdString();
  core::DlgPrintConf::Entladen();
  dlgkeybestellung::Entladen();
}

TEST_F(SchliessplanFensterTest, CataloguesAddDuplicatesAndDeleteTheFirstExactRow) {
  struct Fall {
    const char* tabelle;
    std::function<std::tuple<QLineEdit*, QListWidget*, QPushButton*, QPushButton*>()> oeffnen;
    db::Recordset* rs;
  };
  const Fall faelle[] = {
      {"TürBezeichnung",
       [] {
         auto* w = DlgTuerBezEinst::Instanz();
         w->show();
         return std::tuple{w->Text1, w->List1, w->Command1, w->Command2};
       },
       &p.rsTuerBezeichnung},
      {"KeyBezeichnung",
       [] {
         auto* w = DlgKeyBezEinst::Instanz();
         w->show();
         return std::tuple{w->Text1, w->List1, w->Command1, w->Command2};
       },
       &p.rsKeyBezeichnung},
      {"ZylinderLänge",
       [] {
         auto* w = DlgZylEinst::Instanz();
         w->show();
         return std::tuple{w->Text3, w->List3, w->Command3, w->Command8};
       },
       &p.rsZylinderLaenge},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tabelle);
    const QString tabelle = T(f.tabelle);
    p.dbMarina.Execute(T("INSERT INTO \"") + tabelle + T("\" (Bezeichnung) VALUES ('Ost'), ('ost')"));
    auto [text, liste, plus, minus] = f.oeffnen();
    ASSERT_EQ(liste->count(), 2);
    plus->click();  // empty: nothing
    EXPECT_EQ(liste->count(), 2);
    text->setText(T("Ost"));
    plus->click();
    text->setText(T("Ost"));
    QTest_Enter(text);
    EXPECT_EQ(liste->count(), 4);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"") + tabelle + T("\" WHERE Bezeichnung = 'Ost' COLLATE BINARY")), 3);
    // the last list entry "Ost": the first exact row in table order goes, "ost" stays
    liste->setCurrentRow(3);
    minus->click();
    EXPECT_EQ(liste->count(), 3);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"") + tabelle + T("\" WHERE Bezeichnung = 'Ost' COLLATE BINARY")), 2);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"") + tabelle + T("\" WHERE Bezeichnung = 'ost' COLLATE BINARY")), 1);
    EXPECT_EQ(Zahl(T("SELECT min(rowid) FROM \"") + tabelle + T("\" WHERE Bezeichnung = 'Ost' COLLATE BINARY")),
              Zahl(T("SELECT max(rowid) FROM \"") + tabelle + T("\"")) - 1);
    // the program-wide recordset holds the catalogue as left
    int n = 0;
    for (f.rs->MoveFirst(); !f.rs->Eof(); f.rs->MoveNext()) ++n;
    EXPECT_EQ(n, 3);
    // "ost" renamed elsewhere since the list showed it: nothing deleted, said so, the list read anew
    testing_support::AndererArbeitsplatz(p.dbMarina.path())
        .Ausfuehren(T("UPDATE \"") + tabelle + T("\" SET Bezeichnung = 'West' WHERE Bezeichnung = 'ost' COLLATE BINARY"));
    liste->setCurrentItem(liste->findItems(T("ost"), Qt::MatchCaseSensitive).value(0));
    {
      ScriptedResponder r;
      r.ok(T("Der Eintrag „ost“ wurde inzwischen an einem anderen Arbeitsplatz geändert oder gelöscht"));
      minus->click();
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"") + tabelle + T("\"")), 3);
    EXPECT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->findItems(T("West"), Qt::MatchExactly).size(), 1);
    DlgTuerBezEinst::Entladen();
    DlgKeyBezEinst::Entladen();
    DlgZylEinst::Entladen();
  }
}

}  // namespace

TEST_F(SchliessplanFensterTest, TheCylinderListFollowsTheDoorsMarksRowsAndSearches) {
  p.iAktPlan = 0;
  p.dienste.aufrufen(core::einstieg::DlgZylAnz);
  ASSERT_TRUE(DlgZylAnz::Geladen());
  DlgZylAnz* w = DlgZylAnz::Instanz();
  EXPECT_TRUE(p.bZylAnzOffen);
  grid::FlexGrid* g = w->Grid1;
  auto rot = [g](int r) { return g->CellForeColor(r, 0) == DlgZylAnz::kRot; };
  auto gewaehlt = [this] {
    map::Zeichnung& z = hafen.plan(0)->Map1->zeichnung();
    const auto h = z.objekteMitId(T("17"));
    return !h.empty() && z.istAusgewaehlt(h.front());
  };

  // the current plan's cylinders; nothing selected, nothing red
  EXPECT_EQ(g->TextMatrix(0, 2), T("Ebene"));
  EXPECT_EQ(g->TextMatrix(1, 0), T("1"));
  EXPECT_EQ(g->TextMatrix(1, 1), T("Tor"));
  EXPECT_EQ(g->TextMatrix(1, 2), T("HN"));
  EXPECT_EQ(g->TextMatrix(1, 3), T("17"));
  EXPECT_EQ(g->TextMatrix(1, 4), QString::number(d.tor));
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_FALSE(rot(1));

  // a door selected on the plan turns its row red
  hafen.auswaehlen(0, {T("17")});
  w->BeiSelektierung();
  EXPECT_TRUE(rot(1));
  EXPECT_TRUE(p.bSelektionMelden);

  // "nur Markierte": the selected door's cylinder, red
  w->Check2->click();
  EXPECT_EQ(w->windowTitle(), T("Zeige nur Markierte"));
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), T("Tor"));
  EXPECT_EQ(g->TextMatrix(1, 2), T("HN"));
  EXPECT_TRUE(rot(1));

  // a click drops the door on its plan and turns the row black; a second click selects it again
  testing_support::ZelleKlicken(*g, 1, 1);
  EXPECT_FALSE(rot(1));
  EXPECT_FALSE(gewaehlt());
  testing_support::ZelleKlicken(*g, 1, 3);
  EXPECT_TRUE(rot(1));
  EXPECT_TRUE(gewaehlt());
  EXPECT_TRUE(p.bSelektionMelden);

  // all plans, every cylinder; a Null designation stays empty in the query list
  w->Check2->click();
  w->Check1->click();
  EXPECT_EQ(w->windowTitle(), T("Zeigt alle Zylinder"));
  EXPECT_EQ(g->Rows(), 4);
  EXPECT_EQ(g->TextMatrix(2, 1), QString());
  EXPECT_EQ(g->TextMatrix(2, 2), T("HS"));
  EXPECT_EQ(g->TextMatrix(3, 1), T("Nebentür"));
  EXPECT_TRUE(rot(1));
  EXPECT_FALSE(rot(3));
  // the cylinder menu of a right press acts on the row under the mouse
  QList<int32_t> eigenschaften;
  p.dienste.ersetzen(core::einstieg::mousemenu_mnuZylinderProperty, [&] { eigenschaften << p.lZylinderID; });
  ASSERT_EQ(g->Row(), 1);
  testing_support::ZelleKlicken(*g, 3, 3, Qt::RightButton);
  EXPECT_EQ(eigenschaften, QList<int32_t>{static_cast<int32_t>(d.nebentuer)});
  testing_support::UnterDenZeilenKlicken(*g, Qt::RightButton);  // below the rows: no row's menu
  EXPECT_EQ(eigenschaften.size(), 1);

  // a search by designation: its rows stay while the plans' selection changes
  w->Combo1->setEditText(T("Neb"));
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), T("Nebentür"));
  EXPECT_EQ(g->TextMatrix(1, 3), T("41"));
  EXPECT_FALSE(w->FolgtPlaenen());
  w->BeiSelektierung();
  EXPECT_EQ(g->TextMatrix(1, 1), T("Nebentür"));

  // the print: three columns and the rows, no marks
  w->ListeDrucken();
  ASSERT_TRUE(core::DlgRVPrint::Geladen());
  const print::Tabelle& t = core::DlgRVPrint::Instanz()->rv->Inhalt().tabellen.at(0);
  EXPECT_EQ(t.titel, T("Zylinder"));
  ASSERT_EQ(t.spalten.size(), 3u);
  EXPECT_EQ(t.zellen, (std::vector<QString>{T("3"), T("Nebentür"), T("HS")}));
  core::DlgRVPrint::Entladen();

  // a rebuild follows the plans again
  w->Check1->click();
  EXPECT_TRUE(w->FolgtPlaenen());
  p.dienste.aufrufen(core::einstieg::DlgZylAnz_Entladen);
  EXPECT_FALSE(p.bZylAnzOffen);

  // no plan open: no headings, the check boxes change nothing
  p.iPlanAnzahl = 0;
  p.dienste.aufrufen(core::einstieg::DlgZylAnz);
  ASSERT_TRUE(DlgZylAnz::Geladen());
  DlgZylAnz::Instanz()->Check1->click();
  EXPECT_EQ(DlgZylAnz::Instanz()->Grid1->TextMatrix(0, 0), QString());
  DlgZylAnz::Entladen();
  p.iPlanAnzahl = 2;
}

TEST_F(SchliessplanFensterTest, TheCylinderListsDefinitionKeepsDoorPlanAndEmptiedValuesAndSetsTheGroups) {
  ScriptedResponder antworten;
  p.dbMarina.Execute(T("UPDATE Zylinder SET Typ = 'Profil' WHERE ID = ?"), {V(d.ohneName)});
  p.iAktPlan = 0;  // the cylinder lies on the other plan
  p.lZylinderID = static_cast<int32_t>(d.ohneName);
  testing_support::WennModal<DlgZylDef3>([&](DlgZylDef3* z) {
    EXPECT_EQ(z->Label9->text(), T("2"));
    EXPECT_FALSE(z->Combo1->isEnabled());
    ASSERT_EQ(z->List2->count(), 2);
    EXPECT_EQ(z->List2->item(0)->text(), T("1 Haupteingang, S-100, "));
    EXPECT_EQ(z->List2->item(1)->text(), T("2 Keller, keine S-Nr. definiert"));
    EXPECT_TRUE(z->List2->item(0)->isSelected());
    EXPECT_TRUE(z->List2->item(1)->isSelected());
    z->List2->item(1)->setSelected(false);
    z->Combo2->setEditText(T("Keller unten"));
    z->Combo5->setEditText(QString());
    z->Combo7->setEditText(T("2"));
    z->Command1_Click();
  });
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuZylPropertyX);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer = 40 AND Ebene = ? AND Bezeichnung = 'Keller unten' "
                   "AND Typ = 'Profil'"),
                 {V(d.ohneName), V(d.planB)}),
            1);
  EXPECT_EQ(Marken(d.ohneName, d.keller), 0);
  EXPECT_GE(Marken(d.ohneName, d.haupt), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ? AND IFNULL(Ausgegeben, 0) = 0"), {V(d.ohneName)}), 2);

  // a cylinder gone meanwhile does not open
  antworten.ok(T("Zylinder Positionsfehler"));
  p.lZylinderID = 999999;
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuZylPropertyX);
  EXPECT_FALSE(DlgZylDef3::Geladen());
  EXPECT_EQ(antworten.texts(), QStringList{T("Zylinder Positionsfehler")});
}
