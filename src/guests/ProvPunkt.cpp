/*
 * Places a provisional berth on the plan as a symbol keyed by a new receipt number, and shows the
 * receipt's guest and departure in the status bar when such a point is selected. Placing first
 * makes sure of the settings and the number, then draws, saves the plan and opens the rental
 * dialog. Both functions exchange the click position, the numbers and the flags through the shared
 * program object core::P().
 */
#include "guests/ProvPunkt.h"

#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "plan/PlanHelfer.h"
#include "plan/model/Planeinstellungen.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

namespace guests {

namespace {

const QString kPunktlayer = QStringLiteral("Liegeplatz_PR");

// Without a main window the text is dropped silently.
void Panel(int nr, const QString& text) {
  if (core::frmMain* h = core::P().frmHaupt) h->sbStatusBar->setText(nr, text);
}

}  // namespace

void ProvPunktSymbolSetzen(core::PlanFenster* plan) {
  auto& p = core::P();
  p.bProvPunktSetzen = false;  // one point per arming, placed or not
  if (!plan || !plan->Map1) return;
  QString meldung;
  // Read before a number is drawn, so a failure here uses up none.
  const auto pla = plan::PlaIniLesen(p.sDatenverzeichnis, &meldung);
  if (!pla) {
    const QString folge = QStringLiteral("der provisorische Liegeplatz kann nicht gesetzt werden.");
    ui::MsgBox(meldung.isEmpty() ? QStringLiteral("Die Datei pla.ini im Datenverzeichnis fehlt oder ist unvollständig; ") + folge
                                 : vb::MitFolge(meldung, folge),
               ui::vbExclamation);
    return;
  }
  // the number first: without one no point is placed
  QString fehler;
  const auto nummer = BelegnummerVergeben(&fehler);
  if (!nummer) {
    ui::MsgBox(QStringLiteral("Die Gästedatenbank gaeste.mdb kann nicht beschrieben werden; der provisorische "
                              "Liegeplatz wird nicht gesetzt.\n") +
                   fehler,
               ui::vbExclamation);
    return;
  }
  plan::LayerModusSetzen(1);
  map::MapControl* karte = plan->Map1;
  // A handle of 0 means the plan has no such layer yet; it is then created once and found again by
  // its name for later points.
  int32_t layer = plan::LayerHandle(karte, kPunktlayer);
  if (!layer) {
    map::MapLayer l;
    l.setName(kPunktlayer);
    l.setActive(true);
    layer = karte->LayerEntries().Add(l);
  }
  map::Textteil symbol;
  symbol.position = QPointF(p.vKlickX.toDouble(), p.vKlickY.toDouble());
  // Marlett is a symbol font, so this letter appears as a glyph on the plan.
  symbol.text = QStringLiteral("n");
  symbol.schrift.name = QStringLiteral("Marlett");
  symbol.schrift.groesse = vb::Val(pla->groesse);
  symbol.farbe = 23434;
  symbol.ausrichtungH = 1;
  symbol.ausrichtungV = 1;
  symbol.farbeVomLayer = true;
  symbol.deckend = true;
  // The receipt number is the object's key and so the link between the point and its receipt.
  const int32_t handle = karte->Objects().Add(symbol, QString::number(*nummer));
  karte->Objects().Item(handle).sethLayer(layer);
  // Number, saved plan and flag are all in place before the dialog opens; the point is thus
  // already saved whatever is done in the dialog.
  p.vBelegNrNeu = QVariant::fromValue(qint64(*nummer));
  plan::PlaeneSpeichern(true);
  p.bProvLiegeplatz = true;
  dlgplatzmiete::ProvisorischOeffnen(plan->windowTitle());
}

void ProvPunktSelektionsInfo(core::PlanFenster*) {
  auto& p = core::P();
  const QString nummer = p.vPrimaryID.toString();
  // With no number the panels and the former selection stay as they are.
  if (nummer.isEmpty()) return;
  Panel(2, kProvisorisch);
  Panel(3, QStringLiteral("Beleg NR: ") + nummer);
  // Set before the lookup, so the number remains selected even when no receipt is found.
  p.vBelegNrAuswahl = p.vPrimaryID;
  QString fehler;
  const auto info = ProvPunktInfo(nummer, &fehler);
  if (!info) {
    // no receipt to show: the point stays identified by its number
    Panel(4, QStringLiteral("Gast: "));
    // Written without a value so that the previous point's guest and date do not stay on display.
    Panel(5, QStringLiteral("Belegt bis zum "));
    return;
  }
  Panel(4, QStringLiteral("Gast: ") + info->gast);
  Panel(5, QStringLiteral("Belegt bis zum ") + info->abreise);
}

}  // namespace guests
