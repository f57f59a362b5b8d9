/*
 * Builds three modal dialogs out of Qt widgets and carries their values to and from the drawing or
 * the page settings. Each function fills its widgets, runs exec(), returns false on cancel and
 * otherwise reads the widgets back; since the dialog is a local object that owns them, this has to
 * happen before the function returns. A layer colour travels as a number in the button's dynamic
 * property "farbe", with -1 for no colour. LayerSteuerung and Projektion report true only when a
 * value really differs, while SeiteEinrichten reports true after every OK.
 */
#include "platform/map/MapDialoge.h"

#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace map::dialoge {

namespace {

// The roles make the box emit accepted or rejected, and these end exec() with the matching result.
// The captions are given by hand, so they stay German whatever language Qt's own standard buttons
// would use.
QDialogButtonBox* Knoepfe(QDialog* d) {
  auto* k = new QDialogButtonBox(d);
  auto* ok = k->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  auto* ab = k->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  ok->setObjectName(QStringLiteral("OKButton"));
  ab->setObjectName(QStringLiteral("CancelButton"));
  QObject::connect(k, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(k, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return k;
}

// Stores the number beside showing it, because LayerSteuerung reads the property "farbe" after OK
// and not the look of the button. A colour change that set only the style sheet would be lost.
void FarbeZeigen(QPushButton* b, int32_t farbe) {
  b->setProperty("farbe", farbe);
  if (farbe == -1) {
    b->setText(QStringLiteral("keine"));
    b->setStyleSheet(QString());
  } else {
    b->setText(QString());
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(vb::FarbeAusZahl(farbe).name()));
  }
}

QPushButton* FarbKnopf(QWidget* eltern, int32_t farbe, const QString& name, const QString& titel) {
  auto* b = new QPushButton(eltern);
  b->setObjectName(name);
  FarbeZeigen(b, farbe);
  QObject::connect(b, &QPushButton::clicked, b, [b, titel] {
    // Read at the click, so that a second click starts from the colour chosen last and not from
    // the one the button was made with. -1 is no colour, so the chooser then starts at 0xFFFFFF;
    // without a result the button stays as it is.
    const int32_t jetzt = b->property("farbe").toInt();
    if (const auto neu = ui::FarbeWaehlen(jetzt == -1 ? 0xFFFFFF : jetzt, titel)) FarbeZeigen(b, *neu);
  });
  return b;
}

}  // namespace

bool LayerSteuerung(QWidget* eltern, Zeichnung& z) {
  QDialog d(eltern);
  d.setWindowTitle(QStringLiteral("Layersteuerung"));
  auto* tabelle = new QTableWidget(static_cast<int>(z.layer().size()), 9, &d);
  tabelle->setObjectName(QStringLiteral("tabelle"));
  tabelle->setHorizontalHeaderLabels({QStringLiteral("Layer"), QStringLiteral("Sichtbar"), QStringLiteral("Auswählbar"),
                                      QStringLiteral("Aktiv"), QStringLiteral("Füllfarbe"), QStringLiteral("Ohne Füllung"),
                                      QStringLiteral("Reihenfolge"), QStringLiteral("Linienfarbe"),
                                      QStringLiteral("Linienbreite")});
  tabelle->verticalHeader()->hide();
  // A copy taken before the dialog runs: row i belongs to vorher[i], and the loop after OK
  // compares with it while layerSetzen is changing the drawing.
  const std::vector<Layer> vorher = z.layer();
  auto haken = [](bool an) {
    auto* it = new QTableWidgetItem;
    // Without Qt::ItemIsEditable the cell takes a check mark but no text. The name cells are plain
    // items with Qt's default flags and so can be edited.
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    it->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    return it;
  };
  for (int i = 0; i < static_cast<int>(vorher.size()); ++i) {
    const Layer& l = vorher[static_cast<size_t>(i)];
    tabelle->setItem(i, 0, new QTableWidgetItem(l.name));
    tabelle->setItem(i, 1, haken(l.sichtbar));
    tabelle->setItem(i, 2, haken(l.auswaehlbar));
    tabelle->setItem(i, 3, haken(l.aktiv));
    tabelle->setCellWidget(i, 4, FarbKnopf(tabelle, l.fuellfarbe, QStringLiteral("fuellfarbe%1").arg(i), QStringLiteral("Füllfarbe")));
    tabelle->setItem(i, 5, haken(l.ohneFuellung));
    auto* folge = new QSpinBox(tabelle);
    folge->setObjectName(QStringLiteral("reihenfolge%1").arg(i));
    folge->setRange(0, 1000000);
    folge->setValue(l.reihenfolge);
    tabelle->setCellWidget(i, 6, folge);
    tabelle->setCellWidget(i, 7, FarbKnopf(tabelle, l.linie.farbe, QStringLiteral("linienfarbe%1").arg(i), QStringLiteral("Linienfarbe")));
    auto* breite = new QSpinBox(tabelle);
    breite->setObjectName(QStringLiteral("linienbreite%1").arg(i));
    breite->setRange(1, 100);
    breite->setValue(std::max(1, l.linie.breite));
    tabelle->setCellWidget(i, 8, breite);
  }
  tabelle->resizeColumnsToContents();
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(tabelle);
  layout->addWidget(Knoepfe(&d));
  d.resize(760, 360);
  if (d.exec() != QDialog::Accepted) return false;

  bool geaendert = false;
  for (int i = 0; i < static_cast<int>(vorher.size()); ++i) {
    // Starts from the old layer, so that what has no column, such as the handle and linie.art,
    // keeps its value when the layer is written back.
    Layer l = vorher[static_cast<size_t>(i)];
    l.name = tabelle->item(i, 0)->text();
    l.sichtbar = tabelle->item(i, 1)->checkState() == Qt::Checked;
    l.auswaehlbar = tabelle->item(i, 2)->checkState() == Qt::Checked;
    l.aktiv = tabelle->item(i, 3)->checkState() == Qt::Checked;
    l.fuellfarbe = tabelle->cellWidget(i, 4)->property("farbe").toInt();
    l.ohneFuellung = tabelle->item(i, 5)->checkState() == Qt::Checked;
    l.reihenfolge = qobject_cast<QSpinBox*>(tabelle->cellWidget(i, 6))->value();
    l.linie.farbe = tabelle->cellWidget(i, 7)->property("farbe").toInt();
    l.linie.breite = qobject_cast<QSpinBox*>(tabelle->cellWidget(i, 8))->value();
    // An untouched row is not written, so OK without a change leaves the drawing alone and the
    // function returns false.
    if (l == vorher[static_cast<size_t>(i)]) continue;
    z.layerSetzen(l);
    geaendert = true;
  }
  return geaendert;
}

bool SeiteEinrichten(QWidget* eltern, Seiteneinrichtung& seite, QPrinter* drucker) {
  QDialog d(eltern);
  d.setWindowTitle(QStringLiteral("Seite einrichten"));
  auto* form = new QFormLayout;
  auto* format = new QComboBox(&d);
  format->setObjectName(QStringLiteral("papierformat"));
  const QList<QPageSize::PageSizeId> formate = {QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1,
                                                QPageSize::A0, QPageSize::Letter, QPageSize::Legal};
  for (auto f : formate) format->addItem(QPageSize::name(f), static_cast<int>(f));
  // indexOf gives -1 for a paper size that is not in the list; raised to 0 it selects the first
  // entry, A4. A3 gives 1 and is selected as it is.
  format->setCurrentIndex(std::max(0, static_cast<int>(formate.indexOf(seite.seite.pageSize().id()))));
  auto* ausrichtung = new QComboBox(&d);
  ausrichtung->setObjectName(QStringLiteral("ausrichtung"));
  ausrichtung->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
  ausrichtung->setCurrentIndex(seite.seite.orientation() == QPageLayout::Landscape ? 1 : 0);
  auto* rand = new QSpinBox(&d);
  rand->setObjectName(QStringLiteral("rand"));
  rand->setRange(0, 100);
  // One number stands for all four margins: the left one is shown, rounded to whole millimetres
  // (12.7 becomes 13), and OK sets the same value on every side.
  rand->setValue(static_cast<int>(std::lround(seite.seite.margins(QPageLayout::Millimeter).left())));
  auto* massstab = new QSpinBox(&d);
  massstab->setObjectName(QStringLiteral("massstab"));
  massstab->setRange(0, 10000000);
  // Qt shows this text in place of the smallest value, so the range has to start at 0 for
  // "einpassen" to mean a scale of 0.
  massstab->setSpecialValueText(QStringLiteral("einpassen"));
  massstab->setValue(seite.massstab);
  form->addRow(QStringLiteral("Papierformat:"), format);
  form->addRow(QStringLiteral("Ausrichtung:"), ausrichtung);
  form->addRow(QStringLiteral("Rand (mm):"), rand);
  form->addRow(QStringLiteral("Maßstab 1:"), massstab);
  auto* druckerKnopf = new QPushButton(QStringLiteral("Drucker..."), &d);
  druckerKnopf->setObjectName(QStringLiteral("drucker"));
  // The click handler passes `drucker` on unchecked; with no printer the disabled button keeps it
  // from being reached.
  druckerKnopf->setEnabled(drucker != nullptr);
  QObject::connect(druckerKnopf, &QPushButton::clicked, &d,
                   [drucker] { ui::DruckDialog(drucker, QStringLiteral("Drucker einrichten")); });
  auto* layout = new QVBoxLayout(&d);
  layout->addLayout(form);
  layout->addWidget(druckerKnopf);
  layout->addWidget(Knoepfe(&d));
  if (d.exec() != QDialog::Accepted) return false;
  // The spin box counts in millimetres, so the new layout below is built with that unit too;
  // otherwise the same number would mean another margin.
  const double r = rand->value();
  seite.seite = QPageLayout(QPageSize(static_cast<QPageSize::PageSizeId>(format->currentData().toInt())),
                            ausrichtung->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                            QMarginsF(r, r, r, r), QPageLayout::Millimeter);
  seite.massstab = massstab->value();
  return true;
}

bool Projektion(QWidget* eltern, Zeichnung& z) {
  QDialog d(eltern);
  d.setWindowTitle(QStringLiteral("Projektion"));
  auto* form = new QFormLayout;
  auto* name = new QLineEdit(z.einheit.name, &d);
  name->setObjectName(QStringLiteral("einheit"));
  auto* meter = new QDoubleSpinBox(&d);
  meter->setObjectName(QStringLiteral("meterProEinheit"));
  meter->setLocale(QLocale(QLocale::German, QLocale::Germany));
  // Has to come before the range and the value, because the spin box rounds both to its decimals.
  // With Qt's default of two, the lower limit 0.000001 would become 0 and a value of 0.3048 would
  // become 0.3.
  meter->setDecimals(6);
  meter->setRange(0.000001, 1000000);
  meter->setValue(z.einheit.meterProEinheit);
  const QRectF h = z.huelle();
  auto* ausdehnung = new QLabel(z.anzahlObjekte() == 0 ? QStringLiteral("(leer)")
                                                       : QStringLiteral("x %1 bis %2, y %3 bis %4")
                                                             .arg(vb::CStr(h.left()), vb::CStr(h.right()),
                                                                  vb::CStr(h.top()), vb::CStr(h.bottom())),
                                &d);
  form->addRow(QStringLiteral("Karteneinheit:"), name);
  form->addRow(QStringLiteral("Meter je Einheit:"), meter);
  form->addRow(QStringLiteral("Ausdehnung:"), ausdehnung);
  auto* layout = new QVBoxLayout(&d);
  layout->addLayout(form);
  layout->addWidget(Knoepfe(&d));
  if (d.exec() != QDialog::Accepted) return false;
  Einheit neu{name->text().trimmed(), meter->value()};
  // A name of nothing but blanks is empty after trimming and keeps the old name, so the unit
  // cannot lose its name here.
  if (neu.name.isEmpty()) neu.name = z.einheit.name;
  if (neu == z.einheit) return false;
  z.einheit = neu;
  // The unit is a plain field set directly, so the drawing has to be marked as changed by hand.
  // Without the mark, the new unit would not count as an edit to be saved.
  z.setVeraendert();
  return true;
}

}  // namespace map::dialoge
