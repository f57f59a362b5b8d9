#include "tenants/Freistellungen.h"

#include "core/Aktion.h"
#include "core/Listendruck.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "tenants/Listenhilfen.h"
#include "tenants/model/Trefferliste.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tenants {

Freistellungen::Freistellungen() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Freistellungen", QStringLiteral("Übersicht Freistellungen"));
  auto box = [this](const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->hide();
  Command4 = core::Knopf(this, "Command4", "▲");
  Command5 = core::Knopf(this, "Command5", "▼");
  Check3 = box("Check3", "zeige Alle");
  Check2 = box("Check2", "Zeige vermietete Freistellungen");
  Check1 = box("Check1", "Zeige alle 3 J-Veträge");
  Grid1 = new grid::FlexGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setMinimumSize(12255 / 15, 2655 / 15);
  Command3 = core::Knopf(this, "Command3", "Datenblatt");
  Command6 = core::Knopf(this, "Command6", "Liste nach Excel");
  Command2 = core::Knopf(this, "Command2", "Liste Drucken");
  Command1 = core::Knopf(this, "Command1", "Beenden");
  auto* titel = new QLabel(QStringLiteral("Ablauf bis zum:"), this);
  QFont f = titel->font();
  f.setBold(true);
  f.setPointSize(12);
  titel->setFont(f);

  auto* lay = new QGridLayout(this);
  lay->addWidget(titel, 0, 0);
  lay->addWidget(Text1, 0, 1);
  lay->addWidget(Command4, 0, 2);
  lay->addWidget(Command5, 0, 3);
  lay->addWidget(Check3, 0, 4, 1, 2);
  lay->addWidget(Check2, 1, 4, 1, 2);
  lay->addWidget(Grid1, 2, 0, 1, 7);
  lay->addWidget(Command3, 3, 0);
  lay->addWidget(Command6, 3, 1);
  lay->addWidget(Command2, 3, 2, 1, 2);
  lay->addWidget(Check1, 3, 4);
  lay->addWidget(Command1, 3, 6);

  connect(Command4, &QPushButton::clicked, this, [this] { JahrSchritt(1); });
  connect(Command5, &QPushButton::clicked, this, [this] { JahrSchritt(-1); });
  connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
  connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Grid1, &grid::FlexGrid::Click, this, &Freistellungen::Grid1_Click);
  connect(Command3, &QPushButton::clicked, this, [this] { DatenblattZuNummer(Text2->text()); });
  connect(Command2, &QPushButton::clicked, this, [this] { core::ListeDrucken(*Grid1, Titel()); });
  connect(Command6, &QPushButton::clicked, this,
          [this] {
            office::ExcelListeExportieren(Blattname(), office::Liste(*Grid1, office::Spaltenwahl::Sichtbare));
          });
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);

  // load
  Command3->hide();
  Command3->setEnabled(core::P().dienste.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel));
  Text1->setText(QDate(QDate::currentDate().year(), 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
  starter();
  core::MausradAnmelden(this);
}

void Freistellungen::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

void Freistellungen::fuellen(Freistellungsliste art, const QDate& datum) {
  core::AktionAusfuehren([&] {
    UebersichtFuellen(*Grid1, FreistellungslisteKoepfe(art), {8, 8, 10, 10, 12, 12, 15, 10, 14},
                      FreistellungslisteBauen(art, datum));
  });
}

void Freistellungen::starter() {
  fuellen(Freistellungsliste::Alle, {});
  sListenArt = QStringLiteral("1");
}

void Freistellungen::starter2() { fuellen(Freistellungsliste::DreiJahre, {}); }

bool Freistellungen::starter3() {
  const QDate d = DatumLesen(Text1->text());
  if (!d.isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return false;
  }
  fuellen(Freistellungsliste::BisDatum, d);
  sListenArt = QStringLiteral("2");
  return true;
}

void Freistellungen::starter4() {
  fuellen(Freistellungsliste::Vermietet, {});
  sListenArt = QStringLiteral("3");
}

void Freistellungen::abhaken(QCheckBox* box) {
  if (!box->isChecked()) return;
  box->setChecked(false);
  if (box == Check1) Check1_Click();
  else if (box == Check2) Check2_Click();
  else Check3_Click();
}

void Freistellungen::Check3_Click() {
  if (!Check3->isChecked()) return;
  abhaken(Check2);
  starter();
}

void Freistellungen::Check2_Click() {
  Command3->hide();
  if (Check2->isChecked()) {
    abhaken(Check3);
    abhaken(Check1);
    starter4();
  } else {
    starter();
  }
}

void Freistellungen::Check1_Click() {
  Command3->hide();
  if (Check1->isChecked()) {
    abhaken(Check2);
    starter2();
  } else {
    starter();
  }
}

void Freistellungen::JahrSchritt(int jahre) {
  const QDate d = DatumLesen(Text1->text());
  if (!d.isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return;
  }
  if (jahre > 0) {
    abhaken(Check2);
    abhaken(Check3);
  } else {
    abhaken(Check3);
    abhaken(Check2);
  }
  Command3->hide();
  Text1->setText(tenants::JahrSchritt(d, jahre).toString(QStringLiteral("dd.MM.yyyy")));
  starter3();
}

void Freistellungen::Grid1_Click(int zeile, int spalte) { UebersichtZeileKlicken(*Grid1, zeile, spalte, Text2, Command3); }

QStringList Freistellungen::Titel() const {
  if (sListenArt == QStringLiteral("1")) return {QStringLiteral("Freistellungen bis zum ") + Text1->text()};
  if (sListenArt == QStringLiteral("2")) return {QStringLiteral("Freistellungen im Jahr vom ") + Text1->text()};
  return {QStringLiteral("Vermietete Freistellungen ")};
}

QString Freistellungen::Blattname() const {
  if (sListenArt == QStringLiteral("1")) return QStringLiteral("Freistellungen bis ") + Text1->text();
  if (sListenArt == QStringLiteral("2")) return QStringLiteral("Freistellung Jahr ") + Text1->text();
  return QStringLiteral("Vermietete Freistellungen ");
}

}  // namespace tenants
