#include "journal/model/Eintrag.h"

#include "core/model/Exportfeld.h"
#include "journal/model/Exportdatei.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/vb/Vb.h"

#include <QUuid>

namespace journal {

namespace {

// What the reversal calls each box in its messages.
QString Feldname(int spalte) {
  if (spalte == jsp::PFlaeche) return QStringLiteral("Fläche");
  const int k = (spalte - jsp::ErstePosition) / 4 + 1;
  const int art = (spalte - jsp::ErstePosition) % 4;
  return (art == 2 ? QStringLiteral("Einzelpreis") : QStringLiteral("Betrag")) + QStringLiteral(" Position %1").arg(k);
}

}  // namespace

bool KorrigierteSpalte(int c) { return (c >= jsp::Name && c <= jsp::Nation) || (c >= jsp::Konto(1) && c <= jsp::Betrag(10)); }

namespace {
// The columns of the entry a reversal posts again, negated where they are amounts.
bool StornierteSpalte(int c) { return KorrigierteSpalte(c) || c == jsp::Status || c == jsp::Res4 || c == jsp::PFlaeche; }
}  // namespace

namespace {

QStringList KorrigierteSpaltennamen() {
  QStringList n;
  for (int c = 0; c < spalten::vrsg::Journal::Spaltenanzahl; ++c)
    if (KorrigierteSpalte(c)) n << JournalSpaltennamen().at(c);
  return n;
}

}  // namespace

std::optional<Eintragstexte> EintragLesen(const db::Database& vrsg, qint64 nr, core::Satzstand* stand) {
  db::Recordset rs = vrsg.OpenRecordset(QStringLiteral("SELECT * FROM Journal WHERE NR = ?"), {db::Value(nr)}, db::Art::Snapshot);
  if (stand) *stand = core::Satzstand(QStringLiteral("Journal"), QStringLiteral("NR"), KorrigierteSpaltennamen());
  if (rs.Eof()) return std::nullopt;
  Eintragstexte t;
  for (int c = 0; c < spalten::vrsg::Journal::Spaltenanzahl; ++c) t[c] = rs(c).toString();
  if (stand) stand->Merken(vrsg, rs, db::Value(nr));
  return t;
}

QString EintragExportPruefen(qint64 nr, const Eintragstexte& t, const Eintragstexte* gezeigt) {
  // the fields of the export's document (see Dokument) by the boxes they come from
  auto g = [gezeigt](int spalte) { return gezeigt ? &(*gezeigt)[spalte] : nullptr; };
  const QString bezug = QStringLiteral("Buchung %1").arg(nr);
  if (QString m = core::ExportfelderPruefen(bezug, {{u"Name", t[jsp::Name], g(jsp::Name)},
                                                    {u"Land", t[jsp::Nation], g(jsp::Nation)},
                                                    {u"Straße", t[jsp::Adresse], g(jsp::Adresse)},
                                                    {u"PLZ", t[jsp::PLZ], g(jsp::PLZ)},
                                                    {u"Ort", t[jsp::Ort], g(jsp::Ort)}});
      !m.isEmpty())
    return m;
  for (int k = 1; k <= kPositionen; ++k) {
    if (t[jsp::Konto(k)].isEmpty()) continue;  // a position without an account is not exported
    // the unit price goes into the file as a number where it reads as one
    const QString preis = ExportZahl(t[jsp::Einzelpreis(k)]);
    const QString preisGezeigt = gezeigt ? ExportZahl((*gezeigt)[jsp::Einzelpreis(k)]) : QString();
    if (QString m = core::ExportfelderPruefen(bezug, {{u"Einzelpreis", preis, gezeigt ? &preisGezeigt : nullptr},
                                                      {u"Menge", t[jsp::Menge(k)], g(jsp::Menge(k))},
                                                      {u"Kontonummer", t[jsp::Konto(k)], g(jsp::Konto(k))}});
        !m.isEmpty())
      return m;
  }
  return {};
}

void EintragKorrigieren(const db::Database& vrsg, core::Satzstand& stand, const Eintragstexte& neu) {
  if (!stand.Gemerkt()) throw db::Geloescht();  // there was no entry to show
  // what the export file cannot hold is refused here, not at the export, where it would stop
  // every later entry; only in the boxes changed since the entry was read
  Eintragstexte gelesen = neu;
  for (int c = 0; c < spalten::vrsg::Journal::Spaltenanzahl; ++c)
    if (KorrigierteSpalte(c)) gelesen[c] = stand.Wert(JournalSpaltennamen().at(c)).toString();
  const QString m = EintragExportPruefen(stand.Schluessel().toLongLong(), neu, &gelesen);
  if (!m.isEmpty()) throw db::Fehler(m);
  const QString bezeichnung = QStringLiteral("Buchung %1").arg(stand.Schluessel().toString());
  stand.Zurueckschreiben(vrsg, bezeichnung, stand.Spalten(), [&] {
           QStringList zuweisungen;
           QList<db::Value> werte;
           for (int c = 0; c < spalten::vrsg::Journal::Spaltenanzahl; ++c) {
             if (!KorrigierteSpalte(c)) continue;
             zuweisungen << JournalSpaltennamen().at(c) + QStringLiteral(" = ?");
             werte << (neu[c].isEmpty() ? db::Value() : db::Value(neu[c]));
           }
           werte << stand.Schluessel();
           vrsg.Execute(QStringLiteral("UPDATE Journal SET %1 WHERE NR = ?").arg(zuweisungen.join(QStringLiteral(", "))), werte);
         });
}

std::optional<qint64> Stornieren(const db::Database& vrsg, qint64 nr, const Eintragstexte& felder,
                                 const Eintragstexte& gezeigt, const QDate& heute, QString* fehler) {
  // the entry must still be there as the dialog showed it: a reversal of an entry deleted or
  // corrected elsewhere would not cancel what is stored, so it posts nothing
  db::Transaktion t(vrsg);
  const std::optional<Eintragstexte> gespeichert = EintragLesen(vrsg, nr);
  if (!gespeichert) throw db::Geloescht();
  QStringList geaendert;
  for (int c = 0; c < spalten::vrsg::Journal::Spaltenanzahl; ++c)
    if (StornierteSpalte(c) && (*gespeichert)[c] != gezeigt[c]) geaendert << JournalSpaltennamen().at(c);
  if (!geaendert.isEmpty()) throw db::Konflikt::Bei(QStringLiteral("Buchung %1").arg(nr), geaendert);
  // the reversal's boxes go into the journal as they stand: a changed box the export file
  // cannot hold is refused as a correction's is
  if (QString m = EintragExportPruefen(nr, felder, &gezeigt); !m.isEmpty()) {
    if (fehler) *fehler = m + QStringLiteral(" Es wurde nichts storniert.");
    return std::nullopt;
  }
  auto zahl = [&](int spalte, double* wert) {
    if (vb::ParseBetrag(felder[spalte], wert)) return true;
    if (fehler)
      *fehler = QStringLiteral("Das Feld „%1“ enthält keine Zahl: „%2“. Es wurde nichts storniert.")
                    .arg(Feldname(spalte), felder[spalte]);
    return false;
  };
  Journalbuchung b;
  b.name = felder[jsp::Name];
  b.adresse = felder[jsp::Adresse];
  b.plz = felder[jsp::PLZ];
  b.ort = felder[jsp::Ort];
  b.nation = felder[jsp::Nation];
  b.status = felder[jsp::Status];
  b.res4 = felder[jsp::Res4];
  b.stornoDatum = heute;
  b.datum = heute;
  b.exportiert = true;
  // every reversal is an entry of its own (the same entry may be cancelled twice)
  b.quelle = QStringLiteral("Storno:%1:%2").arg(nr).arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
  double flaeche = 0;
  bool flaecheGelesen = false;
  for (int k = 1; k <= kPositionen; ++k) {
    Kontoposition p{felder[jsp::Konto(k)], db::Value(), db::Value(), db::Value()};
    if (!felder[jsp::Menge(k)].isEmpty()) p.menge = db::Value(felder[jsp::Menge(k)]);
    double preis = 0;
    if (!felder[jsp::Einzelpreis(k)].isEmpty()) {
      if (!zahl(jsp::Einzelpreis(k), &preis)) return std::nullopt;
      p.einzelpreis = db::Value(-preis);
    }
    if (k <= 2) {
      if (!flaecheGelesen && !zahl(jsp::PFlaeche, &flaeche)) return std::nullopt;
      flaecheGelesen = true;
      p.betrag = db::Value(vb::CStr(flaeche * -preis));
    } else if (!felder[jsp::Betrag(k)].isEmpty()) {
      double betrag = 0;
      if (!zahl(jsp::Betrag(k), &betrag)) return std::nullopt;
      p.betrag = db::Value(-betrag);
    }
    b.position(k) = p;
  }
  const Buchungsergebnis r = Buchen(vrsg, QString(), {b});
  if (!r.ok()) throw db::Fehler(r.fehler);
  vrsg.Execute(QStringLiteral("UPDATE Journal SET VRSGExport = 'JA' WHERE NR = ? AND VRSGExport IS NULL"), {db::Value(nr)});
  t.commit();
  return r.nummern.value(0);
}

Loeschergebnis EintragLoeschen(const db::Database& vrsg, qint64 nr, const core::Gezeigt& gezeigt) {
  db::Transaktion t(vrsg);
  db::Recordset rs = vrsg.OpenRecordset(QStringLiteral("SELECT VRSGExport FROM Journal WHERE NR = ?"), {db::Value(nr)},
                                        db::Art::Snapshot);
  if (!rs.Eof() && !rs(0).toString().isEmpty()) return Loeschergebnis::BereitsUebertragen;
  rs.Close();
  // deleted or changed elsewhere since the list showed it: refused, naming it
  gezeigt.Pruefen(vrsg, db::Value(nr), QStringLiteral("Buchung %1").arg(nr));
  vrsg.Execute(QStringLiteral("DELETE FROM Journal WHERE NR = ? AND VRSGExport IS NULL"), {db::Value(nr)});
  vrsg.Execute(QStringLiteral("DELETE FROM Buchungsquelle WHERE NR = ?"), {db::Value(nr)});
  t.commit();
  return Loeschergebnis::Geloescht;
}

QString LoeschMeldung(Loeschergebnis e) {
  switch (e) {
    case Loeschergebnis::BereitsUebertragen:
      return QStringLiteral("Die Buchung wurde bereits an VRSG übertragen und kann nicht gelöscht werden.");
    case Loeschergebnis::Geloescht: break;
  }
  return {};
}

}  // namespace journal
