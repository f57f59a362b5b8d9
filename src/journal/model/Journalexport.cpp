#include "journal/model/Journalexport.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QHash>

namespace journal {

ExportDokument Dokument(const std::vector<db::Value>& zeile, qint64 nr) {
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
    if (konto.isEmpty()) continue;
    ExportPosition p;
    p.text = Kontobezeichnung(k);
    p.einzelpreis = ExportZahl(text(jsp::Einzelpreis(k)));
    p.menge = text(jsp::Menge(k));
    p.einheit = QStringLiteral("stk");
    p.konto = konto;
    d.positionen << p;
  }
  return d;
}

namespace {

JournalExportErgebnis Gescheitert(const QString& fehler) {
  JournalExportErgebnis e;
  e.fehler = fehler;
  return e;
}

}  // namespace

JournalExportErgebnis JournalExportieren(const QString& datenverzeichnis, const QList<qint64>& offeneNr,
                                         const QDateTime& jetzt) {
  JournalExportErgebnis e;
  const auto verweise = ExportVerweiseFuerExport(datenverzeichnis, &e.fehler);
  if (!verweise) return e;
  try {
    db::Database vrsg = VrsgOeffnen(datenverzeichnis);
    Exportuebergabe uebergabe(vrsg, verweise->ordner);
    // the entries still open now, whatever the window showed when it was filled
    QHash<qint64, ExportDokument> offen;
    vrsg.Lesen(QStringLiteral("SELECT * FROM Journal WHERE VRSGExport IS NULL"), {},
               [&offen](const std::vector<db::Value>& zeile) {
                 const qint64 nr = zeile.at(jsp::NR).toLongLong();
                 offen.insert(nr, Dokument(zeile, nr));
               });
    QList<ExportDokument> dokumente;
    for (qint64 nr : offeneNr) {
      auto it = offen.find(nr);
      if (it == offen.end()) continue;
      if (it->positionen.isEmpty()) {
        e.ohnePosition << it->bezug;
      } else {
        dokumente << *it;
        e.exportiert << nr;
      }
      offen.erase(it);  // an entry listed twice is written once
    }
    if (dokumente.isEmpty()) {
      e.nichtsOffen = e.ohnePosition.isEmpty();
      return e;
    }
    const auto pfad =
        uebergabe.anlegen(QStringLiteral("JOU-"), verweise->bezeichnung, dokumente, jetzt, &e.fehler);
    if (!pfad) return Gescheitert(e.fehler);
    QStringList nummern;
    for (qint64 nr : e.exportiert) nummern << QString::number(nr);
    vrsg.Execute(QStringLiteral("UPDATE Journal SET VRSGExport = 'JA', \"ÜbergabeDatum\" = ? "
                                "WHERE NR IN (SELECT value FROM json_each(?))"),
                 {db::Value(vb::FormatDatum(jetzt.date())), db::Value(u'[' + nummern.join(u',') + u']')});
    e.ablageFehler = uebergabe.uebergeben();
    e.datei = *pfad;
  } catch (const db::Fehler& f) {
    return Gescheitert(f.meldung());
  }
  ExportdatumSchreiben(datenverzeichnis, kExportdatumJournal, jetzt.date(), &e.datumFehler);
  return e;
}

}  // namespace journal
