/*
 * Runs the plan management dialog: a list of plans, a preview of the selected plan's drawing, and
 * the actions for creating, renaming and deleting plans. ListeFuellen builds the list from the
 * plan table and stores each plan's id in its entry; GewaehlterPlan reads that id back, and
 * renaming and deleting work on it. A change of selection runs through AuswahlZeigen, which fills
 * the name and code fields and loads the drawing. Code that rebuilds or shortens the list blocks
 * the list's signals first, so the fields and the preview don't follow the intermediate states.
 */
#include "plan/dlgebene.h"

#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "plan/Fensterhilfen.h"
#include "plan/Planverwaltung.h"
#include "plan/Vorschau.h"
#include "plan/dlgebeneloschen.h"
#include "plan/dlgneueebene.h"
#include "plan/model/Liegeplatzloeschung.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace plan {

dlgebene::dlgebene() : QDialog(Hauptfenster()) {
  DialogEinrichten(this, "dlgebene", QStringLiteral("Planverwaltung "));

  lblEbene = new QListWidget(this);
  lblEbene->setObjectName(QStringLiteral("lblEbene"));
  lblaktebene = new QLineEdit(this);
  lblaktebene->setObjectName(QStringLiteral("lblaktebene"));
  lblaktebene->setToolTip(QStringLiteral("Keine Sonderzeichen und keine Dateiendung eingeben!!"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  auto* voransicht = new QGroupBox(QStringLiteral("Voransicht"), this);
  Mapvoransicht = new map::MapControl(voransicht);
  Mapvoransicht->setObjectName(QStringLiteral("Mapvoransicht"));
  Mapvoransicht->setMinimumSize(320, 240);
  Check1 = new QCheckBox(QStringLiteral("Scrollbalken"), voransicht);
  Check1->setObjectName(QStringLiteral("Check1"));
  Command8 = Knopf(voransicht, "Command8", "Ganze Seite");
  Command6 = Knopf(voransicht, "Command6", "EINzoomen");
  Command7 = Knopf(voransicht, "Command7", "AUSzoomen");
  Command1 = Knopf(this, "Command1", "Plan Anlegen");
  umbenennen = Knopf(this, "umbenennen", "Umbenennen");
  Command5 = Knopf(this, "Command5", "Plan Löschen");
  Command4 = Knopf(this, "Command4", "Hilfe");
  Command3 = Knopf(this, "Command3", "Abbruch");
  Command2 = Knopf(this, "Command2", "Schließen");

  auto* links = new QVBoxLayout;
  links->addWidget(new QLabel(QStringLiteral("Vorhandene Pläne (Häfen):"), this));
  links->addWidget(lblEbene, 1);
  links->addWidget(new QLabel(QStringLiteral("Aktuelle Planauswahl:"), this));
  links->addWidget(lblaktebene);
  links->addWidget(new QLabel(QStringLiteral("HafenNr.:"), this));
  links->addWidget(Text1);
  auto* v = new QVBoxLayout(voransicht);
  v->addWidget(new QLabel(QStringLiteral("Planvoransicht:"), voransicht));
  v->addWidget(Mapvoransicht, 1);
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(Check1);
  zoom->addStretch();
  zoom->addWidget(Command8);
  zoom->addWidget(Command6);
  zoom->addWidget(Command7);
  v->addLayout(zoom);
  auto* oben = new QHBoxLayout;
  oben->addLayout(links, 1);
  oben->addWidget(voransicht, 2);
  auto* unten = new QHBoxLayout;
  for (QPushButton* b : {Command1, umbenennen, Command5}) unten->addWidget(b);
  unten->addStretch();
  for (QPushButton* b : {Command4, Command3, Command2}) unten->addWidget(b);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben, 1);
  lay->addLayout(unten);

  VorschauMausAnschliessen(Mapvoransicht);
  connect(lblEbene, &QListWidget::itemSelectionChanged, this, [this] { AuswahlZeigen(); });
  // A press on the entry that is already selected changes no selection, so this connection is what
  // loads its drawing again.
  connect(lblEbene, &QListWidget::pressed, this, [this] { AuswahlZeigen(); });
  // Item views receive mouse presses on their viewport, so the filter has to sit there and not on
  // the list itself.
  lblEbene->viewport()->installEventFilter(this);
  VorschauSteuerung(Mapvoransicht, Check1, Command8, Command6, Command7);
  connect(Command1, &QPushButton::clicked, this, &dlgebene::Command1_Click);
  connect(umbenennen, &QPushButton::clicked, this, &dlgebene::umbenennen_Click);
  connect(Command5, &QPushButton::clicked, this, &dlgebene::Command5_Click);
  connect(Command4, &QPushButton::clicked, this,
          [] { ui::MsgBox(QStringLiteral("keine Hilfe installiert"), ui::vbOKOnly); });
  // Both buttons just close the dialog: creating, renaming and deleting take effect at once, so
  // there is nothing left to confirm or take back.
  connect(Command3, &QPushButton::clicked, this, &QDialog::close);
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);

  ListeFuellen();
}

dlgebene::~dlgebene() { HauptfensterFokus(); }

void dlgebene::Zeigen() {
  dlgebene* d = Instanz();
  d->Check1->setChecked(false);
  // setChecked signals only a change of state. The direct call also hides the scroll bars when the
  // box was already unticked.
  d->Mapvoransicht->ScrollBars(false);
  Vorholen();
}

// Runs at construction, after a rename and after dlgneueebene has created a plan. With the signals
// blocked AuswahlZeigen isn't called, so the name, the code and the preview keep their last
// content although no entry is selected any more.
void dlgebene::ListeFuellen() {
  const QSignalBlocker sperre(lblEbene);
  lblEbene->clear();
  for (const core::PlanZeile& z : core::BereichZeilen()) {
    auto* eintrag = new QListWidgetItem(z.bezeichnung, lblEbene);
    eintrag->setData(Qt::UserRole, z.id);
  }
  lblEbene->clearSelection();
}

// Callers test for a negative result before they touch a plan, so plan ids must not be negative.
int32_t dlgebene::GewaehlterPlan() const {
  const QListWidgetItem* e = GewaehlterEintrag(lblEbene);
  return e ? e->data(Qt::UserRole).toInt() : -1;
}

// Looks the selected id up in the plan table again, so file and code come from the current row and
// not from the list entry. Without a selection the name field is emptied, while code and preview
// stay as they are.
void dlgebene::AuswahlZeigen() {
  const QListWidgetItem* e = GewaehlterEintrag(lblEbene);
  lblaktebene->setText(e ? e->text() : QString());
  const int32_t id = GewaehlterPlan();
  if (id < 0) return;
  for (const core::PlanZeile& z : core::BereichZeilen()) {
    if (z.id != id) continue;
    // A row without a file name leaves the drawing shown before in the preview; the code field is
    // still updated.
    if (!z.datei.isEmpty())
      Mapvoransicht->MapLoad(vb::DateiFinden(core::P().sZeichnungsverzeichnis, z.datei));
    Text1->setText(z.kurz);
    return;
  }
}

bool dlgebene::eventFilter(QObject* o, QEvent* e) {
  // a right press pops the plan list's menu, then shows the selection; it selects nothing
  if (o == lblEbene->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    core::P().dienste.aufrufen(core::einstieg::mousemenu_menu13);
    AuswahlZeigen();
    // Swallowing the press keeps the list from handling it, which would move the selection to the
    // entry under the pointer.
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void dlgebene::Command1_Click() { dlgneueebene::Zeigen(); }

// Asks for name and code one after the other and gives up only when both are empty. With the name
// "Nordhafen" and no code, PlanUmbenennen is still called and receives the empty code.
void dlgebene::umbenennen_Click() {
  const int32_t id = GewaehlterPlan();
  if (id < 0) return;
  const QString name = ui::InputBox(QStringLiteral("Bitte neue Bezeichnung eingeben:"), QStringLiteral("Bezeichnung"));
  const QString kuerzel = ui::InputBox(QStringLiteral("Bitte neues Kürzel eingeben:"), QStringLiteral("Kürzel"));
  if (name.isEmpty() && kuerzel.isEmpty()) return;
  QString meldung;
  if (!PlanUmbenennen(id, name, kuerzel, &meldung)) core::FehlerMelden(meldung);
  // Reloads after a failure too, so the list shows what the table holds now. The selection is gone
  // afterwards, and a second rename needs a new one.
  ListeFuellen();
}

// Deletes in stages: the general question, then a second one if berths still lie on the plan, then
// PlanLoeschen. Each refusal, and a database error while the berths are read, returns before
// anything is deleted.
void dlgebene::Command5_Click() {
  const int32_t id = GewaehlterPlan();
  if (id < 0) return;
  {
    // The inner block destroys this dialog before the berth question or the deletion starts.
    dlgebeneloschen frage(lblaktebene->text(), this);
    if (frage.exec() != QDialog::Accepted) {
      HauptfensterFokus();
      return;
    }
  }
  QString meldung;
  core::Gezeigt liegeplaetze;  // the berths the user agreed to delete with the plan, as they stood
  try {
    liegeplaetze = LiegeplaetzeDesPlans(core::P().dbMarina, id);
    if (const qsizetype n = liegeplaetze.Anzahl(); n > 0) {
      // "No" is the preselected button here, so a hasty Enter keeps the plan.
      const int antwort = ui::MsgBox(
          QStringLiteral("Auf dem Plan liegen noch %1 Liegeplätze in der Datenbank.\rSollen ihre Liegeplatzdaten "
                         "mit dem Plan gelöscht werden?")
              .arg(n),
          ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Sicherheitsabfrage"));
      if (antwort != ui::vbYes) return;  // the plan stays with its berths
    }
  } catch (const db::Fehler& f) {
    core::FehlerMelden(f.meldung());
    return;
  }
  const bool geloescht = PlanLoeschen(id, liegeplaetze, &meldung);
  // The message is tested apart from the result, so a successful deletion can also report
  // something.
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  if (geloescht) {
    const QSignalBlocker sperre(lblEbene);
    // Destroying a QListWidgetItem also takes it out of its list. Qt may then make a neighbour the
    // current entry, hence the blocked signals and the clearSelection that follows.
    delete GewaehlterEintrag(lblEbene);
    lblEbene->clearSelection();
  }
  HauptfensterFokus();
}

}  // namespace plan
