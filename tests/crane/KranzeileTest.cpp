// The pricing of the booking mask's lines and totals, and the crane queries of gaeste.mdb.
#include "crane/model/Kranbeleg.h"
#include "crane/model/Kranzeile.h"
#include "guests/schema/GaesteSchema.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace crane;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

const QList<Artikelpreis> kKatalog{
    {T("Kran"), T("12,5"), T("10")},
    {T("Slip"), T("7"), QString()},    // no EUR price (Null)
    {T("Kran"), T("20"), T("16,5")},   // the later row of the same name
    {T("Boje"), T("0,1"), T("0,1")},
    {T("Waschen"), T("gratis"), T("5")},
};

Kranzeile Zeile(const char* artikel, const char* menge = "") { return Kranzeile{T(artikel), T(menge), {}, {}, {}, {}}; }

}  // namespace

TEST(Kranzeile, ArtikelWahlPreistMitDerLetztenTrefferzeile) {
  struct Fall {
    const char* artikel;
    const char* menge;
    Kranzeile erwartet;
  };
  const Fall faelle[] = {
      // empty quantity becomes 1; the later "Kran" row wins
      {"Kran", "", {T("Kran"), T("1"), T("20"), T("20"), T("16,5"), T("16,5")}},
      {"Kran", "3", {T("Kran"), T("3"), T("20"), T("60"), T("16,5"), T("49,5")}},
      // a Null price leaves its amount empty
      {"Slip", "2", {T("Slip"), T("2"), T("7"), T("14"), QString(), QString()}},
      // German form whatever the locale: 3 x 0,1
      {"Boje", "3", {T("Boje"), T("3"), T("0,1"), T("0,3"), T("0,1"), T("0,3")}},
      // a price that is no number
      {"Waschen", "2", {T("Waschen"), T("2"), T("gratis"), QString(), T("5"), T("10")}},
      // a quantity too large to compute with is no number either
      {"Kran", "1e309", {T("Kran"), T("1e309"), T("20"), QString(), T("16,5"), QString()}},
      // the case counts: no match, prices stay empty
      {"kran", "", {T("kran"), T("1"), {}, {}, {}, {}}},
  };
  for (const Fall& f : faelle) {
    Kranzeile z = Zeile(f.artikel, f.menge);
    ArtikelGewaehlt(z, kKatalog);
    EXPECT_EQ(z, f.erwartet) << f.artikel << " x " << f.menge;
  }
  // first catalogue only with the 12,5/10 article: quantity 3 gives 37,5 and 30
  Kranzeile z = Zeile("Kran", "3");
  ArtikelGewaehlt(z, {kKatalog[0]});
  EXPECT_EQ(z.chfBetrag, T("37,5"));
  EXPECT_EQ(z.eurBetrag, T("30"));
}

TEST(Kranzeile, GetippteArtikelUndMengen) {
  Kranzeile z = Zeile("Kran", "3");
  ArtikelGewaehlt(z, {kKatalog[0]});
  // a typed name is not looked up
  z.artikel = T("Slip");
  ArtikelGetippt(z);
  EXPECT_EQ(z.chfPreis, T("12,5"));
  // emptied: everything of the line goes, the quantity too
  z.artikel.clear();
  ArtikelGetippt(z);
  EXPECT_EQ(z, Kranzeile{});
  // a quantity before an article is refused and emptied
  Kranzeile leer = Zeile("", "4");
  EXPECT_FALSE(MengeGewaehlt(leer));
  EXPECT_TRUE(leer.menge.isEmpty());
  // a deleted quantity of a priced line comes back as 1
  Kranzeile p = Zeile("Kran", "3");
  ArtikelGewaehlt(p, {kKatalog[0]});
  p.menge.clear();
  MengeGetippt(p);
  EXPECT_EQ(p.menge, T("1"));
  EXPECT_EQ(p.chfBetrag, T("12,5"));
  // a typed quantity that is no number leaves the amounts empty
  p.menge = T("zwei");
  MengeGetippt(p);
  EXPECT_TRUE(p.chfBetrag.isEmpty());
  EXPECT_TRUE(p.eurBetrag.isEmpty());
  p.menge = T("2");
  EXPECT_TRUE(MengeGewaehlt(p));
  EXPECT_EQ(p.eurBetrag, T("20"));
}

TEST(Kranzeile, SummenSindLeerBeiNull) {
  Kranzeilen zeilen;
  EXPECT_EQ(Gesamt(zeilen).chf, QString());
  zeilen[0] = {T("Kran"), T("3"), T("12,5"), T("37,5"), T("10"), T("30")};
  zeilen[4] = {T("Boje"), T("1"), T("0,1"), T("0,1"), T(""), T("")};
  const Gesamtpreise g = Gesamt(zeilen);
  EXPECT_EQ(g.chf, T("37,6"));
  EXPECT_EQ(g.eur, T("30"));
  zeilen[0].chfBetrag = T("-0,1");
  EXPECT_EQ(Gesamt(zeilen).chf, QString()) << "exactly 0 leaves the box empty";
  // a line keeps its amount (half a unit at 4,95 is 2,475); the totals are to the cent
  zeilen = {};
  zeilen[0] = {T("Kran"), T("0,5"), T("4,95"), Betrag(T("0,5"), T("4,95")), T("4,95"), T("2,475")};
  zeilen[1] = {T("Slip"), T("1"), T("12,3"), T("12,3"), T("0,004"), T("0,004")};
  EXPECT_EQ(zeilen[0].chfBetrag, T("2,475"));
  EXPECT_EQ(Gesamt(zeilen).chf, T("14,78"));
  zeilen[0] = {};
  EXPECT_EQ(Gesamt(zeilen).eur, QString()) << "a total below half a cent is 0";
}

TEST(Kranbeleg, BelegwerteJeWaehrung) {
  Kranbeleg b;
  b.name = T("Muster");
  b.bootsnummer = T("ZH 1");
  b.zeilen[0] = {T("Kran"), T("3"), T("12,5"), T("37,5"), T("10"), T("30")};
  b.zeilen[3] = {T("Boje"), T("2"), T("4"), T("8"), T("3"), T("6")};
  b.chfGesamt = T("45,5");
  b.eurGesamt = T("36");
  auto wert = [](const QList<std::pair<QString, QString>>& w, const char* p) {
    for (const auto& [k, v] : w)
      if (k == T(p)) return v;
    return T("?");
  };
  const QDate tag(2010, 5, 5);
  const auto chf = Belegwerte(b, tag);
  EXPECT_EQ(wert(chf, "#G1"), T("12,5"));
  EXPECT_EQ(wert(chf, "#P1"), T("37,5,-"));
  EXPECT_EQ(wert(chf, "#G4"), T("4"));
  EXPECT_EQ(wert(chf, "#P2"), QString()) << "an empty line adds no ',-'";
  EXPECT_EQ(wert(chf, "#wh"), T("CHF"));
  EXPECT_EQ(wert(chf, "#GP"), T("45,5,-"));
  EXPECT_EQ(wert(chf, "#Datum"), T("05.05.2010"));
  b.euro = true;
  const auto eur = Belegwerte(b, tag);
  EXPECT_EQ(wert(eur, "#G1"), T("10,-"));
  EXPECT_EQ(wert(eur, "#G4"), T("3")) << "lines 4 and 5 without ',-'";
  EXPECT_EQ(wert(eur, "#P4"), T("6,-"));
  EXPECT_EQ(wert(eur, "#wh"), T("EUR"));
  EXPECT_EQ(wert(eur, "#GP"), T("36,-"));
  // filled into the default template: every placeholder replaced, nothing left over
  QTextDocument doc;
  doc.setPlainText(T("#Name #BootNr #Artikel1 #G1 #A1 #P1 #Artikel2 #G2 #A2 #P2 #G4 #P4 #wh #Datum #GP"));
  BelegFuellen(&doc, b, tag);
  EXPECT_EQ(doc.toPlainText().simplified(), T("Muster ZH 1 Kran 10,- 3 30,- 3 6,- EUR 05.05.2010 36,-"));
  EXPECT_FALSE(QString::fromLatin1(StandardBelegvorlage()).isEmpty());
  for (const auto& [platzhalter, w] : eur)
    EXPECT_TRUE(QString::fromLatin1(StandardBelegvorlage()).contains(platzhalter)) << platzhalter.toStdString();
}

TEST(Kranabfragen, SuchenUndMonatslisten) {
  QTemporaryDir dir;
  db::Database g = db::Database::Open(dir.filePath(T("gaeste.mdb")), guests::GaesteSchema());
  auto buchen = [&](const char* name, const char* boot, const QDateTime& zeit) {
    Kranbeleg b;
    b.name = T(name);
    b.bootsnummer = T(boot);
    b.zeilen[0] = {T("Kran"), T("1"), T("12,5"), T("12,5"), T("10"), T("10")};
    b.zeilen[4] = {T("Boje"), T("2"), T("4"), T("8"), T("3"), T("6")};
    return BelegAnhaengen(g, b, zeit);
  };
  const QDateTime tag(QDate(2010, 5, 5), QTime(10, 0));
  buchen("Meier", "ZH 5", tag.addSecs(60));
  buchen("Meier", "ZH 5", tag);
  buchen("Abt", "ZH 10", tag);
  buchen("Meier", "ZH 5", tag.addDays(1));
  buchen("Zu%", "SG 1", tag);
  auto lesen = [&](const char* abfrage, const char* text) {
    db::QueryDef q = g.QueryDefs(T(abfrage));
    for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(T(text)));
    QStringList r;
    for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
      r << rs(0).toString() + u'/' + rs(1).toString();
    return r;
  };
  // case ignored, each pair once, by the searched column then the other
  EXPECT_EQ(lesen("Bootsnummer", "zh"), QStringList({T("Abt/ZH 10"), T("Meier/ZH 5")}));
  EXPECT_EQ(lesen("Namenssuche2", "mei"), QStringList({T("Meier/ZH 5")}));
  EXPECT_EQ(lesen("Namenssuche2", "zu%"), QStringList({T("Zu%/SG 1")}));
  EXPECT_EQ(lesen("Namenssuche2", "z_"), QStringList()) << "a typed '_' is no wildcard";
  // the statement's day: lines 4 and 5 after the columns of lines 1-3 and the customer
  db::QueryDef m = g.QueryDefs(T("Kranmonat"));
  m.setParameter(0, db::Value(T("5.5.2010")));
  db::Recordset rs = m.OpenRecordset(db::Art::Snapshot);
  EXPECT_EQ(rs.RecordCount(), 4);
  EXPECT_EQ(rs(1).toString(), T("Meier"));
  EXPECT_EQ(rs(3).toString(), T("Kran"));
  EXPECT_EQ(rs(6).toString(), T("12,5"));
  EXPECT_EQ(rs(20).toString(), T("Boje"));
  EXPECT_EQ(rs(23).toString(), T("8"));
  db::Recordset u = g.OpenRecordset(T("Kranuebersicht"), db::Art::Snapshot);
  EXPECT_EQ(u.RecordCount(), 5);
  EXPECT_EQ(u(4).toString(), T("10")) << "the EUR unit price";
  EXPECT_EQ(u(6).toString(), T("10")) << "the EUR amount";
  EXPECT_EQ(u(15).toLongLong(), 2) << "by time: the earlier booking of that day first";
  EXPECT_EQ(u(24).toString(), T("6"));
}
