// The cells of a list grid kept compactly: database values shown as their texts, texts that
// recur kept once, cells rewritten many times, rows copied, many colours, an emptied grid.
#include "platform/grid/GridDaten.h"
#include "platform/vb/Vb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using grid::GridDaten;

namespace {

// Every text of a grid, row after row.
QStringList Texte(const GridDaten& g) {
  QStringList t;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) t << g.text(r, c);
  return t;
}

// The grid's shape, then each row: every cell's text with its fore and back colour.
std::string Zustand(const GridDaten& g) {
  QString t = QStringLiteral("%1 x %2\n").arg(g.Rows()).arg(g.Cols());
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c < g.Cols(); ++c)
      t += QStringLiteral("%1|%2|%3; ").arg(g.text(r, c)).arg(g.vordergrund(r, c)).arg(g.hintergrund(r, c));
    t += u'\n';
  }
  return t.toStdString();
}

}  // namespace

// A sorted grid keeps its cells where they lay and reads them through the new order of its
// rows. Whatever comes after the sort (cells and colours written, rows added, removed,
// reshaped, copied, another sort, a fill, stores compacted) must give what it gives on a grid
// filled in that order in the first place.
TEST(GridDaten, ASortedGridActsLikeOneFilledInThatOrder) {
  constexpr int kZeilen = 60;
  GridDaten sortiert;
  sortiert.setCols(3);
  sortiert.setRows(1 + kZeilen);
  sortiert.setText(0, 0, QStringLiteral("Nr"));
  for (int r = 1; r <= kZeilen; ++r) {
    sortiert.setText(r, 0, QString::number((r * 37) % kZeilen));
    sortiert.setWert(r, 1, db::Value(static_cast<qint64>(r % 4)));
    if (r % 3 == 0) sortiert.setText(r, 2, QStringLiteral("Steg %1").arg(r % 5));
    if (r % 5 == 0) sortiert.setVordergrund(r, 0, 255);
    sortiert.setHintergrund(r, 2, r % 2 ? 0xC0C0C0 : GridDaten::kStandard);
  }
  // two sorts one after the other: the second orders the order the first made; each tells
  // where its rows were
  sortiert.sortieren(1, 0, 0, grid::flexSortNumericDescending);
  QStringList vorSort;
  for (int r = 0; r < sortiert.Rows(); ++r) vorSort << sortiert.text(r, 0) + u'|' + sortiert.text(r, 2);
  const std::vector<int> vorher = sortiert.sortieren(1, 1, 1, grid::flexSortGenericAscending);
  ASSERT_EQ(vorher.size(), static_cast<size_t>(kZeilen));
  for (int i = 0; i < kZeilen; ++i)
    EXPECT_EQ(sortiert.text(1 + i, 0) + u'|' + sortiert.text(1 + i, 2), vorSort[vorher[static_cast<size_t>(i)]]);

  // the same rows written in the order the sorts gave
  GridDaten gefuellt;
  gefuellt.setCols(3);
  gefuellt.setRows(sortiert.Rows());
  for (int r = 0; r < sortiert.Rows(); ++r)
    for (int c = 0; c < 3; ++c) {
      gefuellt.setText(r, c, sortiert.text(r, c));
      gefuellt.setVordergrund(r, c, sortiert.vordergrund(r, c));
      gefuellt.setHintergrund(r, c, sortiert.hintergrund(r, c));
    }
  ASSERT_EQ(Zustand(sortiert), Zustand(gefuellt));
  EXPECT_EQ(sortiert.text(1, 1), QStringLiteral("0"));
  EXPECT_EQ(sortiert.text(1, 0), QStringLiteral("56"));  // the highest number among the rows of 0

  const std::vector<std::pair<const char*, std::function<void(GridDaten&)>>> schritte{
      {"cell and colours written",
       [](GridDaten& g) {
         g.setText(7, 2, QStringLiteral("neu"));
         g.setWert(8, 1, db::Value(2.5));
         g.setVordergrund(7, 1, 99);
         g.setHintergrund(9, 0, 77);
       }},
      {"fewer rows", [](GridDaten& g) { g.setRows(20); }},
      {"more rows", [](GridDaten& g) { g.setRows(70); g.setText(65, 0, QStringLiteral("unten")); }},
      {"fewer columns", [](GridDaten& g) { g.setCols(2); }},
      {"more columns", [](GridDaten& g) { g.setCols(5); g.setText(3, 4, QStringLiteral("rechts")); }},
      {"row inserted", [](GridDaten& g) { g.zeileEinfuegen(5, {QStringLiteral("a"), QStringLiteral("b")}); }},
      {"row removed", [](GridDaten& g) { g.zeileEntfernen(4); }},
      {"rows copied", [](GridDaten& g) { g = g.zeilen({9, 1, 40, 9}); }},
      {"cells set anew", [](GridDaten& g) { g.zellenSetzen({QStringLiteral("x"), QStringLiteral("y")}); }},
      {"cells of a copy of itself", [](GridDaten& g) { g.zellenSetzen(GridDaten(g)); }},
      {"sorted again", [](GridDaten& g) { g.sortieren(2, 2, 2, grid::flexSortStringNoCaseDescending); }},
      {"a fill appends",
       [](GridDaten& g) {
         GridDaten::Fuellung f(g);
         f.zeile({db::Value(QStringLiteral("angehaengt")), db::Value(3)});
       }},
      {"emptied", [](GridDaten& g) { g.leeren(); g.setText(2, 2, QStringLiteral("z")); }},
      {"a cell rewritten until the stores are compacted",
       [](GridDaten& g) {
         for (int i = 0; i < 6000; ++i) g.setText(10, 0, QString::number(i));
       }},
  };
  for (const auto& [name, schritt] : schritte) {
    GridDaten a = sortiert, b = gefuellt;
    schritt(a);
    schritt(b);
    EXPECT_EQ(Zustand(a), Zustand(b)) << name;
  }
}

TEST(GridDaten, ValuesShowTheirDatabaseTextAndSortByIt) {
  const std::vector<db::Value> werte{
      db::Value(),
      db::Value(42),
      db::Value(-7),
      db::Value(static_cast<qint64>(268435455)),   // the largest number a cell holds itself
      db::Value(static_cast<qint64>(-268435457)),  // one beyond the smallest
      db::Value(std::numeric_limits<qint64>::max()),
      db::Value(256.25),
      db::Value(-0.5),
      db::Value(1e20),
      db::Value(true),
      db::Value(false),
      db::Value(QDate(2024, 6, 30)),
      db::Value(QDate(-4800, 3, 1)),  // before the first day a cell numbers
      db::Value(QDateTime(QDate(2024, 6, 30), QTime(14, 5, 9))),
      db::Value(QDateTime(QDate(2024, 6, 30), QTime(0, 0))),
      db::Value(QStringLiteral("Bootshafen Nerrau")),
      db::Value(QString()),
      db::Value(QByteArray("Bytes")),
  };
  GridDaten g;
  g.setCols(2);
  {
    GridDaten::Fuellung f(g);
    for (const db::Value& w : werte) {
      f.neueZeile();
      f.setzen(0, w);
    }
  }
  ASSERT_EQ(g.Rows(), static_cast<int>(werte.size()));
  for (int r = 0; r < g.Rows(); ++r) {
    const db::Value& w = werte[static_cast<size_t>(r)];
    EXPECT_EQ(g.text(r, 0), w.toString()) << w.debugText().toStdString();
    EXPECT_EQ(g.leer(r, 0), w.toString().isEmpty()) << w.debugText().toStdString();
    g.setWert(r, 1, w);  // the same one cell at a time
    EXPECT_EQ(g.text(r, 1), w.toString()) << w.debugText().toStdString();
  }

  // sorted by the texts they show: numbers by value, then the texts, the empty cells first
  GridDaten z;
  z.setCols(1);
  {
    GridDaten::Fuellung f(z);
    for (const db::Value& w : {db::Value(10), db::Value(QStringLiteral("Ort")), db::Value(9), db::Value(),
                               db::Value(2.5), db::Value(-3)})
      f.zeile({w});
  }
  z.sortieren(0, 0, 0, grid::flexSortGenericAscending);
  EXPECT_EQ(Texte(z), (QStringList{QString(), QStringLiteral("-3"), QStringLiteral("2,5"), QStringLiteral("9"),
                                   QStringLiteral("10"), QStringLiteral("Ort")}));
}

// A sort by one column and a sort by that column and one of equal texts must give one order:
// the one-column sort (its own, faster way) against the sort over several columns, for every
// kind of sort, both directions, on a mix of empty cells, numbers (negative, decimal, -0, as
// text and as values), texts that differ in case and umlauts, and many equal keys.
TEST(GridDaten, SortNachEinerSpalteWieNachMehreren) {
  const QStringList texte{QString(), QStringLiteral("10"), QStringLiteral("-3"), QStringLiteral("2,5"),
                          QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("1.234,50"), QStringLiteral("9"),
                          QStringLiteral("Müller"), QStringLiteral("müller"), QStringLiteral("Mueller"),
                          QStringLiteral("Zürich"), QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral(" 7 "),
                          QStringLiteral("01.03.2015"), QStringLiteral("-0,5")};
  GridDaten vorlage;
  vorlage.setCols(3);
  vorlage.setRows(1 + 400);
  for (int r = 1; r <= 400; ++r) {
    const int i = (r * 7 + r / 3) % (texte.size() + 3);
    if (i < texte.size()) vorlage.setText(r, 0, texte[i]);
    else vorlage.setWert(r, 0, db::Value(i == texte.size() ? db::Value(-2.75) : db::Value(static_cast<qint64>(r % 5))));
    vorlage.setText(r, 1, QStringLiteral("gleich"));
    vorlage.setText(r, 2, QString::number(r));  // where the row stood
  }
  for (int art = grid::flexSortGenericAscending; art <= grid::flexSortStringDescending; ++art) {
    GridDaten eine = vorlage, zwei = vorlage;
    eine.sortieren(1, 0, 0, art);
    zwei.sortieren(1, 0, 1, art);
    EXPECT_EQ(Texte(eine), Texte(zwei)) << "sort " << art;
  }
}

TEST(GridDaten, LongFillsKeepEveryTextThroughSortsAndCopies) {
  // six thousand rows: a name in each row, a berth of three hundred, one harbour, a number,
  // every other cell empty; the names stop being looked up after a few thousand rows
  constexpr int kZeilen = 6000;
  GridDaten g;
  g.setCols(5);
  g.setRows(1);
  g.setText(0, 0, QStringLiteral("Name"));
  QStringList erwartet{QStringLiteral("Name"), QString(), QString(), QString(), QString()};
  {
    GridDaten::Fuellung f(g, kZeilen);
    for (int i = 0; i < kZeilen; ++i) {
      const std::vector<db::Value> zeile{QStringLiteral("Name %1").arg(i), QStringLiteral("P %1").arg(i % 300),
                                         QStringLiteral("Bootshafen Nerrau"), db::Value(kZeilen - i),
                                         i % 2 ? db::Value() : db::Value(QStringLiteral("x"))};
      f.zeile(zeile);
      for (const db::Value& w : zeile) erwartet << w.toString();
    }
  }
  ASSERT_EQ(Texte(g), erwartet);

  // every seventh row copied, then sorted by the number: the texts go with their rows
  std::vector<int> auswahl{0};
  for (int r = 1; r <= kZeilen; r += 7) auswahl.push_back(r);
  auswahl.push_back(kZeilen + 5);  // outside the grid: an empty row
  GridDaten kopie = g.zeilen(auswahl);
  ASSERT_EQ(kopie.Rows(), static_cast<int>(auswahl.size()));
  for (size_t i = 0; i + 1 < auswahl.size(); ++i)
    for (int c = 0; c < 5; ++c) ASSERT_EQ(kopie.text(static_cast<int>(i), c), g.text(auswahl[i], c));
  EXPECT_EQ(kopie.text(kopie.Rows() - 1, 0), QString());

  g.sortieren(1, 3, 3, grid::flexSortNumericAscending);
  for (int r = 1; r <= kZeilen; ++r) {
    ASSERT_EQ(g.text(r, 3), QString::number(r));
    ASSERT_EQ(g.text(r, 0), QStringLiteral("Name %1").arg(kZeilen - r));
    ASSERT_EQ(g.text(r, 1), QStringLiteral("P %1").arg((kZeilen - r) % 300));
  }
}

TEST(GridDaten, CellsRewrittenAgainAndAgainLeaveTheOthersAsTheyWere) {
  GridDaten g;
  g.setCols(4);
  g.setRows(50);
  for (int r = 0; r < 50; ++r) {
    g.setText(r, 0, QStringLiteral("Zeile %1").arg(r));
    g.setWert(r, 1, db::Value(r * 1.5));
    g.setWert(r, 2, db::Value(QDate(2020, 1, 1).addDays(r)));
  }
  const QStringList vorher = Texte(g);
  // far more writes than cells: what no cell shows any more is dropped on the way
  for (int i = 0; i < 20000; ++i) {
    g.setText(7, 3, QStringLiteral("Wert %1").arg(i));
    g.setWert(8, 3, db::Value(static_cast<qint64>(i) << 40));
  }
  QStringList nachher = Texte(g);
  EXPECT_EQ(nachher[7 * 4 + 3], QStringLiteral("Wert 19999"));
  EXPECT_EQ(nachher[8 * 4 + 3], QString::number(static_cast<qint64>(19999) << 40));
  nachher[7 * 4 + 3] = nachher[8 * 4 + 3] = QString();
  EXPECT_EQ(nachher, vorher);

  // rows taken away and added again: the remaining ones keep their texts, the new ones are empty
  g.setRows(10);
  g.zeileEntfernen(0);
  g.setRows(12);
  EXPECT_EQ(g.text(0, 0), QStringLiteral("Zeile 1"));
  EXPECT_EQ(g.text(8, 2), QStringLiteral("10.01.2020"));
  EXPECT_EQ(g.text(11, 0), QString());
}

// A grid of rows taken from another shares its stores of texts and values: whatever becomes of
// either grid afterwards (rewritten far past its cells, sorted, emptied and filled anew), the
// other shows what it showed.
TEST(GridDaten, RowsTakenFromAGridKeepTheirCellsWhateverBecomesOfEither) {
  GridDaten g;
  g.setCols(4);
  g.setRows(40);
  for (int r = 0; r < 40; ++r) {
    g.setText(r, 0, QStringLiteral("Mieter %1").arg(r));
    g.setWert(r, 1, db::Value(r + 0.25));                                   // a double
    g.setWert(r, 2, db::Value(static_cast<qint64>(r) << 40));               // a large number
    g.setWert(r, 3, db::Value(QDate(2026, 1, 1).addDays(r), QTime(9, r)));  // a date with time
  }
  GridDaten kopie = g.zeilen({30, 3, 17});
  const QStringList kopieVorher = Texte(kopie);
  ASSERT_EQ(kopieVorher.mid(0, 4), Texte(g).mid(30 * 4, 4));

  // the source rewritten until it compacts its stores, then sorted
  for (int i = 0; i < 20000; ++i) {
    g.setText(i % 40, 0, QStringLiteral("Neu %1").arg(i));
    g.setWert(i % 40, 1, db::Value(i * 0.5));
  }
  g.sortieren(0, 2, 2, grid::flexSortNumericDescending);
  EXPECT_EQ(Texte(kopie), kopieVorher);

  // the copy rewritten in turn: the source does not change
  const QStringList quelleVorher = Texte(g);
  for (int i = 0; i < 20000; ++i) kopie.setText(1, 0, QStringLiteral("Kopie %1").arg(i));
  EXPECT_EQ(Texte(g), quelleVorher);
  EXPECT_EQ(kopie.text(1, 0), QStringLiteral("Kopie 19999"));
  EXPECT_EQ(kopie.text(2, 0), QStringLiteral("Mieter 17"));
  EXPECT_EQ(kopie.text(2, 3), kopieVorher[2 * 4 + 3]);

  // the source emptied and filled anew; a second copy took stores of its own before
  GridDaten eigene = g.zeilen({5, 0});
  const QStringList eigeneVorher = Texte(eigene);
  eigene.speicherLoesen();
  EXPECT_EQ(Texte(eigene), eigeneVorher);
  g.leeren();
  {
    GridDaten::Fuellung f(g, 40);
    for (int r = 0; r < 40; ++r) f.zeile({QStringLiteral("Andere %1").arg(r), db::Value(-1.5), db::Value(), db::Value()});
  }
  EXPECT_EQ(kopie.text(0, 0), QStringLiteral("Mieter 30"));
  EXPECT_EQ(kopie.text(0, 1), kopieVorher[1]);
  EXPECT_EQ(kopie.text(0, 2), kopieVorher[2]);
  EXPECT_EQ(Texte(eigene), eigeneVorher);
}

// A prefix filter reads the column in place: exact and case-sensitive, values by their shown
// text, rows in order, also over a list long enough for the texts fetched ahead.
TEST(GridDaten, ZeilenMitAnfang) {
  GridDaten g;
  g.setCols(3);
  g.setRows(6);
  g.setText(0, 1, QStringLiteral("Name"));
  g.setText(1, 1, QStringLiteral("Müller"));
  g.setText(2, 1, QStringLiteral("MÜLLER"));
  g.setWert(3, 1, db::Value(4711));
  g.setText(4, 1, QStringLiteral("Müllerin"));
  // row 5 empty
  const struct {
    const char* anfang;
    std::vector<int> zeilen;
  } faelle[] = {
      {"Mü", {1, 4}}, {"MÜ", {2}}, {"Müllerin", {4}}, {"Müllerinnen", {}}, {"47", {3}}, {"", {1, 2, 3, 4, 5}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(g.zeilenMitAnfang(1, QString::fromUtf8(f.anfang), 1), f.zeilen) << f.anfang;
  EXPECT_EQ(g.zeilenMitAnfang(7, QStringLiteral("M"), 1), std::vector<int>{}) << "a column outside the grid";
  EXPECT_EQ(g.zeilenMitAnfang(7, QString(), 4), (std::vector<int>{4, 5}));
  EXPECT_EQ(GridDaten().zeilenMitAnfang(0, QString()), std::vector<int>{});
  GridDaten leer;
  leer.setCols(2);
  leer.setRows(3);
  EXPECT_EQ(leer.zeilenMitAnfang(1, QStringLiteral(""), 1), (std::vector<int>{1, 2})) << "an empty search shows all";
  EXPECT_EQ(leer.zeilenMitAnfang(1, QStringLiteral("A"), 1), std::vector<int>{});
  leer.setWert(2, 1, db::Value(12));  // a small number: cells, but nothing in the stores
  EXPECT_EQ(leer.zeilenMitAnfang(1, QStringLiteral("1"), 1), std::vector<int>{2});

  GridDaten lang;
  lang.setCols(2);
  {
    GridDaten::Fuellung f(lang, 1000);
    for (int i = 0; i < 1000; ++i)
      f.zeile({db::Value(i), db::Value(QStringLiteral("%1 Name %2").arg(QChar(u'A' + i % 26)).arg(i))});
  }
  std::vector<int> erwartet;
  for (int i = 12; i < 1000; i += 26) erwartet.push_back(i);
  EXPECT_EQ(lang.zeilenMitAnfang(1, QStringLiteral("M "), 0), erwartet);
}

// The filter decides most texts by their first units, kept apart from the texts. Whichever way
// the texts came into the stores, it must pick exactly the rows whose shown text begins with the
// search: texts shorter than it, texts and searches with a zero unit, searches longer than
// what is kept apart.
TEST(GridDaten, ZeilenMitAnfangWieJedeWegDerTexte) {
  const QChar null(0);
  const QString texte[] = {QStringLiteral("M"),
                           QStringLiteral("Mü"),
                           QStringLiteral("Müller"),
                           QStringLiteral("Müssig"),
                           QStringLiteral("MÜ"),
                           QString(u'M') + null,
                           QString(u'M') + null + u'x',
                           QString(null),
                           QStringLiteral("Mu"),
                           QString(),
                           QStringLiteral("4711")};
  const QString anfaenge[] = {QStringLiteral("M"),   QStringLiteral("Mü"),     QStringLiteral("Mül"),
                              QStringLiteral("Müll"), QStringLiteral("Müller"), QStringLiteral("Müllers"),
                              QString(u'M') + null,  QString(u'M') + null + u'x', QString(null),
                              QStringLiteral("47"),  QStringLiteral("u")};
  const int n = static_cast<int>(std::size(texte));

  std::vector<std::pair<const char*, GridDaten>> wege;
  GridDaten einzeln;  // cell by cell
  einzeln.setCols(2);
  einzeln.setRows(n);
  for (int r = 0; r < n; ++r) einzeln.setText(r, 1, texte[r]);
  wege.emplace_back("setText", einzeln);
  GridDaten gefuellt;  // from the database, the last as a value
  gefuellt.setCols(2);
  {
    GridDaten::Fuellung f(gefuellt, n);
    for (int r = 0; r < n; ++r) f.zeile({db::Value(r), r == n - 1 ? db::Value(4711) : db::Value(texte[r])});
  }
  wege.emplace_back("Fuellung", gefuellt);
  GridDaten gesetzt;  // all cells at once
  gesetzt.setCols(2);
  std::vector<QString> zellen;
  for (int r = 0; r < n; ++r) zellen.insert(zellen.end(), {QString(), texte[r]});
  gesetzt.zellenSetzen(std::move(zellen));
  wege.emplace_back("zellenSetzen", gesetzt);
  std::vector<int> rueckwaerts;  // rows taken into a grid that then takes stores of its own
  for (int r = n - 1; r >= 0; --r) rueckwaerts.push_back(r);
  GridDaten eigen = einzeln.zeilen(rueckwaerts);
  eigen.speicherLoesen();
  wege.emplace_back("speicherLoesen", eigen);
  GridDaten verdichtet = einzeln;  // rewritten until its stores are compacted
  for (int i = 0; i < 5000; ++i) verdichtet.setText(0, 0, QString::number(i));
  wege.emplace_back("verdichtet", verdichtet);

  auto pruefen = [&](const char* weg, const GridDaten& g) {
    for (const QString& anfang : anfaenge) {
      std::vector<int> erwartet;
      for (int r = 0; r < g.Rows(); ++r)
        if (g.text(r, 1).startsWith(anfang)) erwartet.push_back(r);
      EXPECT_EQ(g.zeilenMitAnfang(1, anfang), erwartet) << weg << " " << anfang.toStdString();
    }
  };
  for (const auto& [weg, g] : wege) pruefen(weg, g);

  // Texts added after a walk, also by another grid of the same stores: the next walk knows
  // how they begin as well.
  GridDaten danach = einzeln.zeilen({0, 1, 2});
  pruefen("vorher", danach);
  danach.setRows(5);
  danach.setText(3, 1, QStringLiteral("Müde"));
  einzeln.setRows(n + 1);
  einzeln.setText(n, 1, QStringLiteral("Mü"));
  danach.setText(4, 1, QStringLiteral("Müll"));
  pruefen("danach", danach);
  pruefen("danach, die andere", einzeln);
}

TEST(GridDaten, ManyColoursAndAnEmptiedGrid) {
  GridDaten g;
  g.setCols(3);
  g.setRows(400);
  // more colours than a byte numbers: every cell still reads its own
  for (int r = 0; r < 400; ++r) {
    g.setText(r, 0, QString::number(400 - r));
    g.setHintergrund(r, 1, r < 100 ? 255 : 1000 + r);
  }
  g.sortieren(0, 0, 0, grid::flexSortNumericAscending);
  for (int r = 0; r < 400; ++r) {
    const int vorher = 399 - r;
    ASSERT_EQ(g.hintergrund(r, 1), vorher < 100 ? 255 : 1000 + vorher) << r;
    ASSERT_EQ(g.hintergrund(r, 2), GridDaten::kStandard);
  }

  g.leeren();
  EXPECT_EQ(g.Rows(), 400);
  EXPECT_TRUE(g.leer(399, 0));
  EXPECT_EQ(g.hintergrund(5, 1), GridDaten::kStandard);
  g.zeileEinfuegen(2, {QString(), QString()});  // an empty row into an empty grid
  g.zeileEinfuegen(3, {QString(), QStringLiteral("neu")});
  g.setVordergrund(401, 2, 12);
  EXPECT_EQ(g.text(3, 1), QStringLiteral("neu"));
  EXPECT_TRUE(g.leer(2, 1));
  EXPECT_EQ(g.vordergrund(401, 2), 12);
  g.zeileEntfernen(0);
  EXPECT_EQ(g.text(2, 1), QStringLiteral("neu"));
  EXPECT_EQ(g.vordergrund(400, 2), 12);
}

// The widest date or number of a column is found from its cells' values without their texts
// where it can be (whole numbers, amounts of cents, dates, dates with times): each must come
// out as wide as the text the cell shows, character by character. Every character weighs
// differently here, so a digit or separator too many or too few, or the wrong one, shows.
TEST(GridDaten, BreitesteZahlenWieDieGezeigtenTexte) {
  GridDaten::Zeichenbreiten z;
  const QString zeichen = QStringLiteral("0123456789.,:/-+'% ");
  for (int i = 0; i < zeichen.size(); ++i) z.zeichen[zeichen[i].unicode()] = 1.0 + i * 0.37;
  z.messen = [](const QString& t) { return 1000.0 + t.size(); };  // any other text
  const auto gewicht = [&](const QString& t) {
    double b = 0;
    for (QChar c : t) b += z.zeichen[c.unicode()];
    return b;
  };
  const QTime mittag(12, 34, 56);
  const std::vector<db::Value> werte = {
      db::Value(qint64{0}),         db::Value(qint64{-7}),          db::Value(qint64{1234567}),
      db::Value(qint64{1} << 40),   db::Value(-(qint64{1} << 40)),  db::Value(12.5),
      db::Value(0.05),              db::Value(-1234.56),            db::Value(100.1),
      db::Value(99.99),             db::Value(1.0 / 3),             db::Value(-2.0 / 7),
      db::Value(123456789012.34),   db::Value(1e20),                db::Value(0.0),
      db::Value(-0.5),              db::Value(QDate(2022, 1, 3)),   db::Value(QDate(999, 12, 31)),
      db::Value(QDate(2022, 1, 3), mittag), db::Value(QDate(2022, 1, 3), QTime(0, 0)),
      db::Value(QDate(2022, 1, 3), QTime(0, 0, 0, 5)), db::Value(QStringLiteral("88045")),
      db::Value(QStringLiteral("03.01.2022 08:00")), db::Value(QStringLiteral("Müller")),
      db::Value(true),              db::Value(QStringLiteral("4711 Kiel"))};
  for (const db::Value& w : werte) {
    GridDaten g;
    g.setCols(2);
    g.setRows(2);
    g.setText(0, 1, QStringLiteral("Kopf"));
    g.setWert(1, 1, w);
    const std::vector<GridDaten::Breiteste> b = g.breitesteZahlen({false, true}, 1, z);
    const QString text = g.text(1, 1);
    SCOPED_TRACE(text.toStdString());
    if (!vb::IstZahltext(text)) {
      EXPECT_EQ(b[1].zeile, -1);
      continue;
    }
    ASSERT_EQ(b[1].zeile, 1);
    EXPECT_NEAR(b[1].breite, gewicht(text), 1e-9);
    EXPECT_EQ(b[0].zeile, -1);  // not asked for
  }
  // the widest of a column, rows left out as asked
  GridDaten g;
  g.setCols(1);
  g.setRows(4);
  g.setText(1, 0, QStringLiteral("1"));
  g.setWert(2, 0, db::Value(qint64{100}));
  g.setText(3, 0, QStringLiteral("10"));
  EXPECT_EQ(g.breitesteZahlen({true}, 0, z)[0].zeile, 2);
  EXPECT_EQ(g.breitesteZahlen({true}, 0, z, [](int r, int) { return r == 2; })[0].zeile, 3);
  // the rows named alone (one outside the grid passed over)
  EXPECT_EQ(g.breitesteZahlen({true}, std::vector<int>{1, 3, 9}, z)[0].zeile, 3);
  EXPECT_EQ(g.breitesteZahlen({true}, std::vector<int>{1}, z)[0].zeile, 1);
  g.setText(1, 0, QStringLiteral("1\u0663"));  // a digit the table has not: measured as a text
  EXPECT_EQ(g.breitesteZahlen({true}, 0, z)[0].zeile, 1);
}
