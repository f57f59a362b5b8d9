/*
 * Ties the controls of the berth sheet to columns of the berth table and supplies its lists,
 * paging order and print values. One table drives both directions: each row says how a control is
 * filled, how its value is stored and which writes include it, and the set of written columns is
 * derived from it. The remaining functions keep no state; those that need the database open a
 * recordset of their own on the one passed in.
 */
#include "berth/model/Datenbankblatt.h"

#include "berth/model/Liegeplatzsuche.h"
#include "db/Spalten.h"
#include "platform/vb/Vb.h"

#include <algorithm>

namespace berth {

namespace {

namespace L = spalten::marina::Liegeplatz;
using F = Fuellregel;
using S = Speicherregel;

constexpr unsigned kBeide = kDatenbankOK | kDatenbankBlaettern;

// A binding with S::Keine gets no write bit, so its control is filled but left out of both writes;
// the others belong to both.
constexpr Bindung B(const char16_t* name, db::Spaltenname s, F f, S r, bool nurGeaendert = false) {
  return Bindung{name, s, f, r, r == S::Keine ? 0u : kBeide, nurGeaendert};
}
constexpr Bindung T(const char16_t* name, db::Spaltenname s) { return B(name, s, F::Text, S::Text); }
constexpr Bindung Flag(const char16_t* name, db::Spaltenname s) { return B(name, s, F::Wahr, S::MinusEins); }

// The order counts for Text17, which is bound twice: the later fill from GebAbzug replaces the one
// from AbgNr. Swapped, the box would show AbgNr, and a write would store that value in GebAbzug.
const Bindung kBindungen[] = {
    Flag(u"Check2", L::GastBelegt),
    Flag(u"Check4", L::Bezahlt),
    Flag(u"Check3", L::Winterliegeplatz),
    Flag(u"Check5", L::WinterGenutzt),
    Flag(u"Check1", L::Strom),
    Flag(u"Check6", L::Wasser),
    Flag(u"Check7", L::WLAN),
    B(u"Text12", L::PlatzNr, F::Text, S::Keine),
    B(u"Combo9", L::PlatzBreite, F::Text, S::Keine),
    B(u"Combo10", L::PlatzLaenge, F::Text, S::Keine),
    B(u"Combo11", L::PlatzTiefgang, F::Text, S::Keine),
    T(u"Combo1", L::Schiffsart),
    T(u"Combo2", L::PS),
    T(u"Combo3", L::BootsType),
    T(u"Text3", L::Bootsname),
    T(u"Combo4", L::BootsBreite),
    T(u"Combo5", L::BootsLaenge),
    T(u"Combo6", L::Tiefgang),
    T(u"Text23", L::Belegung),  // the tenant's name in this sheet
    T(u"Text4", L::PStrasse),
    T(u"Text5", L::PPlz),
    T(u"Text6", L::POrt),
    T(u"Text7", L::PNation),
    T(u"Text8", L::PLand),
    T(u"Text9", L::PTelefon),
    T(u"Text11", L::PFax),
    T(u"Text15", L::PMail),
    T(u"Text14", L::Kennzeichen),
    T(u"Text16", L::AZuschlag),
    B(u"Text17", L::AbgNr, F::Text, S::Text, true),  // shows column 47 (filled again below)
    T(u"Text13", L::ZeitraumBis),
    T(u"Combo12", L::Stromart),
    T(u"Text19", L::Bemerkung),
    T(u"Combo8", L::GebuehrenKennzahl),
    T(u"Text27", L::PTelG),
    T(u"Text26", L::PMobil),
    T(u"Text28", L::PlatzBreiteGem),
    B(u"Check8", L::Schifferpatent, F::Vorhanden, S::X),
    B(u"Check9", L::Schiffsausweis, F::Vorhanden, S::X),
    T(u"Combo14", L::Betankung),
    T(u"Text25", L::SegelNr),
    T(u"Combo7", L::Gewicht),
    T(u"Combo13", L::PAnrede),
    B(u"Text29", L::Steg, F::Text, S::Keine),
    B(u"Combo15", L::TarifBez, F::Text, S::Text, true),
    B(u"Text22", L::TarifBez, F::Text, S::Text, true),
    T(u"Text20", L::ObjNr),
    T(u"Text17", L::GebAbzug),
    T(u"Text21", L::FolgNr),
    T(u"Text18", L::Jahresgebuehr),
};

}  // namespace

// Views a static table, so the span stays valid as long as the program runs.
std::span<const Bindung> Datenbankblattbindungen() { return kBindungen; }

QList<int> DatenbankblattSpalten(unsigned satz) {
  QList<int> spalten;
  for (const Bindung& b : kBindungen)
    if ((b.saetze & satz) && !spalten.contains(b.spalte.nr)) spalten << b.spalte.nr;
  std::sort(spalten.begin(), spalten.end());
  return spalten;
}

bool IstTrockenplatz(const QString& platzArt) {
  return platzArt == u"1" || platzArt == u"-1";
}

// The comparison is exact, so an empty or any other value is labelled a water berth.
QString Platzartbeschriftung(const QString& platzArt) {
  return IstTrockenplatz(platzArt) ? QStringLiteral("Trocken- Liegeplatz") : QStringLiteral("Wasser- Liegeplatz");
}

QStringList Bootslaengen() { return Massliste(2.0, 10.0, 0.1); }

QStringList Gewichte() {
  QStringList l;
  for (int i = 1; i <= 40; ++i) l << QString::number(i);
  return l;
}

// Gives 25 entries: 5 in steps of one, then 20 in steps of ten, with nothing between 5PS and 10PS.
QStringList Motorleistungen() {
  QStringList l;
  for (int i = 1; i <= 5; ++i) l << QStringLiteral("%1PS").arg(i);
  for (int i = 10; i <= 200; i += 10) l << QStringLiteral("%1PS").arg(i);
  return l;
}

QStringList Schiffsarten(bool beimLaden) {
  if (beimLaden) return {QStringLiteral("SY"), QStringLiteral("MB"), QStringLiteral("MG"), QStringLiteral("HB")};
  return {QStringLiteral("Segelboot"), QStringLiteral("Motorboot"), QStringLiteral("Ruderboot")};
}

QStringList Anreden() { return {QStringLiteral("Herr"), QStringLiteral("Herrn"), QStringLiteral("Frau")}; }
QStringList Betankungen() {
  return {QStringLiteral("Benzin"), QStringLiteral("Diesel"), QStringLiteral("Elektro"), QStringLiteral("kein")};
}
QStringList Kategorien() { return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}; }

QStringList Katalogeintraege(const db::Database& marina, const QString& tabelle) {
  db::Recordset r = marina.OpenRecordset(tabelle);
  QStringList l;
  // An empty table has no first row to move to; it skips this and the loop and gives an empty
  // list.
  if (r.RecordCount() > 0) r.MoveFirst();
  for (; !r.Eof(); r.MoveNext()) {
    const db::Value v = r(0);
    if (!v.isNull()) l << v.toString();
  }
  return l;
}

// The index is set before MoveFirst, as it decides which row comes first. The result holds the
// keys of this moment, so a berth added later is not in it.
QList<int64_t> Blaetterfolge(const db::Database& marina, const QString& index) {
  db::Recordset r = marina.OpenRecordset(QStringLiteral("Liegeplatz"));
  if (!index.isEmpty()) r.setIndex(index);
  QList<int64_t> ids;
  if (r.RecordCount() == 0) return ids;
  ids.reserve(static_cast<qsizetype>(r.RecordCount()));
  for (r.MoveFirst(); !r.Eof(); r.MoveNext()) ids << r(L::ID).toLongLong();
  return ids;
}

QString PositionText(qint64 zaehler, qint64 anzahl) {
  return QStringLiteral("%1 von %2 Datensätzen").arg(zaehler).arg(anzahl);
}

QString PositionZurueckText(int64_t idVorher, qint64 anzahl) {
  return QStringLiteral("Pos. %1 von %2 Datensätzen").arg(idVorher).arg(anzahl);
}

// The values are matched to the placeholders by position, so the 33 entries must keep the order of
// PlatzhalterDatenbankblatt. Text19 is the 11th; a value added before it would shift it and every
// later one. A control name not found in w gives an empty text or an unset tick.
Platzhalterwerte DatenbankblattDruckwerte(const Blattwerte& w, const QDate& heute) {
  auto t = [&](const char* name) { return w.text.value(QString::fromLatin1(name)); };
  auto h = [&](const char* name) { return w.haken.value(QString::fromLatin1(name)); };
  const QStringList werte{
      vb::Format(heute, QStringLiteral("dd.mm.yyyy")),
      t("Text2"), t("Text29"), t("Text12"), t("Combo9"), t("Combo10"), t("Combo11"),
      Ausstattung(h("Check1")), Ausstattung(h("Check6")), Ausstattung(h("Check7")),
      t("Text19"), t("Combo1"), t("Combo2"), t("Combo3"), t("Text3"), t("Text14"), t("Text25"),
      t("Combo4"), t("Combo5"), t("Combo6"), t("Combo7"),
      t("Text23"), t("Text4"), t("Text5"), t("Text6"), t("Text8"), t("Text9"), t("Text11"), t("Text15"),
      JaNein(h("Check8")), JaNein(h("Check9")), t("Combo14"), t("Text18")};
  return PlatzhalterZuordnen(PlatzhalterDatenbankblatt(), werte);
}

}  // namespace berth
