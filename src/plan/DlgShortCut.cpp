/*
 * Links the areas of an overview drawing with the plans in both directions. An assigned area
 * carries the PrimaryID "SC" plus the ID of its row in rsUebersicht, and that row's BereichID
 * names the plan. A choice in Combo1 selects the plan's areas; a selected area sets Combo1 and
 * brings up the plan's window. codeMarkiert_ and bAuswahlLaeuft keep one direction from setting
 * off the other, and lBNummer carries the plan chosen in the assignment dialog.
 */
#include "plan/DlgShortCut.h"

#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/DlgShortCutSetup.h"
#include "plan/DlgShortCutZuweisen.h"
#include "plan/Fensterhilfen.h"
#include "plan/frmDocument.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "db/Spalten.h"
#include "core/model/Planregister.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace plan {

QString DlgShortCut::Bereichstext(const core::PlanZeile& z) { return z.bezeichnung + QStringLiteral(" / ") + z.kurz; }

DlgShortCut::DlgShortCut() : QDialog(Hauptfenster()) {
  DialogEinrichten(this, "DlgShortCut", QStringLiteral("Übersicht"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Map1 = new map::MapControl(this);
  Map1->setObjectName(QStringLiteral("Map1"));
  Map1->setMinimumSize(400, 300);
  Command1 = Knopf(this, "Command1", "einstellen");
  OKButton = Knopf(this, "OKButton", "Schliessen");

  auto* oben = new QHBoxLayout;
  oben->addWidget(Combo1, 1);
  oben->addWidget(Command1);
  oben->addWidget(OKButton);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addWidget(Map1, 1);

  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  connect(Map1, &map::MapControl::AuswahlGeaendert, this, &DlgShortCut::Map1_SelChange);
  connect(Command1, &QPushButton::clicked, this, &DlgShortCut::SetupZeigen);
  connect(OKButton, &QPushButton::clicked, this, &DlgShortCut::OKButton_Click);

  // --- load ---
  auto& p = core::P();
  bAuswahlLaeuft = false;
  {
    // Combo1_Click is already connected, and adding the first entry to an empty box makes it
    // current; without the blocker the handler would run during the filling.
    const QSignalBlocker sperre(Combo1);
    Combo1->clear();
    const QList<core::PlanZeile> zeilen = core::BereichZeilen();
    // The box follows the order of the plans because its position is used as the plan index:
    // Combo1_Click looks up lPlanTabelle with it, and Map1_SelChange sets it from eintrag.index.
    for (const core::PlanEintrag& eintrag : core::Plaene()) {
      const int32_t id = eintrag.id;
      const auto z = std::find_if(zeilen.begin(), zeilen.end(), [id](const core::PlanZeile& r) { return r.id == id; });
      if (z != zeilen.end()) {
        Combo1->addItem(Bereichstext(*z));
      } else {
        ui::MsgBox(QStringLiteral("Fehler in der Datenbank!"), ui::vbOKOnly, QStringLiteral("Hinweis!"));
        Combo1->addItem(QStringLiteral("(Plan fehlt in der Datenbank)"));  // entry i stays plan i
      }
    }
    Combo1->setCurrentIndex(-1);
  }
  sUebersichtsDatei = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("ShortCut.mpd"));
  if (QFile::exists(sUebersichtsDatei)) {
    Map1->MapLoad(sUebersichtsDatei);
    Map1->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  } else {
    ui::MsgBox(QStringLiteral("Das Übersichts-Fenster wurde noch nicht konfiguriert."), ui::vbOKOnly);
    SetupZeigen();
  }
}

DlgShortCut::~DlgShortCut() { HauptfensterFokus(); }

void DlgShortCut::Zeigen() {
  const bool neu = !Geladen();
  DlgShortCut* d = Vorholen();
  // the drawing was loaded before the window had its size: show all of it in the window
  if (neu) d->Map1->MapCommand(map::MapBefehl::AlleObjekte);
}

void DlgShortCut::SetupZeigen() {
  DlgShortCutSetup* s = DlgShortCutSetup::Instanz();
  // Passing the flags keeps the setup a window of its own; setParent with the parent alone would
  // embed it here. Changing the parent also hides it, so Vorholen has to follow.
  if (s->parentWidget() != this) s->setParent(this, s->windowFlags());
  DlgShortCutSetup::Vorholen();
}

// Takes the row number out of the PrimaryID: "SC17" gives 17. An ID of two characters or fewer has
// no number and gives 0.
int32_t DlgShortCut::BereichNummer(const map::MapObject& o) {
  const QString id = o.PrimaryID();
  if (id.size() <= 2) return 0;
  return vb::CLng(vb::Val(id.mid(2)));
}

// On success rsUebersicht stands on the row found, and the callers rely on that: Map1_SelChange
// reads its BereichID, NeuZuweisen deletes it.
bool DlgShortCut::BereichSuchen(int32_t nummer) {
  db::Recordset& rs = core::P().rsUebersicht;
  rs.setIndex(QStringLiteral("PlanID"));
  rs.Seek(QStringLiteral("="), {db::Value(static_cast<qint64>(nummer))});
  return !rs.NoMatch();
}

// The object is valid for the caller only when the result is true: with several selected it holds
// the last one, with none it is left unchanged, and both cases show the message.
bool DlgShortCut::EinBereich(map::MapObject* gewaehlt) {
  int anzahl = 0;
  for (map::MapObject o : Map1->Objects()) {
    if (!o.IsSelected()) continue;
    ++anzahl;
    *gewaehlt = o;
  }
  if (anzahl == 1) return true;
  ui::MsgBox(QStringLiteral("Es darf nur ein Bereich markiert sein"), ui::vbOKOnly, QStringLiteral("Hinweis!"));
  return false;
}

void DlgShortCut::Combo1_Click() {
  // Happens even when Map1_SelChange sets the box; the marking by plan below is what
  // bAuswahlLaeuft skips.
  Map1->MapCommand(map::MapBefehl::UebersichtAuswahlLeeren);
  if (bAuswahlLaeuft) return;
  const int pos = Combo1->currentIndex();
  auto& p = core::P();
  if (pos >= 0 && pos < p.iPlanAnzahl) {
    // Selecting objects from code can raise AuswahlGeaendert, and Map1_SelChange returns at once
    // while this is set.
    codeMarkiert_ = true;
    db::Recordset& rs = p.rsUebersicht;
    rs.setIndex(QString());
    // Walks all rows without stopping at a hit, because one plan may have several areas.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      if (rs(spalten::marina::Uebersicht::BereichID).toLongLong() != p.lPlanTabelle[pos][0]) continue;
      const QString id = QStringLiteral("SC") + QString::number(rs(spalten::marina::Uebersicht::ID).toLongLong());
      for (map::MapObject o : Map1->Objects())
        if (o.PrimaryID() == id) o.setIsSelected(true);
    }
    codeMarkiert_ = false;
  }
  Map1->MapCommand(map::MapBefehl::NeuZeichnen);
}

// Adds the row for the plan in lBNummer, which the callers have checked against -1. The new row's
// key is read after Update and returned, as the area's PrimaryID is built from it.
int32_t DlgShortCut::BereichZuweisen() {
  db::Recordset& rs = core::P().rsUebersicht;
  rs.AddNew();
  rs.setValue(spalten::marina::Uebersicht::BereichID, db::Value(static_cast<qint64>(lBNummer)));
  rs.Update();
  return static_cast<int32_t>(rs.LastModifiedId());
}

void DlgShortCut::Map1_SelChange(int n) {
  if (codeMarkiert_) return;
  // Holds until the end of the function, past the catch, so a database error does not leave Combo1
  // disabled as a selector.
  bAuswahlLaeuft = true;
  auto& p = core::P();
  try {
    if (bFlagDraw) {
      // the area just drawn: choose its plan, or remove it again
      bFlagDraw = false;
      {
        // The modal dialog leaves its choice in lBNummer, -1 for none. bFlagDraw is cleared
        // beforehand so that a selection change during the dialog does not enter this branch
        // again.
        DlgShortCutZuweisen wahl(this);
        wahl.exec();
      }
      if (lBNummer != -1) {
        // The row comes first, since its key makes the name: row 23 gives the area "SC23".
        const QString id = QStringLiteral("SC") + QString::number(BereichZuweisen());
        for (map::MapObject o : Map1->Objects())
          if (o.IsSelected()) o.setPrimaryID(id);
      } else {
        for (map::MapObject o : Map1->Objects())
          if (o.IsSelected()) Map1->Objects().Remove(o.hObject());
      }
      Map1->MapCommand(map::MapBefehl::UebersichtZeichnenBeenden);
    } else if (n == 1) {
      int32_t k = 0;
      for (map::MapObject o : Map1->Objects())
        if (o.IsSelected()) k = BereichNummer(o);
      // An area without a number searches for 0 and gets the same message as one whose row is
      // missing.
      if (!BereichSuchen(k)) {
        ui::MsgBox(QStringLiteral("Dieser Bereich wurde noch nicht zugewiesen!"), ui::vbOKOnly, QStringLiteral("Hinweis!"));
      } else {
        lBNummer = static_cast<int32_t>(p.rsUebersicht(spalten::marina::Uebersicht::BereichID).toLongLong());
        for (const core::PlanEintrag& eintrag : core::Plaene()) {
          if (eintrag.id != lBNummer) continue;
          Combo1->setCurrentIndex(eintrag.index);
          core::PlanFenster* f = eintrag.fenster;
          // A listed plan may have no window; the box is set all the same.
          if (!f) continue;
          if (auto* plan = qobject_cast<frmDocument*>(f)) plan->ActivateMe();
          QWidget* rahmen = f->Rahmen() ? static_cast<QWidget*>(f->Rahmen()) : f;
          // Leaves the maximised or minimised state first, so that the geometry below applies. At
          // 15 twips to the pixel the margins are 12 and 111 pixels: a main window of 1200 by 900
          // gives 1188 by 789.
          rahmen->showNormal();
          // at the top left of the main window's client area, 180 by 1670 twips smaller than
          // the main window
          if (QWidget* haupt = Hauptfenster())
            rahmen->setGeometry(0, 0, haupt->width() - static_cast<int>(std::lround(180 / 15.0)),
                                haupt->height() - static_cast<int>(std::lround(1670 / 15.0)));
        }
      }
    }
  } catch (const db::Fehler& f) {
    core::FehlerMelden(f.meldung());
  }
  bAuswahlLaeuft = false;
}

void DlgShortCut::NeuZuweisen() {
  map::MapObject gewaehlt;
  if (!EinBereich(&gewaehlt)) return;
  // Read before the new assignment, because it is the key of the row to be replaced.
  const int32_t k = BereichNummer(gewaehlt);
  {
    DlgShortCutZuweisen wahl(this);
    wahl.exec();
  }
  if (lBNummer == -1) return;
  try {
    // the old row goes and the new one comes together
    db::Transaktion t(core::P().dbMarina);
    // A missing old row does not stop the assignment: after the message the new row is added
    // anyway.
    if (BereichSuchen(k)) {
      core::P().rsUebersicht.Delete();
    } else {
      ui::MsgBox(QStringLiteral("Dieser Bereich war noch nicht zugewiesen!"), ui::vbOKOnly, QStringLiteral("Hinweis!"));
    }
    const int32_t neu = BereichZuweisen();
    t.commit();
    // Renamed only after the commit, so a failed write leaves the area with its old number and its
    // old row.
    gewaehlt.setPrimaryID(QStringLiteral("SC") + QString::number(neu));
  } catch (const db::Fehler& f) {
    core::FehlerMelden(f.meldung());
  }
}

void DlgShortCut::OKButton_Click() {
  // The PrimaryIDs set in the map reach the drawing file with this save, whereas their rows went
  // to the database at once.
  Map1->MapSave(sUebersichtsDatei);
  close();
}

}  // namespace plan
