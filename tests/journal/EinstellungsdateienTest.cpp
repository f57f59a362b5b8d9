// Every reader of a settings file, against a file of binary bytes, a sound one, one as the old
// Windows program wrote it (Windows-1252, CR LF) and, where the reader takes an item for a
// number, a folder or a date, bytes that pass for text but are none of those: the damaged
// file is named with what the program does instead, and none of its bytes is taken for a
// value.
#include "berth/model/Freiplatz.h"
#include "berth/model/Gebuehren.h"
#include "core/Main.h"
#include "core/model/Programm.h"
#include "core/model/Statuseinstellungen.h"
#include "core/model/Verzeichnisse.h"
#include "crane/model/Tarifartikel.h"
#include "crane/model/Uebersicht.h"
#include "fees/model/Tarifdateien.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastraten.h"
#include "guests/model/Uebersicht.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Gebuehrendateien.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "locking/dlgschluesseldienst.h"
#include "locking/model/Schliessplan.h"
#include "plan/model/Planeinstellungen.h"
#include "platform/ui/Vorlagenwahl.h"
#include "platform/vb/Dateien.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The lines, each ended by CR LF as the Windows program ends them.
QByteArray Zeilen(const QList<QByteArray>& zeilen) {
  QByteArray b;
  for (const QByteArray& z : zeilen) b += z + "\r\n";
  return b;
}
QByteArray Mal(int n, const QByteArray& zeile) { return Zeilen(QList<QByteArray>(n, zeile)); }

// What a reader gave: its message and the value a case looks at.
struct Gelesen {
  QString meldung;
  QString wert;
};

TEST(Einstellungsdateien, JedeBeschaedigteDateiWirdGenanntUndKeinWertAusIhrGenommen) {
  testing_support::TestVerzeichnisse v;
  const QString d = v.daten, prog = v.programm;
  // binary bytes: no text, and every byte but NUL and the control characters a letter
  const QByteArray binaer("\xCD\xCB\x00\x01\xAF\x1B", 6);
  // bytes that read as text ("ÍËA¯" in Windows-1252) but are no number, folder or date
  const QByteArray druckbar = "\xCD\xCB" "A\xAF";
  const QString zitat = u"(„ÍËA¯“) ist "_s;
  const QString exportordner = d + u"/export"_s, altordner = d + u"/Exporte Größe"_s;
  ASSERT_TRUE(QDir().mkpath(exportordner) && QDir().mkpath(altordner));

  const struct Datei {
    const char* name;
    const QString& ort;  // the directory it lies in
    QByteArray gut;      // a sound file
    QByteArray alt;      // as the Windows program wrote it
    QString gutWert, altWert;
    QString vorgabe;      // what the reader gives for a damaged file
    QByteArray falsch;    // text that is no number, folder or date; empty: the reader takes texts
    QString falschTeil;   // how the message names it
    std::function<Gelesen()> lesen;
  } dateien[] = {
      {"ve.ini", prog, "1\n", Zeilen({"1", "\"Gr\xF6\xDF" "e\""}), u"1"_s, u"1"_s, u"0"_s, druckbar + "\r\n",
       u"Eintrag 1 "_s + zitat + u"keine Zahl"_s,
       [&] {
         core::ProgrammZustand p;
         p.sProgrammverzeichnis = prog;
         const QString m = core::VeIniLesen(p);
         return Gelesen{m, p.bZoomAufAuswahl ? u"1"_s : u"0"_s};
       }},
      {"exvrsg.ini", d, Zeilen({"\".txt\"", "\"" + exportordner.toUtf8() + "\""}),
       Zeilen({"\".txt\"", "\"" + vb::Windows1252(altordner) + "\""}), exportordner, altordner, QString(),
       Zeilen({"\".txt\"", "\"" + druckbar + "\""}), u"Eintrag 2 "_s + zitat + u"kein Ordnerpfad"_s,
       [&] {
         QString f;
         const auto e = journal::ExportVerweiseFuerExport(d, &f);
         return Gelesen{f, e ? e->ordner : QString()};
       }},
      {"exvrsg2.ini", d, "\"01.01.2026\"\n\"01.01.2026\"\n", Mal(2, "\"01.01.2026\""), u"01.01.2026"_s,
       u"01.01.2026"_s, QString(), {}, {},
       [&] {
         QString f;
         const QString wert = journal::WartelistenstichtagLesen(d, &f).value_or(QString());
         return Gelesen{f, wert};
       }},
      {"kont.ini", d, Mal(10, "\"1000\""), Mal(10, "\"Kto \xC4\""), u"1000"_s, u"Kto Ä"_s, QString(), {}, {},
       [&] {
         const journal::Kontonummern k = journal::KontenLesen(d);
         return Gelesen{k.fehler, k.nummer(1)};
       }},
      // the guest rates read GebQ.ini (items 8 to 11) and gebuehren2.ini as numbers
      {"GebQ.ini", d, Mal(12, "\"12,5\""), Mal(12, "\"12,5\""), u"12.5"_s, u"12.5"_s, u"0"_s,
       Mal(7, "\"1\"") + Zeilen({"\"" + druckbar + "\""}), u"Eintrag 8 "_s + zitat + u"keine Zahl"_s,
       [&] {
         vb::DateiSchreiben(vb::Pfad(d, u"gebuehren2.ini"_s), Mal(17, "\"1\""));
         QStringList m;
         const guests::Gastraten r = guests::GastratenLesen(d, &m);
         return Gelesen{m.join(u'|'), QString::number(r.gast.vorsaison)};
       }},
      {"GebQ2.ini", d, "\"20\"\n\"30\"\n", Zeilen({"\"20\"", "\"30\""}), u"20"_s, u"20"_s, QString(), {}, {},
       [&] {
         const journal::Wartelistengebuehren g = journal::WartelistengebuehrenLesen(d);
         return Gelesen{g.fehler, g.bearbeitung};
       }},
      {"gebuehren2.ini", d, Mal(17, "\"10\""), Mal(17, "\"10\""), u"10"_s, u"10"_s, QString(), {}, {},
       [&] {
         const journal::Gebuehrenposten g = journal::Gebuehren2Lesen(d);
         return Gelesen{g.fehler, g.item(1)};
       }},
      {"verwaltung.ini", d, "\"Seeweg 1\"\n\"8000\"\n\"Tolm\"\n", Zeilen({"\"Seeweg 1\"", "\"8000\"", "\"M\xFCnster\""}),
       u"Tolm"_s, u"Münster"_s, u"Valmsee"_s, {}, {},
       [&] {
         QString m;
         const QString wert = journal::VerwaltungsanschriftLesen(d, &m).ort;
         return Gelesen{m, wert};
       }},
      {"vrsgexpdat.ini", d, "15.03.2024\n15.03.2024\n", Mal(2, "15.03.2024"), u"15.03.2024"_s, u"15.03.2024"_s,
       QString(), Mal(2, druckbar), u"Eintrag 1 "_s + zitat + u"kein Datum"_s,
       [&] {
         QString m;
         const QString wert = journal::ExportdatumLesen(d, journal::kExportdatumJournal, &m);
         return Gelesen{m, wert};
       }},
      // items 11 to 21 of status.ini: the start flags
      {"status.ini", d, Mal(10, "0") + Mal(11, "\"1\""), Mal(10, "0") + Mal(11, "\"1\""), u"1"_s, u"1"_s, u"0"_s,
       Mal(10, "0") + Zeilen({"\"" + druckbar + "\""}) + Mal(10, "\"1\""), u"status.ini hat in Zeile 11 keinen gültigen Wert"_s,
       [&] {
         QStringList m;
         const auto start = core::StartflagsLesen(d, &m);
         return Gelesen{m.join(u'|'), start[0] ? u"1"_s : u"0"_s};
       }},
      {"pla.ini", d, "\"12\"\n\"255\"\n", Zeilen({"\"12\"", "\"255\""}), u"12"_s, u"12"_s, QString(),
       Zeilen({"\"" + druckbar + "\"", "\"255\""}), u"Eintrag 1 "_s + zitat + u"keine Zahl"_s,
       [&] {
         QString m;
         const auto pla = plan::PlaIniLesen(d, &m);
         return Gelesen{m, pla ? pla->groesse : QString()};
       }},
      {"ver.ini", d, "255\n0\n65280\n", Zeilen({"255", "0", "65280"}), u"255"_s, u"255"_s, QString(),
       Zeilen({druckbar, "0", "0"}), u"Eintrag 1 "_s + zitat + u"keine Farbe"_s,
       [&] {
         QString m;
         const auto f = plan::VerIniLesen(d, &m);
         return Gelesen{m, f ? QString::number((*f)[0]) : QString()};
       }},
      // item 22: the designation of the first tariff row
      {"gebuehren.def", d, Mal(30, "\"Segelboote\""), Mal(30, "\"Segelb\xF6te\""), u"Segelboote"_s, u"Segelböte"_s,
       QString(), {}, {},
       [&] {
         QString f;
         const QStringList items = berth::GebuehrenLesen(d, &f);
         return Gelesen{f, items.value(21)};
       }},
      {"lps.ini", prog, "\"0,5\"\n\"2\"\n", Zeilen({"\"0,5\"", "\"2\""}), u"0,5"_s, u"0,5"_s, u"0,00"_s,
       Zeilen({"\"" + druckbar + "\"", "\"2\""}), u"Eintrag 1 "_s + zitat + u"keine Zahl"_s,
       [&] {
         QString m;
         const QString wert = berth::LpsMargeLesen(prog, &m);
         return Gelesen{m, wert};
       }},
      {"kran.ini", d, Mal(8, "\"Kran\""), Mal(8, "\"Gro\xDF" "kran\""), u"Kran"_s, u"Großkran"_s, QString(), {}, {},
       [&] {
         QString m;
         const QString wert = crane::TarifartikelLesen(d, &m).value(0);
         return Gelesen{m, wert};
       }},
      {"kranl.ini", d, Mal(26, "800"), Mal(26, "800"), u"800"_s, u"800"_s, QString(),
       Zeilen({"0", druckbar}) + Mal(24, "800"), u"Eintrag 2 "_s + zitat + u"keine Spaltenbreite"_s,
       [&] {
         QString m;
         const QList<int> l = crane::SpaltenansichtLesen(d, &m);
         return Gelesen{m, l.isEmpty() ? QString() : QString::number(l.value(1))};
       }},
      {"tcode.cfg", d, "\"1234\"\n\"1234\"\n", Mal(2, "\"T\xFCr 7\""), u"1234"_s, u"Tür 7"_s, QString(), {}, {},
       [&] {
         QString m;
         const QString wert = guests::TuercodeLesen(d, &m);
         return Gelesen{m, wert};
       }},
      {"satz.ini", d, "\"CHF\"\n\"25\"\n", Zeilen({"\"\x80\"", "\"25\""}), u"CHF"_s, u"€"_s, QString(), {}, {},
       [&] {
         QString m;
         const QString wert = guests::SatzLesen(d, &m).value(0);
         return Gelesen{m, wert};
       }},
      // an old switch may be "-1"; it shows no column, as "0"
      {"gu.ini", d, "\"0\"\n", Zeilen({"\"-1\""}), u"0"_s, u"-1"_s, u"1"_s, Zeilen({"\"" + druckbar + "\""}),
       u"Eintrag 1 "_s + zitat + u"kein Schalter"_s,
       [&] {
         QString m;
         const QString wert = guests::SchalterLesen(d, &m)[0];
         return Gelesen{m, wert};
       }},
      {"sp.ini", prog, "100\n" + Mal(25, "80"), Zeilen({"100"}) + Mal(25, "80"), u"100"_s, u"100"_s, u"80"_s,
       Zeilen({druckbar}) + Mal(25, "80"),
       u"Eintrag 1 "_s + zitat + u"keine Zahl"_s,
       [&] {
         QString f;
         const QString wert = locking::SpIniLesen(prog, nullptr, &f).value(0);
         return Gelesen{f, wert};
       }},
      {"lieferant.bez", d, "\"Schloss AG\"\n" + Mal(7, "\"\""), Zeilen({"\"Schl\xF6sser AG\""}) + Mal(7, "\"\""),
       u"Schloss AG"_s, u"Schlösser AG"_s,
       QString(), {}, {},
       [&] {
         QString f;
         const QString wert = locking::LieferantLesen(d, nullptr, &f).value(0);
         return Gelesen{f, wert};
       }},
      {"ph.ini", d, "\"Hafenamt\"\n" + Mal(6, "\"\""), Zeilen({"\"Hafenamt S\xFC" "d\""}) + Mal(6, "\"\""), u"Hafenamt"_s,
       u"Hafenamt Süd"_s, QString(),
       {}, {},
       [&] {
         QString m;
         const QString wert = locking::ProjektkopfLesen(d, &m).value(0);
         return Gelesen{m, wert};
       }},
      // where the template chooser stands (a folder of the Windows program is named and left
      // empty: tests/platform/ui/VorlagenwahlTest.cpp)
      {"vorlagen.ini", d, "\"\"\n\"" + d.toUtf8() + "\"\n", Zeilen({"\"\"", "\"" + d.toUtf8() + "\""}), d, d,
       QString(), Zeilen({"\"\"", "\"" + druckbar + "\""}), u"Eintrag 2 "_s + zitat + u"kein Ordnerpfad"_s,
       [&] {
         QString m;
         const QString wert = ui::VorlagenortLesen(vb::Pfad(d, u"vorlagen.ini"_s), &m).ordner;
         return Gelesen{m, wert};
       }},
      {"melvo.ini", d, Mal(10, "\"4,5\""), Mal(10, "\"4,5\""), u"4,5"_s, u"4,5"_s, QString(), {}, {},
       [&] {
         QString m;
         const QString wert = fees::MelvoLesen(d, &m).value(0);
         return Gelesen{m, wert};
       }},
  };
  for (const Datei& f : dateien) {
    const QString name = QString::fromUtf8(f.name);
    const QString pfad = vb::Pfad(f.ort, name);
    auto fall = [&](const char* art, const QByteArray& bytes) {
      SCOPED_TRACE(std::string(f.name) + ": " + art);
      EXPECT_TRUE(vb::DateiSchreiben(pfad, bytes));
      return f.lesen();
    };
    {
      const Gelesen g = fall("sound", f.gut);
      EXPECT_EQ(g.meldung, QString());
      EXPECT_EQ(g.wert, f.gutWert);
    }
    {
      const Gelesen g = fall("Windows-1252", f.alt);
      EXPECT_EQ(g.meldung, QString());
      EXPECT_EQ(g.wert, f.altWert);
    }
    {
      const Gelesen g = fall("binary", binaer);
      EXPECT_TRUE(g.meldung.contains(pfad + u" ist beschädigt: Zeile 1 enthält Zeichen, die in keinem Text stehen"_s))
          << f.name << ": " << g.meldung.toStdString();
      EXPECT_EQ(g.wert, f.vorgabe) << f.name;
    }
    if (!f.falsch.isEmpty()) {
      const Gelesen g = fall("no value", f.falsch);
      EXPECT_TRUE(g.meldung.contains(f.falschTeil)) << f.name << ": " << g.meldung.toStdString();
      EXPECT_EQ(g.wert, f.vorgabe) << f.name;
    }
    QFile::remove(pfad);
  }
}

// The export's folder: a Windows path, a cancelled choice and a folder gone are named with
// exvrsg.ini and its item, as the binary bytes are.
TEST(Einstellungsdateien, DerExportNenntExvrsgIniUndDenOrdner) {
  testing_support::TestVerzeichnisse v;
  const QString pfad = vb::Pfad(v.daten, u"exvrsg.ini"_s);
  const struct {
    QString ordner;
    QString meldung;
  } faelle[] = {
      {u"C:\\Export"_s, u"Die Einstellungsdatei %1 nennt als Pfad für den Datenexport den Windows-Pfad „C:\\Export“. "
                        u"Bitte wählen Sie unter Verwaltung › VRSG-Exportverweise einen Ordner dieses Rechners."_s.arg(pfad)},
      {u"(kein)"_s, u"In der Einstellungsdatei %1 ist kein Ordner für den Datenexport eingetragen („(kein)“). Bitte "
                    u"wählen Sie unter Verwaltung › VRSG-Exportverweise einen Ordner."_s.arg(pfad)},
      {v.wurzel() + u"/fehlt"_s,
       u"Der Ordner für den Datenexport „%1/fehlt“ (Eintrag 2 der Einstellungsdatei %2) existiert nicht. Bitte wählen Sie "
       u"unter Verwaltung › VRSG-Exportverweise einen vorhandenen Ordner."_s.arg(v.wurzel(), pfad)},
  };
  for (const auto& f : faelle) {
    ASSERT_TRUE(journal::ExportVerweiseSchreiben(v.daten, {u".txt"_s, f.ordner}, nullptr));
    QString fehler;
    EXPECT_FALSE(journal::ExportVerweiseFuerExport(v.daten, &fehler));
    EXPECT_EQ(fehler, f.meldung);
    // the dialog still shows what the file holds
    const auto gezeigt = journal::ExportVerweiseLesen(v.daten, &fehler);
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(gezeigt->ordner, f.ordner);
  }
  ASSERT_TRUE(vb::DateiSchreiben(pfad, QByteArray("\xCD\xCB\x00\x01\xAF", 5)));
  QString fehler;
  EXPECT_FALSE(journal::ExportVerweiseFuerExport(v.daten, &fehler));
  EXPECT_EQ(fehler, u"Die Einstellungsdatei %1 ist beschädigt: Zeile 1 enthält Zeichen, die in keinem Text stehen "
                    u"(Steuerzeichen oder Binärdaten). Bitte unter Verwaltung › VRSG-Exportverweise neu speichern."_s
                        .arg(pfad));
}

}  // namespace
