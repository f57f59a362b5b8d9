// The photo slots of a berth: showing, assigning, removing, written to the berth's own row.
#include "berth/DLGliegefoto.h"
#include "core/model/Programm.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using berth::DLGliegefoto;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Drives the photo dialog of one berth against the fixture harbour and checks that three places
// agree: the FotoN column of the berth's row, sFotoN in the shared state and the dialog's own
// istBelegt. The fixture puts a JPG, a BMP and a text file named like a picture into a temporary
// directory. A test seeds the row by SQL first and then builds the dialog on the row's ID, since
// the dialog takes its slots at construction. Message boxes and file pickers are answered by a
// ScriptedResponder, kept in a block of its own where its list of texts must start empty.
class Fotos : public ::testing::Test {
 protected:
  Fotos() : h(Hafen::Optionen{.hauptfenster = false}) {
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    bild.save(jpg, "JPG");
    bild.save(bmp, "BMP");
    QFile f(keinBild);
    f.open(QIODevice::WriteOnly);
    f.write("kein Bild");
  }
  // The dialog opens by primary key while the tests name berths by RNummer, so this turns one into
  // the other.
  qint64 schluessel(int rnummer) const {
    return h.zustand.dbMarina
        .OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"), {db::Value(rnummer)})(0)
        .toLongLong();
  }
  // A placeholder can bind a value but not a column name, so the slot number is pasted into the
  // SQL: slot 2 reads Foto2. The db::Value is returned as it is, so that a test can tell Null from
  // a text.
  db::Value foto(int rnummer, int slot) const {
    return h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT Foto%1 FROM Liegeplatz WHERE RNummer = ?").arg(slot),
                                            {db::Value(rnummer)})(0);
  }

  Hafen h;
  // Declared before the three paths, because members are initialised in declaration order and the
  // paths are built from it.
  QTemporaryDir tmp;
  QString jpg = tmp.filePath(QStringLiteral("steg.jpg"));
  QString bmp = tmp.filePath(QStringLiteral("boot.bmp"));
  QString keinBild = tmp.filePath(QStringLiteral("text.jpg"));
};

}  // namespace

TEST_F(Fotos, ZuweisenAnzeigenEntfernenNurAmEigenenPlatz) {
  h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Foto3 = ? WHERE RNummer = 100001"), {db::Value(bmp)});
  DLGliegefoto d(schluessel(100001));
  // Construction alone loads the stored slots into the shared state; a picture appears once a slot
  // is clicked.
  EXPECT_EQ(h.zustand.sFoto3, bmp);
  EXPECT_TRUE(d.istBelegt(3));
  EXPECT_FALSE(d.istBelegt(1));
  EXPECT_EQ(d.Label1->text(), QStringLiteral(">> Bild Nr. auswählen:"));
  EXPECT_TRUE(d.Image1->isHidden());

  {  // no slot chosen yet
    ScriptedResponder r;
    d.Command7->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("zuerst Bildnummer auswählen!")});
  }
  {  // an empty slot is still chosen, then filled
    ScriptedResponder r;
    r.file(QStringLiteral("Foto für Bild 2 zuweisen"), jpg);
    // The buttons count from 0 and the slots from 1, so anzeigen[1] is slot 2.
    d.anzeigen[1]->click();
    EXPECT_EQ(d.Label1->text(), QStringLiteral("BILD Nr: 2"));
    d.Command7->click();
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("kein Foto zugewiesen!"), QStringLiteral("Foto für Bild 2 zuweisen")}));
    EXPECT_TRUE(r.asked().back().filter.contains(QStringLiteral("*.bmp")));
    EXPECT_EQ(foto(100001, 2).toString(), jpg);
    EXPECT_EQ(h.zustand.sFoto2, jpg);
    EXPECT_TRUE(d.istBelegt(2));
    EXPECT_FALSE(d.Image1->isHidden());
  }

  // Cancel, a missing file, no picture: nothing written, the slot keeps its colour.
  struct Fall {
    const char* name;
    QString datei;  // empty: cancel
    QString meldung;
  };
  // The second file is not created; the third exists as text.jpg but holds plain text, so it has
  // to fail on its content and not on its name.
  const Fall faelle[] = {
      {"Abbrechen", QString(), QString()},
      {"Datei fehlt", tmp.filePath(QStringLiteral("weg.jpg")),
       QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(tmp.filePath(QStringLiteral("weg.jpg")))},
      {"kein Bild", keinBild, QStringLiteral("Die Datei %1 kann nicht als Bild geladen werden.").arg(keinBild)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ScriptedResponder r;
    if (f.datei.isEmpty()) {
      r.cancel(QStringLiteral("Foto für Bild 1 zuweisen"));
    } else {
      r.file(QStringLiteral("Foto für Bild 1 zuweisen"), f.datei);
    }
    // Slot 1 stays chosen after the loop, which the check of gewaehlt() further down depends on.
    d.anzeigen[0]->click();
    d.Command7->click();
    if (!f.meldung.isEmpty()) {
      EXPECT_EQ(r.texts().back(), f.meldung);
    }
    EXPECT_TRUE(r.allUsed());
    EXPECT_TRUE(foto(100001, 1).isNull());
    EXPECT_TRUE(h.zustand.sFoto1.isEmpty());
    EXPECT_FALSE(d.istBelegt(1));
  }

  {  // remove: No keeps everything, Yes clears the column; the chosen slot stays
    ScriptedResponder r;
    r.no(QStringLiteral("Wollen Sie das Foto wirklich entfernen?"));
    d.entfernen[2]->click();
    EXPECT_EQ(foto(100001, 3).toString(), bmp);
    // Scripted once the No has been used up, since both clicks raise the same question.
    r.yes(QStringLiteral("Wollen Sie das Foto wirklich entfernen?"));
    d.entfernen[2]->click();
    EXPECT_TRUE(foto(100001, 3).isNull());
    EXPECT_TRUE(h.zustand.sFoto3.isEmpty());
    EXPECT_FALSE(d.istBelegt(3));
    EXPECT_TRUE(d.Image1->isHidden());
    EXPECT_EQ(d.gewaehlt(), 1);
    d.entfernen[2]->click();  // an empty slot: nothing asked
    EXPECT_TRUE(r.allUsed());
    // Two texts for three clicks: the question answered No and the one answered Yes.
    EXPECT_EQ(r.texts().size(), 2);
  }
  // The other berths' rows are untouched.
  EXPECT_EQ(h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT count(*) FROM Liegeplatz WHERE RNummer <> 100001 AND "
                                                            "COALESCE(Foto1, Foto2, Foto3, Foto4, Foto5) IS NOT NULL"))(0)
                .toLongLong(),
            0);
}

TEST_F(Fotos, FotoDessenDateiFehltWirdGemeldetUndBleibt) {
  const QString weg = tmp.filePath(QStringLiteral("alt.jpg"));
  h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Foto5 = ? WHERE RNummer = 100002"), {db::Value(weg)});
  DLGliegefoto d(schluessel(100002));
  ScriptedResponder r;
  d.anzeigen[4]->click();
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Das Foto %1 wurde nicht gefunden.").arg(weg)});
  EXPECT_TRUE(d.Image1->isHidden());
  EXPECT_EQ(foto(100002, 5).toString(), weg);
  EXPECT_TRUE(d.istBelegt(5));
}

TEST_F(Fotos, UeberDieRegistrierungMitTitelModal) {
  QString titel;
  // Set up before the call, because aufrufen comes back after the modal dialog has closed. The
  // callback has to press Cancel, or the call would go on waiting.
  testing_support::WennModal<DLGliegefoto>([&](DLGliegefoto* d) {
    titel = d->windowTitle();
    d->CancelButton->click();
  });
  EXPECT_TRUE(h.zustand.dienste.aufrufen(core::einstieg::DLGliegefoto, schluessel(100001),
                                         QStringLiteral("Liegeplatz: 1 beim Hafen Nord")));
  EXPECT_EQ(titel, QStringLiteral("Liegeplatz: 1 beim Hafen Nord"));

  // a berth deleted meanwhile: the message of a deleted record, no window
  testing_support::GeloeschtErwarten(
      [&] { h.zustand.dienste.aufrufen(core::einstieg::DLGliegefoto, int64_t{999999}, QStringLiteral("x")); });
}

// Another workstation on the same marina.mdb: its change of a slot is asked about and not
// written over (Yes shows the stored slots), its change of another slot does not stand in the
// way, and a berth it deleted is named and not created anew.
TEST_F(Fotos, AndererArbeitsplatzWirdNichtUeberschrieben) {
  testing_support::AndererArbeitsplatz anderer(h.zustand.dbMarina.path());
  const QString zeile = QStringLiteral("SELECT * FROM Liegeplatz WHERE RNummer = 100001");
  // The question names the berth by its PlatzNr, so the number is read from the fixture instead of
  // being written into the test.
  const QString platz = h.zustand.dbMarina
                            .OpenRecordset(QStringLiteral("SELECT PlatzNr FROM Liegeplatz WHERE RNummer = 100001"))(0)
                            .toString();
  DLGliegefoto d(schluessel(100001));
  // Comes after the dialog was built, so the dialog still takes slots 2 and 4 for empty.
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Foto2 = 'fremd.jpg', Foto4 = 'vier.jpg' WHERE RNummer = 100001"));
  // A fingerprint of the whole row: if it is equal later, no column was written, not just Foto2.
  const QByteArray vorher = anderer.Abdruck(zeile);
  // Expects the "kein Foto zugewiesen!" message, so the dialog must still believe the slot is
  // empty. That fixes the order of the two calls below: No leaves the dialog's view as it was, Yes
  // reloads it and fills slot 2.
  auto zuweisen = [&](int slot, bool zeigen) {
    ScriptedResponder r;
    r.ok(QStringLiteral("kein Foto zugewiesen!")).file(QStringLiteral("zuweisen"), jpg);
    const QString frage = QStringLiteral("(Liegeplatz %1: Foto2).").arg(platz);  // the slot written, not Foto4
    zeigen ? r.yes(frage) : r.no(frage);
    d.anzeigen[slot - 1]->click();
    d.Command7->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
  };
  zuweisen(2, false);
  EXPECT_EQ(anderer.Abdruck(zeile), vorher);
  EXPECT_FALSE(d.istBelegt(2));
  zuweisen(2, true);
  EXPECT_EQ(anderer.Abdruck(zeile), vorher);
  EXPECT_TRUE(d.istBelegt(2));
  EXPECT_TRUE(d.istBelegt(4));
  EXPECT_EQ(h.zustand.sFoto2, QStringLiteral("fremd.jpg"));
  {  // slot 1, untouched elsewhere, is written; slots 2 and 4 stay as the other workstation left them
    ScriptedResponder r;
    r.file(QStringLiteral("Foto für Bild 1 zuweisen"), jpg);
    d.anzeigen[0]->click();
    d.Command7->click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(foto(100001, 1).toString(), jpg);
  EXPECT_EQ(foto(100001, 2).toString(), QStringLiteral("fremd.jpg"));
  EXPECT_EQ(foto(100001, 4).toString(), QStringLiteral("vier.jpg"));

  anderer.Ausfuehren(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer = 100001"));
  testing_support::GeloeschtErwarten([&] { d.entfernen[0]->click(); }, QStringLiteral("Wollen Sie das Foto wirklich entfernen?"));
  // No row gives an empty fingerprint, so the removal has not brought the deleted berth back.
  EXPECT_EQ(anderer.Abdruck(zeile), QByteArray());
  EXPECT_TRUE(d.istBelegt(1));
}
