/*
 * The buttons of this window act on the map, the flags and the drawing file of the overview
 * window, which is looked up anew on each click; without one the click does nothing. An import
 * replaces the drawing file, loads it and empties the area table. Drawing only switches the map
 * into its drawing mode and leaves the rest to the overview's selection handler. Deleting takes
 * the polygon off the map and its row out of rsUebersicht. Import and drawing both pass through
 * the layer preparation first or last, so that only areas can be selected.
 */
#include "plan/DlgShortCutSetup.h"

#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "plan/DlgShortCut.h"
#include "plan/Fensterhilfen.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace plan {

namespace {
const char* const kSchichtName = "ShortCut";
}

DlgShortCutSetup::DlgShortCutSetup() {
  DialogEinrichten(this, "DlgShortCutSetup", QStringLiteral("Übersicht einstellen"));
  Command1 = Knopf(this, "Command1", "Plan importieren");
  auto* bereich = new QGroupBox(QStringLiteral("Bereich"), this);
  Command2 = Knopf(bereich, "Command2", "zeichnen");
  Command3 = Knopf(bereich, "Command3", "löschen");
  Command4 = Knopf(bereich, "Command4", "neu zuweisen");
  OKButton = Knopf(this, "OKButton", "Schliessen");
  auto* b = new QVBoxLayout(bereich);
  for (QPushButton* k : {Command2, Command3, Command4}) b->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Command1);
  lay->addWidget(bereich);
  lay->addStretch();
  lay->addWidget(OKButton);

  connect(Command1, &QPushButton::clicked, this, &DlgShortCutSetup::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &DlgShortCutSetup::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &DlgShortCutSetup::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, [this] {
    if (DlgShortCut* u = Uebersicht()) u->NeuZuweisen();
  });
  connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
}

DlgShortCutSetup::~DlgShortCutSetup() { HauptfensterFokus(); }

// The owner comes first; a window opened without that parent falls back on the loaded overview.
// The result is null when none is loaded, so callers must test it.
DlgShortCut* DlgShortCutSetup::Uebersicht() const {
  if (auto* u = qobject_cast<DlgShortCut*>(parentWidget())) return u;
  return DlgShortCut::Geladen() ? DlgShortCut::Instanz() : nullptr;
}

// Works in two passes: the first locks every layer, the second opens the "ShortCut" layer again,
// so the order matters. A missing layer is built completely before it is added.
void DlgShortCutSetup::UebersichtsLayerVorbereiten(DlgShortCut* uebersicht) {
  map::MapControl* karte = uebersicht->Map1;
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    l.setSelectable(false);
    e.setLayer(l);
  }
  for (map::MapObject o : karte->Objects()) o.setIsSelected(false);
  // Ends a tool still in use as well, so that a new drawing command starts from an idle map.
  karte->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  bool vorhanden = false;
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() != QString::fromUtf8(kSchichtName)) continue;
    l.setActive(true);
    l.setVisible(true);
    l.setSelectable(true);
    e.setLayer(l);
    vorhanden = true;
  }
  if (vorhanden) return;
  map::MapLayer neu;
  neu.setNoFill(true);
  neu.setDisplayOrder(9999);
  map::LinienStil linie = neu.LineStyle();
  // A Windows colour number holds red in its lowest byte, so 255 is pure red.
  linie.farbe = 255;
  neu.setLineStyle(linie);
  neu.setName(QString::fromUtf8(kSchichtName));
  neu.setActive(true);
  neu.setVisible(true);
  neu.setSelectable(true);
  karte->LayerEntries().Add(neu);
}

void DlgShortCutSetup::Command1_Click() {
  DlgShortCut* u = Uebersicht();
  if (!u) return;
  auto& p = core::P();
  try {
    // An empty table has nothing to lose, so the question is left out.
    if (p.rsUebersicht.RecordCount() > 0) {
      const int antwort = ui::MsgBox(QStringLiteral("Alle bisherigen Zuweisungen zum Übersichts-Fenster werden gelöscht.") +
                                         QChar(10) + QStringLiteral("Soll der Vorgang fortgesetzt werden?"),
                                     ui::vbYesNo + ui::vbQuestion, QStringLiteral("Achtung!"));
      if (antwort == ui::vbNo) return;
    }
    const QString gewaehlt = ui::DateiOeffnen(QStringLiteral("Öffnen"), QStringLiteral("Dravex (*.mpd)|*.mpd"),
                                              p.sProgrammverzeichnis, QStringLiteral("*.mpd"));
    if (gewaehlt.isEmpty()) return;
    // the chosen drawing becomes the overview file
    QByteArray inhalt;
    QString fehler;
    const QString ziel = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("ShortCut.mpd"));
    // The target is written only after the source was read. If either step fails, the message
    // shows and the loaded map and the table stay as they are.
    if (!vb::DateiLesen(gewaehlt, &inhalt, &fehler) || !vb::DateiSchreiben(ziel, inhalt, &fehler)) {
      ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis!"));
      return;
    }
    u->sUebersichtsDatei = ziel;
    u->Map1->MapLoad(ziel);
    // The old rows number areas of the replaced drawing, so they all go.
    p.dbMarina.Execute(QStringLiteral("DELETE FROM \"Übersicht\""));
    UebersichtsLayerVorbereiten(u);
  } catch (const db::Fehler& f) {
    core::FehlerMelden(f.meldung());
  }
}

void DlgShortCutSetup::Command2_Click() {
  DlgShortCut* u = Uebersicht();
  if (!u) return;
  UebersichtsLayerVorbereiten(u);
  // Set only after the preparation, which clears the selection: with the flag already on, that
  // change would count as the end of the drawing.
  u->bFlagDraw = true;
  u->Map1->MapCommand(map::MapBefehl::FlaecheZeichnen);
}

void DlgShortCutSetup::Command3_Click() {
  DlgShortCut* u = Uebersicht();
  if (!u) return;
  map::MapObject gewaehlt;
  if (!u->EinBereich(&gewaehlt)) return;
  int32_t k = 0;
  if (gewaehlt.PrimaryID().size() > 2) {  // an area without a number stays in the drawing
    // The number must be read before the object is removed. "SC12" has four characters and gives
    // 12; a PrimaryID of "SC" alone skips this block and leaves k at 0.
    k = DlgShortCut::BereichNummer(gewaehlt);
    u->Map1->Objects().Remove(gewaehlt.hObject());
  }
  try {
    // The search also positions the recordset, and Delete takes the row it stands on.
    if (DlgShortCut::BereichSuchen(k)) {
      core::P().rsUebersicht.Delete();
    } else {
      ui::MsgBox(QStringLiteral("Dieser Bereich war noch nicht zugewiesen!"), ui::vbOKOnly, QStringLiteral("Hinweis!"));
    }
  } catch (const db::Fehler& f) {
    core::FehlerMelden(f.meldung());
  }
}

}  // namespace plan
