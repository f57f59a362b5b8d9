/*
 * Prepares the yearly fees of the berths for the accounting export and carries the export out.
 * JahresexportPlaetzeLesen reads the berths, and JahresexportVorbereiten turns each into a work
 * row, an export document and a journal entry without writing anything. JahresexportAusfuehren
 * then posts the entries, builds the export file from those that were newly posted and hands it
 * over. The source key from JahresQuelle ties a berth to its year, in the posting as well as in
 * the question which berths are posted already. The work row is the link between the steps: its
 * column numbers are used in preparing, in Buchung and when the document number is filled in.
 */
#include "fees/model/Jahresexport.h"

#include "berth/model/Gebuehren.h"
#include "core/model/Platzname.h"
#include "fees/model/Listenpruefung.h"
#include "fees/model/Tolmtarif.h"
#include "fees/model/Zahlen.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Exportuebergabe.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"


namespace fees {

namespace {

QString Vier(double v) { return vb::Format(v, QStringLiteral("0.0000")); }
// The export file's form of a number already in four places: the same digits with a point.
QString MitPunkt(QString vier) { return vier.replace(u',', u'.'); }

// An empty cell is stored as Null, not as empty text.
db::Value TextOderNull(const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); }

// The journal entry of a work row, by the rules of the yearly posting.
journal::Journalbuchung Buchung(const ValmseeVorgaben& v, const QStringList& a) {
  journal::Journalbuchung b;
  b.name = a[1];
  b.nation = a[2];
  b.adresse = a[3];
  b.plz = a[4];
  b.ort = a[5];
  b.gebJahr = a[6];
  b.hafen = a[7];
  b.platzNr = a[8];
  b.flaeche = TextOderNull(a[10]);
  b.status = a[19];
  b.res4 = a[20];
  // the rent position by type and harbour; an unbilled berth has no type
  if (a[18] != u"TP") {
    // The harbour is compared in the long form that JahresexportVorbereiten puts into column 7.
    // Other harbours get no rent position.
    int k = 0;
    if (a[7] == u"Bootshafen Nerrau") k = 1;
    else if (a[7] == u"Kursschifffahrtshafen") k = 2;
    if (k) {
      journal::Kontoposition& p = b.position(k);
      p.konto = k == 1 ? v.kontoNerrau() : v.kontoKurs();
      // Column 9 is filled for a billed and complete berth; without it the position carries its
      // account alone.
      if (!a[9].isEmpty()) {
        p.menge = db::Value(QStringLiteral("1"));
        p.einzelpreis = db::Value(a[9]);
      }
    }
  } else {
    // A dry berth has a position of its own, whatever its harbour, and its rent is stored as the
    // amount, not as the unit price.
    journal::Kontoposition& p = b.position(7);
    p.konto = v.kontoTrocken();
    if (!a[9].isEmpty()) {
      p.menge = db::Value(QStringLiteral("1"));
      p.betrag = db::Value(a[9]);
    }
  }
  // operating costs
  if (!a[12].isEmpty() || !a[13].isEmpty() || !a[17].isEmpty()) {
    journal::Kontoposition& p = b.position(10);
    p.konto = a[12];
    if (!a[13].isEmpty()) {
      // Columns 13 and 17 hold the same number in two forms: 12.5 is the amount "12,5000" here and
      // the unit price "12,5" below.
      p.betrag = db::Value(a[13]);
      p.menge = db::Value(QStringLiteral("1"));
    }
    p.einzelpreis = TextOderNull(a[17]);
  }
  // parking cards
  if (!a[14].isEmpty() || !a[15].isEmpty() || !a[16].isEmpty()) {
    journal::Kontoposition& p = b.position(3);
    const std::optional<double> menge = N(a[15]);
    const std::optional<double> preis = N(a[14]);
    // Two cards at 40 give 80. If the number of cards is no number, the amount stays unset while
    // price and quantity are still stored as they are.
    if (menge && preis) p.betrag = db::Value(*menge * *preis);
    p.einzelpreis = TextOderNull(a[14]);
    p.menge = TextOderNull(a[15]);
    p.konto = a[16];
  }
  return b;
}

}  // namespace

std::vector<JahresexportPlatz> JahresexportPlaetzeLesen(const db::Database& marina, core::Listenstand* stand) {
  // Names the values after ID in the order of the query, with "Hafen" for the area name from the
  // subquery. Both lists have to change together.
  static const QStringList kSpalten = QStringLiteral(
      "BereichID, PlatzNr, Ad1Vorname, Ad1Name, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land, Verrechnen, Hafen, "
      "RNummer")
          .split(QStringLiteral(", "));
  static const QString kAbfrage = QStringLiteral(
      "SELECT ID, BereichID, PlatzNr, Ad1Vorname, Ad1Name, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land, Verrechnen, "
      "(SELECT Bezeichnung FROM Bereich WHERE Bereich.ID = Liegeplatz.BereichID), "
      "RNummer FROM Liegeplatz ORDER BY ID");
  std::vector<JahresexportPlatz> l;
  l.reserve(Liegeplatzanzahl(marina));
  // w[10], the area name, is left out of the record; JahresexportVorbereiten takes the name from
  // its own map. Hence the step from w[9] to w[11].
  const auto zeile = [&l](const std::vector<db::Value>& w) {
    l.push_back({w[0].toLongLong(), Spaltentext(w[1]), Spaltentext(w[2]), Spaltentext(w[3]), Spaltentext(w[4]),
                 Spaltentext(w[5]), Spaltentext(w[6]), Spaltentext(w[7]), Spaltentext(w[8]), Spaltentext(w[9]),
                 Spaltentext(w[11])});
  };
  core::Listenstand::Mitlesen(marina, kSpalten, kAbfrage, stand, static_cast<qsizetype>(l.capacity()), zeile);
  return l;
}

// Berth 17 in 2030 gives "JG203017". The posting stores this key and JahresexportGebucht searches
// for it, so another format would no longer find earlier postings and berths could be charged
// twice.
QString JahresQuelle(int jahr, qint64 id) { return QStringLiteral("JG") + QString::number(jahr) + QString::number(id); }

// Returns one entry per berth in the order given, the unbilled and incomplete ones included; for
// those, columns 9 to 20 stay empty and the document gets no positions.
std::vector<JahresexportBerth> JahresexportVorbereiten(const ValmseeVorgaben& v,
                                                       const std::vector<JahresexportPlatz>& plaetze,
                                                       const QHash<QString, QString>& hafen,
                                                       const QHash<qint64, QStringList>& zeilen, const QDate& heute) {
  using namespace valm;
  std::vector<JahresexportBerth> alle;
  alle.reserve(plaetze.size());
  const QString jahr = QString::number(heute.year());
  // the same for every billed berth: formatted once
  const QString parkkarte = Vier(v.parkkarte);
  const QString parkkartePunkt = MitPunkt(parkkarte);
  for (const JahresexportPlatz& p : plaetze) {
    JahresexportBerth e;
    e.id = p.id;
    e.platzNr = p.PlatzNr.value_or(QString());
    e.bezeichnung = core::Platzbezeichnung(e.platzNr, p.RNummer.value_or(QString()));
    // The flag arrives as text, and "-1" means yes. A missing or different value leaves the berth
    // unbilled.
    e.verrechnet = p.Verrechnen && *p.Verrechnen == u"-1";
    QStringList a(kArbeitsSpalten);
    a[1] = p.Ad1Name.value_or(QString());
    if (p.Ad1Vorname) a[1] += u' ' + *p.Ad1Vorname;
    // Just the first letter of the country is kept, for the journal and the document.
    a[2] = p.Ad1Land.value_or(QString()).left(1);
    a[3] = p.Ad1Strasse.value_or(QString());
    a[4] = p.Ad1PLZ.value_or(QString());
    a[5] = p.Ad1Ort.value_or(QString());
    a[6] = jahr;
    const QString bereich = p.BereichID.value_or(QString());
    // An area without an entry in the map appears under its ID.
    QString name = hafen.value(bereich, bereich);
    // The rows in zeilen keep the short name, which is compared further down; the work row needs
    // the long one because Buchung tests for it.
    if (name == u"Nerrau") name = QStringLiteral("Bootshafen Nerrau");
    a[7] = name;
    a[8] = e.platzNr;

    journal::ExportDokument& d = e.dokument;
    d.bezug = QStringLiteral("Platz ") + e.bezeichnung;
    d.name = p.Ad1Name.value_or(QString()) + u' ' + p.Ad1Vorname.value_or(QString());
    d.land = a[2];
    d.strasse = a[3];
    d.plz = a[4];
    d.ort = a[5];
    d.text = name + QStringLiteral(" PLATZ ") + e.platzNr;

    if (e.verrechnet) {
      const auto zeile = zeilen.find(p.id);
      std::optional<double> satz;
      std::optional<QString> konto;  // a rule gives it (the account itself may be empty)
      if (zeile != zeilen.end()) {
        const QStringList& z = *zeile;
        if (z[Hafen] == u"Nerrau") {
          satz = v.preisNerrau;
          konto = v.kontoNerrau();
        } else if (z[Hafen] == u"Kursschifffahrtshafen") {
          satz = v.preisKurs;
          konto = v.kontoKurs();
        }
        // The type comes after the harbour and overrides it. "TP" replaces rate and account; "KP"
        // replaces the rate alone, so such a berth still needs one of the two harbours for its
        // account.
        if (z[PType] == u"TP") {
          satz = v.trocken;
          konto = v.kontoTrocken();
        } else if (z[PType] == u"KP") {
          satz = v.katamaran;
        }
      }
      // the rent needs a rate and an account: harbour or type must give them
      e.unvollstaendig = !satz || !konto;
      if (!e.unvollstaendig) {
        // A rate is set only where a row was found, so the iterator points to one here.
        const QStringList& z = *zeile;
        // An area or operating cost that is no number counts as 0 and does not make the berth
        // incomplete.
        const double flaeche = N(z[PFlaeche]).value_or(0);
        const double betrieb = N(z[Betriebskosten]).value_or(0);
        double miete = *satz;
        // Anyone who is not a local pays 120 per cent: a rate of 50 becomes 60.
        if (!berth::IstEinheimisch(z[Status])) miete = miete / 100 * 120;
        const QString karten = z[AnzParkk];
        a[9] = Vier(miete);
        a[10] = Vier(flaeche);
        a[11] = *konto;
        a[12] = v.kontoBetrieb();
        a[13] = Vier(betrieb);
        a[14] = parkkarte;
        a[15] = karten;
        a[16] = v.kontoPark();
        a[17] = T(betrieb);
        a[18] = z[PType];
        a[19] = z[Status];
        a[20] = QStringLiteral("Verechnen");
        // The document reuses the formatted cells, so file and work row show the same digits:
        // "60,0000" becomes "60.0000".
        d.positionen << journal::ExportPosition{QStringLiteral("Liegeplatzmiete"), MitPunkt(a[9]),
                                                MitPunkt(a[10]), QStringLiteral("m2"),
                                                QStringLiteral("100.0000"), *konto};
        d.positionen << journal::ExportPosition{QStringLiteral("Betriebskosten"), MitPunkt(a[13]),
                                                QStringLiteral("1.000"), QStringLiteral("-"), QStringLiteral("100.000"),
                                                v.kontoBetrieb()};
        QString menge = karten;
        menge.replace(u',', u'.');
        d.positionen << journal::ExportPosition{QStringLiteral("Parkberechtigungskarte"),
                                                parkkartePunkt, menge, QStringLiteral("stk"),
                                                QStringLiteral("100.000"), v.kontoPark()};
      }
    }
    // Reads the finished work row, so it must come after the last column is filled and before the
    // row is moved into e.
    e.buchung = Buchung(v, a);
    e.buchung.exportiert = true;
    e.buchung.datum = heute;
    e.buchung.platzSchluessel = QString::number(p.id);
    e.buchung.quelle = JahresQuelle(heute.year(), p.id);
    e.arbeitszeile = std::move(a);
    alle.push_back(std::move(e));
  }
  return alle;
}

QSet<QString> JahresexportGebucht(const QString& datenverzeichnis, const std::vector<JahresexportBerth>& alle,
                                  int jahr) {
  QStringList quellen;
  quellen.reserve(static_cast<qsizetype>(alle.size()));
  // Berths are asked for by the key of the given year, so postings of other years do not count.
  for (const JahresexportBerth& b : alle) quellen << JahresQuelle(jahr, b.id);
  return journal::Gebucht(datenverzeichnis, quellen);
}

namespace {

// The berths of `berths` no longer as the list and the export read them, as a message; empty
// when all are.
QString Pruefen(const Jahrespruefung& p, const std::vector<JahresexportBerth>& berths) {
  // Two sets, because the berths were read in two snapshots: all of them for the list, the billed
  // ones also for the computation.
  QList<db::Value> alle, verrechnet;
  for (const JahresexportBerth& b : berths) {
    alle << db::Value(b.id);
    if (b.verrechnet) verrechnet << db::Value(b.id);
  }
  core::Listenabweichung a = p.gelesen.Teil(alle).Pruefen(p.marina, core::Listenstand::Umfang::Gelesene);
  // Both comparisons are merged, so the user gets one message for the whole run.
  a.Hinzufuegen(p.berechnet.Teil(verrechnet).Pruefen(p.marina, core::Listenstand::Umfang::Gelesene));
  if (a.Leer()) return {};
  return GeaenderteLiegeplaetze(a, p.gelesen, QStringLiteral("übertragen und nichts verbucht"));
}

}  // namespace

// Takes the berths by value and empties them step by step. It does not sort out unbilled or
// incomplete berths, so the caller passes just those to be posted. Without pruefung there is no
// comparison with the data read before, and berths posted already are skipped.
JahresexportErgebnis JahresexportAusfuehren(const QString& datenverzeichnis, std::vector<JahresexportBerth> berths,
                                            const QDateTime& jetzt, const Jahrespruefung* pruefung) {
  JahresexportErgebnis e;
  const auto verweise = journal::ExportVerweiseFuerExport(datenverzeichnis, &e.fehler);
  if (!verweise) return e;
  try {
    // the berths stay as checked until the postings are committed
    std::optional<db::Lesesperre> sperre;
    // Declared before the journal database and the handover, the lock is released after both are
    // gone.
    if (pruefung) sperre.emplace(pruefung->marina);
    db::Database vrsg = journal::VrsgOeffnen(datenverzeichnis);
    journal::Exportuebergabe uebergabe(vrsg, verweise->ordner);
    if (pruefung) {
      // Compared under the lock and before the first posting, so a change found here ends the run
      // with nothing written.
      e.geaendert = Pruefen(*pruefung, berths);
      if (!e.geaendert.isEmpty()) return e;
    }
    QList<journal::Journalbuchung> buchungen;
    buchungen.reserve(static_cast<qsizetype>(berths.size()));
    // Only the journal entry is moved out; id, designation, document and work row are still needed
    // below. The order is kept because r.nummern is matched by index.
    for (JahresexportBerth& b : berths) buchungen << std::move(b.buchung);
    const journal::Buchungsergebnis r = journal::Buchen(vrsg, QString(), buchungen);
    if (!r.ok()) {
      e.fehler = r.fehler;
      return e;
    }
    // the file holds exactly the berths posted now; with the question's check, a berth posted
    // meanwhile elsewhere refuses the run (all of them: nothing new)
    QList<journal::ExportDokument> dokumente;
    QStringList anderswo;
    for (size_t i = 0; i < berths.size(); ++i) {
      // Number 0 marks a berth that was not posted in this run.
      if (r.nummern.value(static_cast<qsizetype>(i)) == 0) {
        anderswo << (pruefung ? core::Liegeplatzname(pruefung->gelesen, db::Value(berths[i].id))
                              : QStringLiteral("Liegeplatz ") + berths[i].bezeichnung);
        continue;
      }
      dokumente << std::move(berths[i].dokument);
      QStringList a = std::move(berths[i].arbeitszeile);
      // Numbers follow the documents, not the berths: if the second of three is skipped, the
      // others get 1 and 2.
      a[0] = journal::Dokumentnummer(static_cast<int>(dokumente.size()));
      e.arbeitszeilen.push_back(std::move(a));
    }
    // Tested before the refusal below, so a run whose berths are all posted already is reported as
    // nothing new.
    if (dokumente.isEmpty()) {
      e.nichtsNeu = true;
      e.arbeitszeilen.clear();
      return e;
    }
    if (pruefung && !anderswo.isEmpty()) {
      // Starts from a fresh result, so no work rows of the refused run reach the caller.
      e = JahresexportErgebnis{};
      e.geaendert = QStringLiteral("Inzwischen wurden an einem anderen Arbeitsplatz Liegeplätze für %1 verbucht; es wurde "
                                   "nichts übertragen und nichts verbucht.\nBereits verbucht: %2.\nÜbertragen Sie "
                                   "erneut, um die übrigen zu übertragen.")
                        .arg(jetzt.date().year())
                        .arg(anderswo.join(QStringLiteral(", ")));
      return e;
    }
    // The file is created once the postings have gone through, as its content depends on them.
    const auto pfad = uebergabe.anlegen(QStringLiteral("JG-"), verweise->bezeichnung, dokumente, jetzt, &e.fehler);
    if (!pfad) {
      e.arbeitszeilen.clear();
      return e;
    }
    // The handover is the last step that concerns the postings. A text it returns is passed on
    // beside the path and the count; it does not turn the run into a failure.
    e.ablageFehler = uebergabe.uebergeben();
    e.datei = *pfad;
    e.gebucht = static_cast<int>(dokumente.size());
  } catch (const db::Fehler& f) {
    // Whatever had been collected is dropped, so the caller sees the database message alone.
    e = JahresexportErgebnis{};
    e.fehler = f.meldung();
    return e;
  }
  // Reached only by a completed run. If the date cannot be written, that is reported separately
  // and the result stands.
  journal::ExportdatumSchreiben(datenverzeichnis, journal::kExportdatumJournal, jetzt.date(), &e.datumFehler);
  return e;
}

}  // namespace fees
