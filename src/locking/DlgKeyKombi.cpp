/*
 * Builds the window that lists the cylinders opened by a chosen number of key groups, refills the
 * grid when that number changes and hands the grid to the print preview. The constructor sets up
 * the grid's columns and the combo box before it connects any signal, so the first list comes from
 * the explicit Fuellen at its end. Drucken prints what the grid holds and does not query the
 * database again.
 */
#include "locking/DlgKeyKombi.h"

#include "core/Aktion.h"
#include "core/DlgRVPrint.h"
#include "core/model/Programm.h"
#include "locking/Gitter.h"
#include "locking/model/Schliessplan.h"
#include "platform/grid/FlexGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The order here must match kBreiten and the order in which Fuellen pushes the cells of a row.
const QStringList& Koepfe() {
  static const QStringList k{T("Nr."), T("Zylinder-Nr."), T("Tür"), T("Plan"), T("Schlüsselgruppen")};
  return k;
}
// Column widths in twips; the groups take the most room.
constexpr int kBreiten[5] = {600, 1400, 2200, 1800, 5000};

}  // namespace

DlgKeyKombi::DlgKeyKombi() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgKeyKombi", T("Schlüsselkombinationen"));
  setWindowFlag(Qt::Window);
  Label1 = core::Element<QLabel>(this, "Label1", T("Anzahl Schlüsselgruppen:"));
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Label2 = core::Element<QLabel>(this, "Label2");
  Command1 = core::Knopf(this, "Command1", "Drucken");
  Command2 = core::Knopf(this, "Command2", "Schließen");
  auto* oben = new QHBoxLayout;
  oben->addWidget(Label1);
  oben->addWidget(Combo1);
  oben->addStretch();
  auto* unten = new QHBoxLayout;
  unten->addWidget(Label2);
  unten->addStretch();
  unten->addWidget(Command1);
  unten->addWidget(Command2);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addWidget(Grid1, 1);
  lay->addLayout(unten);
  resize(core::Pixel(11500), core::Pixel(5000));

  KopfzeileSetzen(Grid1, Koepfe());
  // kBreiten is indexed by the grid's column, so the header set above must not give the grid more
  // than five columns.
  for (int c = 0; c < Grid1->Cols(); ++c) {
    Grid1->setColWidth(c, kBreiten[c]);
    Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
  }
  // Filled before the connect: the first item added to an empty combo box becomes current and
  // emits currentIndexChanged, which would run Fuellen once more during construction.
  for (int n = 2; n <= 10; ++n) Combo1->addItem(QString::number(n));
  connect(Combo1, &QComboBox::currentIndexChanged, this, core::Abgesichert([this] { Fuellen(); }));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Drucken(); }));
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  core::AktionAusfuehren([this] { Fuellen(); });
}

void DlgKeyKombi::Fuellen() {
  const std::vector<Kombination> liste = KombinationenLesen(core::P().dbMarina, Combo1->currentText().toInt());
  KopfzeileSetzen(Grid1, Koepfe());
  Label2->setText(QString::number(liste.size()) + T(" Zylinder"));
  if (liste.empty()) return;
  std::vector<QString> zellen(Koepfe().begin(), Koepfe().end());
  // Five cells per row, header included: three cylinders need (3 + 1) * 5 = 20 cells.
  zellen.reserve((liste.size() + 1) * 5);
  for (const Kombination& k : liste)
    for (const QString& z : {k.nummer, k.zylinderNr, k.tuer, k.plan, k.gruppen.join(T(", "))}) zellen.push_back(z);
  Grid1->ZellenSetzen(std::move(zellen));
}

void DlgKeyKombi::Drucken() {
  core::ListeVorschauen(*Grid1, Grid1->Cols(), T("Zylinder mit %1 Schlüsselgruppen").arg(Combo1->currentText()));
}

}  // namespace locking
