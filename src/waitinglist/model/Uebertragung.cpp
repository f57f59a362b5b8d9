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
  else if (g.anzahl < 1)
    fehler << gebItem + QStringLiteral("die Datei ist leer");
  else if (!IstBetrag(g.bearbeitung))
    fehler << gebItem + QStringLiteral("\"%1\" ist keine Zahl").arg(g.bearbeitung);
  else
    v.gebuehr = g.bearbeitung;
  v.fehler = fehler.join(u'\n');
  return v;
}

QString Quellschluessel(const Listensatz& satz, const Liste& liste, qint64 id, int jahr) {
  return satz.quellPraefix + liste.tabelle + QString::number(id) + QString::number(jahr);
}

Uebertragungsergebnis Uebertragen(const db::Database& warteliste, const QString& datenverzeichnis,
                                  const Listensatz& satz, const Uebertragungsvorgaben& vorgaben, const QDate& heute) {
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
  // an entry is a large value: the list gets room for all before it is filled
  std::array<Listeninhalt, 4> inhalte;
  qsizetype anzahl = 0;
  for (size_t i = 0; i < inhalte.size(); ++i) {
    inhalte.at(i) = ListeLesen(warteliste, satz.listen.at(i));
    anzahl += inhalte.at(i).zeilen.size();
  }
  QList<journal::Journalbuchung> buchungen;
  buchungen.reserve(anzahl);
  {
    for (size_t i = 0; i < inhalte.size(); ++i) {
      const Liste& liste = satz.listen.at(i);
      for (const Listenzeile& z : inhalte.at(i).zeilen) {
        const QString& eingang = z.zellen[1];
        if (eingang.isEmpty()) continue;
        const QDate d = DatumLesen(eingang);
        QString name = z.zellen[4];
        if (!z.zellen[3].isEmpty()) name += u' ' + z.zellen[3];
        if (!d.isValid()) {
          e.ohneDatum << QStringLiteral("%1 (%2: \"%3\")").arg(name, liste.tab, eingang);
          continue;
        }
        if (d >= vorgaben.stichtag) continue;
        journal::Journalbuchung b;
        b.name = name;
        b.adresse = z.zellen[5];
        b.plz = z.zellen[6];
        b.ort = z.zellen[7];
        b.datum = heute;
        b.position(4) = {konten.nummer(4), db::Value(QStringLiteral("1")), db::Value(vorgaben.gebuehr),
                         db::Value(vorgaben.gebuehr)};
        b.quelle = Quellschluessel(satz, liste, z.id, jahr);
        buchungen << std::move(b);
      }
    }
  }
  {
    journal::VrsgAnhang vrsg(warteliste, datenverzeichnis);
    db::Transaktion t(warteliste);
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
