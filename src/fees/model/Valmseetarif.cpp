/*
 * Turns the price files and the berth records into the yearly fee list and writes chosen results
 * back into the berths. The prices, the berths and the harbour names are read first, then
 * ValmseeBerechnen works on them in memory without touching the database. The transfer takes its
 * amounts from the texts of the finished rows, not from the raw numbers. The record filled while
 * the berths were read links both ends: the transfer compares the database with it, so it must
 * come from the same read as the computed berths.
 */
#include "fees/model/Valmseetarif.h"

#include "berth/model/Gebuehren.h"
#include "core/model/Platzname.h"
#include "fees/model/Listenpruefung.h"
#include "fees/model/Tarifdateien.h"
#include "fees/model/Tolmtarif.h"
#include "fees/model/Zahlen.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Gebuehrendateien.h"
#include "platform/db/Database.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"


namespace fees {

namespace {

// The items of GebQ.ini behind Text1 .. Text8, and the lines of kont.ini behind Text9, Text11
// .. Text14.
constexpr int kGebQItem[8] = {1, 2, 3, 4, 5, 6, 7, 12};
constexpr std::pair<int, int> kKontoZeile[5] = {{8, 1}, {10, 2}, {11, 7}, {12, 10}, {13, 3}};

// An unknown code passes through as it is and a missing one gives an empty text. ValmseeBerechnen
// picks the flat rents by this result, so a changed abbreviation must be changed there too.
QString Typ(const std::optional<QString>& art) {
  if (!art) return {};
  if (*art == u"0") return QStringLiteral("WP");
  if (*art == u"1") return QStringLiteral("TP");
  if (*art == u"2") return QStringLiteral("KP");
  return *art;
}

// The operating costs of a jetty (exact text).
double StegKosten(const ValmseeVorgaben& v, const std::optional<QString>& steg) {
  // A berth without a jetty, or with one in neither group, costs 0. The comparison is
  // case-sensitive, so "steg 1" finds no group.
  if (!steg) return 0;
  if (*steg == u"Steg KS") return v.betriebKS;
  static const QStringList kGruppe1 = {QStringLiteral("Steg 1"),  QStringLiteral("Steg 2"),  QStringLiteral("Steg 3"),
                                       QStringLiteral("Steg 8"),  QStringLiteral("Steg 9"),  QStringLiteral("Steg 10"),
                                       QStringLiteral("Steg 11"), QStringLiteral("Steg 12")};
  static const QStringList kGruppe2 = {QStringLiteral("Steg 4"), QStringLiteral("Steg 5"), QStringLiteral("Steg 6"),
                                       QStringLiteral("Steg 7")};
  if (kGruppe1.contains(*steg)) return v.betrieb1;
  if (kGruppe2.contains(*steg)) return v.betrieb2;
  return 0;
}

// A sum of the list's amounts (its sums; rent and surcharge transferred together) to the cent
// on its decimal value, a half going to the even digit as every amount of this list, with two
// decimals.
QString Betrag(double v) { return vb::FormatBetrag(vb::Round(v, 2)); }

}  // namespace

std::optional<ValmseeVorgaben> ValmseeVorgabenLesen(const QString& datenverzeichnis, QString* meldung,
                                                    ValmseeVorgaben* teilweise) {
  ValmseeVorgaben v;
  // Holds v by reference, so `teilweise` receives whatever has been filled in by the time of the
  // failure.
  auto fehler = [&](const QString& m) -> std::optional<ValmseeVorgaben> {
    if (meldung) *meldung = m + QStringLiteral("\nEs wurde nichts berechnet; bitte korrigieren Sie die Vorgaben.");
    if (teilweise) *teilweise = v;
    return std::nullopt;
  };
  v.text[9] = journal::ExportdatumLesen(datenverzeichnis, journal::kExportdatumJournal, &v.hinweis);
  const journal::Gebuehrenposten gebq = journal::GebQLesen(datenverzeichnis);
  for (int i = 0; i < 8; ++i) v.text[static_cast<size_t>(i)] = gebq.item(kGebQItem[i]);
  const journal::Kontonummern konten = journal::KontenLesen(datenverzeichnis);
  for (const auto& [feld, zeile] : kKontoZeile) v.text[static_cast<size_t>(feld)] = konten.nummer(zeile);
  // Errors are looked at only after all texts are read; a damaged GebQ.ini therefore still leaves
  // the account numbers in `teilweise`.
  if (!gebq.fehler.isEmpty()) return fehler(gebq.fehler);
  const std::optional<QString> keineZahl = PostenAlsZahlen(
      vb::DateiFinden(datenverzeichnis, QStringLiteral("GebQ.ini")), gebq.posten,
      {{1, &v.preisNerrau}, {2, &v.preisKurs}, {3, &v.trocken}, {4, &v.katamaran}, {5, &v.betrieb1}, {6, &v.betrieb2},
       {7, &v.betriebKS}, {12, &v.parkkarte}});
  if (keineZahl) return fehler(*keineZahl);
  if (!konten.fehler.isEmpty()) return fehler(konten.fehler);
  if (teilweise) *teilweise = v;
  return v;
}

std::vector<ValmseePlatz> ValmseePlaetzeLesen(const db::Database& marina, core::Listenstand* stand) {
  // the calculation's columns first, then what the record holds beside them: the harbour's name
  // as the plan table gives it now, the tenant, and the drawing's number for the messages
  static const QStringList kSpalten = QStringLiteral(
      "BereichID, PlatzNr, PlatzBreite, PlatzLaenge, PlatzArt, Steg, Status, ParkKarte1, ParkKarte2, "
      "ParkKarte3, ParkKarte4, Verrechnen, Hafen, Belegung, Ad1Name, Ad1Vorname, EinbuchDatum, RNummer")
          .split(QStringLiteral(", "));
  static const QString kAbfrage = QStringLiteral(
      "SELECT ID, BereichID, PlatzNr, PlatzBreite, PlatzLaenge, PlatzArt, Steg, Status, ParkKarte1, ParkKarte2, "
      "ParkKarte3, ParkKarte4, Verrechnen, (SELECT Bezeichnung FROM Bereich WHERE Bereich.ID = Liegeplatz.BereichID), "
      "Belegung, Ad1Name, Ad1Vorname, EinbuchDatum, RNummer FROM Liegeplatz ORDER BY ID");
  std::vector<ValmseePlatz> l;
  l.reserve(Liegeplatzanzahl(marina));
  // The indexes follow the SELECT: w[0] is the key, which kSpalten does not name, so its name k
  // stands at w[k + 1]. Values 13 to 17 (harbour name, tenant, booking date) are not needed for
  // the fees and go only into the record. A new column must be added to both texts at the same
  // place, and the indexes behind it moved.
  const auto zeile = [&l](const std::vector<db::Value>& w) {
    ValmseePlatz p;
    p.id = w[0].toLongLong();
    p.BereichID = Spaltentext(w[1]);
    p.PlatzNr = Spaltentext(w[2]);
    p.PlatzBreite = Spaltentext(w[3]);
    p.PlatzLaenge = Spaltentext(w[4]);
    p.PlatzArt = Spaltentext(w[5]);
    p.Steg = Spaltentext(w[6]);
    p.Status = Spaltentext(w[7]);
    for (size_t k = 0; k < 4; ++k) p.ParkKarte[k] = Spaltentext(w[8 + k]);
    p.Verrechnen = Spaltentext(w[12]);
    p.RNummer = Spaltentext(w[18]);
    l.push_back(std::move(p));
  };
  core::Listenstand::Mitlesen(marina, kSpalten, kAbfrage, stand, static_cast<qsizetype>(l.capacity()), zeile);
  return l;
}

QHash<QString, QString> Hafennamen(const db::Database& marina) {
  QHash<QString, QString> h;
  // in the order of the plan table: where two plans share an id text, the last one counts
  marina.Lesen(QStringLiteral("SELECT ID, Bezeichnung FROM Bereich ORDER BY ID"), {},
               [&h](const std::vector<db::Value>& w) { h.insert(w[0].toString(), w[1].toString()); });
  return h;
}

// The order must match valm::Spalte, by which the cells are filled and read.
QStringList ValmseeKopf() {
  QStringList k = {QStringLiteral("LfNr"),    QStringLiteral("PNr."),           QStringLiteral("Hafen"),
                   QStringLiteral("PBreite"), QStringLiteral("PLänge"),         QStringLiteral("PFläche"),
                   QStringLiteral("PType"),   QStringLiteral("Steg"),           QStringLiteral("Status"),
                   QStringLiteral("J.Miete"), QStringLiteral("Betriebskosten"), QStringLiteral("Zuschlag"),
                   QStringLiteral("Anz.Parkk.Verr."), QStringLiteral("Geb.Parkk."), QStringLiteral("Gesamt (excl.)")};
  while (k.size() < kValmseeSpalten) k << QString();
  return k;
}

ValmseeListe ValmseeBerechnen(const ValmseeVorgaben& v, std::vector<ValmseePlatz> plaetze,
                              const QHash<QString, QString>& hafen) {
  using namespace valm;
  ValmseeListe liste;
  liste.zeilen.reserve(plaetze.size());
  liste.ids.reserve(plaetze.size());
  liste.namen.reserve(plaetze.size());
  std::array<double, 6> summen{};
  // the areas and amounts recur from berth to berth: each value's text is made once
  Zahltexte flaechentext(&T);
  std::vector<Zahltexte> betragstexte(6, Zahltexte(&vb::FormatBetrag));  // one a column
  // Moves the text out of the berth, so each field can be taken only once. Later uses must read
  // the cell instead, as the berth's name does with z[PNr], or come before the move, as StegKosten
  // does with p.Steg.
  auto text = [](std::optional<QString>& t) { return t ? std::move(*t) : QString(); };
  int lfnr = 0;
  for (ValmseePlatz& p : plaetze) {
    QStringList z(kValmseeSpalten);
    z[LfNr] = QString::number(++lfnr);
    z[PNr] = text(p.PlatzNr);
    const QString platzname = core::Platzbezeichnung(z[PNr], p.RNummer.value_or(QString()));
    QString bereich = text(p.BereichID);
    const auto name = hafen.constFind(bereich);
    // A plan id without a name is shown itself; an id such as "7" matches no priced harbour, so it
    // brings no rent by area.
    z[Hafen] = name == hafen.constEnd() ? std::move(bereich) : *name;
    // Only the exact text "-1" bills the berth; a missing or other value keeps the row but leaves
    // its six amounts at 0.
    const bool verrechnet = p.Verrechnen && *p.Verrechnen == u"-1";
    int karten = 0;
    for (const auto& k : p.ParkKarte)
      if (k && *k == u"1") ++karten;
    // A missing or empty measure becomes "0" without a message. A text such as "abc" stays visible
    // in the cell, counts as 0 and is reported.
    auto mass = [&](std::optional<QString>& t, const char16_t* was, QString* zelle) {
      *zelle = t && !t->isEmpty() ? std::move(*t) : QStringLiteral("0");
      if (const std::optional<double> x = N(*zelle)) return *x;
      liste.meldungen << QStringLiteral("Platz %1: %2 \"%3\" ist keine Zahl (als 0 gerechnet).")
                             .arg(platzname, QString::fromUtf16(was), *zelle);
      return 0.0;
    };
    const double breite = mass(p.PlatzBreite, u"PlatzBreite", &z[PBreite]);
    const double laenge = mass(p.PlatzLaenge, u"PlatzLänge", &z[PLaenge]);
    const double flaeche = laenge * breite;
    z[PFlaeche] = flaechentext(flaeche);
    z[PType] = Typ(p.PlatzArt);
    const double betrieb = StegKosten(v, p.Steg);
    z[Steg] = text(p.Steg);
    z[Status] = text(p.Status);

    // the fee rules: rent by harbour, replaced by a flat rent by type; 20 % surcharge for
    // everyone but residents; operating costs by jetty
    std::array<double, 6> w{};  // rent, operating costs, surcharge, cards, card fee, total
    if (verrechnet) {
      // A harbour other than these two has no rent by area. The type is tested afterwards and
      // replaces the rent, so a catamaran in Nerrau pays the flat rent whatever its area.
      double miete = 0;
      if (z[Hafen] == u"Nerrau") miete = v.preisNerrau * flaeche;
      else if (z[Hafen] == u"Kursschifffahrtshafen") miete = v.preisKurs * flaeche;
      if (z[PType] == u"TP") miete = v.trocken;
      else if (z[PType] == u"KP") miete = v.katamaran;
      // The surcharge is on the rent alone: a rent of 300 gives 60, with operating costs and cards
      // left out.
      const double zuschlag = berth::IstEinheimisch(z[Status]) ? 0 : miete / 100 * 20;
      const double kartengebuehr = karten * v.parkkarte;
      // The total adds the unrounded parts and is rounded once below. With rent 300, operating
      // costs 50, surcharge 60 and two cards at 10 it is 430.
      w = {miete, betrieb, zuschlag, static_cast<double>(karten), kartengebuehr,
           miete + betrieb + zuschlag + kartengebuehr};
    }
    // Miete + c relies on the six columns from Miete to Gesamt being consecutive and in the order
    // of w. The sums add the rounded values, so they agree with the cells shown.
    for (int c = 0; c < 6; ++c) {
      const double gerundet = vb::Round(w[static_cast<size_t>(c)], 2);
      z[Miete + c] = betragstexte[static_cast<size_t>(c)](gerundet);
      summen[static_cast<size_t>(c)] += gerundet;
    }
    // The three lists grow together, so one index names the same berth in each, as long as none is
    // sorted alone.
    liste.zeilen.push_back(std::move(z));
    liste.ids.push_back(p.id);
    liste.namen.push_back(platzname);
  }
  liste.summen = QStringList(kValmseeSpalten);
  liste.summen[LfNr] = QStringLiteral("Summen");
  // Rounding again removes the binary residue that adding many cent amounts leaves.
  for (int c = 0; c < 6; ++c) liste.summen[Miete + c] = Betrag(summen[static_cast<size_t>(c)]);
  return liste;
}

std::optional<Gebuehrenuebertrag> UebertragAusZeile(qint64 id, const QString& name, const QStringList& zeile) {
  using namespace valm;
  // The amounts are read back from the cells, so the berth gets what the list shows: "300,00" and
  // "60,00" give a netto of "360,00", while the surcharge's text is passed on unchanged.
  const std::optional<double> miete = N(zeile.value(Miete));
  const std::optional<double> zuschlag = N(zeile.value(Zuschlag));
  const std::optional<double> betrieb = N(zeile.value(Betriebskosten));
  if (!miete || !zuschlag || !betrieb) return std::nullopt;
  return Gebuehrenuebertrag{id, name, Betrag(*miete + *zuschlag), zeile.value(Zuschlag), Betrag(*betrieb)};
}

Listenschreibung GebuehrenUebertragen(const db::Database& marina, const std::vector<Gebuehrenuebertrag>& werte,
                                      const core::Listenstand& berechnet) {
  Listenschreibung e;
  try {
    db::Transaktion t(marina);
    // every berth of the list as the calculation read it, or nothing is written
    const core::Listenabweichung a = berechnet.Pruefen(marina, core::Listenstand::Umfang::Gelesene);
    if (!a.Leer()) {
      // Leaves before the first UPDATE, with the berths that differ named in the result.
      e.geaendert = GeaenderteLiegeplaetze(a, berechnet, QStringLiteral("übertragen"));
      return e;
    }
    for (const Gebuehrenuebertrag& w : werte) {
      const qint64 n = marina.Execute(
          QStringLiteral("UPDATE Liegeplatz SET Netto = ?, AZuschlag = ?, BeKO = ? WHERE ID = ?"),
          {db::Value(w.netto), db::Value(w.zuschlag), db::Value(w.beko), db::Value(w.id)});
      // The key should match exactly one record. Any other count ends the run without a commit,
      // which also drops the updates already made for earlier berths.
      if (n != 1) {
        e.fehler = QStringLiteral("Der Liegeplatz %1 besteht nicht mehr; es wurde nichts übertragen.").arg(w.platzNr);
        return e;
      }
    }
    t.commit();
  } catch (const db::Fehler& f) {
    // A failed commit arrives here too; other kinds of exception pass on to the caller.
    e.fehler = f.meldung() + QStringLiteral("\nEs wurde nichts übertragen.");
  }
  return e;
}

}  // namespace fees
