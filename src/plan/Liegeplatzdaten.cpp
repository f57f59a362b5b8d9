// The berth record behind a berth polygon: the polygon's PrimaryID is the row's column 1
// (Liegeplatz.RNummer), column 2 names the plan. New numbers are allocated and their rows
// inserted in one write transaction, so two workstations never hand out the same number;
// a polygon carries its number only once its row exists, and the plan is saved after that.
#include "core/schema/MarinaSchema.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "plan/model/Liegeplatzloeschung.h"
#include "platform/db/Database.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "db/Spalten.h"
#include "core/model/Planregister.h"

#include <vector>

namespace plan {

namespace {

constexpr int32_t kErsteNummer = 100000;

struct Nummer {
  int32_t wert = kErsteNummer;
  bool tabelleLeer = false;
};

// The next free number from a walk over rsLiegeplatz (left after its last row).
Nummer NummerErmitteln() {
  db::Recordset& rs = core::P().rsLiegeplatz;
  if (rs.RecordCount() == 0) return {kErsteNummer, true};
  double hoechste = kErsteNummer;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    const db::Value v = rs(spalten::marina::Liegeplatz::RNummer);
    if (!v.isNull() && v.toDouble() > hoechste) hoechste = v.toDouble();
  }
  return {vb::CLng(hoechste + 1), false};
}

void KeineBezeichnungMelden() { ui::MsgBox(QStringLiteral("noch keine Bezeichnung/ID")); }

void KeinLiegeplatzLayerMelden(core::PlanFenster* f) {
  ui::MsgBox(QStringLiteral("Der Plan hat keinen Layer \"Liegeplatz\", deshalb kann auf \"%1\" kein Liegeplatz "
                            "gezeichnet werden; es wurde nichts angelegt.")
                 .arg(f->windowTitle()),
             ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
}

// rsLiegeplatz on the row of the berth number; false when there is none (an empty text or
// one that is not a number finds none).
bool LiegeplatzSuchen(const QString& primaryId) {
  db::Recordset& rs = core::P().rsLiegeplatz;
  rs.setIndex(QStringLiteral("RNummer"));
  if (primaryId.trimmed().isEmpty()) return false;
  rs.Seek(QStringLiteral("="), {db::Value(vb::Val(primaryId))});
  return !rs.NoMatch();
}

// A new berth has no tenant: it is free ("P-Frei"), so the assignments from the waiting and
// relocation lists take it at once, without a blank save of its data sheet first.
void ZeileAnfuegen(int32_t nummer, int32_t planId) {
  db::Recordset& rs = core::P().rsLiegeplatz;
  rs.AddNew();
  rs.setValue(spalten::marina::Liegeplatz::RNummer, db::Value(static_cast<double>(nummer)));
  rs.setValue(spalten::marina::Liegeplatz::BereichID, db::Value(planId));
  rs.setValue(spalten::marina::Liegeplatz::Belegung, db::Value(QStringLiteral("P-Frei")));
  rs.Update();
}

void DatenbankFehler(const QString& was, const db::Fehler& e) {
  core::FehlerMelden(was + QStringLiteral("\n") + e.meldung());
}

}  // namespace

int32_t NeueLiegeplatzNummer() {
  const Nummer n = NummerErmitteln();
  if (n.tabelleLeer) KeineBezeichnungMelden();
  return n.wert;
}

void LiegeplatzZeichnenNeu() {
  auto& p = core::P();
  if (p.iPlanAnzahl == 0) return;
  if (core::PlanFenster* f = AktuellerPlan(); f && LayerHandle(f->Map1, QStringLiteral("Liegeplatz")) == 0) {
    KeinLiegeplatzLayerMelden(f);
    return;
  }
  if (auto* f = dynamic_cast<frmDocument*>(AktuellerPlan())) f->FokusNehmen();
  LayerModusSetzen(2);
  WerkzeugSchalten(2, true);
}

void dbLiegeplatzZeichnen() {
  auto& p = core::P();
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  const int32_t planId = p.lPlanTabelle[static_cast<size_t>(p.iAktPlan)][0];

  // The new polygons: selected areas on the berth layer that were added since the tool was
  // switched on and carry no number yet. Other selected objects keep their numbers.
  const int32_t lp = LayerHandle(f->Map1, QStringLiteral("Liegeplatz"));
  const auto* d = dynamic_cast<frmDocument*>(f);
  const int32_t neuAb = d ? d->ErsterNeuerHandle() : 0;
  if (lp == 0) {
    // drawn on a plan without a berth layer: what the drawing added (the polygon, and a
    // layer made for it) goes again, and no row is written
    map::Zeichnung& z = f->Map1->zeichnung();
    if (d) {
      std::vector<int32_t> weg;
      for (int32_t h : z.objektHandles())
        if (h >= neuAb) weg.push_back(h);
      z.objekteEntfernen(weg);
      std::vector<int32_t> neueLayer;
      for (const map::Layer& l : z.layer())
        if (l.handle >= neuAb) neueLayer.push_back(l.handle);
      for (int32_t h : neueLayer) z.layerEntfernen(h);
    }
    WerkzeugSchalten(2, false);
    KeinLiegeplatzLayerMelden(f);
    return;
  }
  std::vector<int32_t> neue;
  for (map::MapObject o : f->Map1->Selection().Objects())
    if (o.hLayer() == lp && o.Type() == map::ObjektTyp::Flaeche && o.hObject() >= neuAb && o.PrimaryID().isEmpty())
      neue.push_back(o.hObject());
  if (neue.empty()) {
    WerkzeugSchalten(2, false);
    return;
  }

  std::vector<int32_t> nummern;
  bool tabelleLeer = false;
  try {
    db::Transaktion t(p.dbMarina);
    const Nummer n = NummerErmitteln();
    tabelleLeer = n.tabelleLeer;
    for (size_t k = 0; k < neue.size(); ++k) {
      nummern.push_back(n.wert + static_cast<int32_t>(k));
      ZeileAnfuegen(nummern.back(), planId);
    }
    t.commit();
  } catch (const db::Fehler& e) {
    DatenbankFehler(QStringLiteral("Der neue Liegeplatz konnte nicht in der Datenbank angelegt werden."), e);
    WerkzeugSchalten(2, false);
    return;
  }
  if (tabelleLeer) KeineBezeichnungMelden();

  QStringList ids;
  for (size_t k = 0; k < neue.size(); ++k) {
    ids << QString::number(nummern[k]);
    f->Map1->Objects().Item(neue[k]).setPrimaryID(ids.back());
  }
  f->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  {
    map::Zeichnung::Buendel b(f->Map1->zeichnung());
    for (const QString& id : ids)
      for (int32_t h : f->Map1->zeichnung().objekteMitId(id)) f->Map1->Objects().Item(h).setIsSelected(true);
  }
  PlaeneSpeichern(false);
  LiegeplatzOeffnen();
  WerkzeugSchalten(2, false);
}

bool LiegeplatzOeffnen() {
  auto& p = core::P();
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return false;
  bool gefunden = false;
  for (const map::MapObject& o :
       AusgewaehlteAufLayer(f->Map1, QStringLiteral("Liegeplatz"), true, p.hLiegeplatzLayer)) {
    p.vPrimaryID = o.PrimaryID();
    if (!LiegeplatzSuchen(o.PrimaryID())) {
      gefunden = false;
      ui::MsgBox(QStringLiteral("Liegeplatz ist in der Datenbank nicht vorhanden"));
      continue;
    }
    if (!p.bOhneDatenblatt) p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_modal);
    if (p.bStammdatenZeigen) p.dienste.aufrufen(core::einstieg::DlgRaumProperty);
    gefunden = true;
  }
  return gefunden;
}

core::Gezeigt AusgewaehlteLiegeplaetze(core::PlanFenster* f) {
  const auto* d = dynamic_cast<const frmDocument*>(f ? f : AktuellerPlan());
  return d ? d->GezeigteLiegeplaetze() : core::Gezeigt();
}

core::Gezeigt AusgewaehlteZylinder(core::PlanFenster* f) {
  const auto* d = dynamic_cast<const frmDocument*>(f ? f : AktuellerPlan());
  return d ? d->GezeigteZylinder() : core::Gezeigt();
}

void AuswahlNeuZeigen() {
  core::PlanFenster* aktuell = AktuellerPlan();
  // the other plans' selections are recorded anew; only the current plan's fills the status bar
  // (and the quick info), so a refusal leaves no other plan's berth there
  for (const core::PlanEintrag& eintrag : core::Plaene())
    if (auto* d = dynamic_cast<frmDocument*>(eintrag.fenster); d && eintrag.fenster != aktuell) d->AuswahlAufnehmen(true);
  if (auto* d = dynamic_cast<frmDocument*>(aktuell)) d->AuswahlZeigen(true);
}

QString LiegeplatzDatenLoeschen(const core::Gezeigt& gezeigt, bool* ok) {
  auto& p = core::P();
  return JeAusgewaehltemObjekt(
      QStringLiteral("Liegeplatz"), p.hLiegeplatzLayer,
      [&p](const QString& id) {
        if (LiegeplatzSuchen(id)) p.rsLiegeplatz.Delete();
      },
      QStringLiteral("Die Liegeplatzdaten konnten nicht gelöscht werden."), ok,
      [&](const QStringList& ids) {
        // the polygons the delete takes, their rows as the selection showed them
        return AuswahlPruefen(p.dbMarina, gezeigt, ids, QStringLiteral("gelöscht"),
                              QStringLiteral("Die Liegeplätze bleiben auf dem Plan."));
      });
}

int LiegeplatzDatenAnlegen() {
  auto& p = core::P();
  struct Neu {
    core::PlanFenster* plan;
    int32_t handle;
    int32_t nummer;
  };
  std::vector<Neu> neue;
  bool tabelleLeer = false;
  try {
    db::Transaktion t(p.dbMarina);
    // every polygon on a berth layer without a number, or whose number has no row
    for (const core::PlanEintrag& eintrag : core::Plaene()) {
      core::PlanFenster* f = eintrag.fenster;
      if (!f) continue;
      p.hLiegeplatzLayer = LayerHandle(f->Map1, QStringLiteral("Liegeplatz"));
      if (p.hLiegeplatzLayer == 0) continue;
      for (map::MapObject o : f->Map1->Objects()) {
        p.vPrimaryID = o.PrimaryID();
        if (o.hLayer() != p.hLiegeplatzLayer) continue;
        if (!o.PrimaryID().isEmpty() && LiegeplatzSuchen(o.PrimaryID())) continue;
        neue.push_back({f, o.hObject(), 0});
      }
    }
    if (!neue.empty()) {
      const Nummer n = NummerErmitteln();
      tabelleLeer = n.tabelleLeer;
      // berth numbers start at 100001; only a berth drawn on an empty table gets 100000
      int32_t nummer = n.tabelleLeer ? kErsteNummer + 1 : n.wert;
      for (Neu& neu : neue) {
        neu.nummer = nummer++;
        int32_t planId = 0;
        for (const core::PlanEintrag& eintrag : core::Plaene())
          if (eintrag.fenster == neu.plan) planId = eintrag.id;
        ZeileAnfuegen(neu.nummer, planId);
      }
      p.dNaechsteNr = neue.back().nummer;
    }
    t.commit();
  } catch (const db::Fehler& e) {
    DatenbankFehler(QStringLiteral("Die Liegeplatzdaten konnten nicht angelegt werden."), e);
    return 0;
  }

  if (neue.empty()) {
    ui::MsgBox(QStringLiteral("Alle Liegeplätze der Pläne haben bereits ihre Liegeplatzdaten; es wurde nichts angelegt."),
               ui::vbOKOnly, QStringLiteral("Hinweis"));
    return 0;
  }
  if (tabelleLeer) KeineBezeichnungMelden();
  for (const Neu& neu : neue) neu.plan->Map1->Objects().Item(neu.handle).setPrimaryID(QString::number(neu.nummer));
  PlaeneSpeichern(true);
  ui::MsgBox(QStringLiteral("Die Liegeplatzdaten wurden in der Datenbank angelegt."), ui::vbOKOnly,
             QStringLiteral("Hinweis"));
  return static_cast<int>(neue.size());
}

}  // namespace plan
