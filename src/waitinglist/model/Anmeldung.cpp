/*
 * Takes an applicant from the texts of the form to a stored row with a posted fee. Anmelden runs
 * the required-field and export checks first, then AnmeldegebuehrLesen, and opens the transaction
 * only when all of them pass. GebuehrLesen and KontoLesen serve two callers: AnmeldegebuehrLesen
 * stops at the first reason, AnmeldeeinstellungenPruefen collects both. Errors travel as texts
 * throughout, and an empty text means success.
 */
#include "waitinglist/model/Anmeldung.h"

#include "core/model/Exportfeld.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Wartelisteneinstellungen.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace waitinglist {

namespace {

// Applicant columns 1..17 by ordinal, as the tables name them.
const char16_t* const kSpalten[] = {u"",         u"Anrede",   u"Eingang",     u"Vorname",    u"Name",
                                    u"Adresse",  u"PLZ",      u"Ort",         u"Land",       u"Mobil",
                                    u"TelefonG", u"TelefonP", u"BootsBreite", u"BootsLänge", u"Bootstyp",
                                    u"Tiefgang", u"EMail",    u"Bemerkung"};

}  // namespace

// The table order decides which message wins: with first name and PLZ both empty, the user reads
// "kein Vorname angegeben!". A box holding just a blank counts as filled.
QString PflichtfelderPruefen(const Angaben& a) {
  const struct {
    int ordinal;
    const char16_t* meldung;
  } pflicht[] = {{3, u"kein Vorname angegeben!"}, {4, u"kein Name angegeben!"}, {5, u"keine Adresse angegeben!"},
                 {6, u"keine PLZ angegeben!"},    {7, u"kein Ort angegeben!"}};
  for (const auto& p : pflicht)
    if (a[p.ordinal].isEmpty()) return QString::fromUtf16(p.meldung);
  // A default Liste has no columns of its own, so the check runs with the applicant tables' names.
  return ExportfelderPruefen(Liste(), a);
}

QString ExportfelderPruefen(const Liste& liste, const Angaben& a, const Angaben* gezeigt) {
  // a relocation list's table has columns of its own; its entries go onto a berth only
  const core::Exportquelle quelle =
      liste.spalten.isEmpty() ? core::Exportquelle::Gesuchsteller : core::Exportquelle::Umplatzierung;
  const QStringList spalten = Aenderungsspalten(liste);  // ordinals 1..17 first
  std::vector<core::Exportfeld> felder;
  // The column list starts at index 0 and the ordinals at 1, so ordinal 4 reads entry 3. Columns
  // for which Exportfeldname gives null are left out of the check.
  for (int o = 1; o <= 17; ++o)
    if (const char16_t* feld = core::Exportfeldname(quelle, spalten.at(o - 1)))
      felder.push_back({feld, a[o], gezeigt ? &(*gezeigt)[o] : nullptr});
  return core::ExportfelderPruefen(QStringLiteral("Der Gesuchsteller"), felder);
}

namespace {

// The fee (item 2 of GebQ2.ini) into `betrag`; else the reason naming the file and the item.
QString GebuehrLesen(const QString& datenverzeichnis, double* betrag) {
  const journal::Wartelistengebuehren geb = journal::WartelistengebuehrenLesen(datenverzeichnis);
  const QString gebItem = QStringLiteral("GebQ2.ini, Eintrag 2 (Neuer Mieter in Warteliste): ");
  if (!geb.fehler.isEmpty()) return gebItem + geb.fehler;
  if (!IstBetrag(geb.neuanmeldung, betrag)) return gebItem + QStringLiteral("\"%1\" ist keine Zahl").arg(geb.neuanmeldung);
  return {};
}

// The waiting-list account (item 4 of kont.ini) into `konto`; else the reason.
QString KontoLesen(const QString& datenverzeichnis, QString* konto) {
  const journal::Kontonummern konten = journal::KontenLesen(datenverzeichnis);
  if (!konten.fehler.isEmpty()) return QStringLiteral("kont.ini, Eintrag 4 (Gebühren Warteliste): ") + konten.fehler;
  *konto = konten.nummer(4);
  return {};
}

}  // namespace

// On an account error `betrag` is already filled, so callers must look at `fehler` before using
// the other two.
Anmeldegebuehr AnmeldegebuehrLesen(const QString& datenverzeichnis) {
  Anmeldegebuehr g;
  QString fehler = GebuehrLesen(datenverzeichnis, &g.betrag);
  if (fehler.isEmpty()) fehler = KontoLesen(datenverzeichnis, &g.konto);
  if (!fehler.isEmpty()) g.fehler = journal::MitFolge(fehler, QStringLiteral("es wurde nichts gespeichert."));
  return g;
}

QStringList AnmeldeeinstellungenPruefen(const QString& datenverzeichnis) {
  double betrag = 0;
  QString konto;
  // Both readers run even if the first one fails; the empty texts of those that succeeded are then
  // removed.
  QStringList fehler{GebuehrLesen(datenverzeichnis, &betrag), KontoLesen(datenverzeichnis, &konto)};
  fehler.removeAll(QString());
  return fehler;
}

Anmeldeergebnis Anmelden(const db::Database& warteliste, const QString& datenverzeichnis, const Liste& liste,
                         const Angaben& angaben, const QDate& heute) {
  Anmeldeergebnis e;
  e.fehler = PflichtfelderPruefen(angaben);
  if (!e.fehler.isEmpty()) return e;
  const Anmeldegebuehr gebuehr = AnmeldegebuehrLesen(datenverzeichnis);
  if (!gebuehr.fehler.isEmpty()) {
    e.fehler = gebuehr.fehler;
    return e;
  }
  // Declared ahead of the transaction so that it is destroyed after it: on each return the
  // transaction ends while the journal's alias still exists.
  journal::VrsgAnhang vrsg(warteliste, datenverzeichnis);
  db::Transaktion t(warteliste);
  QStringList namen, fragen;
  QList<db::Value> werte;
  // Names, placeholders and values grow together, which keeps the 17 columns and their values
  // aligned. The names come from kSpalten and not from `liste.spalten`, so the target table must
  // have the applicant columns.
  for (int o = 1; o <= 17; ++o) {
    namen << u'"' + QString::fromUtf16(kSpalten[o]) + u'"';
    fragen << QStringLiteral("?");
    werte << TextOderNull(angaben[o]);
  }
  namen << QStringLiteral("Achtung");
  fragen << QStringLiteral("?");
  werte << db::Value(angaben.achtung);
  warteliste.Execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                         .arg(liste.tabelle, namen.join(u", "), fragen.join(u", ")),
                     werte);
  // Must follow the insert directly and on the same connection, because a later insert, such as
  // one made by the posting, would replace this value.
  const qint64 id =
      warteliste.OpenRecordset(QStringLiteral("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();

  journal::Journalbuchung b;
  b.name = angaben[4] + u' ' + angaben[3];
  b.adresse = angaben[5];
  b.plz = angaben[6];
  b.ort = angaben[7];
  b.nation = angaben[8];
  b.datum = heute;
  // Position 4 matches item 4 of kont.ini, where the account came from. A fee of 50 gives the
  // entries "1", 50 and 50.
  b.position(4) = {gebuehr.konto, db::Value(QStringLiteral("1")), db::Value(gebuehr.betrag), db::Value(gebuehr.betrag)};
  // one registration is one posting: the key names the file, the table, the row and the moment
  b.quelle = QStringLiteral("WLANM:%1:%2:%3:%4")
                 .arg(warteliste.Name(), liste.tabelle)
                 .arg(id)
                 .arg(QDateTime::currentMSecsSinceEpoch());
  const journal::Buchungsergebnis r = journal::Buchen(warteliste, vrsg.alias(), {b});
  if (!r.ok()) {
    e.fehler = r.fehler;
    return e;  // the guard rolls the applicant back
  }
  t.commit();
  // Set only after the commit, so a failed registration returns key 0 beside its error text.
  e.id = id;
  return e;
}

}  // namespace waitinglist
