/*
 * Ties the tenant states of a berth to the test that finds them, their layer and their colour, and
 * keeps the settings the viewer works with. The rows are built once and addressed by position from
 * the start-up order, so inserting or moving a row means adjusting Startreihenfolge too.
 * StatusLaden fills the state behind StatusDaten; before it has run, the colours there are only
 * initial values.
 */
#include "tenants/model/Statusfarben.h"

#include "core/model/Belegungspruefung.h"
#include "core/model/Programm.h"

namespace tenants {

namespace {

const char* const kKategorien[6] = {"Einkäufer", "Einheimische", "Auswärtige", "Eignergemeinschaft EE",
                                    "Eignergemeinschaft AE", "Gewerbler"};

}  // namespace

plan::Pruefung KategoriePruefung(int kategorie, bool einzahl) {
  QString text = QString::fromUtf8(kKategorien[kategorie]);
  // Only these two categories have a singular that differs from the table; the other four compare
  // the same text in both forms.
  if (einzahl && kategorie == 1) text = QStringLiteral("Einheimischer");
  if (einzahl && kategorie == 2) text = QStringLiteral("Auswärtiger");
  return plan::SpalteGleich(QStringLiteral("Status"), text);
}

const QList<Statuszeile>& Statuszeilen() {
  static const QList<Statuszeile> zeilen = [] {
    QList<Statuszeile> z;
    for (int k = 0; k < 6; ++k)
      z.append({QString::fromUtf8(kKategorien[k]), k + 1, QStringLiteral("Status-%1").arg(k + 1), KategoriePruefung(k, false)});
    z.append({QStringLiteral("gekündigte Plätze"), 7, QStringLiteral("Status-10"), plan::SpalteGesetzt(QStringLiteral("Gekuendet"))});
    z.append({QStringLiteral("Frei zur Vermietung"), 9, QStringLiteral("Status-11"),
              plan::SpalteGesetzt(QStringLiteral("FreiZurVermietung"))});
    z.append({QStringLiteral("Freistellungen"), 8, QStringLiteral("Status-12"), plan::SpalteGesetzt(QStringLiteral("Freistellung"))});
    z.append({QStringLiteral("Freie Plätze (ohne Vertrag)"), 11, QStringLiteral("Status-7"),
              plan::SpalteGleich(QStringLiteral("Belegung"), QStringLiteral("P-Frei"))});
    z.append({QStringLiteral("ACHTUNG"), 10, QStringLiteral("Status-13"), plan::SpalteGleich(QStringLiteral("Achtung"), QStringLiteral("!"))});
    return z;
  }();
  return zeilen;
}

QStringList Umplatzierungsliste() {
  QStringList liste;
  const db::Database& wl = core::P().dbWarteliste;
  for (const char* t : {"UMP-Auswärtige", "UMP-Einheimische", "UMP-Einkauf"}) {
    db::Recordset rs = wl.OpenRecordset(QString::fromUtf8(t), db::Art::Snapshot);
    for (; !rs.Eof(); rs.MoveNext())
      if (!rs(16).isNull()) liste << rs(16).toString();
  }
  return liste;
}

// Pictures 11 to 13 are kept in ver, with 12 and 13 swapped; the others sit one below their number
// in farben, so picture 9 is farben[8].
int32_t& Bildfarbe(core::Statuseinstellungen& e, int bild) {
  if (bild == 11) return e.ver[0];
  if (bild == 13) return e.ver[1];
  if (bild == 12) return e.ver[2];
  return e.farben[static_cast<size_t>(bild - 1)];
}

const QList<Startfaerbung>& Startreihenfolge() {
  // flags: lines 11 .. 21 of status.ini; rows of Statuszeilen()
  static const QList<Startfaerbung> reihe = {{0, 0}, {1, 1}, {2, 2}, {3, 3},  {4, 4}, {5, 5},
                                             {7, 8}, {9, 10}, {10, 9}, {6, 6}, {8, 7}};
  return reihe;
}

Statuszustand& StatusDaten() { return core::Laufzustand<Statuszustand>(); }

bool StatusLaden(const core::Statuseinstellungen& vorgaben, QStringList* meldungen, QString* fehler) {
  Statuszustand& z = StatusDaten();
  if (z.geladen) return true;
  z.werte = core::EinstellungenLesen(core::P().sDatenverzeichnis, vorgaben, meldungen);
  // Set before checker runs, so a failed check is reported by this call alone and later calls
  // return true at once.
  z.geladen = true;
  return core::checker(fehler);
}

}  // namespace tenants
