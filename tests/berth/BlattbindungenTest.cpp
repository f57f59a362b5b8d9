// The bindings of both berth sheets, round trip through the real windows: every column set in
// the database shows in its box, every box typed stores in its column, every placeholder of
// the printed sheet carries its box's value. The cases come from the sheets' binding tables;
// which box belongs to which column, and which placeholder to which box, is written out below
// independently of them, so a binding swapped in the code fails here.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/dlgLiegeplatzeigenschaft2.h"
#include "berth/model/Datenbankblatt.h"
#include "berth/model/Datenblatt.h"
#include "core/DlgPrintConf.h"
#include "core/model/Programm.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/vb/Dateien.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace {

using berth::Bindung;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

// What a box does with its column.
enum Art {
  Beides,   // shows it and stores into it
  Anzeige,  // shows it only (master data, the plan's jetty)
  Ablage,   // stores into it only (another column's value is what the box shows)
};
struct Spalte {
  const char* box;
  const char* spalte;
  Art art = Beides;
};

// "Liegeplatz - Datenblatt aus Grafik": every bound box and its berth column.
constexpr Spalte kGrafikblatt[] = {
    {"Check2", "GastBelegt"},      {"Check4", "Bezahlt"},          {"Check3", "Winterliegeplatz"},
    {"Check5", "WinterGenutzt"},   {"Check1", "Strom"},            {"Check6", "Wasser"},
    {"Check7", "WLAN"},            {"Check17", "FreiZurVermietung"}, {"Check23", "Verrechnen"},
    {"Text90", "BeKO", Anzeige},   {"Text67", "Freistellung"},     {"Text12", "PlatzNr", Anzeige},
    {"Combo9", "PlatzBreite", Anzeige}, {"Combo10", "PlatzLaenge", Anzeige}, {"Combo11", "PlatzTiefgang", Anzeige},
    {"Combo1", "Schiffsart"},      {"Combo2", "PS"},               {"Text55", "BootsType"},
    {"Text3", "Bootsname"},        {"Combo4", "BootsBreite"},      {"Combo5", "BootsLaenge"},
    {"Combo6", "Tiefgang"},        {"Text4", "PStrasse"},          {"Text5", "PPlz"},
    {"Text6", "POrt"},             {"Text7", "PNation"},           {"Text8", "PLand"},
    {"Text9", "PTelefon"},         {"Text11", "PFax"},             {"Text15", "PMail"},
    {"Text14", "Kennzeichen"},     {"Text16", "AZuschlag"},        {"Text17", "GebAbzug"},
    {"Text13", "ZeitraumBis"},     {"Combo12", "Stromart"},        {"Text19", "Bemerkung"},
    {"Combo8", "GebuehrenKennzahl"}, {"Text25", "SegelNr"},        {"Combo7", "Gewicht"},
    {"Combo13", "PAnrede"},        {"Combo15", "TarifBez"},        {"Text27", "PTelG"},
    {"Text26", "PMobil"},          {"Text28", "PlatzBreiteGem"},   {"Combo16", "Status"},
    {"Text31", "Ad1Vorname"},      {"Text32", "Ad1Name"},          {"Text33", "Ad1Strasse"},
    {"Text34", "Ad1PLZ"},          {"Text35", "Ad1Ort"},           {"Text36", "Ad1Land"},
    {"Text37", "Ad1TelP"},         {"Text38", "Ad1TelG"},          {"Text39", "Ad1Natel"},
    {"Text40", "Ad1EMail"},        {"Text41", "Ad1Fax"},           {"Text42", "Ad1GebDatum"},
    {"Text43", "Ad2Vorname"},      {"Text44", "Ad2Name"},          {"Text45", "Ad2Strasse"},
    {"Text46", "Ad2PLZ"},          {"Text47", "Ad2Ort"},           {"Text48", "Ad2Land"},
    {"Text49", "Ad2TelP"},         {"Text50", "Ad2TelG"},          {"Text51", "Ad2Natel"},
    {"Text52", "Ad2EMail"},        {"Text53", "Ad2Fax"},           {"Text54", "Ad2GebDatum"},
    {"Combo17", "Ad1Anrede"},      {"Combo18", "Ad2Anrede"},       {"Combo19", "Ad3Anrede"},
    {"Text58", "Ad3Vorname"},      {"Text59", "Ad3Name"},          {"Text60", "Ad3Strasse"},
    {"Text61", "Ad3PLZ"},          {"Text62", "Ad3Ort"},           {"Text63", "Ad3Land"},
    {"Text80", "Ad3TelP"},         {"Text81", "Ad3TelG"},          {"Text82", "Ad3Natel"},
    {"Text83", "Ad3EMail"},        {"Text84", "Ad3Fax"},           {"Text85", "Ad3GebDatum"},
    {"Text86", "PKWKennz1"},       {"Text87", "PKWKennz2"},        {"Text88", "PKWKennz3"},
    {"Text89", "PKWKennz4"},       {"Check19", "ParkKarte1"},      {"Check20", "ParkKarte2"},
    {"Check21", "ParkKarte3"},     {"Check22", "ParkKarte4"},      {"Text64", "Netto"},
    {"Combo20", "TmAnrede"},       {"Text68", "TmVorname"},        {"Text69", "TmName"},
    {"Text70", "TmStrasse"},       {"Text71", "TmPLZ"},            {"Text72", "TmOrt"},
    {"Text73", "TmLand"},          {"Text74", "TmTelefon"},        {"Text75", "TmGebDatum"},
    {"Text76", "TmKennzeichen"},   {"Text77", "TmSegelNr"},  // column 138: the exemption's begin day
    {"Text78", "TmEMail"},         {"Check18", "Achtung"},         {"Text79", "NotizHM"},
    {"Text30", "Gekuendet"},       {"Text56", "Zone"},             {"Text57", "VertragsEnde"},
    {"Text66", "VertragsBeginn"},  {"Check8", "Schifferpatent"},   {"Check15", "ReGleichAd1"},
    {"Check16", "ReGleichAd2"},    {"Check10", "SanAnlage"},       {"Check11", "KranBatch"},
    {"Check12", "StegBatch"},      {"Check13", "KranSchluessel"},  {"Check14", "StegSchluessel"},
    {"Check9", "Schiffsausweis"},  {"Combo14", "Betankung"},       {"Text29", "Steg", Anzeige},
    {"Text20", "ObjNr"},           {"Text21", "FolgNr"},           {"Text18", "Jahresgebuehr"},
};

// "Liegeplatz - Datenblatt aus Datenbank": the single-tenant block; Text17 shows column 47 and
// stores into 20 as well, column 49 is in two boxes.
constexpr Spalte kDatenbankblatt[] = {
    {"Check2", "GastBelegt"},      {"Check4", "Bezahlt"},          {"Check3", "Winterliegeplatz"},
    {"Check5", "WinterGenutzt"},   {"Check1", "Strom"},            {"Check6", "Wasser"},
    {"Check7", "WLAN"},            {"Text12", "PlatzNr", Anzeige}, {"Combo9", "PlatzBreite", Anzeige},
    {"Combo10", "PlatzLaenge", Anzeige}, {"Combo11", "PlatzTiefgang", Anzeige}, {"Combo1", "Schiffsart"},
    {"Combo2", "PS"},              {"Combo3", "BootsType"},        {"Text3", "Bootsname"},
    {"Combo4", "BootsBreite"},     {"Combo5", "BootsLaenge"},      {"Combo6", "Tiefgang"},
    {"Text23", "Belegung"},        {"Text4", "PStrasse"},          {"Text5", "PPlz"},
    {"Text6", "POrt"},             {"Text7", "PNation"},           {"Text8", "PLand"},
    {"Text9", "PTelefon"},         {"Text11", "PFax"},             {"Text15", "PMail"},
    {"Text14", "Kennzeichen"},     {"Text16", "AZuschlag"},        {"Text17", "AbgNr", Ablage},
    {"Text13", "ZeitraumBis"},     {"Combo12", "Stromart"},        {"Text19", "Bemerkung"},
    {"Combo8", "GebuehrenKennzahl"}, {"Text27", "PTelG"},          {"Text26", "PMobil"},
    {"Text28", "PlatzBreiteGem"},  {"Check8", "Schifferpatent"},   {"Check9", "Schiffsausweis"},
    {"Combo14", "Betankung"},      {"Text25", "SegelNr"},          {"Combo7", "Gewicht"},
    {"Combo13", "PAnrede"},        {"Text29", "Steg", Anzeige},    {"Combo15", "TarifBez"},
    {"Text22", "TarifBez"},        {"Text20", "ObjNr"},            {"Text17", "GebAbzug"},
    {"Text21", "FolgNr"},          {"Text18", "Jahresgebuehr"},
};

// What a placeholder of the printed sheet is given: the boxes' texts joined by a blank, the
// word of a check box, or today's date.
enum Wort { Text, Ausstattung, Lizenz, Datum };
struct Druckfeld {
  const char* platzhalter;
  const char* boxen;
  Wort wort = Text;
};

constexpr Druckfeld kGrafikdruck[] = {
    {"$datum", "", Datum},          {"$hafenbezeichnung", "Text2"}, {"$stegbezeichnung", "Text29"},
    {"$platznummer", "Text12"},     {"$platzbreite", "Combo9"},     {"$platzlänge", "Combo10"},
    {"$pltiefgang", "Combo11"},     {"$strom", "Check1", Ausstattung}, {"$wasser", "Check6", Ausstattung},
    {"$tv", "Check7", Ausstattung}, {"$Bemerkung", "Text19"},       {"$bootsart", "Combo1"},
    {"$kwh", "Combo2"},             {"$bootstype", "Text55"},       {"$bootsname", "Text3"},
    {"$kennzeichen", "Text14"},     {"$segelnummer", "Text25"},     {"$bootsbreite", "Combo4"},
    {"$bootslänge", "Combo5"},      {"$bootstiefgang", "Combo6"},   {"$bootsgewicht", "Combo7"},
    {"$pname", "Combo17 Text31 Text32"}, {"$pstrasse", "Text33"},   {"$plz", "Text34"},
    {"$ort", "Text35"},             {"$land", "Text36"},            {"$telefonP", "Text37"},
    {"$telefonG", "Text38"},        {"$natel", "Text39"},           {"$mail", "Text40"},
    {"$fax", "Text41"},             {"$gebDat", "Text42"},          {"$patent", "Check8", Lizenz},
    {"$schiffsausweis", "Check9", Lizenz}, {"$betankung", "Combo14"}, {"$jahresgeb", "Text64"},
};

constexpr Druckfeld kDatenbankdruck[] = {
    {"$datum", "", Datum},          {"$hafenbezeichnung", "Text2"}, {"$stegbezeichnung", "Text29"},
    {"$platznummer", "Text12"},     {"$platzbreite", "Combo9"},     {"$platzlänge", "Combo10"},
    {"$pltiefgang", "Combo11"},     {"$strom", "Check1", Ausstattung}, {"$wasser", "Check6", Ausstattung},
    {"$tv", "Check7", Ausstattung}, {"$Bemerkung", "Text19"},       {"$bootsart", "Combo1"},
    {"$kwh", "Combo2"},             {"$bootstype", "Combo3"},       {"$bootsname", "Text3"},
    {"$kennzeichen", "Text14"},     {"$segelnummer", "Text25"},     {"$bootsbreite", "Combo4"},
    {"$bootslänge", "Combo5"},      {"$bootstiefgang", "Combo6"},   {"$bootsgewicht", "Combo7"},
    {"$pname", "Text23"},           {"$pstrasse", "Text4"},         {"$plz", "Text5"},
    {"$ort", "Text6"},              {"$land", "Text8"},             {"$telefon", "Text9"},
    {"$fax", "Text11"},             {"$mail", "Text15"},            {"$patent", "Check8", Lizenz},
    {"$betriebsbewilligung", "Check9", Lizenz}, {"$betankung", "Combo14"}, {"$jahresgeb", "Text18"},
};

QString S(const char* t) { return QString::fromUtf8(t); }

struct Blatt {
  const char* name;
  std::span<const Bindung> bindungen;
  std::span<const Spalte> spalten;
  std::span<const Druckfeld> druck;
  // Two boxes of which ticking one unticks the other (the billing address copies).
  std::pair<const char*, const char*> einerVonZwei;
  std::function<QWidget*(int64_t id)> oeffnen;  // shown on the berth
  std::function<QPushButton*(QWidget*)> speichernKnopf, druckKnopf;
  std::function<void()> schliessen;
};

// A key as the keyboard gives it to the focused box.
void Taste(QWidget* ziel, int taste, Qt::KeyboardModifiers mod, const QString& text) {
  QKeyEvent druck(QEvent::KeyPress, taste, mod, text);
  QApplication::sendEvent(ziel, &druck);
  QKeyEvent los(QEvent::KeyRelease, taste, mod, text);
  QApplication::sendEvent(ziel, &los);
}

// Replaces the box's text as typed: everything selected, then the characters one by one
// (through the box's key filter and the combo box's completion).
void Tippen(QWidget* box, const QString& text) {
  QWidget* ziel = box;
  if (auto* c = qobject_cast<QComboBox*>(box)) ziel = c->lineEdit();
  ASSERT_NE(ziel, nullptr) << box->objectName().toStdString() << " takes no text";
  Taste(ziel, Qt::Key_A, Qt::ControlModifier, QString());
  for (const QChar z : text) {
    const int taste = z.isDigit() ? Qt::Key_0 + z.digitValue() : z == u'.' ? Qt::Key_Period : 0;
    Taste(ziel, taste, Qt::NoModifier, QString(z));
  }
}

// The check box toggled by the space key, as the keyboard toggles it (also one lying beyond
// its frame's edge, which a mouse cannot reach).
void Umschalten(QCheckBox* box) { Taste(box, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); }

class Blattbindungen : public ::testing::Test {
 protected:
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;

  void TearDown() override {
    berth::dlgLiegeplatzeigenschaft::Entladen();
    berth::dlgLiegeplatzeigenschaft2::Entladen();
    core::DlgPrintConf::Entladen();
  }

  std::vector<Blatt> Blaetter() {
    return {
        {"Datenblatt aus Grafik", berth::Datenblattbindungen(), kGrafikblatt, kGrafikdruck, {"Check15", "Check16"},
         [](int64_t id) -> QWidget* {
           berth::dlgLiegeplatzeigenschaft::Zeigen(id, false, nullptr);
           return berth::dlgLiegeplatzeigenschaft::Instanz();
         },
         [](QWidget* w) { return static_cast<berth::dlgLiegeplatzeigenschaft*>(w)->OKButton; },
         [](QWidget* w) { return static_cast<berth::dlgLiegeplatzeigenschaft*>(w)->Command2; },
         [] { berth::dlgLiegeplatzeigenschaft::Entladen(); }},
        {"Datenblatt aus Datenbank", berth::Datenbankblattbindungen(), kDatenbankblatt, kDatenbankdruck, {"", ""},
         [this](int64_t id) -> QWidget* {
           p.rsLiegeplatz.setIndex(QStringLiteral("PrimaryKey"));
           auto* w = berth::dlgLiegeplatzeigenschaft2::Instanz();
           EXPECT_TRUE(w->Laden());
           EXPECT_EQ(w->Schluessel(), id);
           w->show();
           return w;
         },
         [](QWidget* w) { return static_cast<berth::dlgLiegeplatzeigenschaft2*>(w)->OKButton; },
         [](QWidget* w) { return static_cast<berth::dlgLiegeplatzeigenschaft2*>(w)->Command2; },
         [] { berth::dlgLiegeplatzeigenschaft2::Entladen(); }},
    };
  }

  // The berth both sheets open on: the first by key.
  int64_t Platz() { return berth::Blaetterfolge(p.dbMarina, QStringLiteral("PrimaryKey")).at(0); }

  void Setzen(int64_t id, const QHash<QString, db::Value>& werte) {
    QStringList teile;
    QList<db::Value> parameter;
    for (auto it = werte.begin(); it != werte.end(); ++it) {
      teile << QStringLiteral("\"%1\" = ?").arg(it.key());
      parameter << it.value();
    }
    parameter << db::Value(static_cast<qint64>(id));
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(teile.join(u',')), parameter);
  }
  db::Value Gespeichert(int64_t id, const QString& spalte) {
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE ID = ?").arg(spalte),
                                               {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
    return r(0);
  }

  static QWidget* Box(QWidget* blatt, const QString& name) {
    QWidget* w = blatt->findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString() << " is no control of the sheet";
    return w;
  }
  static QString Wert(QWidget* blatt, const QString& name) {
    QWidget* w = Box(blatt, name);
    if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    ADD_FAILURE() << name.toStdString() << " holds no text";
    return QString();
  }
  static bool Haken(QWidget* blatt, const QString& name) {
    auto* c = qobject_cast<QCheckBox*>(Box(blatt, name));
    EXPECT_NE(c, nullptr) << name.toStdString() << " is no check box";
    return c && c->checkState() == Qt::Checked;
  }

  // The printed sheet: a template holding each of the sheet's placeholders in a numbered line,
  // printed through "Drucken" into the preview; the text standing at each placeholder's place.
  QStringList Gedruckt(const Blatt& b, QWidget* blatt) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n";
    for (size_t i = 0; i < b.druck.size(); ++i) {
      QByteArray zeile = QStringLiteral("%1=[%2]").arg(i).arg(S(b.druck[i].platzhalter)).toLatin1();
      QByteArray kodiert;
      for (const char z : zeile) {
        const auto u = static_cast<unsigned char>(z);
        kodiert += u < 128 ? QByteArray(1, z) : QByteArray("\\'") + QByteArray::number(u, 16);
      }
      rtf += kodiert + "\\par\n";
    }
    rtf += "}\n";
    EXPECT_TRUE(vb::DateiSchreiben(p.sDatenverzeichnis + QStringLiteral("/liegeplatzdaten.rtf"), rtf));
    QString text;
    testing_support::WennModal<core::DlgPrintConf>([&](core::DlgPrintConf* d) {
      text = d->RTB->Text();
      d->Command3->click();
    });
    testing_support::Klicken(*b.druckKnopf(blatt));
    QStringList werte(static_cast<qsizetype>(b.druck.size()), QStringLiteral("<fehlt>"));
    const QRegularExpression zeile(QStringLiteral("^(\\d+)=\\[(.*)\\]$"), QRegularExpression::MultilineOption);
    for (auto m = zeile.globalMatch(text); m.hasNext();) {
      const auto treffer = m.next();
      werte[treffer.captured(1).toInt()] = treffer.captured(2);
    }
    return werte;
  }

  // Each placeholder carries what its boxes show now.
  void DruckPruefen(const Blatt& b, QWidget* blatt) {
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QStringList gedruckt = Gedruckt(b, blatt);
    for (size_t i = 0; i < b.druck.size(); ++i) {
      const Druckfeld& f = b.druck[i];
      QString erwartet;
      switch (f.wort) {
        case Datum: erwartet = heute; break;
        case Ausstattung: erwartet = Haken(blatt, S(f.boxen)) ? QStringLiteral("vorhanden") : QStringLiteral("nein"); break;
        case Lizenz: erwartet = Haken(blatt, S(f.boxen)) ? QStringLiteral("Ja") : QStringLiteral("Nein"); break;
        case Text: {
          QStringList teile;
          for (const QString& box : S(f.boxen).split(u' ')) teile << Wert(blatt, box);
          erwartet = teile.join(u' ');
          break;
        }
      }
      EXPECT_EQ(gedruckt.value(static_cast<qsizetype>(i)).toStdString(), erwartet.toStdString()) << f.platzhalter << " (" << f.boxen << ")";
    }
  }

  void Rundreise(const Blatt& b);
};

void Blattbindungen::Rundreise(const Blatt& b) {
  // The binding table is the one written out above: the same boxes, each on the same columns,
  // stored where the box stores.
  QStringList tabelle, erwartet;
  for (const Bindung& x : b.bindungen)
    tabelle << QStringLiteral("%1 %2 %3")
                   .arg(x.name(), x.spalte.name.toString(),
                        x.speichern == berth::Speicherregel::Keine ? QStringLiteral("zeigt") : QStringLiteral("speichert"));
  for (const Spalte& s : b.spalten)
    erwartet << QStringLiteral("%1 %2 %3").arg(S(s.box), S(s.spalte),
                                               s.art == Anzeige ? QStringLiteral("zeigt") : QStringLiteral("speichert"));
  QStringList fehlt, mehr;
  for (const QString& e : erwartet)
    if (!tabelle.contains(e)) fehlt << e;
  for (const QString& t : tabelle)
    if (!erwartet.contains(t)) mehr << t;
  EXPECT_TRUE(fehlt.isEmpty() && mehr.isEmpty())
      << "not in the binding table: " << fehlt.join(u", ").toStdString()
      << "\nin the binding table only: " << mehr.join(u", ").toStdString();
  EXPECT_EQ(tabelle.size(), erwartet.size());

  // The column each box shows, and the columns each box stores into, by the list above.
  QHash<QString, QString> zeigt;
  QMultiHash<QString, QString> speichert;
  QStringList spalten, hakenspalten;
  for (const Spalte& s : b.spalten) {
    if (s.art != Ablage) zeigt.insert(S(s.box), S(s.spalte));
    if (s.art != Anzeige) speichert.insert(S(s.box), S(s.spalte));
    if (!spalten.contains(S(s.spalte))) spalten << S(s.spalte);
    if (S(s.box).startsWith(u"Check")) hakenspalten << S(s.spalte);
  }
  const int64_t id = Platz();

  {  // texts: a distinct value in every column, a distinct one typed into every box
    QHash<QString, db::Value> werte;
    for (const QString& s : spalten)
      werte.insert(s, hakenspalten.contains(s) ? db::Value() : db::Value(QStringLiteral("F-") + s));
    Setzen(id, werte);
    ScriptedResponder r;
    QWidget* blatt = b.oeffnen(id);
    for (const Bindung& x : b.bindungen) {
      if (x.istHaken()) {
        EXPECT_FALSE(Haken(blatt, x.name())) << x.name().toStdString();
        continue;
      }
      ASSERT_TRUE(zeigt.contains(x.name())) << x.name().toStdString();
      EXPECT_EQ(Wert(blatt, x.name()).toStdString(), (QStringLiteral("F-") + zeigt.value(x.name())).toStdString()) << x.name().toStdString();
    }
    // Typed in the table's order; a column two boxes store into holds the one typed last. The
    // notice date must be a date; every other box takes digits (the date boxes' key filter
    // lets nothing else through), numbers no pick list begins with.
    QHash<QString, QString> getippt;  // by column
    int n = 0;
    for (const Bindung& x : b.bindungen) {
      ++n;
      if (x.istHaken() || x.speichern == berth::Speicherregel::Keine) continue;
      const QStringList ziele = speichert.values(x.name());
      const QString text =
          ziele.contains(QStringLiteral("Gekuendet")) ? QStringLiteral("02.03.2016") : QString::number(9100 + n);
      Tippen(Box(blatt, x.name()), text);
      EXPECT_EQ(Wert(blatt, x.name()).toStdString(), text.toStdString()) << x.name().toStdString() << " as typed";
      for (const QString& s : ziele) getippt.insert(s, text);
    }
    DruckPruefen(b, blatt);
    testing_support::Klicken(*b.speichernKnopf(blatt));
    EXPECT_TRUE(r.asked().empty()) << r.texts().join(u'|').toStdString();
    for (const QString& s : spalten) {
      if (hakenspalten.contains(s)) continue;
      const db::Value v = Gespeichert(id, s);
      // a column no box stores into keeps its value
      const QString soll = getippt.value(s, QStringLiteral("F-") + s);
      EXPECT_EQ((v.isNull() ? QStringLiteral("<Null>") : v.toString()).toStdString(), soll.toStdString()) << s.toStdString();
    }
    b.schliessen();
  }

  {  // check boxes: a distinct code of ticks over the rounds for each box
    QHash<QString, int> code;
    int naechster = 3;
    for (const Bindung& x : b.bindungen) {
      if (!x.istHaken()) continue;
      // the two that untick each other never tick in the same round
      code.insert(x.name(), x.name() == S(b.einerVonZwei.first)    ? 1
                            : x.name() == S(b.einerVonZwei.second) ? 2
                                                                   : naechster++);
    }
    int runden = 0;
    while ((1 << runden) < naechster) ++runden;
    auto an = [&](const QString& box, int runde) { return (code.value(box) >> (runde % runden) & 1) != 0; };
    for (int runde = 0; runde < runden; ++runde) {
      SCOPED_TRACE(runde);
      QHash<QString, db::Value> werte;
      for (auto it = code.begin(); it != code.end(); ++it)
        werte.insert(zeigt.value(it.key()), an(it.key(), runde) ? db::Value(QStringLiteral("-1")) : db::Value());
      werte.insert(QStringLiteral("Gekuendet"), db::Value(QStringLiteral("01.03.2015")));  // free for letting allowed
      Setzen(id, werte);
      ScriptedResponder r;
      QWidget* blatt = b.oeffnen(id);
      for (auto it = code.begin(); it != code.end(); ++it)
        EXPECT_EQ(Haken(blatt, it.key()), an(it.key(), runde)) << it.key().toStdString() << " filled";
      // to the next round's ticks: the ones going off first, then those going on
      for (const bool anschalten : {false, true})
        for (auto it = code.begin(); it != code.end(); ++it)
          if (an(it.key(), runde + 1) == anschalten && Haken(blatt, it.key()) != anschalten)
            Umschalten(qobject_cast<QCheckBox*>(Box(blatt, it.key())));
      for (auto it = code.begin(); it != code.end(); ++it)
        EXPECT_EQ(Haken(blatt, it.key()), an(it.key(), runde + 1)) << it.key().toStdString() << " toggled";
      DruckPruefen(b, blatt);
      testing_support::Klicken(*b.speichernKnopf(blatt));
      EXPECT_TRUE(r.asked().empty()) << r.texts().join(u'|').toStdString();
      for (auto it = code.begin(); it != code.end(); ++it) {
        for (const QString& s : speichert.values(it.key())) {
          const db::Value v = Gespeichert(id, s);
          const bool gesetzt = !v.isNull() && v != db::Value(false);
          EXPECT_EQ(gesetzt, an(it.key(), runde + 1)) << it.key().toStdString() << " into " << s.toStdString();
        }
      }
      b.schliessen();
    }
  }
}

TEST_F(Blattbindungen, JedeSpalteInIhrerBoxJedeBoxInIhrerSpalteUndImDruck) {
  for (const Blatt& b : Blaetter()) {
    SCOPED_TRACE(b.name);
    Rundreise(b);
  }
}

}  // namespace
