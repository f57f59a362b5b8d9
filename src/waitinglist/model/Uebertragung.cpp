#include "waitinglist/model/Uebertragung.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "waitinglist/model/Warteliste.h"

namespace waitinglist {

Uebertragungsvorgaben UebertragungsvorgabenLesen(const QString& datenverzeichnis) {
  Uebertragungsvorgaben v;
  QStringList fehler;
  QString f;
  if (const std::optional<QString> s = journal::WartelistenstichtagLesen(datenverzeichnis, &f)) {
    v.stichtagText = *s;
    v.stichtag = DatumLesen(*s);
    if (!v.stichtag.isValid())
      fehler << QStringLiteral("exvrsg2.ini, Eintrag 1 (Stichtag für Datenexport aus Warteliste): \"%1\" ist kein Datum").arg(*s);
  } else {
    fehler << QStringLiteral("exvrsg2.ini, Eintrag 1 (Stichtag für Datenexport aus Warteliste): ") + f;
  }
  const journal::Wartelistengebuehren g = journal::WartelistengebuehrenLesen(datenverzeichnis);
  const QString gebItem = QStringLiteral("GebQ2.ini, Eintrag 1 (Bearbeitungsgebühr Warteliste): ");
  if (!g.fehler.isEmpty())
    fehler << gebItem + g.fehler;
  else if (!IstBetrag(g.bearbeitung))
    fehler << gebItem + QStringLiteral("\"%1\" ist keine Zahl").arg(g.bearbeitung);
  else
    v.gebuehr = g.bearbeitung;
  v.fehler = fehler.join(u'\n');
  return v;
}

namespace {

// An applicant as the journal entry and the messages name them: the name, then the first name.
QString Bewerbername(const QString& name, const QString& vorname) {
  return vorname.isEmpty() ? name : name + u' ' + vorname;
}

}  // namespace

QString Quellschluessel(const Listensatz& satz, const Liste& liste, qint64 id, int jahr) {
  return satz.quellPraefix + liste.tabelle + QString::number(id) + QString::number(jahr);
}

Uebertragungsergebnis Uebertragen(const db::Database& warteliste, const QString& datenverzeichnis,
                                  const Listensatz& satz, const Uebertragungsvorgaben& vorgaben, const QDate& heute,
                                  const GezeigteListen& gezeigt) {
  Uebertragungsergebnis e;
  const QString nichts = QStringLiteral("es wurde nichts gebucht.");
  if (!vorgaben.fehler.isEmpty() || !vorgaben.stichtag.isValid() || vorgaben.gebuehr.isEmpty()) {
    e.fehler = journal::MitFolge(vorgaben.fehler.isEmpty() ? QStringLiteral("Stichtag oder Gebühr fehlt") : vorgaben.fehler,
                                 nichts);
    return e;
  }
  const journal::Kontonummern konten = journal::KontenLesen(datenverzeichnis);
  if (!konten.fehler.isEmpty()) {
    e.fehler = journal::MitFolge(QStringLiteral("kont.ini, Eintrag 4 (Gebühren Warteliste): ") + konten.fehler, nichts);
    return e;
  }
  const int jahr = vorgaben.stichtag.year();
  auto text = [](const std::vector<db::Value>& w, int ordinal) { return w[static_cast<size_t>(ordinal)].toString(); };
  auto name = [&](const std::vector<db::Value>& w) { return Bewerbername(text(w, 4), text(w, 3)); };
  // the applicants of the four lists in their order, only the columns an entry takes read;
  // each list's are compared with what it showed
  std::vector<int> ordinale{0};
  ordinale.insert(ordinale.end(), Buchungsordinale().begin(), Buchungsordinale().end());
  QList<journal::Journalbuchung> buchungen;
  const auto lesen = [&] {
    buchungen.clear();
    e.ohneDatum.clear();
    QStringList abweichungen;
    for (size_t i = 0; i < satz.listen.size(); ++i) {
      const Liste& liste = satz.listen[i];
      core::Listenstand jetzt = Buchungsstand(liste);
      WartendeLesen(warteliste, liste, ordinale, [&](const std::vector<db::Value>& w) {
        BuchungsstandZeile(jetzt, w);
        const QString eingang = text(w, 2);
        if (eingang.isEmpty()) return;
        const QDate d = DatumLesen(eingang);
        if (!d.isValid()) {
          e.ohneDatum << QStringLiteral("%1 (%2: \"%3\")").arg(name(w), liste.tab, eingang);
          return;
        }
        if (d >= vorgaben.stichtag) return;
        journal::Journalbuchung& b = buchungen.emplace_back();
        b.name = name(w);
        b.adresse = text(w, 5);
        b.plz = text(w, 6);
        b.ort = text(w, 7);
        b.datum = heute;
        b.position(4) = {konten.nummer(4), db::Value(QStringLiteral("1")), db::Value(vorgaben.gebuehr),
                         db::Value(vorgaben.gebuehr)};
        b.quelle = Quellschluessel(satz, liste, w[0].toLongLong(), jahr);
      });
      const core::Listenabweichung a = gezeigt[i].Vergleichen(jetzt, core::Listenstand::Umfang::Genau);
      if (a.Leer()) continue;
      // an applicant by the name the list showed, one who joined by the name stored now
      const auto bewerber = [&](const db::Value& id) {
        const core::Listenstand& von = gezeigt[i].Enthaelt(id) ? gezeigt[i] : jetzt;
        const QString n = Bewerbername(von.Wert(id, von.Spalten().at(2)).toString(),
                                       von.Wert(id, von.Spalten().at(1)).toString());
        return n.isEmpty() ? QStringLiteral("ID %1").arg(id.toString()) : n;
      };
      core::Abweichungswoerter woerter;
      woerter.weg = QStringLiteral("Nicht mehr auf der Liste (zugewiesen oder gelöscht)");
      abweichungen << liste.tab + QStringLiteral(":\n") + a.Text(bewerber, true, woerter);
    }
    if (!abweichungen.isEmpty())
      e.geaendert = QStringLiteral("Die Wartelisten sind nicht mehr die, die das Fenster zeigt (an einem anderen "
                                   "Arbeitsplatz geändert); es wurde nichts gebucht.\n") +
                    abweichungen.join(u'\n');
    return abweichungen.isEmpty();
  };
  // whether the lists showed an applicant to post (Eingang, the record's first column, a date
  // before the cut-off): the lists as stored now post the same, or the read refuses the transfer
  bool faellig = false;
  for (const core::Listenstand& stand : gezeigt)
    for (qsizetype z = 0; z < stand.Anzahl() && !faellig; ++z) {
      const QDate d = DatumLesen(stand.Wert(z, 0).toString());
      faellig = d.isValid() && d < vorgaben.stichtag;
    }
  // nothing shown to post: the lists are read once, to name whoever joined meanwhile
  if (!faellig && !lesen()) return e;
  // the journal's file is opened (and made where there is none yet) only for something to post;
  // the lists are read inside the posting's transaction, so what another workstation did up to
  // its commit refuses the transfer
  if (faellig) {
    journal::VrsgAnhang vrsg(warteliste, datenverzeichnis);
    db::Transaktion t(warteliste);
    if (!lesen()) return e;
    const journal::Buchungsergebnis r = journal::Buchen(warteliste, vrsg.alias(), buchungen);
    if (!r.ok()) {
      e.fehler = r.fehler;
      return e;
    }
    t.commit();
    e.gebucht = r.gebucht();
    e.bereits = static_cast<int>(r.uebersprungen.size());
  }
  // The date file records a transfer that posted something; with nothing due it stays.
  QStringList meldung;
  if (buchungen.isEmpty())
    meldung << QStringLiteral("Es sind keine Gebühren zu übertragen; es wurde nichts gebucht.");
  else if (e.gebucht == 0)
    meldung << QStringLiteral("Für den Stichtag %1 sind alle Gebühren bereits übertragen; es wurde nichts gebucht.")
                   .arg(vb::FormatDatum(vorgaben.stichtag));
  if (!e.ohneDatum.isEmpty())
    meldung << QStringLiteral("Ohne gültiges Anmeldedatum, nicht übertragen:\n") + e.ohneDatum.join(u'\n');
  QString fehler;
  if (e.gebucht > 0 && !journal::ExportdatumSchreiben(datenverzeichnis, satz.exportdatumDatei, heute, &fehler))
    meldung << fehler;
  e.meldung = meldung.join(QStringLiteral("\n\n"));
  return e;
}

}  // namespace waitinglist
