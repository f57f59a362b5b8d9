// The searches and filters of DlgRaumAnz: the query search of the four frames with its
// handlers, the combined filter and the dimension filter.
#include "berth/DlgRaumAnz.h"

#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>

namespace berth {

namespace {

// The boxes are emptied with their signals blocked, so that clearing one search field does not
// start the search belonging to it. MassC() shows the other case, where the signal is wanted.
void Leeren(QComboBox* b) {
  QSignalBlocker sperre(b);
  b->setEditText(QString());
}
void Leeren(QLineEdit* e) {
  QSignalBlocker sperre(e);
  e->clear();
}
void Leeren(QListWidget* l) {
  QSignalBlocker sperre(l);
  l->clear();
}

}  // namespace

// --- the query search -------------------------------------------------------------------------

void DlgRaumAnz::Abfragesuche(const QString& abfrage, const QString& wert, const Treffer& jeTreffer,
                              const std::function<void()>& vorLauf) {
  auto& p = core::P();
  if (p.iPlanAnzahl == 0) return;
  QString fehler;
  // Opened before the list is touched, since a failure must not cost the user the present hits.
  std::optional<db::Recordset> rs = AbfrageOeffnen(abfrage, wert, &fehler);
  if (!rs) {
    ui::MsgBox(fehler, ui::vbOKOnly);  // the list stays as it was
    return;
  }
  // the plans' selection no longer changes this list until its next refill or row click
  folgtAuswahl_ = false;
  ListeLeeren(3);
  const qint64 anzahl = rs->RecordCount();
  // Without hits the blank row from ListeLeeren() remains; three hits give four rows.
  if (anzahl > 0) Grid1->setRows(static_cast<int>(anzahl) + 1);
  // Runs after the rows are sized and before the first record, so it can add columns that
  // jeTreffer then fills.
  if (vorLauf) vorLauf();
  int r = 1;
  for (; !rs->Eof(); rs->MoveNext(), ++r) {
    ZeileSchreiben(r, ZeileAusAbfrage(*rs));
    // Called once the standard columns are written, with the row number, so a handler can extend
    // the same row.
    if (jeTreffer) jeTreffer(*rs, r);
  }
}

// --- "Algemeine Suche" ------------------------------------------------------------------------------

void DlgRaumAnz::Combo1_Click() {
  // Picking and typing run the same query but leave different codes. With "1" Command4_Click()
  // marks by harbour and number, with "30" by the number alone.
  sSuchart = QStringLiteral("1");
  Abfragesuche(QStringLiteral("AbfRAUMsuche"), Combo1->currentText());
}

void DlgRaumAnz::Combo1_Change() {
  sSuchart = QStringLiteral("30");
  Abfragesuche(QStringLiteral("AbfRAUMsuche"), Combo1->currentText());
}

// A harbour choice does two things: it offers that harbour's berth numbers in Combo1 and lists its
// berths, with column 4 of the hits collected in List1.
void DlgRaumAnz::Combo10_Suche(bool klick) {
  Leeren(List1);
  Leeren(Combo1);
  sSuchart = QStringLiteral("1");
  const QString hafen = Combo10->currentText();
  // A text change while a list entry is current passes an empty search word; a click, or text
  // matching no entry, passes the text itself. The numbers for Combo1 are fetched with the text in
  // either case.
  const QString wert = (!klick && Combo10->currentIndex() >= 0) ? QString() : hafen;
  {
    // Filling the box changes its text. With live signals a search of Combo1 could start in
    // between and replace the code "1".
    QSignalBlocker sperre(Combo1);
    Combo1->clear();
    QString fehler;
    if (std::optional<db::Recordset> rs = AbfrageOeffnen(QStringLiteral("abfliegeplatznummer"), hafen, &fehler)) {
      for (; !rs->Eof(); rs->MoveNext()) {
        const QString n = Text(*rs, 0);
        if (!n.isEmpty()) Combo1->addItem(n);
      }
    }
    // The first item added to an empty box becomes current, so the choice is taken back before the
    // user sees it.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
  }
  Abfragesuche(QStringLiteral("AbfRAUMsuche2"), wert, [this](const db::Recordset& rs, int) {
    if (!rs(4).isNull()) List1->addItem(Text(rs, 4));
  });
}

void DlgRaumAnz::Combo14_Suche() {
  Leeren(List1);
  sSuchart = QStringLiteral("6");
  Abfragesuche(QStringLiteral("AbfVnummer"), Combo14->currentText(), [this](const db::Recordset& rs, int) {
    if (!rs(4).isNull()) List1->addItem(Text(rs, 4));
  });
}

void DlgRaumAnz::Text1_Change() {
  Leeren(List1);
  sSuchart = QStringLiteral("6");
  Abfragesuche(QStringLiteral("AbfVnummer"), Text1->text(), [this](const db::Recordset& rs, int) {
    if (!rs(4).isNull()) List1->addItem(Text(rs, 4));
  });
}

void DlgRaumAnz::Text1_Click() { Leeren(Combo1); }

void DlgRaumAnz::Combo16_Click() {
  sSuchart = QStringLiteral("31");
  // one more column, headed "PlatzLänge", the three to its left hidden
  int spalte = -1;
  Abfragesuche(
      QStringLiteral("ABFZone"), Combo16->currentText(),
      [this, &spalte](const db::Recordset& rs, int r) {
        if (!rs(6).isNull()) Grid1->setTextMatrix(r, spalte, Text(rs, 6));
      },
      [this, &spalte] {
        // With four columns before, the new one is column 4 and columns 1 to 3 get width 0. They
        // keep their contents, so clicks and markings still find number and id.
        Grid1->setCols(Grid1->Cols() + 1);
        spalte = Grid1->Cols() - 1;
        for (int c = spalte - 3; c < spalte; ++c)
          if (c >= 0) Grid1->setColWidth(c, 0);
        Grid1->setTextMatrix(0, spalte, QStringLiteral("PlatzLänge"));
      });
}

// Does not go through Abfragesuche(), because the place type is tested in code and RecordCount()
// would count berths that do not match. The grid therefore grows hit by hit: the second match sets
// three rows and is written to row 2.
void DlgRaumAnz::Combo17_Click() {
  sSuchart = QStringLiteral("32");
  const std::optional<Platztyp> typ = PlatztypZuText(Combo17->currentText());
  auto& p = core::P();
  if (p.iPlanAnzahl == 0) return;
  QString fehler;
  std::optional<db::Recordset> rs = AbfrageOeffnen(QStringLiteral("AbfAllRoom"), std::nullopt, &fehler);
  if (!rs) {
    ui::MsgBox(fehler, ui::vbOKOnly);
    return;
  }
  folgtAuswahl_ = false;
  ListeLeeren(3);
  if (!typ) return;  // a text outside the place types lists nothing
  int n = 0;
  for (; !rs->Eof(); rs->MoveNext()) {
    if (!PlatztypPasst(*typ, *rs)) continue;
    ++n;
    Grid1->setRows(n + 1);
    ZeileSchreiben(n, ZeileAusAbfrage(*rs));
  }
  // No match leaves the header alone, without the blank row the other searches show.
  if (n == 0) Grid1->setRows(1);
  Grid1->setColAlignment(0, grid::flexAlignLeftCenter);
}

// --- "Bootsdaten", "Mieterinformation" ----------------------------------------------------------------

void DlgRaumAnz::Kennzeichen2_Suche(const QString& text) {
  Leeren(List1);
  // The query is the one behind code "6", but the code decides which box Command4_Click() reads
  // and whether the status panels are filled.
  sSuchart = QStringLiteral("7");
  Abfragesuche(QStringLiteral("AbfVnummer"), text, [this](const db::Recordset& rs, int) {
    if (!rs(4).isNull()) List1->addItem(Text(rs, 4));
  });
}

void DlgRaumAnz::Combo6_Click() {
  {
    // The two boat type boxes exclude each other. The other one is reset silently, or its own
    // search would replace this one.
    QSignalBlocker s(Combo7);
    Combo7->setCurrentIndex(-1);
    Combo7->setEditText(QString());
  }
  sSuchart = QStringLiteral("3");
  Abfragesuche(QStringLiteral("Abfbootstype"), Combo6->currentText());
}

void DlgRaumAnz::Combo7_Click() {
  // The boat name fields go too, so that only the chosen type remains as a visible search word.
  Leeren(Combo8);
  Leeren(List2);
  Leeren(Text4);
  {
    QSignalBlocker s(Combo6);
    Combo6->setCurrentIndex(-1);
    Combo6->setEditText(QString());
  }
  sSuchart = QStringLiteral("5");
  Abfragesuche(QStringLiteral("Abfbootstype2"), Combo7->currentText());
}

void DlgRaumAnz::Combo8_Change() {
  // Emptied here and refilled with the names of the hits, so the list narrows as the user types.
  Leeren(List2);
  sSuchart = QStringLiteral("8");
  Leeren(Text4);
  {
    QSignalBlocker s(Combo7);
    Combo7->setCurrentIndex(-1);
    Combo7->setEditText(QString());
  }
  Abfragesuche(QStringLiteral("Abfplatzsuchebootsname"), Combo8->currentText(), [this](const db::Recordset& rs, int) {
    if (!rs(4).isNull()) List2->addItem(Text(rs, 4));
  });
}

void DlgRaumAnz::List2_Click() {
  sSuchart = QStringLiteral("8");
  // List2 is neither emptied nor refilled here; the picked entry stays current, and
  // BootsnameAufPlan() can read it later.
  const QListWidgetItem* it = List2->currentItem();
  Abfragesuche(QStringLiteral("Abfplatzsuchebootsname"), it ? it->text() : QString());
}

void DlgRaumAnz::Combo9_Change() {
  // List1, GridMM and GridMMZeilen are emptied together and get one entry per hit in the same
  // order. Index 2 thus means the same hit in all three, which List1_Click() and PaechterAufPlan()
  // build on.
  Leeren(List1);
  GridMM.clear();
  GridMMZeilen.clear();
  Abfragesuche(QStringLiteral("Abfplatzsuchepächter"), Combo9->currentText(), [this](const db::Recordset& rs, int) {
    QString treffer = Text(rs, 4);
    // Column 7 is added after a blank when present, and the joined text is what later comparisons
    // use. It has to go into List1 and GridMM unchanged.
    if (!rs(7).isNull()) treffer += QStringLiteral(" ") + Text(rs, 7);
    List1->addItem(treffer);
    GridMM.emplace_back(Text(rs, 0), treffer);
    GridMMZeilen.emplace_back(ZeileAusAbfrage(rs), Text(rs, 5));  // the hit keeps its own row
  });
}

void DlgRaumAnz::List1_Click() {
  // a tenant hit lists exactly its own berth
  const int zeile = List1->currentRow();
  // The text check guards against old data: Combo14_Suche(), for example, refills List1 and leaves
  // GridMM alone, so a row index may be in range and still belong to an earlier search.
  if (zeile >= 0 && zeile < static_cast<int>(GridMMZeilen.size()) &&
      GridMM[static_cast<size_t>(zeile)].second == List1->item(zeile)->text()) {
    if (core::P().iPlanAnzahl == 0) return;
    folgtAuswahl_ = false;
    ListeLeeren(3);
    ZeileSchreiben(1, GridMMZeilen[static_cast<size_t>(zeile)].first);
    return;
  }
  // an entry another search put into the list: its berth number looked up by text
  const QString text = List1->currentItem() ? List1->currentItem()->text() : QString();
  // If several entries share the text, the last one supplies the number.
  QString nummer;
  for (const auto& [n, t] : GridMM)
    if (t == text) nummer = n;
  Abfragesuche(QStringLiteral("Abfraumsuche"), nummer);
}

// --- combined filter ---------------------------------------------------------------------------------

void DlgRaumAnz::KriterienKlick(QCheckBox* box) {
  // Each pair is listed in both directions because only the clicked box is compared with the first
  // member. Ticking Check3 clears Check9, ticking Check9 clears Check3, and unticking changes
  // nothing else.
  const std::pair<QCheckBox*, QCheckBox*> paare[] = {{Check3, Check9}, {Check9, Check3}, {Check7, Check8}, {Check8, Check7}};
  for (auto [a, b] : paare)
    if (box == a && a->isChecked()) b->setChecked(false);
  if (box == Check5) Combo2->setVisible(Check5->isChecked());
  const QString ja = QStringLiteral("-1"), nein = QStringLiteral("0");
  // The paired boxes pass "0" when off, the other four an empty text. With only Check3 and Check4
  // ticked the criteria are "-1", "0", "0", "0", "-1" and three empty ones.
  auto zwei = [&](QCheckBox* c) { return c->isChecked() ? ja : nein; };
  auto leer = [&](QCheckBox* c) { return c->isChecked() ? ja : QString(); };
  kriterien = Kriterien{zwei(Check3), zwei(Check9), zwei(Check7), zwei(Check8),
                        leer(Check4), leer(Check5), leer(Check6), leer(Check10)};
  checker();
}

// Both the criteria and the dimension filter end here. A single filled operator or value box is
// enough to bring the dimension result in; the code "9" makes Command4_Click() work from grid7.
void DlgRaumAnz::checker() {
  for (QComboBox* b : {Combo3, Combo4, Combo5, Combo11, Combo12, Combo13})
    if (!b->currentText().isEmpty()) bMassAngabe = true;
  sSuchart = QStringLiteral("9");
  if (bMassAngabe) {
    KombiSucheMitMass();
    return;
  }
  KombiSuche();
  Grid7Bauen();
}

void DlgRaumAnz::KombiSuche() {
  QString fehler;
  std::optional<std::vector<Kombizeile>> zeilen = KombiZeilen(kriterien, &fehler);
  if (!zeilen) {
    ui::MsgBox(fehler, ui::vbOKOnly);
    return;
  }
  // Set before the emptying, which cuts its column selection to the width. The fifth column
  // carries the plan id that FilterlisteAufPlan() reads from grid7.
  Grid1->setCols(5);
  ListeLeeren(3);
  int r = 1;
  for (const Kombizeile& z : *zeilen) {
    if (r >= Grid1->Rows()) Grid1->setRows(r + 1);
    for (int c = 0; c < 5; ++c) Grid1->setTextMatrix(r, c, z[static_cast<size_t>(c)]);
    ++r;
  }
}

// Copies the list with its header as entry 0, drops rows whose first column is empty and adds an
// empty closing entry. A header and three rows, one of them blanked, give four entries. The
// readers of grid7 count on both ends.
void DlgRaumAnz::Grid7Bauen() {
  grid7.clear();
  for (int r = 0; r < Grid1->Rows(); ++r) {
    if (Grid1->TextMatrix(r, 0).isEmpty()) continue;
    Kombizeile z;
    for (int c = 0; c < 5; ++c) z[static_cast<size_t>(c)] = Grid1->TextMatrix(r, c);
    grid7.push_back(z);
  }
  grid7.push_back(Kombizeile{});
}

void DlgRaumAnz::KombiSucheMitMass() {
  // Reset for the next run; checker() raises it again while a dimension box has text.
  bMassAngabe = false;
  KombiSuche();
  QSet<QString> nummern;
  // A berth has to pass both filters. Rows whose berth number is missing from Grid5 get an empty
  // first column, which is the mark Grid7Bauen() drops them by. The loop starts at row 1 so the
  // header is kept.
  for (const Masszeile& z : Grid5) nummern.insert(z[0]);
  for (int r = 1; r < Grid1->Rows(); ++r)
    if (!nummern.contains(Grid1->TextMatrix(r, 0))) Grid1->setTextMatrix(r, 0, QString());
  Grid7Bauen();
  // the list again from grid7: the header and the kept hits only
  Grid1->Clear();
  // One less for the closing entry: four entries give three rows, the header and two hits.
  Grid1->setRows(static_cast<int>(grid7.size()) - 1);
  int r = 0;
  for (const Kombizeile& z : grid7) {
    // The closing entry has no row of its own and would be written past the end.
    if (z[0].isEmpty()) continue;
    for (int c = 0; c < 5; ++c) Grid1->setTextMatrix(r, c, z[static_cast<size_t>(c)]);
    ++r;
  }
}

// --- dimension filter --------------------------------------------------------------------------------

void DlgRaumAnz::PlatzdatenLaden() {
  Hoehe(5220);
  ProgressBar1->setValue(0);
  // Paints at once, because the reading below holds up the event loop.
  repaint();
  ProgressBar1->setValue(10);
  QString fehler;
  // Grid2 is the full stock the dimension filter works on. An error is kept until the window has
  // its normal height again and is only then shown.
  Grid2 = Masszeilen(&fehler);
  Grid3.clear();
  // the bar rises by 0.01 per record and stops at 80 before the end
  ProgressBar1->setValue(std::min(80, 10 + static_cast<int>(Grid2.size() / 100)));
  ProgressBar1->setValue(80);
  Hoehe(4950);
  ProgressBar1->setValue(100);
  if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbOKOnly);
}

void DlgRaumAnz::PlatzMassFilter(QComboBox* operatorBox) {
  Grid3.clear();
  Grid4.clear();
  Grid5.clear();
  if (operatorBox->currentText().isEmpty()) {
    // Filling in the default operator must not count as a change by the user, which could start
    // the filter a second time.
    QSignalBlocker s(operatorBox);
    operatorBox->setEditText(QStringLiteral("gleich"));
  }
  const std::array<Massstufe, 3> stufen{Massstufe{Combo3->currentText(), Combo11->currentText()},
                                        Massstufe{Combo4->currentText(), Combo12->currentText()},
                                        Massstufe{Combo5->currentText(), Combo13->currentText()}};
  // The namespace is needed, as the method of the same name hides the free function.
  Massergebnis e = berth::PlatzMassFilter(Grid2, stufen);
  Grid3 = std::move(e.breite);
  if (e.nichtsGefunden) ui::MsgBox(QStringLiteral("nichts Gefunden!"), ui::vbOKOnly);
  Grid4 = std::move(e.laenge);
  Grid5 = std::move(e.ergebnis);
  // Comes last because KombiSucheMitMass() reads the Grid5 just stored.
  checker();
}

void DlgRaumAnz::MassC(QComboBox* op, QComboBox* wert) {
  Leeren(op);
  // the emptying of the value box is a change of its text: its filter runs
  wert->setEditText(QString());
  {
    // The index follows silently, since the change of text has already been announced.
    QSignalBlocker s(wert);
    wert->setCurrentIndex(-1);
  }
  // The width operator is passed whichever dimension is cleared, and an empty one is set to
  // "gleich" on the way. Clearing the length with no width given would leave that word behind, so
  // Combo11 is emptied again below; with a width present it stays.
  PlatzMassFilter(Combo11);
  Leeren(op);
  if (Combo3->currentText().isEmpty()) Leeren(Combo11);
}

// The pairs of operator and value must match those in PlatzMassFilter(): Combo11 with Combo3,
// Combo12 with Combo4, Combo13 with Combo5.
void DlgRaumAnz::Command6_Click() { MassC(Combo11, Combo3); }
void DlgRaumAnz::Command7_Click() { MassC(Combo12, Combo4); }
void DlgRaumAnz::Command8_Click() { MassC(Combo13, Combo5); }

}  // namespace berth
