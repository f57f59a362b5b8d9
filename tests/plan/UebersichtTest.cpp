// The overview plan on the fixture harbour: a first opening without the overview file, the
// import, drawing and assigning areas "SC<k>", marking a plan's areas, a click on an area
// that opens its plan, reassigning and deleting areas, and what closing keeps.
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/DlgShortCut.h"
#include "plan/DlgShortCutSetup.h"
#include "plan/DlgShortCutZuweisen.h"
#include "platform/map/MapControl.h"
#include "platform/map/MpdDatei.h"
#include "platform/vb/Dateien.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

using plan::DlgShortCut;
using plan::DlgShortCutSetup;
using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::WennModal;

namespace {

QPolygonF Viereck(double x, double y) {
  return QPolygonF({QPointF(x, y), QPointF(x + 10, y), QPointF(x + 10, y + 10), QPointF(x, y + 10)});
}

// A drawing to import: the outline of the harbour on a layer of its own.
QString Hafenkarte(const Hafen& h) {
  map::Zeichnung z;
  map::Layer grund;
  grund.name = QStringLiteral("Grund");
  map::Objekt o;
  o.layer = z.layerHinzufuegen(grund);
  o.typ = map::ObjektTyp::Flaeche;
  o.ringe << Viereck(0, 0) << Viereck(40, 0);
  z.objektHinzufuegen(o);
  const QString pfad = vb::Pfad(h.dirs.programm, QStringLiteral("Hafenkarte.mpd"));
  QString fehler;
  EXPECT_TRUE(map::mpd::Speichern(z, pfad, &fehler)) << fehler.toStdString();
  return pfad;
}

// The user finishes drawing an area at (x, y): the map adds it and selects it.
map::MapObject BereichFertig(DlgShortCut* u, double x, double y) {
  const int32_t h = u->Map1->Objects().AddFlaeche({Viereck(x, y)});
  map::MapObject o = u->Map1->Objects().Item(h);
  o.setIsSelected(true);
  return o;
}

void PlanWaehlen(int position) {
  WennModal<plan::DlgShortCutZuweisen>([position](plan::DlgShortCutZuweisen* d) {
    if (position < 0) {
      d->CancelButton->click();
      return;
    }
    d->Combo1->setCurrentIndex(position);
    d->OKButton->click();
  });
}

QList<qint64> Bereiche(const Hafen& h, int32_t planId) {
  QList<qint64> ids;
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM \"Übersicht\" WHERE BereichID = ? ORDER BY ID"),
                                                      {db::Value(static_cast<qint64>(planId))}, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) ids << rs(0).toLongLong();
  return ids;
}

}  // namespace

TEST(Uebersicht, ImportedDrawingGetsAreasAssignedToPlansAndTheAreasLeadToThem) {
  Hafen h;
  auto& p = h.zustand;
  ScriptedResponder r;
  const QString karte = Hafenkarte(h);

  // no overview file yet: the message, then the setup window, owned by the overview
  r.ok(QStringLiteral("Das Übersichts-Fenster wurde noch nicht konfiguriert."));
  DlgShortCut::Zeigen();
  DlgShortCut* u = DlgShortCut::Instanz();
  ASSERT_TRUE(DlgShortCutSetup::Geladen());
  DlgShortCutSetup* s = DlgShortCutSetup::Instanz();
  EXPECT_EQ(s->parentWidget(), u);
  EXPECT_TRUE(s->isVisible());
  ASSERT_EQ(u->Combo1->count(), 2);
  EXPECT_EQ(u->Combo1->itemText(0), QStringLiteral("Hafen Nord / HN"));

  // import: the file is copied and the layer of the areas prepared
  r.file(QStringLiteral("Öffnen"), karte);
  s->Command1->click();
  const QString datei = vb::Pfad(p.sProgrammverzeichnis, QStringLiteral("ShortCut.mpd"));
  EXPECT_TRUE(QFile::exists(datei));
  const map::Layer* schicht = u->Map1->zeichnung().layerNachName(QStringLiteral("ShortCut"));
  ASSERT_NE(schicht, nullptr);
  EXPECT_EQ(schicht->linie.farbe, 255);
  EXPECT_EQ(schicht->reihenfolge, 9999);
  EXPECT_TRUE(schicht->ohneFuellung);
  EXPECT_TRUE(schicht->aktiv && schicht->sichtbar && schicht->auswaehlbar);
  EXPECT_FALSE(u->Map1->zeichnung().layerNachName(QStringLiteral("Grund"))->auswaehlbar);

  // an area drawn and given to "Hafen Nord": one row, the polygon named after it
  s->Command2->click();
  EXPECT_TRUE(u->bFlagDraw);
  EXPECT_EQ(u->Map1->laufenderBefehl(), 404);
  PlanWaehlen(0);
  map::MapObject nord = BereichFertig(u, 2, 2);
  ASSERT_EQ(Bereiche(h, h.planId(0)).size(), 1);
  const qint64 k = Bereiche(h, h.planId(0)).front();
  EXPECT_EQ(nord.PrimaryID(), QStringLiteral("SC%1").arg(k));
  EXPECT_EQ(DlgShortCut::BereichNummer(nord), k);
  EXPECT_FALSE(u->bFlagDraw);
  EXPECT_EQ(u->Map1->Selection().Count(), 0);

  // a drawn area whose choice is cancelled goes again, no row
  s->Command2->click();
  PlanWaehlen(-1);
  map::MapObject weg = BereichFertig(u, 42, 2);
  EXPECT_FALSE(weg.gueltig());
  EXPECT_EQ(u->lBNummer, -1);
  EXPECT_EQ(p.rsUebersicht.RecordCount(), 1);

  // choosing a plan in the list marks its areas; a plan without areas marks nothing
  u->Combo1->setCurrentIndex(0);
  EXPECT_TRUE(nord.IsSelected());
  u->Combo1->setCurrentIndex(1);
  EXPECT_EQ(u->Map1->Selection().Count(), 0);

  // a click on the area: its plan becomes current, restored at the top left
  h.plan(0)->Rahmen()->showMinimized();
  p.iAktPlan = 1;
  u->Map1->MapCommand(400);
  nord.setIsSelected(true);
  EXPECT_EQ(p.iAktPlan, 0);
  EXPECT_EQ(u->Combo1->currentIndex(), 0);
  EXPECT_EQ(u->lBNummer, h.planId(0));
  EXPECT_FALSE(h.plan(0)->Rahmen()->isMinimized());
  EXPECT_EQ(h.plan(0)->Rahmen()->pos(), QPoint(0, 0));

  // an area that was never assigned
  u->Map1->MapCommand(400);
  const int32_t ohne = u->Map1->Objects().AddFlaeche({Viereck(60, 2)}, QStringLiteral("SC"));
  r.ok(QStringLiteral("Dieser Bereich wurde noch nicht zugewiesen!"));
  u->Map1->Objects().Item(ohne).setIsSelected(true);
  EXPECT_TRUE(r.allUsed());
}

TEST(Uebersicht, ReassigningDeletingReimportingAndClosing) {
  Hafen h;
  auto& p = h.zustand;
  ScriptedResponder r;
  QFile::copy(Hafenkarte(h), vb::Pfad(p.sProgrammverzeichnis, QStringLiteral("ShortCut.mpd")));
  DlgShortCut::Zeigen();
  DlgShortCut* u = DlgShortCut::Instanz();
  EXPECT_FALSE(DlgShortCutSetup::Geladen());
  u->Command1->click();
  DlgShortCutSetup* s = DlgShortCutSetup::Instanz();
  s->Command2->click();
  PlanWaehlen(0);
  map::MapObject bereich = BereichFertig(u, 2, 2);
  const qint64 alt = DlgShortCut::BereichNummer(bereich);

  // reassigning needs exactly one area and gives it a new number
  r.ok(QStringLiteral("Es darf nur ein Bereich markiert sein"));
  s->Command4->click();
  bereich.setIsSelected(true);  // the first click opens the area's plan and the list clears the mark
  EXPECT_EQ(u->Map1->Selection().Count(), 0);
  bereich.setIsSelected(true);  // the second one keeps it
  PlanWaehlen(1);
  s->Command4->click();
  EXPECT_TRUE(Bereiche(h, h.planId(0)).isEmpty());
  ASSERT_EQ(Bereiche(h, h.planId(1)).size(), 1);
  const qint64 neu = Bereiche(h, h.planId(1)).front();
  EXPECT_NE(neu, alt);
  EXPECT_EQ(bereich.PrimaryID(), QStringLiteral("SC%1").arg(neu));

  // "Schliessen" keeps the drawing; the close box would not
  u->OKButton->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  map::Zeichnung gespeichert;
  QString fehler;
  ASSERT_TRUE(map::mpd::Laden(vb::Pfad(p.sProgrammverzeichnis, QStringLiteral("ShortCut.mpd")), gespeichert, &fehler));
  EXPECT_NE(gespeichert.ersteMitId(QStringLiteral("SC%1").arg(neu)), 0);

  // deleting: the row and the polygon go
  DlgShortCut::Zeigen();
  u = DlgShortCut::Instanz();
  u->Command1->click();
  s = DlgShortCutSetup::Instanz();
  map::MapObject geladen = u->Map1->Objects().ItemByPrimaryID(QStringLiteral("SC%1").arg(neu));
  ASSERT_TRUE(geladen.gueltig());
  geladen.setIsSelected(true);
  geladen.setIsSelected(true);
  s->Command3->click();
  EXPECT_FALSE(geladen.gueltig());
  EXPECT_TRUE(Bereiche(h, h.planId(1)).isEmpty());

  // importing again while areas are assigned asks first; No changes nothing
  p.dbMarina.Execute(QStringLiteral("INSERT INTO \"Übersicht\" (BereichID) VALUES (?)"), {db::Value(static_cast<qint64>(h.planId(0)))});
  r.no(QStringLiteral("Soll der Vorgang fortgesetzt werden?"));
  s->Command1->click();
  EXPECT_EQ(p.rsUebersicht.RecordCount(), 1);
  r.yes(QStringLiteral("Alle bisherigen Zuweisungen")).file(QString(), Hafenkarte(h));
  s->Command1->click();
  EXPECT_EQ(p.rsUebersicht.RecordCount(), 0);
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
}
