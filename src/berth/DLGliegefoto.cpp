/*
 * Shows, assigns and removes the photo paths kept in one berth's row. Lesen brings the row into
 * the kept state and the program-wide photo variables, and the actions then work from those
 * variables. Schreiben goes the other way, database first and variable second, so a failed write
 * leaves the variable as it was. Zuweisen needs a slot chosen earlier through Anzeigen, while
 * Entfernen acts on the slot of its own button. Slots count from 1 to 5 throughout, the arrays
 * behind them from 0.
 */
#include "berth/DLGliegefoto.h"

#include "berth/model/Datenblatt.h"
#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace berth {

namespace {

namespace L = spalten::marina::Liegeplatz;

constexpr int32_t kBelegtFarbe = 0xC0FFFF;  // light yellow: the slot holds a photo

// The slot must be 1 to 5, as it is not checked here: slot 3 reads index 2 and yields Foto3.
db::Spaltenname Spalte(int slot) {
  static const db::Spaltenname spalten[] = {L::Foto1, L::Foto2, L::Foto3, L::Foto4, L::Foto5};
  return spalten[slot - 1];
}

// Returns a reference into the program state, so assigning to the result changes the shared
// variable itself. Like Spalte, it expects a slot from 1 to 5.
QString& Variable(int slot) {
  core::ProgrammZustand& p = core::P();
  QString* variablen[] = {&p.sFoto1, &p.sFoto2, &p.sFoto3, &p.sFoto4, &p.sFoto5};
  return *variablen[slot - 1];
}

// The picture of a file; a message and a null image when it is missing or no picture.
QImage BildLaden(const QString& pfad, const QString& fehltText) {
  // Existence is tested before decoding so that a missing file and an unreadable picture get
  // different messages. The caller supplies the first text, with %1 for the path.
  if (!QFileInfo(pfad).isFile()) {
    ui::MsgBox(fehltText.arg(pfad));
    return {};
  }
  QImage bild(pfad);
  if (bild.isNull())
    ui::MsgBox(QStringLiteral("Die Datei %1 kann nicht als Bild geladen werden.").arg(pfad));
  return bild;
}

}  // namespace

DLGliegefoto::DLGliegefoto(int64_t schluessel, QWidget* parent) : QDialog(parent), schluessel_(schluessel) {
  core::DialogEinrichten(this, "DLGliegefoto", QStringLiteral("Name des Dialogfeldes"));

  Frame1 = new QGroupBox(QStringLiteral("Bildspeicher"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* raster = new QGridLayout(Frame1);
  static const char* const kAnzeigen[] = {"Command1", "Command2", "Command3", "Command4", "Command5"};
  static const char* const kEntfernen[] = {"Command8", "Command9", "Command10", "Command11", "Command12"};
  for (int i = 0; i < 5; ++i) {
    // A fresh constant per pass, captured by value, ties each button to its own slot after the
    // loop has ended.
    const int slot = i + 1;
    anzeigen[i] = core::Knopf(Frame1, kAnzeigen[i], "");
    anzeigen[i]->setText(QString::number(slot));
    QFont fett = anzeigen[i]->font();
    fett.setBold(true);
    anzeigen[i]->setFont(fett);
    anzeigen[i]->setAutoFillBackground(true);
    entfernen[i] = core::Knopf(Frame1, kEntfernen[i], "Entf");
    raster->addWidget(anzeigen[i], i, 0);
    raster->addWidget(entfernen[i], i, 1);
    // The wrapper is the boundary where an exception from the action ends up, such as the
    // db::Geloescht thrown by Schreiben.
    connect(anzeigen[i], &QPushButton::clicked, this, core::Abgesichert([this, slot] { Anzeigen(slot); }));
    connect(entfernen[i], &QPushButton::clicked, this, core::Abgesichert([this, slot] { Entfernen(slot); }));
  }
  auto* Shape1 = new QLabel(Frame1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFixedSize(16, 16);
  Shape1->setAutoFillBackground(true);
  QPalette gelb = Shape1->palette();
  gelb.setColor(QPalette::Window, vb::FarbeAusZahl(kBelegtFarbe));
  Shape1->setPalette(gelb);
  auto* Label2 = new QLabel(QStringLiteral("Belegt"), Frame1);
  Label2->setObjectName(QStringLiteral("Label2"));
  auto* legende = new QHBoxLayout;
  legende->addWidget(Shape1);
  legende->addWidget(Label2);
  raster->addLayout(legende, 5, 0, 1, 2);

  Label1 = new QLabel(QStringLiteral(">> Bild Nr. auswählen:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The divisions give a box of 345 by 265 pixels.
  Image1->setFixedSize(5175 / 15, 3975 / 15);
  Image1->setScaledContents(true);  // stretched to the box, whatever its aspect ratio
  Image1->setFrameShape(QFrame::Box);

  Command7 = core::Knopf(this, "Command7", "Foto zuweisen");
  Command6 = core::Knopf(this, "Command6", "Drucken");
  CancelButton = core::Knopf(this, "CancelButton", "Beenden");
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { Zuweisen(); }));
  connect(Command6, &QPushButton::clicked, this, core::Abgesichert([this] { Drucken(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Label1);
  rechts->addWidget(Image1);
  auto* links = new QVBoxLayout;
  links->addWidget(Frame1);
  links->addStretch();
  links->addWidget(Command7);
  links->addWidget(Command6);
  links->addWidget(CancelButton);
  auto* haupt = new QHBoxLayout(this);
  haupt->addLayout(links);
  haupt->addLayout(rechts);

  // Load: every slot with a photo is marked; none is chosen and no photo shown.
  Lesen();
  BildVerbergen();
}

// Reads the row afresh and replaces the kept state, against which a later write is compared. If
// the row is gone it returns before touching the variables or button colours, so these still hold
// what they had before.
bool DLGliegefoto::Lesen() {
  // the number and drawing number name the berth in a message; the photo columns are written
  QStringList spalten{L::PlatzNr.name.toString(), L::RNummer.name.toString()};
  for (int slot = 1; slot <= 5; ++slot) spalten << Spalte(slot).name.toString();
  stand_ = core::Satzstand::Gelesen(core::P().dbMarina, QStringLiteral("Liegeplatz"), L::ID.name.toString(), spalten,
                                    db::Value(static_cast<qint64>(schluessel_)));
  if (!stand_.Gemerkt()) return false;
  for (int slot = 1; slot <= 5; ++slot) {
    // An empty text means a free slot, and the button colour is derived from the same value so
    // that both agree.
    Variable(slot) = stand_.Wert(Spalte(slot).name.toString()).toString();
    Faerben(slot, !Variable(slot).isEmpty());
  }
  return true;
}

void DLGliegefoto::Zeigen(int64_t schluessel, const QString& titel) {
  DLGliegefoto d(schluessel, core::Hauptfenster());
  // The constructor cannot return Lesen's result, so a missing row is recognised here by the empty
  // state, before the window is ever shown.
  if (!d.stand_.Gemerkt()) {
    core::GeloeschtMelden(db::Geloescht::Text());
    return;
  }
  d.setWindowTitle(titel);
  d.exec();
}

// The button colour is the only record of this state in the window, so the answer is right only
// while changes go through Faerben with the same colour constant.
bool DLGliegefoto::istBelegt(int slot) const {
  return anzeigen[slot - 1]->palette().color(QPalette::Button) == vb::FarbeAusZahl(kBelegtFarbe);
}

void DLGliegefoto::Faerben(int slot, bool belegt) {
  QPushButton* k = anzeigen[slot - 1];
  QPalette p = k->palette();
  p.setColor(QPalette::Button, vb::FarbeAusZahl(belegt ? kBelegtFarbe : vb::kButtonFace));
  k->setPalette(p);
}

void DLGliegefoto::BildZeigen(const QImage& bild) {
  Image1->setPixmap(QPixmap::fromImage(bild));
  Image1->setVisible(true);
}

// Clearing drops the pixmap as well as hiding the label, so an earlier photo cannot reappear when
// the label is next made visible.
void DLGliegefoto::BildVerbergen() {
  Image1->clear();
  Image1->setVisible(false);
}

// The kept state runs the update passed to it as a lambda and reports a clash as db::Konflikt.
// Only this slot's column is named, so the write concerns that column and not the other four.
bool DLGliegefoto::Schreiben(int slot, const QString& pfad) {
  const db::Database& marina = core::P().dbMarina;
  const QString spalte = Spalte(slot).name.toString();
  try {
    stand_.Zurueckschreiben(marina,
                            Liegeplatzname(stand_.Wert(L::PlatzNr.name.toString()).toString(),
                                           stand_.Wert(L::RNummer.name.toString()).toString()),
                            {spalte},
                            [&] {
                              // Only column names from the fixed constants are put into the SQL
                              // text; the path and the key are bound as parameters. An empty path
                              // is stored as Null.
                              marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 = ? WHERE %2 = ?").arg(spalte, L::ID.name),
                                             {pfad.isEmpty() ? db::Value() : db::Value(pfad),
                                              db::Value(static_cast<qint64>(schluessel_))});
                            });
  } catch (const db::Konflikt& k) {
    // another workstation changed the slot since it was shown: nothing written
    if (core::KonfliktMelden(k.meldung())) {
      // After a Yes the stored slots are read again. If the row has vanished by then there is
      // nothing to show, and the exception leaves through the caller.
      if (!Lesen()) throw db::Geloescht();
      BildVerbergen();
    }
    return false;
  }
  // Reached only after the update went through; both the conflict branch and an exception bypass
  // it, which keeps the variable equal to the row.
  Variable(slot) = pfad;
  return true;
}

void DLGliegefoto::Anzeigen(int slot) {
  Label1->setText(QStringLiteral("BILD Nr: %1").arg(slot));
  // The choice is stored before the test for a photo, because an empty slot must be selectable for
  // Zuweisen to fill it. It also stays when the file turns out to be missing.
  gewaehlt_ = slot;
  const QString pfad = Variable(slot);
  if (pfad.isEmpty()) {
    BildVerbergen();
    ui::MsgBox(QStringLiteral("kein Foto zugewiesen!"));
    return;
  }
  // A stored file that is gone or no picture is reported; the stored path stays.
  const QImage bild = BildLaden(pfad, QStringLiteral("Das Foto %1 wurde nicht gefunden."));
  if (bild.isNull()) {
    BildVerbergen();
    return;
  }
  BildZeigen(bild);
}

void DLGliegefoto::Zuweisen() {
  // 0 means that no slot has been chosen since the window opened.
  if (gewaehlt_ == 0) {
    ui::MsgBox(QStringLiteral("zuerst Bildnummer auswählen!"));
    return;
  }
  const int slot = gewaehlt_;
  const QString pfad = ui::DateiOeffnen(QStringLiteral("Foto für Bild %1 zuweisen").arg(slot),
                                        QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg"));
  // Cancel, a file that is not there or no picture: nothing is written, the slot stays.
  if (pfad.isEmpty()) return;
  // The file is loaded before anything is written, so a path that yields no picture never reaches
  // the row. The same image is shown afterwards without a second load.
  const QImage bild = BildLaden(pfad, QStringLiteral("Die Datei %1 wurde nicht gefunden."));
  if (bild.isNull()) return;
  // Colour and picture change only after a successful write; on a conflict Schreiben has already
  // refreshed the window if the user asked for it.
  if (!Schreiben(slot, pfad)) return;
  Faerben(slot, true);
  BildZeigen(bild);
}

void DLGliegefoto::Entfernen(int slot) {
  // A free slot is left alone without a question, which also avoids a needless write.
  if (Variable(slot).isEmpty()) return;
  if (ui::MsgBox(QStringLiteral("Wollen Sie das Foto wirklich entfernen?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  // The empty text makes Schreiben store Null; the image file itself is not touched.
  if (!Schreiben(slot, QString())) return;
  Faerben(slot, false);
  BildVerbergen();  // the chosen slot stays as it was
}

void DLGliegefoto::Drucken() {
  print::Printer drucker;
  drucker.PrintForm(this);
}

}  // namespace berth
