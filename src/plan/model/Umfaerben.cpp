/*
 * Selects berth objects by a database test and moves them between the layers of the drawings.
 * Umfaerben drives a walk: a Pruefung becomes one query for berth numbers, Markieren selects the
 * objects whose id is among them, and LayerAendern makes the target layer active before the move
 * command, which works on the active layer. The plans are reached through the callbacks of Karten;
 * without a befehl callback, ZeichnungsBefehl acts on the drawing itself. The walk shares two
 * flags of core::P() with the rest of the program, and FlagWaechter sets them on the way out.
 */
#include "plan/model/Umfaerben.h"

#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "platform/map/Map.h"
#include "platform/vb/Vb.h"

#include <QStringList>

namespace plan {

namespace {

const QString kLiegeplatz = QStringLiteral("Liegeplatz");

// A static inside the function exists from its first use, so a source can be registered at any
// time during start-up. It is empty until SetzeFensterKarten runs, and FensterKarten then gives a
// Karten with anzahl 0.
std::function<Karten()>& Quelle() {
  static std::function<Karten()> quelle;
  return quelle;
}

int g_laeufe = 0;  // walks running (one may start another's walk)

// Restores the two flags of the plan windows on every way out of a walk, and counts the walk.
class FlagWaechter {
 public:
  explicit FlagWaechter(bool amEndeLoeschen)
      : umfaerben_(core::P().bPlanUmfaerben), melden_(core::P().bSelektionMelden), loeschen_(amEndeLoeschen) {
    // The count includes the walk itself, so 1 means the outermost walk and 2 or more a nested
    // one.
    ++g_laeufe;
  }
  ~FlagWaechter() {
    // With loeschen_ the flag ends false even if it was true before; otherwise a nested walk hands
    // its caller's value back.
    core::P().bPlanUmfaerben = loeschen_ ? false : umfaerben_;
    core::P().bSelektionMelden = melden_;
    --g_laeufe;
  }
  FlagWaechter(const FlagWaechter&) = delete;
  FlagWaechter& operator=(const FlagWaechter&) = delete;

 private:
  bool umfaerben_;
  bool melden_;
  bool loeschen_;
};

void Status(const Karten& k, const QString& text) {
  if (k.statustext) k.statustext(text);
}

map::Zeichnung* Zeichnung(const Karten& k, int i) { return k.zeichnung ? k.zeichnung(i) : nullptr; }

void Befehl(const Karten& k, int i, int befehl) {
  if (k.befehl) {
    k.befehl(i, befehl);
  } else if (map::Zeichnung* z = Zeichnung(k, i)) {
    ZeichnungsBefehl(*z, befehl);
  }
}

QString Q(const QString& spalte) { return QStringLiteral("\"%1\"").arg(spalte); }

}  // namespace

Karten FensterKarten() { return Quelle() ? Quelle()() : Karten{}; }

bool UmfaerbenLaeuft() { return g_laeufe > 0; }
void SetzeFensterKarten(std::function<Karten()> quelle) { Quelle() = std::move(quelle); }

QList<int> PlanReihenfolge(const Karten& k) {
  const auto& p = core::P();
  QList<int> reihe;
  QList<int32_t> ids;
  if (p.dbMarina.isOpen()) {
    db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Bereich"), db::Art::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) ids << static_cast<int32_t>(rs(0).toLongLong());
  }
  for (int32_t id : ids) {
    int gefunden = -1;
    // The loop does not stop at a hit: if plans 0 and 2 carry the same id, plan 2 is taken. The
    // bound kMaxPlaene keeps the index inside lPlanTabelle should anzahl be larger.
    for (int i = 0; i < k.anzahl && i < core::kMaxPlaene; ++i)
      if (p.lPlanTabelle[static_cast<size_t>(i)][0] == id) gefunden = i;
    if (gefunden >= 0) reihe << gefunden;
  }
  return reihe;
}

void ZeichnungsBefehl(map::Zeichnung& z, int befehl) {
  if (befehl == static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben)) {
    z.auswahlLeeren();
  } else if (befehl == static_cast<int>(map::MapBefehl::AufAktivenLayer)) {
    // A target layer of 0 means there is none, and the selection stays where it is.
    if (const int32_t ziel = z.zielLayer()) z.auswahlAufLayer(ziel);
  }
}

QSet<double> Pruefung::Nummern() const {
  QSet<double> nummern;
  const auto& p = core::P();
  if (!p.dbMarina.isOpen()) return nummern;
  QString sql = QStringLiteral("SELECT RNummer FROM Liegeplatz AS L WHERE RNummer IS NOT NULL");
  // The brackets keep an OR inside the condition from bypassing the NOT NULL test. Conditions name
  // their columns through the alias L set above.
  if (!bedingung.isEmpty()) sql += QStringLiteral(" AND (") + bedingung + u')';
  db::Recordset rs = p.dbMarina.OpenRecordset(sql, werte, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) nummern.insert(rs(0).toDouble());
  return nummern;
}

Pruefung JederPlatz() { return {}; }
Pruefung SpalteGleich(const QString& spalte, const QString& text) {
  // exact: case and blanks count (the columns compare without case by default)
  return {QStringLiteral("L.%1 = ? COLLATE BINARY").arg(Q(spalte)), {db::Value(text)}};
}
Pruefung SpalteGesetzt(const QString& spalte) { return {QStringLiteral("L.%1 IS NOT NULL").arg(Q(spalte)), {}}; }
Pruefung SpalteNichtGleich(const QString& spalte, const QString& text) {
  return {QStringLiteral("L.%1 IS NOT NULL AND L.%1 <> ? COLLATE BINARY").arg(Q(spalte)), {db::Value(text)}};
}
Pruefung GastFrei() { return {core::FreiBedingung(QStringLiteral("L")), {}}; }
Pruefung GastBelegtPruefung() { return {QStringLiteral("NOT (%1)").arg(core::FreiBedingung(QStringLiteral("L"))), {}}; }
Pruefung MitVertrag() {
  // The subquery admits just the row with the highest ID of a number: with rows 5 and 9 for one
  // RNummer, row 9 alone is tested and an older "P-Frei" in row 5 has no effect. IFNULL turns a
  // Null Belegung into an empty text, which differs from "P-Frei" and passes; without it the
  // comparison would be Null and the row would fail.
  return {QStringLiteral("L.ID = (SELECT MAX(M.ID) FROM Liegeplatz AS M WHERE M.RNummer = L.RNummer) AND "
                         "IFNULL(L.Belegung, '') <> 'P-Frei' COLLATE BINARY"),
          {}};
}
// An empty list needs the constant condition 0, since an empty bedingung would let every row pass.
Pruefung PlatzNrIn(const QStringList& nummern) {
  // one parameter: the texts joined by a line feed, split in SQL (no text is spliced in)
  if (nummern.isEmpty()) return {QStringLiteral("0"), {}};
  // Line feeds on both sides make whole numbers match: for the list 12 and 3, the number 3 is
  // found between two line feeds, while 2 is not found inside 12.
  return {QStringLiteral("L.PlatzNr IS NOT NULL AND instr(char(10) || ? || char(10), "
                         "char(10) || L.PlatzNr || char(10)) > 0"),
          {db::Value(nummern.join(u'\n'))}};
}

void Markieren(const Karten& karten, const QSet<double>& nummern) {
  auto& p = core::P();
  QString letzte;
  for (int i : PlanReihenfolge(karten)) {
    map::Zeichnung* z = Zeichnung(karten, i);
    if (!z) continue;
    {
      map::Zeichnung::Buendel buendel(*z);  // the plan hears the final selection once
      Befehl(karten, i, static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
      z->fuerJedesObjekt([&](const map::Objekt& o) {
        if (o.primaryId.isEmpty()) return;
        letzte = o.primaryId;
        if (nummern.contains(vb::Val(o.primaryId))) z->auswaehlen(o.handle, true);
      });
    }
    // The zoom follows the end of the bundle, when the plan has heard the final selection.
    if (p.bZoomAufAuswahl) Befehl(karten, i, static_cast<int>(map::MapBefehl::ZoomAufAuswahl));
  }
  if (!letzte.isEmpty()) p.vPrimaryID = letzte;  // the id of the last object examined
}

bool LayerAendern(map::Zeichnung& z, const QString& name, const std::function<void(map::Layer&)>& aendern) {
  bool gefunden = false;
  // The loop runs over a copy of the list, because layerSetzen changes the drawing's layers
  // meanwhile.
  const std::vector<map::Layer> alle = z.layer();
  for (map::Layer l : alle) {
    if (l.name.isEmpty() || l.name != name) continue;
    aendern(l);
    z.layerSetzen(l);
    gefunden = true;
  }
  return gefunden;
}

void LiegeplatzLayerAktivieren(const Karten& karten, bool verschieben) {
  for (int i = 0; i < karten.anzahl; ++i) {
    map::Zeichnung* z = Zeichnung(karten, i);
    if (!z) continue;
    LayerAendern(*z, kLiegeplatz, [](map::Layer& l) {
      l.auswaehlbar = true;
      l.aktiv = true;
    });
    if (verschieben) Befehl(karten, i, static_cast<int>(map::MapBefehl::AufAktivenLayer));
  }
}

void Umfaerben(const Karten& karten, const Umfaerbung& u) {
  FlagWaechter waechter(u.flagAmEndeLoeschen);
  auto& p = core::P();
  if (u.wartehinweis) Status(karten, QStringLiteral("....Bitte Warten...."));
  if (u.flagSetzen) p.bPlanUmfaerben = true;
  if (u.vorher) u.vorher();
  // The query runs before Markieren touches a plan, so if it fails this step has changed no
  // selection.
  if (u.markieren) Markieren(karten, u.pruefung.Nummern());
  if (!u.ziel.isEmpty() || u.zurueckZumLiegeplatz) {
    // zurueckZumLiegeplatz wins over a ziel that is set as well.
    const QString ziel = u.zurueckZumLiegeplatz ? kLiegeplatz : u.ziel;
    for (int i = 0; i < karten.anzahl; ++i) {
      map::Zeichnung* z = Zeichnung(karten, i);
      if (!z) continue;
      const bool gefunden = LayerAendern(*z, ziel, [&](map::Layer& l) {
        if (u.farbe) l.fuellfarbe = *u.farbe;
        if (u.fuellungAn) l.ohneFuellung = false;
        l.auswaehlbar = true;
        l.aktiv = true;
      });
      // On a plan without the target layer the move would put the marked objects on whatever layer
      // is active there; nurMitZiel prevents that. The selection is cleared in either case.
      if (gefunden || !u.nurMitZiel) Befehl(karten, i, static_cast<int>(map::MapBefehl::AufAktivenLayer));
      Befehl(karten, i, static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
    }
  }
  if (u.wiederherstellen) LiegeplatzLayerAktivieren(karten, false);
  // the marks the outermost walk leaves are the person's to see
  if (g_laeufe == 1 && karten.auswahlGezeigt)
    for (int i = 0; i < karten.anzahl; ++i) karten.auswahlGezeigt(i);
  // The status callback below already finds the flag cleared; the guard repeats this for the ways
  // out by exception.
  if (u.flagAmEndeLoeschen) p.bPlanUmfaerben = false;
  if (u.fertig) Status(karten, QStringLiteral("Fertig !!"));
}

}  // namespace plan
