// The key-combination query window: opened from the door symbols' context menu, filled for
// the number chosen in Combo1, printed through the table print preview into a PDF file.
#include "Schliessdaten.h"
#include "core/DlgRVPrint.h"
#include "core/model/Einstiege.h"
#include "locking/DlgKeyKombi.h"
#include "menus/Kontextmenues.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/CrvPrint.h"
#include "platform/print/Drucker.h"
#include "support/Hafen.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using locking::DlgKeyKombi;
using testing_support::ScriptedResponder;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }
void Runter(QWidget* w) {
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(w, &druck);
}

class SchluesselkombinationTest : public ::testing::Test {
 protected:
  // The fixture's groups and a third, "Alle", that opens tor and ohneName: tor is opened by two
  // groups, ohneName by three, nebentuer by none.
  SchluesselkombinationTest() : d(locking_test::SchliessdatenAnlegen(hafen.zustand, hafen.planId(0), hafen.planId(1))) {
    p.dbMarina.Execute(T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (3, 'S-300', 'Alle')"));
    const int64_t alle = p.dbMarina.OpenRecordset(T("SELECT max(ID) FROM KeyGruppe"), db::Art::Snapshot)(0).toLongLong();
    for (int64_t z : {d.tor, d.ohneName})
      p.dbMarina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {V(alle), V(z)});
  }
  ~SchluesselkombinationTest() override {
    core::DlgRVPrint::Entladen();
    DlgKeyKombi::Entladen();
  }
  // Pops the door symbols' menu and chooses the query; true when its entry was enabled.
  bool UeberDasMenue() {
    ScriptedResponder r;
    r.menu(T("mousemenu.menu5"), T("Abfrage > Zylinder --> Schlüsselkombinationsabfrage"));
    menus::Poppen(u"mousemenu.menu5");
    EXPECT_TRUE(r.allUsed());
    for (const ui::MenuePunkt& m : r.asked().at(0).menue)
      for (const ui::MenuePunkt& k : m.kinder)
        if (k.caption == T("Zylinder --> Schlüsselkombinationsabfrage")) return k.enabled;
    return false;
  }

  testing_support::Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  locking_test::Schliessdaten d;
};

TEST_F(SchluesselkombinationTest, TheMenuOpensOneModelessWindowThatListsExactlyNGroups) {
  ASSERT_TRUE(UeberDasMenue());
  ASSERT_TRUE(DlgKeyKombi::Geladen());
  DlgKeyKombi* w = DlgKeyKombi::Instanz();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), T("Schlüsselkombinationen"));
  QStringList eintraege;
  for (int i = 0; i < w->Combo1->count(); ++i) eintraege << w->Combo1->itemText(i);
  EXPECT_EQ(eintraege, (QStringList{T("2"), T("3"), T("4"), T("5"), T("6"), T("7"), T("8"), T("9"), T("10")}));

  // "2": tor only (ohneName has three groups, nebentuer none)
  grid::FlexGrid* g = w->Grid1;
  ASSERT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), T("1"));
  EXPECT_EQ(g->TextMatrix(1, 2), T("Tor"));
  EXPECT_EQ(g->TextMatrix(1, 4), T("1 Haupteingang / S-100, 3 Alle / S-300"));
  EXPECT_EQ(w->Label2->text(), T("1 Zylinder"));

  // choosing "3" with the keyboard fills the list anew
  Runter(w->Combo1);
  EXPECT_EQ(w->Combo1->currentText(), T("3"));
  ASSERT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), T("2"));
  EXPECT_EQ(g->TextMatrix(1, 4), T("1 Haupteingang / S-100, 2 Keller, 3 Alle / S-300"));
  // "4": nothing, an empty row under the headings
  Runter(w->Combo1);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), QString());
  EXPECT_EQ(w->Label2->text(), T("0 Zylinder"));

  // a second opening brings the same window forward
  ASSERT_TRUE(UeberDasMenue());
  EXPECT_EQ(DlgKeyKombi::Instanz(), w);
  EXPECT_EQ(w->Combo1->currentText(), T("4"));

  // "Schließen" unloads it; without the right of the cylinder-to-key query nothing opens
  w->Command2->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(DlgKeyKombi::Geladen());
  p.Berechtigung[7] = false;
  ScriptedResponder r;
  p.dienste.aufrufen(core::einstieg::mousemenu_keykombie);
  EXPECT_TRUE(r.texts().value(0).startsWith(T("Ihnen fehlt die Berechtigung")));
  EXPECT_FALSE(DlgKeyKombi::Geladen());
}

TEST_F(SchluesselkombinationTest, TheListPrintsIntoAPdfFileWithoutAPrinter) {
  QTemporaryDir ablage;
  print::PdfDrucker keiner(ablage.path(), {});
  const QString datei = ablage.filePath(T("kombinationen.pdf"));
  ScriptedResponder r;
  r.file(T("In PDF-Datei drucken"), datei);
  DlgKeyKombi* w = DlgKeyKombi::Vorholen();
  w->Combo1->setCurrentIndex(1);  // "3"
  w->Command1->click();
  ASSERT_TRUE(core::DlgRVPrint::Geladen());
  core::DlgRVPrint* vorschau = core::DlgRVPrint::Instanz();
  const print::Tabelle& t = vorschau->rv->Inhalt().tabellen.at(0);
  EXPECT_EQ(t.titel, T("Zylinder mit 3 Schlüsselgruppen"));
  EXPECT_EQ(t.spalten.size(), 5u);
  vorschau->Command2->click();
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  const QString text = testing_support::PdfText(datei).simplified();
  EXPECT_TRUE(text.contains(T("Zylinder mit 3 Schlüsselgruppen"))) << text.toStdString();
  EXPECT_TRUE(text.contains(T("Schlüsselgruppen"))) << text.toStdString();
  EXPECT_TRUE(text.contains(T("2 Keller"))) << text.toStdString();

  // without the right "Drucken (Tabellen)": the message, no preview
  core::DlgRVPrint::Entladen();
  p.Berechtigung[9] = false;
  w->Command1->click();
  EXPECT_TRUE(r.texts().last().startsWith(T("Ihnen fehlt die Berechtigung")));
  EXPECT_FALSE(core::DlgRVPrint::Geladen());
}

}  // namespace
