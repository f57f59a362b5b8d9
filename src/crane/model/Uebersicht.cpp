/*
 * Turns the rows of "Verrechnung" into texts and works on these texts: the booking list, the
 * month's turnover, the article sums and the transfer to the journal. Raw rows are indexed by the
 * vr:: columns, booking list rows by the list's own numbering, and Rohspalte maps one to the
 * other. For the transfer, Aufnehmen collects the open bookings from the window's copy and again
 * from the database, so that both sides can be compared. Only when they agree, before and inside
 * the transaction, are the sum posted and the bookings marked.
 */
#include "crane/model/Uebersicht.h"

#include "core/model/Breitendatei.h"
#include "crane/model/Kranbeleg.h"
#include "crane/model/Kranzeile.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/db/Database.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace crane {

namespace {

const QString kDatumsdatei = QStringLiteral("vrsgexpdatk.ini");
constexpr int kKranposition = 8;

// The raw column of booking list column c (5 .. 34: the line columns).
int Rohspalte(int c) {
  switch (c) {
    case 0: return vr::BelegNr;
    case 1: return vr::Datum;
    case 2: return vr::Name;
    case 3: return vr::Bootsnummer;
    case 4: return vr::Werft;
    case 35: return vr::CHGesPreis;
    case 36: return vr::EUGesPreis;
    default: break;
  }
  // Column 18, for example, gives k = 13 / 6 = 2 and a = 13 % 6 = 1, so Menge1 + 2, the quantity
  // of the third line. This needs the five raw columns of each kind to lie side by side in vr::.
  const int k = (c - 5) / 6;  // line 0..4
  const int a = (c - 5) % 6;
  const int basis[6] = {vr::Artikel1, vr::Menge1, vr::CHGPreis1, vr::CHTPreis1, vr::EUGPreis1, vr::EUTPreis1};
  return basis[a] + k;
}

// A cell as a number; empty counts 0, and so does a text that is no number.
double Wert(const QString& s) {
  double v = 0;
  return Zahl(s, &v) ? v : 0;
}

// A CHF total in whole cents; false when it is no number.
bool Rappen(const QString& s, int64_t* r) {
  double v = 0;
  // Infinity and NaN are refused because llround has no defined result for them. It also rounds
  // away the error of the multiplication: 19.99 * 100 lies just under 1999 as a double, and a bare
  // cast would give 1998.
  if (!Zahl(s, &v) || !std::isfinite(v)) return false;
  *r = static_cast<int64_t>(std::llround(vb::Round(v, 2) * 100.0));
  return true;
}

// Blanks count as empty; any other text, not only "JA", means the booking is no longer open.
bool Offen(const QString& uebertragen) { return uebertragen.trimmed().isEmpty(); }

}  // namespace

QString Zellentext(const db::Value& v) {
  if (v.isNull()) return {};
  // The time of day is dropped, so the text ends in month and year, which Monatszeilen compares.
  if (v.art() == db::Value::Art::Datum || v.art() == db::Value::Art::DatumZeit) return vb::FormatDatum(v.toDate());
  return v.toString();
}

QStringList Uebersichtskoepfe() {
  QStringList k{QString(), QStringLiteral("Datum"), QStringLiteral("Name"), QStringLiteral("Bootsnummer"),
                QStringLiteral("Werft")};
  // The six captions must keep the order of `basis` in Rohspalte, or headers and cells drift
  // apart. 5 + 5 * 6 + 2 gives the 37 columns.
  for (int z = 1; z <= 5; ++z)
    for (const char* s : {"Artikel", "Menge", "CH-GPreis", "CH-TPreis", "EU-GPreis", "EU-TPreis"})
      k << QString::fromLatin1(s) + QString::number(z);
  k << QStringLiteral("CH-GesPreis") << QStringLiteral("EU-GesPreis");
  return k;
}

QList<QStringList> BuchungenLesen(const db::Database& gaeste, QList<QStringList>* liste) {
  QList<QStringList> l;
  if (liste) liste->clear();
  // With SELECT * the vr:: numbers must match the column order of the table itself.
  gaeste.Lesen(QStringLiteral("SELECT * FROM Verrechnung ORDER BY BelegNr"), {},
               [&](const std::vector<db::Value>& z) {
                 QStringList r;
                 r.reserve(vr::Spaltenanzahl);
                 // A result row with fewer columns is filled up with empty texts, so each raw row
                 // has the full length.
                 for (int c = 0; c < vr::Spaltenanzahl; ++c)
                   r << (c < static_cast<int>(z.size()) ? Zellentext(z[c]) : QString());
                 // Has to come before the move below, which leaves `r` without its texts.
                 if (liste) *liste << Uebersichtszeile(r);
                 l << std::move(r);
               });
  return l;
}

QStringList Uebersichtszeile(const QStringList& roh) {
  QStringList z;
  z.reserve(kUebersichtSpalten);
  for (int c = 0; c < kUebersichtSpalten; ++c) z << roh.value(Rohspalte(c));
  return z;
}

QString Umsatztext(const QList<QStringList>& zeilen, int spalte, QString* fehler) {
  double summe = 0;
  // `spalte` and the receipt number in column 0 are booking list columns, so raw rows must not be
  // passed here.
  for (const QStringList& z : zeilen) {
    const QString s = z.value(spalte).trimmed();
    if (s.isEmpty()) continue;
    double v = 0;
    if (Zahl(s, &v))
      summe += v;
    else if (fehler && fehler->isEmpty())
      *fehler = QStringLiteral("Der Betrag \"%1\" des Belegs %2 ist keine Zahl und wurde nicht gezählt.").arg(s, z.value(0));
  }
  return Zahltext(vb::AufCent(summe)) + QStringLiteral(",-");
}

QList<QStringList> Monatszeilen(const QList<QStringList>& zeilen, int monat, const QString& jahr) {
  QList<QStringList> m;
  if (monat < 1 || monat > 12) return m;
  // March 2024 gives "3.2024", six characters, and becomes "03.2024"; October is "10.2024" at
  // once. A two-digit year never reaches seven characters and so matches no row.
  QString schluessel = QString::number(monat) + QLatin1Char('.') + jahr;
  if (schluessel.size() == 6) schluessel.prepend(QLatin1Char('0'));
  for (const QStringList& z : zeilen)
    if (z.value(1).right(7) == schluessel) m << z;
  return m;
}

Monatsumsatz MonatsumsatzBerechnen(const QList<QStringList>& monat, QString* fehler) {
  Monatsumsatz u;
  if (monat.isEmpty()) return u;
  // Both columns share `fehler`, and Umsatztext fills it only while it is empty: a bad CHF amount
  // hides a later bad EUR amount.
  u.chf = Umsatztext(monat, 35, fehler);
  u.eur = Umsatztext(monat, 36, fehler);
  return u;
}

QList<Artikelsumme> ArtikelAuswerten(const QStringList& artikelnamen, const QList<QStringList>& monat) {
  // the sums per distinct name, handed to every catalogue row of that name afterwards
  QHash<QString, Artikelsumme> je;
  je.reserve(artikelnamen.size());
  for (const QString& n : artikelnamen) je.insert(n, {n});
  for (const QStringList& z : monat) {
    // The EUR total decides for the whole booking, so its five lines all go to the same currency.
    const bool euro = !z.value(36).isEmpty();
    for (int k = 0; k < 5; ++k) {
      // For k = 2 the article is in column 17, the quantity in 18, the CHF amount in 20 and the
      // EUR amount in 22.
      const int a = 5 + 6 * k;
      const auto it = je.find(z.value(a));
      // Lines whose article is not in the catalogue are left out, so the article sums can stay
      // below the month's turnover.
      if (it == je.end()) continue;
      it->menge += Wert(z.value(a + 1));
      (euro ? it->eur : it->chf) += Wert(z.value(euro ? a + 5 : a + 3));
    }
  }
  // Rounded once after adding, not per line; the quantity stays unrounded.
  for (Artikelsumme& s : je) {
    s.chf = vb::AufCent(s.chf);
    s.eur = vb::AufCent(s.eur);
  }
  QList<Artikelsumme> l;
  l.reserve(artikelnamen.size());
  for (const QString& n : artikelnamen) l.push_back(je.value(n));
  // the grid's generic order: numbers by value before texts, texts alphabetically
  std::stable_sort(l.begin(), l.end(), [](const Artikelsumme& a, const Artikelsumme& b) {
    // "9" comes before "10", and both before "Mast". Names that compare equal keep their catalogue
    // order because the sort is stable.
    double x = 0, y = 0;
    const bool nx = Zahl(a.name, &x), ny = Zahl(b.name, &y);
    if (nx && ny) return x < y;
    if (nx != ny) return nx;
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return l;
}

QList<int> SpaltenansichtLesen(const QString& datenverzeichnis, QString* meldung) {
  const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("kranl.ini"));
  QStringList items;
  if (!core::BreitenLesen(pfad, kAnsichtsspalten, &items, meldung,
                          QStringLiteral("alle Spalten werden gezeigt; „Beenden“ schreibt die Datei neu.")))
    return {};
  QList<int> l;
  // A negative width becomes 0, that is a hidden column.
  for (const QString& i : items) l << std::max(0, i.toInt());
  // The receipt number stays hidden whatever the file holds for it.
  l[0] = 0;
  return l;
}

bool SpaltenansichtSchreiben(const QString& datenverzeichnis, const QList<int>& breiten, const QList<bool>& an,
                             QString* fehler) {
  QList<vb::EinstellungsEintrag> items{vb::EinstellungsEintrag::Text(QStringLiteral("0"))};
  // A ticked column must not be stored with 0, since SpaltenansichtLesen would give it back as
  // hidden; hence the substitute width. Missing entries of `an` count as cleared.
  for (int c = 1; c < kAnsichtsspalten; ++c) {
    if (!an.value(c))
      items << vb::EinstellungsEintrag::Text(QStringLiteral("0"));
    else if (breiten.value(c) <= 0)
      items << vb::EinstellungsEintrag::Text(QStringLiteral("800"));
    else
      items << vb::EinstellungsEintrag::Zahl(breiten.value(c));
  }
  return vb::Einstellungsdatei::Schreiben(vb::DateiFinden(datenverzeichnis, QStringLiteral("kranl.ini")), items,
                                          fehler);
}

namespace {

// Takes one open booking into `o`: its number, its CHF total as the list holds it.
void Aufnehmen(OffeneKranbuchungen& o, const QString& nummer, const QString& chfText) {
  // Number and amount are recorded before the amount is checked, so a booking with an unreadable
  // total still takes part in the comparison.
  o.nummern << nummer.toLongLong();
  o.stand.Zeile(db::Value(static_cast<qlonglong>(nummer.toLongLong())), {db::Value(chfText)});
  const QString chf = chfText.trimmed();
  // Without a CHF total the booking counts as an EUR booking: it adds no cents but will be marked.
  if (chf.isEmpty()) {
    ++o.euroBelege;
    return;
  }
  int64_t r = 0;
  if (!Rappen(chf, &r)) {
    if (o.fehler.isEmpty())
      o.fehler = QStringLiteral("Der CHF-Betrag \"%1\" des Belegs %2 ist keine Zahl; es wurde nichts übertragen.")
                     .arg(chf, nummer);
    return;
  }
  // Summed as whole cents, so no rounding error builds up over many bookings.
  o.rappen += r;
}

// The open bookings as stored now, their totals as the overview's copy shows them (one read).
OffeneKranbuchungen OffeneGespeichert(const db::Database& g) {
  // The cells go through Zellentext as in BuchungenLesen, so an unchanged value yields the same
  // text on both sides; a different formatting would look like a changed booking.
  OffeneKranbuchungen o;
  // "JA", the mark of the transfer, can be left out at once; every other text is looked at
  g.Lesen(QStringLiteral("SELECT BelegNr, CHGesPreis, Uebertragen FROM Verrechnung "
                         "WHERE Uebertragen IS NULL OR Uebertragen <> 'JA' ORDER BY BelegNr"),
          {}, [&o](const std::vector<db::Value>& z) {
            if (Offen(Zellentext(z[2]))) Aufnehmen(o, Zellentext(z[0]), Zellentext(z[1]));
          });
  return o;
}

// Counts and sum of open bookings as the question names them.
QString Offenbestand(const OffeneKranbuchungen& o) {
  QString t = QStringLiteral("%1 Kranbuchungen mit zusammen CHF %2")
                  .arg(o.nummern.size())
                  .arg(vb::FormatBetrag(static_cast<double>(o.rappen) / 100.0));
  if (o.euroBelege > 0) t += QStringLiteral(", davon %1 EUR-Belege").arg(o.euroBelege);
  return t;
}

}  // namespace

OffeneKranbuchungen OffeneKranbuchungenDerKopie(const QList<QStringList>& roh) {
  OffeneKranbuchungen o;
  for (const QStringList& z : roh) {
    // A row without a receipt number is skipped, since the transfer marks bookings by that number.
    if (z.value(vr::BelegNr).isEmpty() || !Offen(z.value(vr::Uebertragen))) continue;
    Aufnehmen(o, z.value(vr::BelegNr), z.value(vr::CHGesPreis));
  }
  return o;
}

QString KranuebertragungsFrage(const OffeneKranbuchungen& o) {
  QString t = QStringLiteral("%1 Kranbuchungen mit zusammen CHF %2 ins Journal übertragen?")
                  .arg(o.nummern.size())
                  .arg(vb::FormatBetrag(static_cast<double>(o.rappen) / 100.0));
  if (o.euroBelege > 0)
    t += QStringLiteral("\n\n%1 EUR-Belege werden ohne Buchung als übertragen markiert.").arg(o.euroBelege);
  return t;
}

Kranuebertragung KranbuchungenUebertragen(const QString& datenverzeichnis, const QDate& heute,
                                          const OffeneKranbuchungen& gefragt) {
  Kranuebertragung e;
  // Nothing asked about gives an empty result with ok() true; no database is opened and no date
  // written.
  if (gefragt.nummern.isEmpty()) return e;
  try {
    const db::Database g = db::Database::Open(vb::DateiFinden(datenverzeichnis, QStringLiteral("gaeste.mdb")));
    // the open bookings as asked about, or nothing: `offen` holds them as they are now
    OffeneKranbuchungen offen;
    // Reads the open bookings afresh into `offen` at each call. On refusal the reason is already
    // in `e`, a changed list taking precedence over an unreadable amount.
    const auto pruefen = [&] {
      offen = OffeneGespeichert(g);
      const core::Listenabweichung a = gefragt.stand.Vergleichen(offen.stand, core::Listenstand::Umfang::Genau);
      if (!a.Leer()) {
        const auto name = [](const db::Value& n) { return QStringLiteral("Beleg ") + n.toString(); };
        e.geaendert = core::UebertragungAbgelehnt(a, QStringLiteral("Kranbuchungen"), name,
                                                  QStringLiteral("Nicht mehr offen (übertragen oder gelöscht)"),
                                                  Offenbestand(offen));
      } else if (!offen.fehler.isEmpty()) {
        e.fehler = offen.fehler;
      }
      return a.Leer() && offen.fehler.isEmpty();
    };
    // before the journal's file is opened (or made where there is none)
    if (!pruefen()) return e;
    journal::VrsgAnhang vrsg(g, datenverzeichnis);
    // Declared after `vrsg`, so it is destroyed first: on an early return the transaction ends
    // while the attachment still exists.
    db::Transaktion t(g);
    // again inside the transaction: what another workstation did meanwhile refuses the transfer
    if (!pruefen()) return e;
    // Zero arises when only EUR bookings are open or the CHF amounts cancel out; a negative sum is
    // posted.
    if (offen.rappen != 0) {
      QList<db::Value> nummern;
      for (int64_t n : offen.nummern) nummern << db::Value(static_cast<qlonglong>(n));
      const journal::Sammelbuchung b = journal::SammelbuchungBuchen(
          g, vrsg.alias(), datenverzeichnis, kKranposition, QStringLiteral("kont.ini, Eintrag 8 (Gebühren Krananlage): "),
          QStringLiteral("HM-Kranabrechnung vom "), QStringLiteral("Kranabrechnung:"), nummern, offen.rappen, heute);
      e.anschriftHinweis = b.anschriftHinweis;
      if (!b.fehler.isEmpty()) {
        e.fehler = b.fehler;
        return e;
      }
      e.journalNr = b.journalNr;
      e.rappen = offen.rappen;
    }
    QStringList nummern;
    for (int64_t n : offen.nummern) nummern << QString::number(n);
    // The numbers travel as one JSON array such as [12,15,18] in a single parameter, so the
    // statement stays the same for any count.
    g.Execute(
        QStringLiteral("UPDATE Verrechnung SET Uebertragen = 'JA' WHERE BelegNr IN (SELECT value FROM json_each(?))"),
        {db::Value(u'[' + nummern.join(u',') + u']')});
    t.commit();
    // Filled only after the commit, so the result names no booking whose mark was not stored.
    e.markiert = offen.nummern;
  } catch (const db::Fehler& f) {
    // Starts from an empty result, because a journal number or sum may already be set for an entry
    // that was never committed.
    e = Kranuebertragung{};
    e.fehler = f.meldung();
    return e;
  }
  // The bookings are committed by now, so a failure here goes to `datumFehler` and leaves ok()
  // true.
  QString fehler;
  if (!journal::ExportdatumSchreiben(datenverzeichnis, kDatumsdatei, heute, &fehler)) e.datumFehler = fehler;
  return e;
}

QString LetzteKranuebertragung(const QString& datenverzeichnis, QString* meldung) {
  return journal::ExportdatumLesen(datenverzeichnis, kDatumsdatei, meldung);
}

}  // namespace crane
