// The selection information of a plan window: what the one selected object stands for goes
// into panels 2 to 5 of the main window's status bar and, for a berth, into the quick-info
// values. Which step runs is chosen by the kind of the active layer and the layer the object
// lies on, from one table of the twenty layer steps.
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "plan/PlanHelfer.h"
#include "plan/Statusansichten.h"
#include "plan/model/Schnellinfo.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Vb.h"

#include <QPushButton>

namespace plan {

namespace {

namespace L = spalten::marina::Liegeplatz;

enum class Schritt { Tuer, LiegeplatzA, LiegeplatzB, Provisorisch };

struct Layerschritt {
  QString layer;
  Schritt schritt;
  int art;  // the kind of the active layer it runs with
};

// The twenty steps in their order.
const QList<Layerschritt>& Schritte() {
  static const QList<Layerschritt> schritte = [] {
    QList<Layerschritt> s{{QStringLiteral("TUER"), Schritt::Tuer, 1},
                          {QStringLiteral("Liegeplatz"), Schritt::LiegeplatzA, 2},
                          {QStringLiteral("Liegeplatz_FREI"), Schritt::LiegeplatzB, 2}};
    for (int i = 1; i <= 15; ++i) s.append({QStringLiteral("Status-%1").arg(i), Schritt::LiegeplatzB, 2});
    s.append({QStringLiteral("Liegeplatz_PR"), Schritt::Provisorisch, 2});
    s.append({QStringLiteral("Liegeplatz_BELEGT"), Schritt::LiegeplatzB, 2});
    return s;
  }();
  return schritte;
}

void Panel(int nr, const QString& text) {
  if (core::frmMain* h = core::P().frmHaupt) h->sbStatusBar->setText(nr, text);
}

int32_t Knopffarbe(QPushButton* b) { return core::frmMain::KnopfFarbe(b); }

QString Zahltext(double v) { return vb::CStr(vb::Round(v, 2)); }

void Tuerschritt(core::PlanFenster* f, const QString& id) {
  const QString caption = f->windowTitle();
  db::Recordset rs = core::P().dbMarina.OpenRecordset(QStringLiteral("SELECT Bezeichnung FROM Zylinder WHERE TNummer = ?"),
                                                      {db::Value(vb::Val(id))}, db::Art::Snapshot);
  Panel(2, caption);  // a found cylinder has no tenant: the plan's caption, as in the other cases
  if (rs.Eof()) {
    Panel(3, QStringLiteral("(undefiniert)"));
    return;
  }
  Panel(3, rs(0).toString());
}

void Liegeplatzschritt(core::PlanFenster* f, const map::MapObject& o, bool varianteA) {
  auto& p = core::P();
  const QString id = o.PrimaryID();
  db::Recordset& rs = p.rsLiegeplatz;
  rs.setIndex(QStringLiteral("RNummer"));
  rs.Seek(QStringLiteral("="), {db::Value(vb::Val(id))});
  if (rs.NoMatch()) {
    Panel(3, QStringLiteral("(undefiniert)"));
    return;
  }
  Schnellinfo& q = SchnellinfoDaten();
  if (rs(L::PlatzNr).isNull()) {
    Panel(3, QString());
    q.Label10.clear();
    Panel(2, f->windowTitle());
  } else {
    Panel(3, QStringLiteral("Nr: ") + rs(L::PlatzNr).toString() + QStringLiteral(" bei ") + rs(L::Steg).toString());
    const db::Value name = rs(L::Ad1Name), vorname = rs(L::Ad1Vorname);
    QString panel2, label10;
    if (!name.isNull()) {
      panel2 = QStringLiteral("Mieter: ") + name.toString();
      label10 = name.toString();
    }
    if (!vorname.isNull() && (!varianteA || !name.isNull())) {
      panel2 += u' ' + vorname.toString();
      label10 += u' ' + vorname.toString();
    }
    Panel(2, panel2);
    q.Label10 = label10;
    q.Label6 = rs(L::PlatzNr).toString();
    q.liegeplatz = rs(L::ID).toLongLong();
    if (!rs(L::Steg).isNull()) q.Label7 = rs(L::Steg).toString();
    if (!rs(L::PlatzBreite).isNull()) q.Label8 = rs(L::PlatzBreite).toString();
    if (!rs(L::PlatzLaenge).isNull()) q.Label9 = rs(L::PlatzLaenge).toString();
    core::frmMain* h = p.frmHaupt;
    if (!core::GastBelegtLesen(rs(L::GastBelegt))) {
      q.Shape1 = Knopffarbe(h ? h->Command2 : nullptr);
      q.hoehe = 3480;
      if (varianteA) q.Label11 = rs(L::FreigabeBis).isNull() ? QStringLiteral("k.A.") : rs(L::FreigabeBis).toString();
    } else {
      q.hoehe = 2985;
      q.Shape1 = Knopffarbe(h ? h->Command5 : nullptr);
    }
  }
  p.sGrafikID = id;
  Panel(4, QStringLiteral("Liegeplatzfläche :") + Zahltext(o.Flaeche() * 10000) + QStringLiteral("qm"));
  Panel(5, QStringLiteral("Liegeplatzumfang: ") + Zahltext(o.Umfang()) + QStringLiteral("lfm"));
  SchnellinfoMelden();
}

// The step of the layer `name` for the kind of active layer `art`; nullptr when none.
const Layerschritt* SchrittFuer(const QString& name, int art) {
  for (const Layerschritt& s : Schritte())
    if (s.art == art && s.layer == name) return &s;
  return nullptr;
}

}  // namespace

int64_t AusgewaehlterLiegeplatz(core::PlanFenster* f) {
  if (!f || !f->Map1) return 0;
  map::Zeichnung& z = f->Map1->zeichnung();
  const std::vector<int32_t>& auswahl = z.auswahl();
  if (auswahl.size() != 1) return 0;
  const map::MapObject o(&z, auswahl.front());
  const map::Layer* layer = z.layerNachHandle(o.hLayer());
  const QString id = o.PrimaryID();
  if (!layer || id.trimmed().isEmpty()) return 0;
  const Layerschritt* s = SchrittFuer(layer->name, 2);
  if (!s || (s->schritt != Schritt::LiegeplatzA && s->schritt != Schritt::LiegeplatzB)) return 0;
  // the row the selection information's seek finds: the first of that number in key order;
  // one without a berth number is none, as the selection information shows no "Nr:" for it
  db::Recordset rs = core::P().dbMarina.OpenRecordset(
      QStringLiteral("SELECT ID, PlatzNr FROM Liegeplatz WHERE RNummer = ? ORDER BY ID LIMIT 1"),
      {db::Value(vb::Val(id))}, db::Art::Snapshot);
  return rs.Eof() || rs(1).isNull() ? 0 : rs(0).toLongLong();
}

void SelektionsInfo(core::PlanFenster* f) {
  if (!f) return;
  auto& p = core::P();
  const int art = p.dienste.rufen(core::einstieg::AktiverLayerTyp).value_or(0);
  if (art != 1 && art != 2) return;
  map::Zeichnung& z = f->Map1->zeichnung();
  const std::vector<int32_t>& auswahl = z.auswahl();
  if (auswahl.size() != 1) return;
  const map::MapObject o(&z, auswahl.front());
  const map::Layer* layer = z.layerNachHandle(o.hLayer());
  if (art == 1) {
    // the door step marks the measures "-" on a plan that holds door symbols
    const map::Layer* tuer = z.layerNachName(QStringLiteral("TUER"));
    bool tueren = false;
    if (tuer) z.fuerJedesObjekt([&](const map::Objekt& x) { tueren = tueren || x.layer == tuer->handle; });
    if (tueren) {
      p.hAktLayer = tuer->handle;
      Panel(4, QStringLiteral("-"));
      Panel(5, QStringLiteral("-"));
    }
  }
  if (!layer || layer->name.isEmpty() || o.PrimaryID().isEmpty()) return;
  const Layerschritt* s = SchrittFuer(layer->name, art);
  if (!s) return;
  p.hAktLayer = layer->handle;
  p.vPrimaryID = o.PrimaryID();
  switch (s->schritt) {
    case Schritt::Tuer: Tuerschritt(f, o.PrimaryID()); break;
    case Schritt::LiegeplatzA: Liegeplatzschritt(f, o, true); break;
    case Schritt::LiegeplatzB: Liegeplatzschritt(f, o, false); break;
    case Schritt::Provisorisch: p.dienste.aufrufen(core::einstieg::SelektionsInfo_Liegeplatz_PR, f); break;
  }
}

}  // namespace plan
