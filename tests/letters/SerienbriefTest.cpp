// The relocation letter and the mail merges of the waiting and relocation lists: the bookmark
// tables per list, and the run over the marked rows with a stand-in for LibreOffice that keeps
// a copy of every printed letter (order, values, a failing print, no LibreOffice).
#include "core/model/Programm.h"
#include "letters/Bewerberbriefdialog.h"
#include "letters/model/Bewerberbrief.h"
#include "platform/office/Dokumente.h"
#include "support/Briefvorlage.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QMap<QString, QString> AlsText(const letters::Briefwerte& werte) {
  QMap<QString, QString> m;
  for (const auto& [n, w] : werte) m.insert(n, w.typeId() == QMetaType::QDate ? u"<Datum>"_s : w.toString());
  return m;
}

QStringList Namen(const letters::Briefwerte& werte) {
  QStringList n;
  for (const auto& w : werte) n << w.first;
  return n;
}

}  // namespace

TEST(Umplatzierungsbrief, BoxenJeListe) {
  const auto box = [](const QString& name) { return name; };
  const struct {
    int liste;
    int anzahl;
    const char *mail, *pwunsch, *land, *tiefgang, *telp;
  } faelle[] = {{1, 29, "Text20", "Combo3", nullptr, nullptr, "Text23"},
                {2, 31, "Text9", "Combo2", "Text66", "Text65", "Text6"},
                {3, 29, "Text54", "Combo9", nullptr, nullptr, "Text51"}};
  for (const auto& f : faelle) {
    const auto werte = letters::Umplatzierungsbriefwerte(box, f.liste, QDate(2026, 3, 9));
    ASSERT_EQ(werte.size(), f.anzahl) << f.liste;
    EXPECT_EQ(werte.first().first, u"TDat"_s);
    const auto m = AlsText(werte);
    EXPECT_EQ(m.value(u"Mail"_s), QString::fromLatin1(f.mail));
    EXPECT_EQ(m.value(u"Pwunsch"_s), QString::fromLatin1(f.pwunsch));
    EXPECT_EQ(m.contains(u"Land"_s), f.land != nullptr);
    if (f.land) { EXPECT_EQ(m.value(u"Land"_s), QString::fromLatin1(f.land)); }
    if (f.tiefgang) { EXPECT_EQ(m.value(u"Tiefgang"_s), QString::fromLatin1(f.tiefgang)); }
    EXPECT_EQ(m.value(u"TelP"_s), QString::fromLatin1(f.telp));
    // the telephones in the order TelP, TelG, Natel, then Mail last
    EXPECT_EQ(Namen(werte).mid(werte.size() - 4), (QStringList{u"TelP"_s, u"TelG"_s, u"Natel"_s, u"Mail"_s}));
  }
  for (int ohne : {0, 4}) EXPECT_TRUE(letters::Umplatzierungsbriefwerte(box, ohne, QDate(2026, 3, 9)).isEmpty());
}

TEST(Serienbriefwerte, ZeilenJeListe) {
  QStringList zeile;
  for (int c = 0; c < 22; ++c) zeile << u"c%1"_s.arg(c);
  using Bau = letters::Briefwerte (*)(const QStringList&, int, const QDate&);
  const struct {
    Bau bau;
    int liste, anzahl;
    const char *erster, *pwunsch, *standort, *mail, *land, *telp;
  } faelle[] = {
      {letters::Bewerberzeilenwerte, 1, 30, "TDat", nullptr, nullptr, "c16", "c8", "c11"},
      {letters::Bewerberzeilenwerte, 2, 31, "Schiffsart", "c15", "c16", "c16", "c8", "c11"},
      {letters::Bewerberzeilenwerte, 4, 31, "Schiffsart", "c15", "c16", "c16", "c8", "c11"},
      {letters::Umplatzierungszeilenwerte, 1, 29, "TDat", "c15", "c16", "c11", nullptr, "c8"},
      {letters::Umplatzierungszeilenwerte, 2, 30, "Schiffsart", "c15", "c16", "c11", "c21", "c8"},
      {letters::Umplatzierungszeilenwerte, 3, 28, "Schiffsart", "c15", "c16", "c11", nullptr, "c8"},
  };
  for (const auto& f : faelle) {
    const auto werte = f.bau(zeile, f.liste, QDate(2026, 3, 9));
    const auto info = std::to_string(f.liste) + (f.bau == letters::Bewerberzeilenwerte ? " warte" : " umpl");
    ASSERT_EQ(werte.size(), f.anzahl) << info;
    EXPECT_EQ(werte.first().first, QString::fromLatin1(f.erster)) << info;
    const auto m = AlsText(werte);
    EXPECT_EQ(m.value(u"Anrede3"_s), u"c2"_s) << info;
    EXPECT_EQ(m.value(u"Ort2"_s), u"c7"_s) << info;
    EXPECT_EQ(m.value(u"Schiffsart"_s), u"c14"_s) << info;
    EXPECT_EQ(m.value(u"Pwunsch"_s, u"-"_s), f.pwunsch ? QString::fromLatin1(f.pwunsch) : u"-"_s) << info;
    EXPECT_EQ(m.value(u"StandortJ"_s, u"-"_s), f.standort ? QString::fromLatin1(f.standort) : u"-"_s) << info;
    EXPECT_EQ(m.value(u"Mail"_s), QString::fromLatin1(f.mail)) << info;
    EXPECT_EQ(m.value(u"Land"_s, u"-"_s), f.land ? QString::fromLatin1(f.land) : u"-"_s) << info;
    EXPECT_EQ(m.value(u"TelP"_s), QString::fromLatin1(f.telp)) << info;
    EXPECT_EQ(m.contains(u"TDat"_s), f.liste == 1) << info;
  }
  // a short row (the 20 columns of a grid without column 21) leaves "Land" empty
  EXPECT_EQ(AlsText(letters::Umplatzierungszeilenwerte(zeile.mid(0, 20), 2, QDate())).value(u"Land"_s, u"-"_s), u""_s);
  for (int ohne : {0, 5}) EXPECT_TRUE(letters::Bewerberzeilenwerte(zeile, ohne, QDate()).isEmpty());
  EXPECT_TRUE(letters::Umplatzierungszeilenwerte(zeile, 4, QDate()).isEmpty());
}

namespace {

// A stand-in for LibreOffice: keeps a copy of each document it is asked to print, numbered in
// order; with `scheitertAb` it fails from that print on.
QString DruckerSchreiben(const QString& ordner, int scheitertAb = 0) {
  const QString programm = ordner + u"/soffice"_s;
  QFile f(programm);
  if (!f.open(QIODevice::WriteOnly)) return {};
  QByteArray s = "#!/bin/sh\nfor a in \"$@\"; do letzt=\"$a\"; done\nn=$(ls '" + ordner.toUtf8() +
                 "/druck' | wc -l)\nn=$((n+1))\n";
  if (scheitertAb > 0) s += "[ $n -ge " + QByteArray::number(scheitertAb) + " ] && exit 3\n";
  s += "cp \"$letzt\" '" + ordner.toUtf8() + "/druck/'$n.docx\n";
  f.write(s);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QDir().mkpath(ordner + u"/druck"_s);
  return programm;
}

QList<QStringList> ZehnZeilen() {
  QList<QStringList> z;
  for (int r = 1; r <= 10; ++r) {
    QStringList zeile;
    for (int c = 0; c < 22; ++c) zeile << (c == 0 ? QString::number(r) : u"r%1c%2"_s.arg(r).arg(c));
    z << zeile;
  }
  return z;
}

struct Serienbrieflauf : ::testing::Test {
  testing_support::Hafen h;
  QTemporaryDir tmp;
  QString vorlage;
  QList<QStringList> markiert;

  void SetUp() override {
    vorlage = testing_support::BriefvorlageSchreiben(tmp.filePath(u"Vorlage.docx"_s),
                                                     {u"Name"_s, u"Name3"_s, u"Pwunsch"_s, u"TDat"_s});
    auto& d = core::P().dienste;
    const auto zeilen = [this](int) { return markiert; };
    d.ersetzen(core::einstieg::warteliste_Markiert, zeilen);
    d.ersetzen(core::einstieg::wartelisteT_Markiert, zeilen);
    d.ersetzen(core::einstieg::Warteliste3_Markiert, zeilen);
  }
  void TearDown() override { office::SetzeLibreOfficeProgramm(QString()); }

  template <class D>
  void Ok(core::Einstieg<core::signatur::Fenster> e) {
    testing_support::WennModal<D>([&](D* v) {
      v->Text1->setText(vorlage);
      v->OKButton->click();
    });
    core::P().dienste.aufrufen(e);
  }
  QStringList Gedruckt() const {
    return QDir(tmp.filePath(u"druck"_s)).entryList({u"*.docx"_s}, QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(Serienbrieflauf, DreiVonZehnInGezeigterReihenfolge) {
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path()));
  const QByteArray vorher = testing_support::Dateiinhalt(vorlage);
  const auto alle = ZehnZeilen();
  markiert = {alle[7], alle[2], alle[4]};  // the order the grid shows after a sort
  h.zustand.lListenNr = 2;
  Ok<letters::Vorlagen3a>(core::einstieg::Vorlagen3a);
  ASSERT_EQ(Gedruckt(), (QStringList{u"1.docx"_s, u"2.docx"_s, u"3.docx"_s}));
  const char* namen[] = {"r8c4", "r3c4", "r5c4"};
  for (int i = 0; i < 3; ++i) {
    const auto t = testing_support::Textmarkentexte(tmp.filePath(u"druck/%1.docx"_s.arg(i + 1)));
    EXPECT_EQ(t.value(u"Name3"_s), QString::fromLatin1(namen[i]));
    EXPECT_EQ(t.value(u"Pwunsch"_s), QString::fromLatin1(namen[i]).replace(u"c4"_s, u"c15"_s));
    EXPECT_EQ(t.value(u"TDat"_s).isEmpty(), false);  // list 2 leaves the template's text
  }
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), vorher);
  EXPECT_FALSE(letters::Vorlagen3a::Geladen());
  EXPECT_TRUE(QFile::exists(h.zustand.sDatenverzeichnis + u"/vorlage2.ini"_s));

  // no marked row: nothing printed, the dialog closes
  markiert.clear();
  Ok<letters::Vorlagen2a>(core::einstieg::Vorlagen2a);
  EXPECT_EQ(Gedruckt().size(), 3);
  EXPECT_FALSE(letters::Vorlagen2a::Geladen());
}

TEST_F(Serienbrieflauf, FehlschlagBrichtAbUndOhneLibreOfficeEinDokument) {
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path(), 2));
  const auto alle = ZehnZeilen();
  markiert = {alle[0], alle[1], alle[2]};
  h.zustand.lListenNr = 1;
  {
    testing_support::ScriptedResponder r;
    r.ok(u"bereits gedruckt: 1 Brief(e)"_s);
    Ok<letters::Vorlagen2aT>(core::einstieg::Vorlagen2aT);
    EXPECT_TRUE(r.allUsed());
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].contains(u"Nr. 2 (r2c3 r2c4)"_s)) << r.texts()[0].toStdString();
  }
  EXPECT_EQ(Gedruckt().size(), 1);

  // without LibreOffice: one message, the letters as one document opened
  office::SetzeLibreOfficeProgramm(tmp.filePath(u"fehlt/soffice"_s));
  testing_support::Geoeffnet geoeffnet;
  testing_support::ScriptedResponder r;
  r.ok(u"LibreOffice ist nicht installiert"_s);
  Ok<letters::Vorlagen2a>(core::einstieg::Vorlagen2a);
  EXPECT_TRUE(r.allUsed());
  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  EXPECT_TRUE(geoeffnet.pfade[0].endsWith(u".docx"_s));
}

TEST(Umplatzierungsbrief, DialogFuelltAusDenBoxenDerListe) {
  testing_support::Hafen h;
  QTemporaryDir tmp;
  const QString vorlage = testing_support::BriefvorlageSchreiben(
      tmp.filePath(u"Umzug.docx"_s), {u"Pwunsch"_s, u"Tiefgang"_s, u"Land"_s, u"Mail"_s});
  const QByteArray vorher = testing_support::Dateiinhalt(vorlage);
  testing_support::Geoeffnet geoeffnet;
  core::P().dienste.ersetzen(core::einstieg::Warteliste3_Panel, [](QString box) { return u"<"_s + box + u">"_s; });
  for (int liste : {2, 3}) {
    h.zustand.lListenNr = liste;
    testing_support::WennModal<letters::Vorlagen3>([&](letters::Vorlagen3* v) {
      v->Text1->setText(vorlage);
      v->OKButton->click();
    });
    core::P().dienste.aufrufen(core::einstieg::Vorlagen3);
    EXPECT_FALSE(letters::Vorlagen3::Geladen());
  }
  ASSERT_EQ(geoeffnet.pfade.size(), 2);
  const auto zwei = testing_support::Textmarkentexte(geoeffnet.pfade[0]);
  EXPECT_EQ(zwei.value(u"Pwunsch"_s), u"<Combo2>"_s);
  EXPECT_EQ(zwei.value(u"Tiefgang"_s), u"<Text65>"_s);
  EXPECT_EQ(zwei.value(u"Land"_s), u"<Text66>"_s);
  const auto drei = testing_support::Textmarkentexte(geoeffnet.pfade[1]);
  EXPECT_EQ(drei.value(u"Mail"_s), u"<Text54>"_s);
  EXPECT_EQ(drei.value(u"Land"_s), u"[Land]"_s);  // list 3 keeps the template's text
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), vorher);
}
