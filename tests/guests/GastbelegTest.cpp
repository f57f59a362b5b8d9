// Receipt numbers, storing a rental with its berth mark, cancellation and departure, the
// searches and the key issue queries of gaeste.mdb, on the fixture harbour.
#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Quittung.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "Gaestehilfe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

using testing_support::Hafen;
using namespace guests;

namespace {

Hafen::Optionen OhneFenster() {
  Hafen::Optionen o;
  o.hauptfenster = false;
  return o;
}

Gastbeleg Beispiel(const QString& name = QStringLiteral("Muster"), const QString& kennzeichen = QStringLiteral("ZH 12")) {
  Gastbeleg b;
  b[gast::Nachname] = name;
  b[gast::Vorname] = QStringLiteral("Hans");
  b[gast::Kennzeichen] = kennzeichen;
  b[gast::Personen] = QStringLiteral("2");
  b[gast::Naechte] = QStringLiteral("3");
  b[gast::TuerCode] = QStringLiteral("4711");
  b[gast::Hafen] = QStringLiteral("Hafen Nord");
  b[gast::PlatzNr] = QStringLiteral("Nr: 12 bei B");
  b.anreise = QDate(2026, 7, 1);
  b.abreise = QDate(2026, 7, 4);
  b.gebuehrCHF = QStringLiteral("70,00");
  b.tarifCHF = QStringLiteral("25,00 CHF");
  return b;
}

class Gastbelege : public ::testing::Test {
 protected:
  Hafen hafen{OhneFenster()};
  const QDate heute{2026, 7, 1};

  int64_t id(int rnummer) const { return gaeste_test::Id(hafen, rnummer); }
  bool belegt(int rnummer) const { return gaeste_test::Belegt(hafen, rnummer); }
  db::Recordset zeile(int64_t beleg) const {
    return GaesteOeffnen().OpenRecordset(QStringLiteral("SELECT * FROM gaeste WHERE Beleg = ?"), {db::Value(qint64(beleg))},
                                         db::Art::Snapshot);
  }
  int64_t speichern(const Vermietung& v) {
    QString fehler;
    const auto nr = VermietungSpeichern(v, heute, &fehler);
    EXPECT_TRUE(nr) << fehler.toStdString();
    return nr.value_or(0);
  }
  static core::Gezeigt gezeigt() { return gaeste_test::Gezeigt(); }
};


QProcess* Kind(const char* test, const char* variable, const QString& wert) {
  auto* p = new QProcess;
  p->setProgram(QCoreApplication::applicationFilePath());
  p->setArguments({QStringLiteral("--gtest_filter=GaesteKind.") + QString::fromUtf8(test)});
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromUtf8(variable), wert);
  p->setProcessEnvironment(env);
  return p;
}

// Places a provisional point and stores a rental (every third one on its point) `anzahl`
// times; returns the numbers handed out.
QList<int64_t> Abwechselnd(int anzahl) {
  QList<int64_t> nummern;
  for (int i = 0; i < anzahl; ++i) {
    const auto punkt = BelegnummerVergeben();
    if (punkt) nummern << *punkt;
    Gastbeleg b = Beispiel();
    if (i % 3 == 0 && punkt) {
      b[gast::PlatzNr] = kProvisorisch;
      VermietungSpeichern({b, *punkt, 0}, QDate(2026, 7, 1));
    } else if (const auto nr = VermietungSpeichern({b, std::nullopt, 0}, QDate(2026, 7, 1))) {
      nummern << *nr;
    }
  }
  return nummern;
}

}  // namespace

TEST_F(Gastbelege, SpeichernNachArt) {
  // CHF with the berth bound: its RNummer, its mark
  Vermietung chf{Beispiel(), std::nullopt, id(100001)};
  ASSERT_FALSE(belegt(100001));
  const int64_t n1 = speichern(chf);
  EXPECT_EQ(n1, 1);
  db::Recordset r = zeile(n1);
  EXPECT_EQ(r(gast::PlatzID).toString(), QStringLiteral("100001"));
  EXPECT_EQ(r(gast::PlatzNr).toString(), QStringLiteral("Nr: 12 bei B"));
  EXPECT_EQ(r(gast::GebuehrCHF).toString(), QStringLiteral("70,00"));
  EXPECT_EQ(r(gast::TarifCHF).toString(), QStringLiteral("25,00 CHF"));
  EXPECT_TRUE(r(gast::TarifEUR).isNull());
  EXPECT_TRUE(r(gast::GebuehrEUR).isNull());
  EXPECT_EQ(r(gast::Anreise).toDate(), QDate(2026, 7, 1));
  EXPECT_EQ(r(gast::Ausgestellt).toDate(), heute);
  EXPECT_FALSE(r(gast::Abgereist).toBool());
  EXPECT_FALSE(r(gast::Abgereist).isNull());
  EXPECT_TRUE(r(gast::Uebertragen).isNull());
  EXPECT_TRUE(belegt(100001));
  EXPECT_FALSE(belegt(100002));  // only the bound berth

  // EUR, registration only, nothing bound: "-" in the empty boxes, "0" as berth
  Gastbeleg nurKennzeichen;
  nurKennzeichen[gast::Kennzeichen] = QStringLiteral("D-1");
  nurKennzeichen.anreise = heute;
  nurKennzeichen.abreise = heute.addDays(1);
  nurKennzeichen.euro = true;
  nurKennzeichen.tarifEUR = QStringLiteral("12,5 EUR");
  nurKennzeichen.gebuehrEUR = 37.5;
  const int64_t n2 = speichern({nurKennzeichen, std::nullopt, 0});
  EXPECT_EQ(n2, 2);
  r = zeile(n2);
  for (int c = gast::Vorname; c <= gast::PlatzNr; ++c)
    if (c != gast::Kennzeichen) {
      EXPECT_EQ(r(c).toString(), QStringLiteral("-")) << c;
    }
  EXPECT_EQ(r(gast::PlatzID).toString(), QStringLiteral("0"));
  EXPECT_TRUE(r(gast::GebuehrCHF).isNull());
  EXPECT_TRUE(r(gast::TarifCHF).isNull());
  EXPECT_EQ(r(gast::TarifEUR).toString(), QStringLiteral("12,5 EUR"));
  EXPECT_DOUBLE_EQ(r(gast::GebuehrEUR).toDouble(), 37.5);
}

TEST_F(Gastbelege, ProvisorischeNummerBleibtDerBeleg) {
  QString fehler;
  const auto punkt = BelegnummerVergeben(&fehler);
  ASSERT_TRUE(punkt) << fehler.toStdString();
  EXPECT_EQ(*punkt, 1);  // an empty table gives 1
  // another workstation stores a rental meanwhile: it gets the next number, not the point's
  EXPECT_EQ(speichern({Beispiel(), std::nullopt, 0}), 2);
  Gastbeleg b = Beispiel();
  b[gast::PlatzNr] = kProvisorisch;
  EXPECT_EQ(speichern({b, *punkt, id(100002)}), 1);
  db::Recordset r = zeile(1);
  EXPECT_EQ(r(gast::PlatzID).toString(), QStringLiteral("1"));
  EXPECT_EQ(r(gast::PlatzNr).toString(), kProvisorisch);
  EXPECT_FALSE(belegt(100002));  // a provisional rental marks no berth
  // a discarded point leaves a gap
  ASSERT_EQ(BelegnummerVergeben(), 3);
  EXPECT_EQ(speichern({Beispiel(), std::nullopt, 0}), 4);
  // the counter is not fooled by a deleted last row
  ASSERT_TRUE(BelegStornieren(4, gezeigt()));
  EXPECT_EQ(speichern({Beispiel(), std::nullopt, 0}), 5);
}

TEST_F(Gastbelege, GesperrteDatenbankSpeichertNichts) {
  // a berth that is gone: nothing in either file
  QString fehler;
  EXPECT_FALSE(VermietungSpeichern({Beispiel(), std::nullopt, 999999}, heute, &fehler));
  EXPECT_FALSE(fehler.isEmpty());
  EXPECT_EQ(GaesteOeffnen().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM gaeste"), {}, db::Art::Snapshot)(0).toInt(), 0);

  // gaeste.mdb locked by another workstation: no row, no berth mark, no number used up
  hafen.zustand.dbMarina.setWartezeit(200);
  const QString pfad = vb::DateiFinden(hafen.zustand.sDatenverzeichnis, QStringLiteral("gaeste.mdb"));
  std::unique_ptr<QProcess> kind(Kind("Sperren", "VELMARO_GAESTE_SPERREN", pfad));
  QProcess& sperre = *kind;
  sperre.setReadChannel(QProcess::StandardError);
  sperre.start();
  QByteArray gemeldet;  // the child reports the lock
  while (!gemeldet.contains("gesperrt") && sperre.waitForReadyRead(20000)) gemeldet += sperre.readAll();
  ASSERT_TRUE(gemeldet.contains("gesperrt")) << gemeldet.toStdString();
  fehler.clear();
  EXPECT_FALSE(VermietungSpeichern({Beispiel(), std::nullopt, id(100001)}, heute, &fehler));
  EXPECT_FALSE(fehler.isEmpty());
  sperre.write("\n");
  sperre.closeWriteChannel();
  ASSERT_TRUE(sperre.waitForFinished(20000));
  EXPECT_FALSE(belegt(100001));
  EXPECT_EQ(speichern({Beispiel(), std::nullopt, 0}), 1);
}

TEST_F(Gastbelege, StornoUndAbreise) {
  const int64_t a = speichern({Beispiel(), std::nullopt, id(100001)});
  const int64_t b = speichern({Beispiel(), std::nullopt, id(100001)});  // a second rental of the same berth
  const int64_t c = speichern({Beispiel(), std::nullopt, id(100002)});
  // transferred to the journal: refused, nothing changed
  GaesteOeffnen().Execute(QStringLiteral("UPDATE gaeste SET Uebertragen = 'JA' WHERE Beleg = ?"), {db::Value(qint64(c))});
  try {
    BelegStornieren(c, gezeigt());
    ADD_FAILURE() << "a transferred receipt is cancelled";
  } catch (const db::Fehler& e) {
    EXPECT_EQ(e.meldung(), QStringLiteral("Der Beleg %1 wurde bereits ins Journal übertragen und kann nicht storniert "
                                          "werden.")
                               .arg(c));
  }
  EXPECT_FALSE(zeile(c).Eof());
  EXPECT_TRUE(belegt(100002));
  // cancelling one of two unconfirmed rentals of a berth keeps it let
  ASSERT_TRUE(BelegStornieren(a, gezeigt()));
  EXPECT_TRUE(zeile(a).Eof());
  EXPECT_TRUE(belegt(100001));
  // the departure of the other releases it
  EXPECT_TRUE(AbreiseBestaetigen(b, gezeigt()).beleg == b);
  EXPECT_TRUE(zeile(b)(gast::Abgereist).toBool());
  EXPECT_FALSE(belegt(100001));
  // a cancelled rental whose guest has gone releases nothing (the berth may be let again)
  ASSERT_TRUE(core::GastVermietet({id(100001)}));
  ASSERT_TRUE(BelegStornieren(b, gezeigt()));
  EXPECT_TRUE(belegt(100001));
  // a number no row holds
  EXPECT_THROW(BelegStornieren(999, gezeigt()), db::Geloescht);
}

// A cancellation acts on the receipt as the list showed it: changed since (its fee, its
// departure confirmed) it is refused, naming it and what changed, and nothing is deleted, freed
// or printed; the slip is printed inside the cancellation, which stands only once it is printed.
TEST_F(Gastbelege, StornoNurWieGezeigtUndNurGedruckt) {
  const int64_t a = speichern({Beispiel(), std::nullopt, id(100001)});
  const struct {
    const char* fall;
    const char* sql;
    const char* spalten;
  } faelle[] = {
      {"Gebühr", "UPDATE gaeste SET GebuehrCHF = '80,00'", "GebuehrCHF"},
      {"Abreise bestätigt", "UPDATE gaeste SET Abgereist = -1", "Abgereist"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const core::Gezeigt liste = gezeigt();
    testing_support::AndererArbeitsplatz(GaesteOeffnen().path()).Ausfuehren(QString::fromUtf8(f.sql));
    int gedruckt = 0;
    try {
      BelegStornieren(a, liste, [&] { return ++gedruckt > 0; });
      ADD_FAILURE() << "a changed receipt is cancelled";
    } catch (const db::Konflikt& k) {
      const QString text =
          QStringLiteral("(Beleg %1: %2); er wurde nicht storniert.").arg(a).arg(QString::fromUtf8(f.spalten));
      EXPECT_TRUE(k.meldung().endsWith(text)) << k.meldung().toStdString();
    }
    EXPECT_EQ(gedruckt, 0);
    EXPECT_FALSE(zeile(a).Eof());
    EXPECT_TRUE(belegt(100001));
    GaesteOeffnen().Execute(QStringLiteral("UPDATE gaeste SET GebuehrCHF = '70,00', Abgereist = 0"));
  }
  // the slip not printed: nothing cancelled; printed: the receipt goes and the berth is free
  EXPECT_FALSE(BelegStornieren(a, gezeigt(), [] { return false; }));
  EXPECT_FALSE(zeile(a).Eof());
  EXPECT_TRUE(belegt(100001));
  EXPECT_TRUE(BelegStornieren(a, gezeigt(), [] { return true; }));
  EXPECT_TRUE(zeile(a).Eof());
  EXPECT_FALSE(belegt(100001));
}

TEST_F(Gastbelege, SuchenUndSchluesselabfragen) {
  speichern({Beispiel(QStringLiteral("Muster"), QStringLiteral("ZH 12")), std::nullopt, 0});
  speichern({Beispiel(QStringLiteral("Müller"), QStringLiteral("SG 7")), std::nullopt, 0});
  speichern({Beispiel(QStringLiteral("muster"), QStringLiteral("zh 99")), std::nullopt, 0});
  speichern({Beispiel(QStringLiteral("Mustermann"), QStringLiteral("X%")), std::nullopt, 0});
  auto namen = [](bool kennz, const char* text) {
    QStringList l;
    for (const Suchzeile& z : GaesteSuchen(kennz, QString::fromUtf8(text)).value_or(std::vector<Suchzeile>()))
      l << z[kennz ? 10 : 1];
    return l.join(u'|');
  };
  EXPECT_EQ(namen(false, "MUST"), QStringLiteral("Mustermann|muster|Muster"));  // newest first
  EXPECT_EQ(namen(false, "Mü"), QStringLiteral("Müller"));
  EXPECT_EQ(namen(false, ""), QString());
  EXPECT_EQ(namen(false, "uster"), QString());  // begins with, not contains
  EXPECT_EQ(namen(true, "zh"), QStringLiteral("zh 99|ZH 12"));
  EXPECT_EQ(namen(true, "%"), QString());  // the text is no pattern

  // the key issue queries: TürCode = key, arrival as a date, bounds included
  db::Database g = GaesteOeffnen();
  g.Execute(QStringLiteral("UPDATE gaeste SET \"TürCode\" = '7', Anreise = ? WHERE Beleg = 1"), {db::Value(QDate(2024, 3, 5))});
  g.Execute(QStringLiteral("UPDATE gaeste SET \"TürCode\" = '7', Anreise = ? WHERE Beleg = 2"), {db::Value(QDate(2024, 3, 1))});
  auto abfrage = [&](const char* name, QList<db::Value> p) {
    db::QueryDef q = g.QueryDefs(QString::fromUtf8(name));
    for (int i = 0; i < p.size(); ++i) q.setParameter(i, p[i]);
    QStringList l;
    for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
      l << rs(1).toString() + u'@' + rs(14).toDate().toString(QStringLiteral("d.M"));
    return l.join(u'|');
  };
  EXPECT_EQ(abfrage("bisdato", {QDate(2024, 3, 5), QStringLiteral("7")}), QStringLiteral("Müller@1.3|Muster@5.3"));
  EXPECT_EQ(abfrage("bisdato", {QStringLiteral("4.Mrz.2024"), QStringLiteral("7")}), QStringLiteral("Müller@1.3"));
  EXPECT_EQ(abfrage("abdato", {QStringLiteral("5.Mrz.2024"), QStringLiteral("7")}), QStringLiteral("Muster@5.3"));
  EXPECT_EQ(abfrage("zeitfrage", {QDate(2024, 3, 1), QStringLiteral("7"), QDate(2024, 3, 5)}),
            QStringLiteral("Müller@1.3|Muster@5.3"));
  EXPECT_EQ(abfrage("bisdato", {QDate(2024, 3, 5), QStringLiteral("8")}), QString());
}

TEST_F(Gastbelege, QuittungFuellen) {
  Gastbeleg b = Beispiel();
  b.ausgestellt = heute;
  b[gast::TuerCode] = QString();
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("#PlatzNR/#Name/#Tarif #T2/#Tage/#Gebuehr/#Datum/#keyNummer./#Tarifzone #Tarif"));
  QuittungFuellen(&doc, b, true);
  // whole placeholders, first occurrence, an empty value removes its placeholder; the rate
  // stored with its currency names it once
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Nr: 12 bei B/Hans Muster/25,00 CHF/3/70,00/01.07.2026/./#Tarifzone #Tarif"));
  b.euro = true;
  b.tarifEUR = QStringLiteral("12,5 EUR");
  b.gebuehrEUR = 37.5;
  doc.setPlainText(QStringLiteral("#Tarif #T2 #Gebuehr #Hafenbezeichnung"));
  QuittungFuellen(&doc, b, false);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("12,5 EUR 37,50 Hafen Nord"));
  // a template without placeholders gets nothing inserted
  doc.setPlainText(QStringLiteral("Quittung"));
  QuittungFuellen(&doc, b, true);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Quittung"));
  // the default templates hold all thirteen
  for (bool storno : {false, true}) {
    const QByteArray v = StandardQuittung(storno);
    for (const auto& [platzhalter, wert] : Quittungswerte(b, true)) EXPECT_TRUE(v.contains(platzhalter.toLatin1()));
  }
}

TEST_F(Gastbelege, HafenkennzahlAendernIstEinSchritt) {
  const auto alt = HafenkennzahlAnlegen(QStringLiteral("12"), QStringLiteral("Hafen West"));
  ASSERT_TRUE(alt);
  const auto neu = HafenkennzahlAendern(*alt, QStringLiteral("13"), QStringLiteral("Hafen Ost"));
  ASSERT_TRUE(neu);
  EXPECT_GT(*neu, *alt);
  QStringList l;
  for (const Hafenkennzahl& h : HafenkennzahlenLesen())
    if (h.bezeichnung.startsWith(QStringLiteral("Hafen ")) && (h.id == *alt || h.id == *neu)) l << h.bezeichnung + h.kennzahl;
  EXPECT_EQ(l, QStringList{QStringLiteral("Hafen Ost13")});
  EXPECT_FALSE(KennzahlGueltig(QStringLiteral("12a")));
  EXPECT_TRUE(KennzahlGueltig(QStringLiteral("12")));
}

TEST_F(Gastbelege, ZweiProzesseTeilenKeineNummer) {
  std::unique_ptr<QProcess> kind(Kind("Nummern", "VELMARO_GAESTE_NUMMERN", hafen.zustand.sDatenverzeichnis));
  kind->start();
  ASSERT_TRUE(kind->waitForStarted(20000));
  const QList<int64_t> hier = Abwechselnd(40);
  ASSERT_TRUE(kind->waitForFinished(120000));
  QList<int64_t> dort;
  for (const QByteArray& z : kind->readAllStandardError().split('\n'))
    if (z.startsWith("nr ")) dort << z.mid(3).toLongLong();
  ASSERT_GT(dort.size(), 20);
  QSet<int64_t> alle;
  for (int64_t n : hier + dort) {
    EXPECT_FALSE(alle.contains(n)) << n;
    alle.insert(n);
  }
  // every provisional rental stored under its point's number
  db::Recordset rs = GaesteOeffnen().OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM gaeste WHERE PlatzNr = ? AND PlatzID <> CAST(Beleg AS TEXT)"),
      {db::Value(kProvisorisch)}, db::Art::Snapshot);
  EXPECT_EQ(rs(0).toInt(), 0);
}

TEST(GaesteKind, Nummern) {
  const QString verzeichnis = qEnvironmentVariable("VELMARO_GAESTE_NUMMERN");
  if (verzeichnis.isEmpty()) GTEST_SKIP() << "nur als Kindprozess";
  core::ProgrammZustand z;
  z.sDatenverzeichnis = verzeichnis;
  z.dbMarina = db::Database::Open(vb::DateiFinden(verzeichnis, QStringLiteral("marina.mdb")));
  core::SetzeProgramm(&z);
  for (int64_t n : Abwechselnd(40)) std::fprintf(stderr, "nr %lld\n", static_cast<long long>(n));
  core::SetzeProgramm(nullptr);
}

// Run as a child process by the tests above: holds a write lock on a database file until
// a line arrives on stdin.
TEST(GaesteKind, Sperren) {
  const QString pfad = qEnvironmentVariable("VELMARO_GAESTE_SPERREN");
  if (pfad.isEmpty()) GTEST_SKIP() << "nur als Kindprozess";
  db::Database d = db::Database::Open(pfad);
  d.BeginTrans();
  d.Execute(QStringLiteral("UPDATE Belegzaehler SET Zaehler = Zaehler"));
  d.Execute(QStringLiteral("INSERT INTO \"Schlüsselnr\" (\"SchlüsselNr\") VALUES ('gesperrt')"));
  std::fputs("gesperrt\n", stderr);
  std::fflush(stderr);
  char zeile[8];
  (void)std::fgets(zeile, sizeof zeile, stdin);
  d.Rollback();
}
