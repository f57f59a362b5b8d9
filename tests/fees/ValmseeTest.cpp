// The Valmsee yearly fees on a small harbour: the calculation with its sums and header sort,
// the missing settings, the transfer into the berth records, and the yearly export file with
// its journal entries, posted once per berth and year.
#include "Abrechnungsfixture.h"
#include "fees/GebValm.h"
#include "fees/model/Jahresexport.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <functional>

using testing_support::ScriptedResponder;

namespace {

// Runs the Valmsee fee form against real files and a real database. A test writes settings and
// berths first and then calls GebValm::Instanz, because the form reads and computes as it is built
// and keeps that list until it is unloaded. Scripted answers stand in for the message boxes, and a
// second connection plays the other workstation. The helpers below read results back from the
// database, the journal and the export folder instead of from the form.
class Valmsee : public Vorgaben {
 protected:
  // The base opens the database, so it has to run first. The plans get fixed ids because the
  // berths refer to them as the texts "1", "2" and "3".
  void SetUp() override {
    Vorgaben::SetUp();
    for (const auto& [id, name] : {std::pair{1, "Nerrau"}, {2, "Kursschifffahrtshafen"}, {3, "Seeplatz"}})
      p.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (ID, Bezeichnung) VALUES (?, ?)"),
                         {db::Value(qint64(id)), T(name)});
  }
  // GebQ.ini and kont.ini of the examples: 10 and 12 per m², flat 500 (TP) and 700 (KP),
  // operating costs 50, 40, 30, a parking card 35; accounts K1 .. K10.
  void Einstellungen(const QString& preisNerrau = QStringLiteral("10")) {
    QString f;
    // GebQSchreiben takes bare texts, so a value's place in the list alone gives it its meaning.
    // Only the price for Nerrau can be changed by a test.
    ASSERT_TRUE(journal::GebQSchreiben(p.sDatenverzeichnis,
                                       {preisNerrau, QStringLiteral("12"), QStringLiteral("500"), QStringLiteral("700"),
                                        QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("30"),
                                        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("35")},
                                       &f));
    // The number in each account's name is its place in the list, which lets the export test see
    // from "K7" or "K10" which account was chosen.
    QStringList k;
    for (int i = 1; i <= 10; ++i) k << QStringLiteral("K%1").arg(i);
    ASSERT_TRUE(journal::KontenSchreiben(p.sDatenverzeichnis, k, &f));
  }
  // BereichID, PlatzNr, PlatzBreite, PlatzLaenge, PlatzArt, Steg, Status, ParkKarte1-4, Verrechnen
  qint64 Berth(std::initializer_list<db::Value> w) {
    // The twelve values are bound in the order of the columns, so a call must give all of them; N
    // leaves a column Null.
    p.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (BereichID, PlatzNr, PlatzBreite, PlatzLaenge, PlatzArt, "
                                      "Steg, Status, ParkKarte1, ParkKarte2, ParkKarte3, ParkKarte4, Verrechnen) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       QList<db::Value>(w));
    qint64 id = 0;
    // Takes the highest ID as that of the berth just inserted, which holds as long as new rows get
    // rising IDs.
    p.dbMarina.Lesen(QStringLiteral("SELECT MAX(ID) FROM Liegeplatz"), {},
                     [&id](const std::vector<db::Value>& z) { id = z[0].toLongLong(); });
    return id;
  }
  void Mieter(qint64 id, std::initializer_list<db::Value> w) {  // Ad1Name, Ad1Vorname, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land
    // The key is appended last because the WHERE clause has the last placeholder. The caller has
    // to give all six values, with N for an empty one.
    QList<db::Value> werte(w);
    werte << db::Value(id);
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = ?, Ad1Vorname = ?, Ad1Strasse = ?, Ad1PLZ = ?, "
                                      "Ad1Ort = ?, Ad1Land = ? WHERE ID = ?"),
                       werte);
  }
  // The eight berths of the calculation cases.
  std::vector<qint64> AchtPlaetze() {
    const db::Value v = T("-1"), e = T("Einheimische");
    // The order matters, as tests pick berths by index. The first and the last share the number
    // "1", so a lookup by number instead of ID would mix them up.
    return {Berth({T("1"), T("1"), T("3"), T("10"), T("0"), T("Steg 1"), e, T("1"), T("0"), T("1"), N, v}),
            Berth({T("1"), T("2"), T("3"), T("10"), T("0"), T("Steg 4"), T("Einheimischer"), N, N, N, N, v}),
            Berth({T("1"), T("3"), T("3"), T("10"), T("1"), T("Steg KS"), N, N, N, N, N, v}),
            Berth({T("3"), T("4"), T("2"), T("5"), T("0"), T("steg 1"), e, N, N, N, N, v}),
            Berth({T("2"), T("5"), T("2"), T("5"), T("2"), T("Steg 12"), e, T("1"), N, N, N, v}),
            Berth({T("1"), T("6"), T(""), T("10"), T("0"), T("Steg 2"), N, T("1"), N, N, N, N}),
            Berth({T("9"), T("7"), T("2"), T("2"), T("0"), T("Steg 3"), e, N, N, N, N, v}),
            Berth({T("1"), T("1"), T("2"), T("5"), T("0"), T("Steg 10"), e, N, N, N, N, v})};
  }
  // The end column is included: the default of 14 gives the fifteen columns with headings. Tests
  // that watch for changes ask for columns up to 19.
  QStringList Zeile(const grid::FlexGrid* g, int r, int bis = 14) {
    QStringList z;
    for (int c = 0; c <= bis; ++c) z << g->TextMatrix(r, c);
    return z;
  }
  QString Spalte(qint64 id, const char* spalte) {
    // Three results can be told apart: the row is gone, the column is Null, or it holds a text,
    // which may be empty.
    QString t = QStringLiteral("<keine Zeile>");
    // The column name is put into the statement because only values can be bound.
    p.dbMarina.Lesen(QStringLiteral("SELECT %1 FROM Liegeplatz WHERE ID = ?").arg(QString::fromUtf8(spalte)),
                     {db::Value(id)}, [&t](const std::vector<db::Value>& z) {
                       t = z[0].isNull() ? QStringLiteral("<Null>") : z[0].toString();
                     });
    return t;
  }
  // How often the source key is recorded as posted.
  int Quellen(const QString& quelle) {
    // Posted sources are kept in the journal's database. A count of 1 means posted, and 0 that the
    // berth is still due.
    int n = 0;
    journal::VrsgOeffnen(p.sDatenverzeichnis)
        .Lesen(QStringLiteral("SELECT COUNT(*) FROM Buchungsquelle WHERE Quelle = ?"), {db::Value(quelle)},
               [&n](const std::vector<db::Value>& z) { n = static_cast<int>(z[0].toLongLong()); });
    return n;
  }
  QString exportOrdner() const { return dirs.wurzel() + QStringLiteral("/Export"); }
  void Exportverweise() {
    // The folder has to exist beforehand, as the export refuses a missing one instead of creating
    // it.
    ASSERT_TRUE(QDir().mkpath(exportOrdner()));
    QString f;
    ASSERT_TRUE(journal::ExportVerweiseSchreiben(p.sDatenverzeichnis, {QStringLiteral(".txt"), exportOrdner()}, &f));
  }
  // Hidden files are listed as well, so a leftover under a hidden name would also be noticed.
  QStringList ExportDateien() const { return QDir(exportOrdner()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  // The journal rows: the named columns joined by "|", in the order of NR.
  QStringList Journal(const QString& spalten) {
    QStringList l;
    db::Database v = journal::VrsgOeffnen(p.sDatenverzeichnis);
    v.Lesen(QStringLiteral("SELECT %1 FROM Journal ORDER BY NR").arg(spalten), {}, [&l](const std::vector<db::Value>& z) {
      QStringList t;
      // Null becomes "~", so a column that was never filled differs from one holding an empty
      // text. A single aggregate such as COUNT(*) gives one line, for example "10".
      for (const db::Value& w : z) t << (w.isNull() ? QStringLiteral("~") : w.toString());
      l << t.join(u'|');
    });
    return l;
  }
};

// A fixed moment makes the results repeatable: the date goes into the file name and the journal,
// and the time into the file's last line. Clicking the real button uses the current date instead.
const QDateTime kJetzt(QDate(2026, 3, 15), QTime(9, 5));

}  // namespace

// Every kind of berth is in the list once, and each amount can be checked by hand from the
// settings written first.
TEST_F(Valmsee, BerechnungSummenUndSortierung) {
  Einstellungen();
  const std::vector<qint64> ids = AchtPlaetze();
  fees::GebValm* w = fees::GebValm::Instanz();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Gebührenberechnung - Valmsee"));
  EXPECT_EQ(w->Text[0]->text(), QStringLiteral("10"));
  EXPECT_EQ(w->Text[7]->text(), QStringLiteral("35"));
  EXPECT_EQ(w->Text[8]->text(), QStringLiteral("K1"));
  EXPECT_EQ(w->Text[13]->text(), QStringLiteral("K3"));
  EXPECT_EQ(w->Text[9]->text(), QString());  // no export yet
  EXPECT_TRUE(w->Command2->isEnabled());
  // One header row, eight berths and the row of sums.
  ASSERT_EQ(w->Grid1->Rows(), 10);
  EXPECT_EQ(Zeile(w->Grid1, 0), Texte({"LfNr", "PNr.", "Hafen", "PBreite", "PLänge", "PFläche", "PType", "Steg", "Status",
                                       "J.Miete", "Betriebskosten", "Zuschlag", "Anz.Parkk.Verr.", "Geb.Parkk.",
                                       "Gesamt (excl.)"}));
  // The first berth has 3 x 10 = 30 m² at 10, so 300 rent, plus 50 operating costs and two cards
  // at 35, in total 420. The dry berth has no resident status and pays 20 % on its flat 500: 500 +
  // 100 + 30 = 630.
  const std::initializer_list<const char*> erwartet[] = {
      // resident water berth in Nerrau, two cards (1 and 3)
      {"1", "1", "Nerrau", "3", "10", "30", "WP", "Steg 1", "Einheimische", "300,00", "50,00", "0,00", "2,00", "70,00",
       "420,00"},
      // "Einheimischer", as an assignment from the waiting list writes it, is a resident too
      {"2", "2", "Nerrau", "3", "10", "30", "WP", "Steg 4", "Einheimischer", "300,00", "40,00", "0,00", "0,00", "0,00",
       "340,00"},
      // a dry berth pays the flat rent, with the surcharge
      {"3", "3", "Nerrau", "3", "10", "30", "TP", "Steg KS", "", "500,00", "30,00", "100,00", "0,00", "0,00", "630,00"},
      // another harbour: no rent; a jetty spelt otherwise: no operating costs
      {"4", "4", "Seeplatz", "2", "5", "10", "WP", "steg 1", "Einheimische", "0,00", "0,00", "0,00", "0,00", "0,00",
       "0,00"},
      {"5", "5", "Kursschifffahrtshafen", "2", "5", "10", "KP", "Steg 12", "Einheimische", "700,00", "50,00", "0,00",
       "1,00", "35,00", "785,00"},
      // not billed: every amount 0.00, the card count too; an empty width is 0
      {"6", "6", "Nerrau", "0", "10", "0", "WP", "Steg 2", "", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
      // a plan id without plan: the id as harbour
      {"7", "7", "9", "2", "2", "4", "WP", "Steg 3", "Einheimische", "0,00", "50,00", "0,00", "0,00", "0,00", "50,00"},
      {"8", "1", "Nerrau", "2", "5", "10", "WP", "Steg 10", "Einheimische", "100,00", "50,00", "0,00", "0,00", "0,00",
       "150,00"},
  };
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(Zeile(w->Grid1, r), Texte(erwartet[r - 1])) << "row " << r;
  // Rents of 300, 300, 500, 700 and 100 make 1900. Berth 6 is not billed, so its parking card is
  // missing from the count of 3.
  EXPECT_EQ(Zeile(w->Grid1, 9), Texte({"Summen", "", "", "", "", "", "", "", "", "1900,00", "270,00", "100,00", "3,00",
                                       "105,00", "2375,00"}));
  // The form maps each grid row to the ID of its berth. The row of sums has none and gives 0, by
  // which the transfer can tell it apart.
  EXPECT_EQ(w->Schluessel(8), ids[7]);
  EXPECT_EQ(w->Schluessel(9), 0);

  // sorting by "J.Miete" moves the sums row; "PNr." sorts by "LfNr" again
  w->Grid1_Click(0, 9);
  // The sort goes by value: the sum 1900,00 lands after 700,00, where a comparison of texts would
  // put it before 300,00. It is still last here only because it is the largest amount.
  EXPECT_EQ(w->Grid1->TextMatrix(9, 0), QStringLiteral("Summen"));
  EXPECT_EQ(w->Grid1->TextMatrix(1, 9), QStringLiteral("0,00"));
  EXPECT_EQ(w->Grid1->TextMatrix(8, 0), QStringLiteral("5"));
  // The keys move with the rows. Row 8 now holds the fifth berth, and its key must follow, or fees
  // would be written to the wrong berth.
  EXPECT_EQ(w->Schluessel(8), ids[4]);
  w->Grid1_Click(0, 2);
  // The sums row has no harbour, so sorting by that column takes it away from the end.
  EXPECT_NE(w->Grid1->TextMatrix(9, 0), QStringLiteral("Summen"));
  w->Grid1_Click(0, 1);
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(w->Grid1->TextMatrix(r, 0), QString::number(r));
  EXPECT_EQ(w->Grid1->TextMatrix(9, 0), QStringLiteral("Summen"));
}

TEST_F(Valmsee, FehlendeVorgabenSperrenDieSchreibendenKnoepfe) {
  AchtPlaetze();
  QString f;
  QStringList k;
  for (int i = 1; i <= 10; ++i) k << QStringLiteral("K%1").arg(i);
  // The accounts are complete here, so the message can only come from GebQ.ini.
  ASSERT_TRUE(journal::KontenSchreiben(p.sDatenverzeichnis, k, &f));
  // The cases are no file at all, a file that stops after two of twelve entries, and a full file
  // with a word in place of a number.
  const struct {
    const char* gebq;  // nullptr: no file
    const char* meldung;
  } faelle[] = {{nullptr, "GebQ.ini"}, {"\"10\"\r\n\"12\"\r\n", "GebQ.ini"},
                {"\"10\"\r\n\"zwölf\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n",
                 "Eintrag 2 der Datei"}};
  for (const auto& fall : faelle) {
    // Without this the file of the case before would still be there, and the case without a file
    // would prove nothing.
    QFile::remove(Datei(QStringLiteral("GebQ.ini")));
    if (fall.gebq) {
      QFile g(Datei(QStringLiteral("GebQ.ini")));
      ASSERT_TRUE(g.open(QIODevice::WriteOnly));
      g.write(fall.gebq);
    }
    ScriptedResponder r;
    // The answer has to be ready before Instanz, because the form reports the problem while it is
    // being built.
    r.ok(QString::fromUtf8(fall.meldung));
    fees::GebValm* w = fees::GebValm::Instanz();
    EXPECT_TRUE(r.allUsed()) << fall.meldung;
    // Only the header row is left; nothing is computed from incomplete settings.
    EXPECT_EQ(w->Grid1->Rows(), 1);
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    // A disabled button cannot be clicked, so the handlers are called directly. They have to
    // refuse by themselves as well.
    EXPECT_FALSE(w->Command2_Click());
    EXPECT_FALSE(w->Command3_Click(kJetzt));
    // Unloading makes the next Instanz build a new form, which reads the files again.
    fees::GebValm::Entladen();
  }
  // kont.ini missing likewise
  Einstellungen();
  // GebQ.ini is valid again, which leaves the missing accounts as the only reason for blocking the
  // export.
  QFile::remove(Datei(QStringLiteral("kont.ini")));
  ScriptedResponder r;
  r.ok(QStringLiteral("kont.ini"));
  EXPECT_FALSE(fees::GebValm::Instanz()->Command3->isEnabled());
  EXPECT_TRUE(r.allUsed());
}

TEST_F(Valmsee, UebertragungInDieLiegeplaetzeNachSchluessel) {
  Einstellungen();
  const std::vector<qint64> ids = AchtPlaetze();
  fees::GebValm* w = fees::GebValm::Instanz();
  // Sorted on purpose: if the transfer took the last row for the sums, or the row number for the
  // berth, the values would land wrongly.
  w->Grid1_Click(0, 2);  // the sums row is elsewhere now
  ASSERT_NE(w->Grid1->TextMatrix(9, 0), QStringLiteral("Summen"));
  {
    ScriptedResponder r;
    r.no(QStringLiteral("Gebühren von 8 Liegeplätzen in die Datenbank übertragen?"));
    EXPECT_FALSE(w->Command2_Click());
    EXPECT_TRUE(r.allUsed());
  }
  // Null shows that the column was never written; a zero would already be a result.
  EXPECT_EQ(Spalte(ids[0], "Netto"), QStringLiteral("<Null>"));

  // a locked marina.mdb: the reason, nothing written
  {
    testing_support::AndererArbeitsplatz anderer(Datei(QStringLiteral("marina.mdb")));
    anderer.Sperren();
    // A shorter wait lets the blocked write give up quickly, so the test does not sit out the
    // normal time.
    p.dbMarina.setWartezeit(100);
    ScriptedResponder r;
    r.yes(QStringLiteral("Gebühren von 8"));
    r.ok(QStringLiteral("nichts übertragen"));
    EXPECT_FALSE(w->Command2_Click());
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(Spalte(ids[0], "Netto"), QStringLiteral("<Null>"));

  // The lock ended with the block above, so the same form, with its list unchanged, can now write.
  ScriptedResponder r;
  r.yes(QStringLiteral("Gebühren von 8"));
  r.ok(QStringLiteral("Datenbank ist nun Aktualiesiert!"));
  EXPECT_TRUE(w->Command2_Click());
  EXPECT_TRUE(r.allUsed());
  // Netto is rent plus surcharge: for the dry berth 500 + 100 = 600. Operating costs go to BeKO on
  // their own, and parking cards are in none of the three columns, so the first berth shows 300
  // here though its total is 420.
  const struct {
    size_t platz;
    const char *netto, *zuschlag, *beko;
  } erwartet[] = {{0, "300,00", "0,00", "50,00"},  {1, "300,00", "0,00", "40,00"}, {2, "600,00", "100,00", "30,00"},
                  {5, "0,00", "0,00", "0,00"},     {6, "0,00", "0,00", "50,00"},   {7, "100,00", "0,00", "50,00"}};
  for (const auto& e : erwartet) {
    // the two berths numbered "1" each keep their own values
    EXPECT_EQ(Spalte(ids[e.platz], "Netto"), QString::fromUtf8(e.netto)) << e.platz;
    EXPECT_EQ(Spalte(ids[e.platz], "AZuschlag"), QString::fromUtf8(e.zuschlag)) << e.platz;
    EXPECT_EQ(Spalte(ids[e.platz], "BeKO"), QString::fromUtf8(e.beko)) << e.platz;
  }
}

// Another workstation changes berths of the list between the calculation and "Übertragen":
// nothing is written, the message names the berths as the conflict message does, the list
// stays as computed; on request it is computed anew, and that list is written.
TEST_F(Valmsee, UebertragungNurUeberDieBerechnetenZeilen) {
  Einstellungen();
  const db::Value v = T("-1"), e = T("Einheimische");
  const qint64 eins = Berth({T("1"), T("1"), T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, v});
  const qint64 zwei = Berth({T("1"), T("2"), T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, v});
  const qint64 ohne = Berth({T("1"), N, T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, v});
  // Berth does not fill RNummer, so it is set afterwards. Messages name the berth without a number
  // by it.
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET RNummer = '100001' WHERE ID = ?"), {db::Value(ohne)});
  Mieter(eins, {T("Müller"), T("Hans"), N, N, N, N});
  // The changes to berths build on each other: the status stays changed and the second berth stays
  // deleted, while the harbour's name is put back. The deletion therefore comes last, as each case
  // still expects three berths in the question.
  const struct {
    const char* fall;
    QString sql;
    qint64 id;
    const char* meldung;
  } faelle[] = {
      {"Status und neuer Mieter", QStringLiteral("UPDATE Liegeplatz SET Status = 'Auswärtige', Ad1Name = 'Neu', "
                                                 "Ad1Vorname = NULL WHERE ID = ?"),
       eins, "Geändert: Liegeplatz 1 (Status, Ad1Name, Ad1Vorname)."},
      {"ohne Nummer", QStringLiteral("UPDATE Liegeplatz SET Steg = 'Steg 4' WHERE ID = ?"), ohne,
       "Geändert: Liegeplatz ohne Nummer mit der ID 100001 (Steg)."},
      // the harbour's name sets the rent per m²
      {"Hafen umbenannt", QStringLiteral("UPDATE Bereich SET Bezeichnung = 'Alt-Nerrau' WHERE ID = ?"), 1,
       "Geändert: Liegeplatz 1 (Hafen), Liegeplatz 2 (Hafen), Liegeplatz ohne Nummer mit der ID 100001 (Hafen)."},
      {"gelöscht", QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), zwei, "Nicht mehr vorhanden: Liegeplatz 2."},
  };
  testing_support::AndererArbeitsplatz anderer(Datei(QStringLiteral("marina.mdb")));
  // The whole table is compared, so a write to another column or another berth would be noticed
  // too.
  const QString alles = QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    fees::GebValm* w = fees::GebValm::Instanz();
    w->show();
    // Taken before the click, to show later that a refused transfer leaves the grid alone.
    const QStringList gezeigt = Zeile(w->Grid1, 1, 19) + Zeile(w->Grid1, 2, 19);
    QByteArray vorher;
    {
      ScriptedResponder r;
      // The change happens while the question is open, so after the calculation and before the
      // write. The imprint is taken right after it and already includes the change; a later
      // difference can only come from the transfer.
      r.yes(QStringLiteral("Gebühren von 3 Liegeplätzen in die Datenbank übertragen?")).dabei([&] {
        anderer.Ausfuehren(f.sql, {QVariant(f.id)});
        vorher = anderer.Abdruck(alles);
      });
      // Answering no keeps the old list on the screen; the yes is tried after the loop.
      r.no(QStringLiteral("Seit der Berechnung wurden Liegeplätze"));
      testing_support::Klicken(*w->Command2);
      EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
      // Index 1 is the second message, after the question at index 0.
      const QString meldung = r.texts().value(1);
      EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
      EXPECT_TRUE(meldung.contains(QStringLiteral("es wurde nichts übertragen"))) << meldung.toStdString();
    }
    // nothing written after the other workstation's change; the list as computed
    EXPECT_EQ(anderer.Abdruck(alles), vorher);
    EXPECT_EQ(Spalte(eins, "Netto"), QStringLiteral("<Null>"));
    EXPECT_EQ(Zeile(w->Grid1, 1, 19) + Zeile(w->Grid1, 2, 19), gezeigt);
    // The next case needs a form that has read the changes made so far; the old list would report
    // them again.
    fees::GebValm::Entladen();
    // back as it was for the next case
    if (QByteArray(f.fall).startsWith("Hafen"))
      anderer.Ausfuehren(QStringLiteral("UPDATE Bereich SET Bezeichnung = 'Nerrau' WHERE ID = 1"));
  }

  // asked to show the stored values: computed anew, and that list goes in
  fees::GebValm* w = fees::GebValm::Instanz();
  w->show();
  {
    ScriptedResponder r;
    // The first case left the status at "Auswärtige", so setting it back is a real change. Two
    // berths remain after the deletion.
    r.yes(QStringLiteral("Gebühren von 2 Liegeplätzen")).dabei([&] {
      anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Status = 'Einheimische' WHERE ID = ?"), {QVariant(eins)});
    });
    r.yes(QStringLiteral("Seit der Berechnung wurden Liegeplätze"));
    testing_support::Klicken(*w->Command2);
    EXPECT_TRUE(r.allUsed());
  }
  // Yes only computes the list anew. Writing it takes another click and another question, so the
  // user sees the new amounts first.
  EXPECT_EQ(Spalte(eins, "Netto"), QStringLiteral("<Null>"));
  EXPECT_EQ(w->Grid1->TextMatrix(1, fees::valm::Status), QStringLiteral("Einheimische"));
  ScriptedResponder r;
  r.yes(QStringLiteral("Gebühren von 2 Liegeplätzen"));
  r.ok(QStringLiteral("Datenbank ist nun Aktualiesiert!"));
  testing_support::Klicken(*w->Command2);
  EXPECT_TRUE(r.allUsed());
  // 30 m² at 10 without surcharge. From the outdated list, with the berth as a non-resident's, it
  // would have been 360,00.
  EXPECT_EQ(Spalte(eins, "Netto"), QStringLiteral("300,00"));
  EXPECT_EQ(Spalte(eins, "AZuschlag"), QStringLiteral("0,00"));
}

// Ten berths, four of them billed: a resident's and a non-resident's water berth in Nerrau,
// a dry berth in Nerrau and a catamaran berth in the large-ship harbour.
TEST_F(Valmsee, JahresexportDateiUndJournalEinmalJePlatzUndJahr) {
  // A price with decimals shows how amounts are written, with four places in the file and in the
  // journal.
  Einstellungen(QStringLiteral("33,70"));
  Exportverweise();
  const db::Value v = T("-1"), e = T("Einheimische");
  std::vector<qint64> ids = {
      Berth({T("1"), T("112"), T("3"), T("10"), T("0"), T("Steg 1"), e, T("1"), T("1"), N, N, v}),
      Berth({T("1"), T("113"), T("3"), T("10"), T("0"), T("Steg 4"), T("Auswärtige"), N, N, N, N, v}),
      Berth({T("1"), T("114"), T("2"), T("5"), T("1"), T("Steg KS"), N, N, N, N, N, v}),
      Berth({T("2"), T("115"), T("2"), T("5"), T("2"), T("Steg 12"), e, N, N, N, N, v})};
  // Six berths that are not billed, in Seeplatz for even i and in the large-ship harbour for odd
  // i. The first holds "0" and the others Null in Verrechnen; both mean not billed.
  for (int i = 0; i < 6; ++i)
    ids.push_back(Berth({T(i % 2 ? "2" : "3"), db::Value(QString::number(120 + i)), T("2"), T("5"), T("0"),
                         T("Steg 1"), e, N, N, N, N, i == 0 ? T("0") : N}));
  // "Schweiz" and "CH" differ on purpose: the export takes only the first letter of the country,
  // giving S and C. The other berths have no tenant and show how empty fields are written.
  Mieter(ids[0], {T("Müller"), T("Hans"), T("Seeweg 1"), T("8000"), T("Valmsee"), T("Schweiz")});
  Mieter(ids[1], {T("Meier"), N, T("Hafenstr. 2"), T("8001"), T("Valmsee"), T("CH")});
  fees::GebValm* w = fees::GebValm::Instanz();
  w->Grid1_Click(0, 9);  // every berth still finds its own row

  ScriptedResponder r;
  r.yes(QStringLiteral("Jahresgebühren 2026 für 10 Liegeplätze an VRSG übertragen und verbuchen?"));
  r.ok(QStringLiteral("Daten Übertragung abgeschossen >>"));
  ASSERT_TRUE(w->Command3_Click(kJetzt));
  EXPECT_TRUE(r.allUsed());
  // The form and the stored file both get the export date, and only after the run has succeeded.
  EXPECT_EQ(w->Text[9]->text(), QStringLiteral("15.03.2026"));
  EXPECT_EQ(journal::ExportdatumLesen(p.sDatenverzeichnis, journal::kExportdatumJournal), QStringLiteral("15.03.2026"));
  ASSERT_EQ(ExportDateien(), QStringList{QStringLiteral("JG-15.03.2026.txt")});
  QFile f(exportOrdner() + QStringLiteral("/JG-15.03.2026.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // The file has one byte for each character: \xFC is the ü in Latin-1, where UTF-8 would take two
  // bytes.
  EXPECT_TRUE(bytes.contains("000001;00002;PE;I;;M\xFCller Hans;S;;;;;;Seeweg 1;;;;8000;Valmsee;S ;\r\n"));
  QStringList zeilen = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  // The text ends with a line break, so splitting leaves one empty piece at the end. It is dropped
  // to make the closing line the last one.
  zeilen.removeLast();
  // Each of the four billed berths has nine lines, the one for the parking card even without a
  // card. The six others have three each, and one line closes the file: 36 + 18 + 1 = 55.
  ASSERT_EQ(zeilen.size(), 55);
  // After splitting at the full line break, no single line feed may be left inside a line.
  for (const QString& z : zeilen) EXPECT_FALSE(z.contains(u'\n')) << z.toStdString();
  const QStringList erwartet = Texte({
      "000001;00001;FK;IET;901;;;2026;;;;",
      "000001;00003;TX;TA;Z;;;Bootshafen Nerrau PLATZ 112;",
      "000001;00004;FP;901;Liegeplatzmiete;;;;;;;;;;;Z;33.7000;;;30.0000;m2;100.0000;;;;;;;;",
      "000001;00005;BU; 4;P;100;K1;;U80;E;;;H;",
      "000001;00006;FP;901;Betriebskosten;;;;;;;;;;;Z;50.0000;;;1.000;-;100.000;;;;;;;;",
      "000001;00007;BU; 6;P;100;K10;;U80;E;;;H;",
      "000001;00008;FP;901;Parkberechtigungskarte;;;;;;;;;;;Z;35.0000;;;2.00;stk;100.000;;;;;;;;",
      "000001;00009;BU; 8;P;100;K3;;U80;E;;;H;",
      "000002;00002;PE;I;;Meier ;C;;;;;;Hafenstr. 2;;;;8001;Valmsee;C ;",
      "000002;00004;FP;901;Liegeplatzmiete;;;;;;;;;;;Z;40.4400;;;30.0000;m2;100.0000;;;;;;;;",
      "000003;00004;FP;901;Liegeplatzmiete;;;;;;;;;;;Z;600.0000;;;10.0000;m2;100.0000;;;;;;;;",
      "000003;00005;BU; 4;P;100;K7;;U80;E;;;H;",
      "000004;00003;TX;TA;Z;;;Kursschifffahrtshafen PLATZ 115;",
      "000004;00004;FP;901;Liegeplatzmiete;;;;;;;;;;;Z;700.0000;;;10.0000;m2;100.0000;;;;;;;;",
      "000004;00005;BU; 4;P;100;K2;;U80;E;;;H;",
      "000005;00002;PE;I;; ;;;;;;;;;;;;; ;",
      "000005;00003;TX;TA;Z;;;Seeplatz PLATZ 120;",
      "000010;00003;TX;TA;Z;;;Kursschifffahrtshafen PLATZ 125;",
      "000000;00000;KO;54;73;IETCont73;15.03.2026;09:05;SSTF;1;",
  });
  // The loop checks only that each line is there; the order matters for the closing line, compared
  // next.
  for (const QString& z : erwartet) EXPECT_TRUE(zeilen.contains(z)) << z.toStdString();
  EXPECT_EQ(zeilen.last(), erwartet.last());
  EXPECT_EQ(zeilen.filter(QStringLiteral("000005;")).size(), 3);  // not billed: FK, PE, TX

  const QStringList journal = Journal(QStringLiteral(
      "Name, Nation, Adresse, PLZ, Ort, GebJahr, Hafen, PlatzNr, \"PFläche\", Status, Res4, KtoNR1, KtoNR1Menge, "
      "KtoNR1Einheit, KtoNR2, KtoNR7, KtoNR7Menge, KtoNR7Geb, KtoNR10, KtoNR10Menge, KtoNR10Einheit, KtoNR10Geb, "
      "KtoNR3, KtoNR3Menge, KtoNR3Einheit, KtoNR3Geb, VRSGExport, \"ÜbergabeDatum\", PlatzSchluessel"));
  ASSERT_EQ(journal.size(), 10);
  const QString k = QString::number(ids[0]);
  // Two cards at 35 give 70. The positions for accounts 2 and 7 stay Null, as a berth's rent is
  // booked on one account. The last column holds the berth's ID, which stays unique when numbers
  // repeat.
  EXPECT_EQ(journal[0], QStringLiteral("Müller Hans|S|Seeweg 1|8000|Valmsee|2026|Bootshafen Nerrau|112|30,0000|"
                                       "Einheimische|Verechnen|K1|1|33,7000|~|~|~|~|K10|1|50|50,0000|K3|2,00|35,0000|70|"
                                       "JA|15.03.2026|%1")
                            .arg(ids[0]));
  // The journal has the bare surname, while the file keeps a space after it when the first name is
  // missing.
  EXPECT_TRUE(journal[1].startsWith(QStringLiteral("Meier|C|")));
  EXPECT_TRUE(journal[1].contains(QStringLiteral("|K1|1|40,4400|")));
  EXPECT_TRUE(journal[2].contains(QStringLiteral("|~|~|~|~|K7|1|600,0000|K10|")));  // the dry berth: position 7 only
  EXPECT_TRUE(journal[3].contains(QStringLiteral("|~|~|~|K2|~|~|~|K10|")));
  // not billed: the account of the harbour alone, or no position at all
  EXPECT_EQ(journal[5], QStringLiteral("~|~|~|~|~|2026|Kursschifffahrtshafen|121|~|~|~|~|~|~|K2|~|~|~|~|~|~|~|~|~|~|~|"
                                       "JA|15.03.2026|%1")
                            .arg(ids[5]));
  EXPECT_TRUE(journal[4].startsWith(QStringLiteral("~|~|~|~|~|2026|Seeplatz|120|~|~|~|~|~|~|~|")));
  // The key is made of the year and the berth's ID. Its entry is what stops a second posting in
  // the same year.
  EXPECT_EQ(Quellen(fees::JahresQuelle(2026, ids[0])), 1);
  EXPECT_EQ(w->GridC->Rows(), 10);
  // This grid has no header row, so the first berth is in row 0.
  EXPECT_EQ(w->GridC->TextMatrix(0, 0), QStringLiteral("000001"));
  EXPECT_EQ(w->GridC->TextMatrix(0, 15), QStringLiteral("2,00"));

  // a second run posts nothing
  {
    ScriptedResponder r2;
    // Nothing is due any more, so the run ends with a notice and asks no question.
    r2.ok(QStringLiteral("Die Jahresgebühren 2026 sind für alle Liegeplätze bereits übertragen."));
    EXPECT_FALSE(w->Command3_Click(kJetzt));
    EXPECT_TRUE(r2.allUsed());
  }
  EXPECT_EQ(Journal(QStringLiteral("COUNT(*)")), QStringList{QStringLiteral("10")});
  EXPECT_EQ(ExportDateien().size(), 1);

  // berths added since: an unbilled one posts alone, a billed one without a row is named first
  const qint64 neu = Berth({T("1"), T("130"), T("2"), T("5"), T("0"), T("Steg 1"), e, N, N, N, N, N});
  // The form is not loaded again, so its list has no row for this berth. It is billed but has no
  // rate, while the unbilled one needs none.
  const qint64 ohneZeile = Berth({T("1"), T("131"), T("2"), T("5"), T("0"), T("Steg 1"), e, N, N, N, N, v});
  {
    ScriptedResponder r3;
    // Leaving out berths is asked before the question about posting, and no ends the run with
    // nothing posted, not even the unbilled berth.
    r3.no(QStringLiteral("fehlen Mietpreis oder Mietkonto"));
    EXPECT_FALSE(w->Command3_Click(kJetzt));
    EXPECT_TRUE(r3.allUsed());
    EXPECT_TRUE(r3.texts().value(0).contains(QStringLiteral("131")));
  }
  EXPECT_EQ(Journal(QStringLiteral("COUNT(*)")), QStringList{QStringLiteral("10")});
  {
    ScriptedResponder r4;
    r4.yes(QStringLiteral("fehlen Mietpreis oder Mietkonto"));
    // The count is 1, since the berth without a rate is no longer part of the run.
    r4.yes(QStringLiteral("Jahresgebühren 2026 für 1 Liegeplätze"));
    r4.ok(QStringLiteral("abgeschossen"));
    EXPECT_TRUE(w->Command3_Click(kJetzt));
    EXPECT_TRUE(r4.allUsed());
  }
  // A second file on the same day gets "-2" and leaves the first one alone. It is listed first
  // because "-" sorts before ".".
  EXPECT_EQ(ExportDateien(), Texte({"JG-15.03.2026-2.txt", "JG-15.03.2026.txt"}));
  EXPECT_EQ(Journal(QStringLiteral("PlatzSchluessel")).last(), QString::number(neu));
  // The berth left out is not recorded as posted, so a later run can still bill it.
  EXPECT_EQ(Quellen(fees::JahresQuelle(2026, ohneZeile)), 0);

  // only the berth without its rate is left: no question whether to go on without it, the
  // answer names it and says that nothing was transferred
  {
    ScriptedResponder r5;
    r5.ok(QStringLiteral("Alle anderen Liegeplätze sind für 2026 bereits übertragen; es wurde nichts übertragen."));
    EXPECT_FALSE(w->Command3_Click(kJetzt));
    EXPECT_TRUE(r5.allUsed());
    EXPECT_TRUE(r5.texts().value(0).contains(QStringLiteral("131")));
  }
  EXPECT_EQ(ExportDateien().size(), 2);
  // Still open after this run as well, so computing the list anew can bring it in.
  EXPECT_EQ(Quellen(fees::JahresQuelle(2026, ohneZeile)), 0);
}

// The yearly export's question stands while another workstation changes a billed berth of
// the list, a tenant's address the documents carry, or posts a berth's yearly fee itself:
// nothing is posted or written, the message names the berths; asked again after computing
// anew, the run posts them.
TEST_F(Valmsee, JahresexportNurDerGefragtenPlaetze) {
  Einstellungen();
  Exportverweise();
  const db::Value v = T("-1"), e = T("Einheimische");
  const qint64 eins = Berth({T("1"), T("1"), T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, v});
  // Not billed, but it still gets a document and a journal row. Its tenant's address therefore
  // counts as much as that of the billed berth.
  const qint64 zwei = Berth({T("1"), T("2"), T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, N});
  Mieter(eins, {T("Müller"), T("Hans"), T("Seeweg 1"), T("8000"), T("Valmsee"), T("CH")});
  Mieter(zwei, {T("Meier"), N, T("Hafenstr. 2"), T("8001"), T("Valmsee"), T("CH")});
  // These runs click the real button, which goes by today's date, so the year cannot be fixed.
  const int jahr = QDate::currentDate().year();
  testing_support::AndererArbeitsplatz marina(Datei(QStringLiteral("marina.mdb")));
  const struct {
    const char* fall;
    std::function<void()> tun;
    QString meldung;
  } faelle[] = {
      {"Status eines verrechneten Platzes",
       [&] { marina.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Status = 'Auswärtige' WHERE ID = ?"), {QVariant(eins)}); },
       QStringLiteral("Geändert: Liegeplatz 1 (Status).")},
      {"Anschrift eines Mieters",
       [&] { marina.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Ad1Strasse = 'Neuweg 3' WHERE ID = ?"), {QVariant(zwei)}); },
       QStringLiteral("Geändert: Liegeplatz 2 (Ad1Strasse).")},
      {"anderswo verbucht",
       [&] {
         // Enters the source key that the program itself would write, as if another workstation
         // had just posted this berth. The number 999 belongs to no journal row.
         testing_support::AndererArbeitsplatz(journal::VrsgPfad(p.sDatenverzeichnis))
             .Ausfuehren(QStringLiteral("INSERT INTO Buchungsquelle (Quelle, NR) VALUES (?, 999)"),
                         {QVariant(fees::JahresQuelle(jahr, zwei))});
       },
       QStringLiteral("Bereits verbucht: Liegeplatz 2.")},
  };
  // Opened and closed once so that the journal's database is in place before the other workstation
  // writes into it.
  journal::VrsgOeffnen(p.sDatenverzeichnis).Close();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    fees::GebValm* w = fees::GebValm::Instanz();
    w->show();
    ScriptedResponder r;
    // The change is made after the berths were read and before the answer is given, so the run has
    // to check again after the yes.
    r.yes(QStringLiteral("Jahresgebühren %1 für 2 Liegeplätze an VRSG übertragen und verbuchen?").arg(jahr)).dabei(f.tun);
    r.no(QStringLiteral("es wurde nichts übertragen und nichts verbucht"));
    testing_support::Klicken(*w->Command3);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.texts().value(1).contains(f.meldung)) << r.texts().value(1).toStdString();
    // The first berth could still be posted, but one changed berth holds back the whole run.
    // Journal, folder, date file and form must all be untouched.
    EXPECT_EQ(Journal(QStringLiteral("COUNT(*)")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(ExportDateien().isEmpty()) << ExportDateien().join(u',').toStdString();
    EXPECT_FALSE(QFile::exists(Datei(QStringLiteral("vrsgexpdat.ini"))));
    EXPECT_EQ(w->Text[9]->text(), QString());
    fees::GebValm::Entladen();
    // Removes the foreign entry, or the final run would find the second berth posted and send only
    // one.
    testing_support::AndererArbeitsplatz(journal::VrsgPfad(p.sDatenverzeichnis))
        .Ausfuehren(QStringLiteral("DELETE FROM Buchungsquelle"));
  }
  // computed anew: the berths as they are now go out
  fees::GebValm* w = fees::GebValm::Instanz();
  w->show();
  ScriptedResponder r;
  r.yes(QStringLiteral("für 2 Liegeplätze an VRSG"));
  r.ok(QStringLiteral("Daten Übertragung abgeschossen >>"));
  testing_support::Klicken(*w->Command3);
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  // The changes of the first two cases were never undone, so the new form has to show them. The
  // second berth is not billed, and its journal row therefore has no status.
  const QStringList j = Journal(QStringLiteral("Adresse, Status"));
  EXPECT_EQ(j, (QStringList{QStringLiteral("Seeweg 1|Auswärtige"), QStringLiteral("Neuweg 3|~")}));
}

TEST_F(Valmsee, JahresexportFehlerHinterlassenNichts) {
  Einstellungen();
  Exportverweise();
  {
    // no berth at all: nothing is due
    ScriptedResponder r;
    r.ok(QStringLiteral("Es sind keine Gebühren zu übertragen."));
    EXPECT_FALSE(fees::GebValm::Instanz()->Command3_Click(kJetzt));
    EXPECT_TRUE(r.allUsed());
    // The form has read an empty table. Unloading it lets the one built below find the two berths.
    fees::GebValm::Entladen();
  }
  const db::Value e = T("Einheimische");
  Berth({T("1"), T("1"), T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, T("-1")});
  const qint64 zwei = Berth({T("1"), T("2"), T("3"), T("10"), T("0"), T("Steg 1"), e, N, N, N, N, N});
  fees::GebValm* w = fees::GebValm::Instanz();
  // Checks the four traces a run can leave: file, journal row, date file and date box. It looks at
  // the form w, which stays the same through the remaining cases.
  auto nichts = [&](const char* fall) {
    EXPECT_TRUE(ExportDateien().isEmpty()) << fall;
    EXPECT_EQ(Journal(QStringLiteral("COUNT(*)")), QStringList{QStringLiteral("0")}) << fall;
    EXPECT_FALSE(QFile::exists(Datei(QStringLiteral("vrsgexpdat.ini")))) << fall;
    EXPECT_EQ(w->Text[9]->text(), QString()) << fall;
  };
  nichts("keine Liegeplätze");
  // The question is answered with yes each time, so the failure comes after it. The text passed in
  // must then appear in the message, and the handler must return false.
  auto lauf = [&](const QString& meldung) {
    ScriptedResponder r;
    r.yes(QStringLiteral("an VRSG übertragen und verbuchen?"));
    r.ok(meldung);
    EXPECT_FALSE(w->Command3_Click(kJetzt));
    EXPECT_TRUE(r.allUsed()) << meldung.toStdString();
  };
  QString f;
  // the folder missing, or the text of a cancelled choice
  for (const QString& ordner : {exportOrdner() + QStringLiteral("/fehlt"), QStringLiteral("(kein)")}) {
    ASSERT_TRUE(journal::ExportVerweiseSchreiben(p.sDatenverzeichnis, {QStringLiteral(".txt"), ordner}, &f));
    // The message has to name the folder, so that the user sees which setting is wrong.
    lauf(ordner);
    nichts("Ordner");
  }
  ASSERT_TRUE(journal::ExportVerweiseSchreiben(p.sDatenverzeichnis, {QStringLiteral(".txt"), exportOrdner()}, &f));
  // a street holding a semicolon: the berth is named
  Mieter(zwei, {T("Kurz"), N, T("Weg; 3"), N, N, N});
  lauf(QStringLiteral("Platz 2"));
  nichts("Semikolon");
  // The address is corrected so that the next failure has only one possible cause.
  Mieter(zwei, {T("Kurz"), N, T("Weg 3"), N, N, N});
  // vrsg.mdb held by another workstation
  {
    db::Database vrsg = journal::VrsgOeffnen(p.sDatenverzeichnis);
    vrsg.setWartezeit(100);
    testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(p.sDatenverzeichnis));
    // The lock ends with this block, before nichts opens the same database to count the rows.
    anderer.Sperren();
    lauf(QStringLiteral("nichts verbucht"));
  }
  nichts("gesperrt");
  // a folder the program may not write into
  if (QFileInfo(exportOrdner()).isWritable() &&
      QFile::setPermissions(exportOrdner(), QFileDevice::ReadOwner | QFileDevice::ExeOwner) &&
      !QFileInfo(exportOrdner()).isWritable()) {
    // Runs only where taking away the right to write had an effect; some accounts may write
    // regardless, and the case would then fail for no reason.
    lauf(QStringLiteral("nichts verbucht"));
    nichts("schreibgeschützt");
    // Given back so that the folder can be removed after the test.
    QFile::setPermissions(exportOrdner(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}
