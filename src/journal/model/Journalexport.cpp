/*
 * Turns journal rows into export documents and sends the open entries that a window lists. The
 * list and the table are both reduced to a core::Listenstand with the same columns as text, so
 * they can be compared before the new file is written. JournalExportieren takes the write
 * transaction through Exportuebergabe, rereads the open entries, compares, writes the draft, marks
 * the entries and commits, in that order. A return or exception before the commit rolls back
 * through the destructor of Exportuebergabe.
 */
#include "journal/model/Journalexport.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/model/Journalliste.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/db/Fehler.h"
#include "platform/grid/GridDaten.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QHash>

namespace journal {

ExportDokument Dokument(const std::vector<db::Value>& zeile, qint64 nr) {
  // A column beyond the end of a short row counts as empty instead of being read out of range.
  auto text = [&zeile](int spalte) {
    return static_cast<size_t>(spalte) < zeile.size() ? zeile[static_cast<size_t>(spalte)].toString() : QString();
  };
  ExportDokument d;
  d.bezug = QStringLiteral("Buchung %1").arg(nr);
  d.name = text(jsp::Name);
  d.land = text(jsp::Nation);
  d.strasse = text(jsp::Adresse);
  d.plz = text(jsp::PLZ);
  d.ort = text(jsp::Ort);
  for (int k = 1; k <= kPositionen; ++k) {
    const QString konto = text(jsp::Konto(k));
    // The account alone decides: a quantity or price without one is not exported. Skipped
    // positions leave no gap in the document, and the others keep the designation of their own k.
    if (konto.isEmpty()) continue;
    ExportPosition p;
    p.text = Kontobezeichnung(k);
    // Only the price is reformatted ("33,7" becomes "33.7000"); the quantity goes into the
    // document with the text of its column.
    p.einzelpreis = ExportZahl(text(jsp::Einzelpreis(k)));
    p.menge = text(jsp::Menge(k));
    p.einheit = QStringLiteral("stk");
    p.konto = konto;
    d.positionen << p;
  }
  return d;
}

namespace {

// The columns an entry's document takes (Dokument): the address and every position's account,
// quantity and unit price; by their places in the table and the list alike.
const QList<int>& Dokumentspalten() {
  // Built once, on the first call. LeererStand takes the column names in this order, and both ways
  // of filling a record add their values in it, so a value always stands under its own name. A
  // further column read by Dokument belongs here too, or a change to it would go unnoticed by the
  // comparison.
  static const QList<int> spalten = [] {
    QList<int> s{jsp::Name, jsp::Nation, jsp::Adresse, jsp::PLZ, jsp::Ort};
    for (int k = 1; k <= kPositionen; ++k) s << jsp::Konto(k) << jsp::Menge(k) << jsp::Einzelpreis(k);
    return s;
  }();
  return spalten;
}

core::Listenstand LeererStand() {
  QStringList namen;
  for (int c : Dokumentspalten()) namen << JournalSpaltennamen().at(c);
  return core::Listenstand(namen);
}

// An entry of the table (its columns as read, in the table's order) into a record of open
// entries: its number and the texts a list shows in the document's columns.
void Aufnehmen(core::Listenstand& stand, const std::vector<db::Value>& zeile) {
  QList<db::Value> werte;
  werte.reserve(Dokumentspalten().size());
  // Values are turned into text because the list can only supply text; comparing a number with its
  // text could report a change where there is none.
  for (int c : Dokumentspalten())
    werte << db::Value(static_cast<size_t>(c) < zeile.size() ? zeile[static_cast<size_t>(c)].toString() : QString());
  stand.Zeile(zeile.at(jsp::NR), werte);
}

JournalExportErgebnis Gescheitert(const QString& fehler) {
  JournalExportErgebnis e;
  e.fehler = fehler;
  return e;
}

}  // namespace

core::Listenstand OffeneBuchungenDerListe(const grid::GridDaten& liste) {
  core::Listenstand stand = LeererStand();
  for (int r = 1; r < liste.Rows(); ++r) {
    // Rows already exported and rows without a number are passed over.
    if (!liste.leer(r, jsp::VRSGExport) || liste.leer(r, jsp::NR)) continue;
    QList<db::Value> werte;
    werte.reserve(Dokumentspalten().size());
    for (int c : Dokumentspalten()) werte << db::Value(liste.text(r, c));
    stand.Zeile(db::Value(liste.text(r, jsp::NR).toLongLong()), werte);
  }
  return stand;
}

core::Listenstand OffeneBuchungenLesen(const db::Database& vrsg) {
  core::Listenstand stand = LeererStand();
  vrsg.Lesen(QStringLiteral("SELECT * FROM Journal WHERE VRSGExport IS NULL ORDER BY NR"), {},
             [&stand](const std::vector<db::Value>& zeile) { Aufnehmen(stand, zeile); });
  return stand;
}

JournalExportErgebnis JournalExportieren(const QString& datenverzeichnis, const core::Listenstand& gezeigt,
                                         const QDateTime& jetzt) {
  JournalExportErgebnis e;
  const auto verweise = ExportVerweiseFuerExport(datenverzeichnis, &e.fehler);
  if (!verweise) return e;
  try {
    db::Database vrsg = VrsgOeffnen(datenverzeichnis);
    // Taken before the entries are read, so no other workstation can change them between the
    // comparison and the marking.
    Exportuebergabe uebergabe(vrsg, verweise->ordner);
    // the entries open now, as a list would show them: exactly those of the window's, or nothing
    QHash<qint64, ExportDokument> offen;
    core::Listenstand stand = LeererStand();
    vrsg.Lesen(QStringLiteral("SELECT * FROM Journal WHERE VRSGExport IS NULL ORDER BY NR"), {},
               [&offen, &stand](const std::vector<db::Value>& zeile) {
                 const qint64 nr = zeile.at(jsp::NR).toLongLong();
                 // The documents come from the same rows as the compared record, so what is
                 // written is what was checked.
                 offen.insert(nr, Dokument(zeile, nr));
                 Aufnehmen(stand, zeile);
               });
    const core::Listenabweichung a = gezeigt.Vergleichen(stand, core::Listenstand::Umfang::Genau);
    if (!a.Leer()) {
      const auto name = [](const db::Value& nr) { return QStringLiteral("Buchung ") + nr.toString(); };
      e.geaendert = core::UebertragungAbgelehnt(a, QStringLiteral("Buchungen"), name,
                                                QStringLiteral("Nicht mehr offen (übertragen oder gelöscht)"),
                                                QStringLiteral("%1 Buchungen").arg(stand.Anzahl()));
      return e;
    }
    QList<ExportDokument> dokumente;
    // The window's order decides the order in the file, not the NR order of the query. The
    // comparison has passed, so each number listed here has its document in `offen`.
    for (const db::Value& schluessel : gezeigt.Schluesselliste()) {
      const qint64 nr = schluessel.toLongLong();
      const ExportDokument& d = offen[nr];
      if (d.positionen.isEmpty()) {
        e.ohnePosition << d.bezug;
      } else {
        dokumente << d;
        e.exportiert << nr;
      }
    }
    if (dokumente.isEmpty()) {
      // True only when there was no entry at all; if entries were open but none had a filled
      // position, `ohnePosition` names them instead.
      e.nichtsOffen = e.ohnePosition.isEmpty();
      return e;
    }
    const auto pfad =
        uebergabe.anlegen(QStringLiteral("JOU-"), verweise->bezeichnung, dokumente, jetzt, &e.fehler);
    // A fresh result drops the numbers already collected in `exportiert`, since none of them gets
    // marked.
    if (!pfad) return Gescheitert(e.fehler);
    QStringList nummern;
    for (qint64 nr : e.exportiert) nummern << QString::number(nr);
    // The numbers travel as one JSON text, such as "[17,18]", so a single bound parameter serves
    // however many entries there are. Entries without a position are not among them and stay open.
    vrsg.Execute(QStringLiteral("UPDATE Journal SET VRSGExport = 'JA', \"ÜbergabeDatum\" = ? "
                                "WHERE NR IN (SELECT value FROM json_each(?))"),
                 {db::Value(vb::FormatDatum(jetzt.date())), db::Value(u'[' + nummern.join(u',') + u']')});
    // The commit happens in here. If it throws, the catch below returns a result without file or
    // numbers; a returned message means the marks are already committed.
    e.ablageFehler = uebergabe.uebergeben();
    e.datei = *pfad;
  } catch (const db::Fehler& f) {
    return Gescheitert(f.meldung());
  }
  // Runs after the commit, so a failure here is reported separately and leaves the export
  // standing.
  ExportdatumSchreiben(datenverzeichnis, kExportdatumJournal, jetzt.date(), &e.datumFehler);
  return e;
}

}  // namespace journal
