#include "journal/JournalBE.h"

#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "journal/Journal.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Tabfolge.h"

#include <QCheckBox>
#include <algorithm>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace journal {

namespace {

// The column of the entry a box shows: Text1..Text5 the address (3..7), Text6..Text45 the ten
// positions by kind (account, quantity, unit price, amount), Text46 the number, Text47 the
// status, Text48 column 16, Text49 the area.
int Spalte(int box) {
  if (box >= 1 && box <= 5) return jsp::Name + box - 1;
  if (box >= 6 && box <= 45) {
    const int art = (box - 6) / 10;
    const int k = (box - 6) % 10 + 1;
    return jsp::Position(k) + art;
  }
  switch (box) {
    case 46: return jsp::NR;
    case 47: return jsp::Status;
    case 48: return jsp::Res4;
    case 49: return jsp::PFlaeche;
    default: return -1;
  }
}

QLineEdit* Feld(QWidget* eltern, int box, int x, int y, int breite, int hoehe = 285) {
  const QByteArray name = "Text" + QByteArray::number(box);
  return core::Platziert(new QLineEdit(eltern), name.constData(), x, y, breite, hoehe);
}

}  // namespace

JournalBE::JournalBE() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "JournalBE", QStringLiteral("Name des Dialogfeldes"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  setModal(true);

  auto* frame1 = core::Platziert(new QGroupBox(QStringLiteral("Kundendaten"), this), "Frame1", 120, 120, 4335, 2535);
  const struct {
    const char* label;
    const char* text;
    int lx, ly, bx, by, breite;
  } adresse[] = {{"Label1", "Name", 240, 240, 240, 480, 3855},
                 {"Label2", "Adresse", 240, 840, 240, 1080, 3855},
                 {"Label3", "PLZ", 240, 1440, 240, 1680, 1335},
                 {"Label4", "Ort", 1680, 1440, 1680, 1680, 2415},
                 {"Label5", "Nationalität", 2760, 2040, 3720, 2040, 375}};
  for (int i = 0; i < 5; ++i) {
    const auto& a = adresse[i];
    core::Platziert(new QLabel(QString::fromUtf8(a.text), frame1), a.label, a.lx, a.ly, 1500, 240);
    Text[static_cast<size_t>(i + 1)] = Feld(frame1, i + 1, a.bx, a.by, a.breite);
  }

  auto* frame2 = core::Platziert(new QGroupBox(QStringLiteral("KontoDaten"), this), "Frame2", 4560, 120, 5655, 5295);
  const struct {
    const char* label;
    const char* text;
    int x, breite;
  } spalten[] = {{"Label6", "Kontonummer:", 120, 2535},
                 {"Label7", "Menge", 2760, 495},
                 {"Label8", "Einheit", 3480, 735},
                 {"Label9", "Betrag", 4440, 975}};
  for (int art = 0; art < 4; ++art) {
    const auto& s = spalten[art];
    core::Platziert(new QLabel(QString::fromUtf8(s.text), frame2), s.label, s.x, 240, s.breite, 240);
    for (int k = 1; k <= 10; ++k) {
      const int box = 6 + 10 * art + k - 1;
      Text[static_cast<size_t>(box)] = Feld(frame2, box, s.x, 480 + 480 * (k - 1), s.breite);
    }
  }

  // the quantities, unit prices and amounts whole: each of their columns as wide as an amount of
  // seven places needs, side by side after the account numbers, the frame as wide as they need
  int x = Text[6]->geometry().right() + 1;
  for (int art = 1; art < 4; ++art) {
    x += core::Pixel(art == 1 ? 105 : 225);
    int breite = 0;
    for (int k = 0; k < 10; ++k) {
      QLineEdit* e = Text[static_cast<size_t>(6 + 10 * art + k)];
      core::Wertbreite(e, core::kBetragswert);
      breite = std::max(breite, e->width());
    }
    for (int k = 0; k < 10; ++k) {
      QLineEdit* e = Text[static_cast<size_t>(6 + 10 * art + k)];
      e->setGeometry(x, e->y(), breite, e->height());
    }
    if (auto* kopf = frame2->findChild<QLabel*>(QString::fromLatin1(spalten[art].label))) kopf->move(x, kopf->y());
    x += breite;
  }
  frame2->resize(std::max(frame2->width(), x + core::Pixel(120)), frame2->height());
  const int knoepfe = frame2->geometry().right() + 1 + core::Pixel(225);

  OKButton = core::Platziert(core::Knopf(this, "OKButton", "OK"), "OKButton", 10440, 240, 1215, 375);
  OKButton->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  CancelButton = core::Platziert(core::Knopf(this, "CancelButton", "Abbrechen"), "CancelButton", 10440, 720, 1215, 375);
  Command1 = core::Platziert(core::Knopf(this, "Command1", "OK"), "Command1", 10440, 1320, 1215, 375);
  Command1->setStyleSheet(QStringLiteral("background-color: #80FF80"));
  Check1 = core::Platziert(new QCheckBox(QStringLiteral("Stornieren"), this), "Check1", 1440, 3240, 1815, 255);
  QFont fett = Check1->font();
  fett.setBold(true);
  fett.setPointSizeF(13.5);
  Check1->setFont(fett);
  Text[46] = Feld(this, 46, 600, 5760, 1215);
  // the key the dialog was opened on: the correction writes that entry and no other
  Text[46]->setReadOnly(true);
  Text[49] = Feld(this, 49, 5520, 5880, 975);
  Text[47] = Feld(this, 47, 7320, 5880, 1575);
  Text[48] = Feld(this, 48, 9000, 5880, 1215, 375);
  core::TwipsSetzen(this, 2760, 3750, 11850, 6360);
  // the buttons right of the frame, the dialog as wide as they need
  for (QPushButton* k : {OKButton, CancelButton, Command1}) k->move(std::max(k->x(), knoepfe), k->y());
  resize(std::max(width(), OKButton->geometry().right() + 1 + core::Pixel(195)), height());
  setFixedSize(size());

  // tab order: the buttons, the address, the positions column by column, then the rest
  QList<QWidget*> reihe{OKButton, CancelButton};
  for (int b = 1; b <= 46; ++b) reihe << Text[static_cast<size_t>(b)];
  reihe << Command1 << Check1 << Text[47] << Text[48] << Text[49];
  ui::EigeneTabfolge(this, reihe);

  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void JournalBE::Tex0() {
  for (int b = 1; b <= 45; ++b) Text[static_cast<size_t>(b)]->clear();
}

void JournalBE::Anzeigen(const Eintragstexte& t, bool stornoFelder) {
  for (int b = 1; b <= 45; ++b) Text[static_cast<size_t>(b)]->setText(t[Spalte(b)]);
  if (!stornoFelder) return;
  Text[47]->setText(t[jsp::Status]);
  Text[48]->setText(t[jsp::Res4]);
  Text[49]->setText(t[jsp::PFlaeche].isEmpty() ? QStringLiteral("0") : t[jsp::PFlaeche]);
}

bool JournalBE::Fuellen(const QString& nummer, Art art) {
  Tex0();
  art_ = art;
  Text[46]->setText(nummer);
  bool zahl = false;
  nr_ = nummer.trimmed().toLongLong(&zahl);
  if (!zahl || QString::number(nr_) != nummer) nr_ = 0;  // compared as text: "012" is no entry number
  const bool storno = art != Art::Korrektur;
  vrsg_ = VrsgOeffnen(core::P().sDatenverzeichnis);
  const std::optional<Eintragstexte> t = EintragLesen(vrsg_, nr_, &stand_);
  gezeigt_ = t.value_or(Eintragstexte{});
  if (t) Anzeigen(*t, storno);
  if (t && art == Art::Storno)
    for (int b = 36; b <= 45; ++b)
      if (Text[static_cast<size_t>(b)]->text() == QStringLiteral("0"))
        Text[static_cast<size_t>(b)]->setText(Text[static_cast<size_t>(b - 10)]->text());
  OKButton->setVisible(!storno);
  Command1->setVisible(storno);
  Check1->setVisible(storno);
  return t.has_value();
}

QString JournalBE::GeloeschtText() const {
  return QStringLiteral("Die Buchung %1 wurde inzwischen an einem anderen Arbeitsplatz gelöscht.").arg(Text[46]->text());
}

Eintragstexte JournalBE::Felder() const {
  Eintragstexte t;
  for (int b = 1; b <= 49; ++b) t[Spalte(b)] = Text[static_cast<size_t>(b)]->text();
  return t;
}

bool JournalBE::Schreiben(const std::function<void()>& schreiben) {
  // changed or deleted elsewhere since the fill: nothing written or posted; the journal shows
  // what is stored and the boxes keep the user's entries unless the user asks for the stored
  // values
  return core::WieGezeigtSchreiben(
      schreiben,
      [&] {
        JournalAuffrischen(false);
        // the correction's next write compares with the entry as stored now; a reversal keeps
        // the copy of the fill, since it posts its boxes, which still show that one
        core::Satzstand stand;
        const std::optional<Eintragstexte> t = EintragLesen(vrsg_, nr_, &stand);
        stand_ = stand;
        if (t && art_ == Art::Korrektur) gezeigt_ = *t;
      },
      [&] {
        if (Fuellen(Text[46]->text(), art_)) return;
        // deleted as well meanwhile: nothing left to show or write
        core::GeloeschtMelden(GeloeschtText());
        reject();
      });
}

void JournalBE::JournalAuffrischen(bool offeneZeigen) {
  if (!Journal::Geladen()) return;
  Journal* j = Journal::Instanz();
  j->Actu1();
  if (!offeneZeigen) return;
  j->Check20->setChecked(false);
  j->Check20->setChecked(true);
}

void JournalBE::OKButton_Click() {
  const QString m = EintragExportPruefen(nr_, Felder(), &gezeigt_);
  if (!m.isEmpty()) {
    ui::MsgBox(m, ui::vbExclamation);
    return;
  }
  if (!Schreiben([&] { EintragKorrigieren(vrsg_, stand_, Felder()); })) return;
  JournalAuffrischen(true);
  accept();
}

void JournalBE::Command1_Click() {
  if (!Check1->isChecked()) {
    OKButton_Click();
    return;
  }
  QString fehler;
  std::optional<qint64> neu;
  if (!Schreiben([&] { neu = Stornieren(vrsg_, nr_, Felder(), gezeigt_, QDate::currentDate(), &fehler); })) return;
  if (!neu) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  JournalAuffrischen(false);
  accept();
}

void JournalBEOeffnen(JournalBE::Art art) {
  if (!Journal::Geladen()) return;
  const QString nummer = Journal::Instanz()->Text14->text();
  if (nummer.isEmpty()) return;
  bool gefuellt = false, vorhanden = false;
  core::AktionAusfuehren([&] {
    vorhanden = JournalBE::Instanz()->Fuellen(nummer, art);
    gefuellt = true;
  });
  // an entry deleted elsewhere since the journal showed it: said at once, no empty dialog
  // that would offer it for writing
  if (gefuellt && !vorhanden) core::GeloeschtMelden(JournalBE::Instanz()->GeloeschtText());
  if (!gefuellt || !vorhanden) {
    JournalBE::Entladen();
    return;
  }
  JournalBE::ModalZeigen();
}

}  // namespace journal
