/*
 * Lets the user pick a group key, see its cylinders and give it new ones. The choice in the combo
 * box reads the group's cylinders, lists those whose door symbol is found on a plan and selects
 * these symbols. The user then changes the selection on the plans, and the button writes it back
 * as the group's new set. Both steps find the group through the combo index, which must stay in
 * step with gruppen_.
 */
#include "locking/DlgGroupEdit.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "locking/Gitter.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

DlgGroupEdit::DlgGroupEdit() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgGroupEdit", T("Gruppen-Schlüssel neu zuweisen"));
  setWindowFlag(Qt::Window);
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  List1 = core::Element<QListWidget>(this, "List1");
  Command1 = core::Knopf(this, "Command1", "Zylinder neu zuweisen");
  OKButton = core::Knopf(this, "OKButton", "Schliessen");
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(core::Element<QLabel>(this, "Label1", T("Gruppen Schlüssel auswählen")));
  lay->addWidget(Combo1);
  lay->addWidget(core::Element<QLabel>(this, "Label2", T("Sperrbare Zylinder")));
  lay->addWidget(List1, 1);
  lay->addLayout(core::KnopfZeile({Command1, OKButton}));
  core::AktionAusfuehren([this] {
    gruppen_ = GruppenWahlLesen(core::P().dbMarina);
    for (const GruppenWahl& g : gruppen_) Combo1->addItem(g.text);
    // No group is chosen at the start. The handler hangs on activated, which Qt sends only for a
    // user's choice, so filling the box leaves the plans' selection alone.
    Combo1->setCurrentIndex(-1);
  });
  connect(Combo1, &QComboBox::activated, this, core::Abgesichert([this] { GruppenZylinderZeigen(); }));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(OKButton, &QPushButton::clicked, this, [this] { close(); });
}

// Cleared first, so without a valid choice the list stays empty and the selection on the plans is
// not touched.
void DlgGroupEdit::GruppenZylinderZeigen() {
  List1->clear();
  const int k = Combo1->currentIndex();
  if (k < 0 || k >= static_cast<int>(gruppen_.size())) return;
  const std::vector<GruppenZylinder> zylinder = GruppenZylinderLesen(core::P().dbMarina, gruppen_[static_cast<size_t>(k)].id);
  // listed are the cylinders whose door symbol stands on their plan; those get selected
  std::vector<std::pair<int32_t, double>> tueren;
  for (const PlanZeichnung& pz : PlanZeichnungen()) {
    const map::Layer* tuer = pz.zeichnung->layerNachName(T("TUER"));
    if (!tuer) continue;
    for (const GruppenZylinder& z : zylinder) {
      if (z.planId != pz.planId) continue;
      const double nummer = vb::Val(z.tuer);
      bool da = false;
      pz.zeichnung->fuerJedesObjekt([&](const map::Objekt& o) {
        // Door numbers are only compared within the cylinder's own plan, as the same number may
        // stand on another one. A cylinder on plan 3 with door "17" is listed if plan 3 has a TUER
        // object whose id reads 17; further matches don't list it twice.
        da |= o.layer == tuer->handle && !o.primaryId.isEmpty() && vb::Val(o.primaryId) == nummer;
      });
      if (!da) continue;
      List1->addItem(z.zeile);
      tueren.emplace_back(static_cast<int32_t>(z.planId), nummer);
    }
  }
  TuerenMarkieren(tueren);
}

void DlgGroupEdit::Command1_Click() {
  const int k = Combo1->currentIndex();
  if (k < 0 || k >= static_cast<int>(gruppen_.size())) return;
  if (ui::MsgBox(T("Diese Schlüssel-Gruppe wird mit den neu selektierten Zylindern überschrieben!\rSind Sie sicher?"),
                 ui::vbYesNo + ui::vbQuestion, T("Achtung!")) != ui::vbYes)
    return;
  // The selected doors are read only after the confirmation, so what counts is the selection at
  // that moment.
  if (!GruppeNeuZuweisen(core::P().dbMarina, gruppen_[static_cast<size_t>(k)].id, GewaehlteTueren())) {
    ui::MsgBox(T("Schlüssel-Gruppe nicht gefunden! - Fehler in der Datenbank"));
    return;
  }
  // Reads the group again from the database, so the list and the marked symbols show what was
  // stored, not what was selected.
  GruppenZylinderZeigen();
}

}  // namespace locking
