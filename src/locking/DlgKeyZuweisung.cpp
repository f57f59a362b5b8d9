/*
 * Takes a dropped key and a person, lets the user choose count, return date and remark, and issues
 * the copies when confirmed. Oeffnen sets personId_, paket_ and frei_ after construction, so the
 * dialog has to be opened through it. The date controls and the two options keep txtProtocol in
 * step, but the issue reads the controls themselves and not that text. OKButton_Click needs the
 * person editor to be loaded and still showing the same person, because its boxes fill the
 * receipt. The key part of the receipt is read back from Grid2, so the rows laid out in Oeffnen
 * are also the rows of the receipt.
 */
#include "locking/DlgKeyZuweisung.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "locking/DlgKeyErinnerung.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/Gitter.h"
#include "locking/Quittung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "platform/ui/Kalender.h"

#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

QGroupBox* Rahmen(QWidget* eltern, const char* titel, QLayout* inhalt) {
  auto* r = new QGroupBox(T(titel), eltern);
  r->setLayout(inhalt);
  return r;
}

QVBoxLayout* Einzeln(QWidget* w) {
  auto* l = new QVBoxLayout;
  l->addWidget(w);
  return l;
}

// "a b": a Null (empty) first part adds neither itself nor the blank.
QString Paar(const QString& a, const QString& b) { return (a.isEmpty() ? QString() : a + u' ') + b; }

constexpr int kGitterBreite = 3615;
}  // namespace

DlgKeyZuweisung::DlgKeyZuweisung() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgKeyZuweisung", T("Schlüssel Zuweisung"));
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid2 = core::Element<grid::FlexGrid>(this, "Grid2");
  for (grid::FlexGrid* g : {Grid1, Grid2}) g->setMinimumSize(core::Pixel(kGitterBreite), core::Pixel(1335));
  Option1 = core::Element<QRadioButton>(this, "Option1", T("auf unbestimmte Zeit"));
  Option2 = core::Element<QRadioButton>(this, "Option2", T("Rückgabe-Termin festlegen"));
  Calendar1 = core::Element<ui::Kalender>(this, "Calendar1");
  DTPicker1 = core::Element<QTimeEdit>(this, "DTPicker1");
  DTPicker1->setDisplayFormat(T("HH:mm"));
  Check1 = core::Element<QCheckBox>(this, "Check1", T("Mehrfachzuweisung"));
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Combo1->setEditable(true);
  txtRemark = core::Element<QLineEdit>(this, "txtRemark");
  txtProtocol = core::Element<QLineEdit>(this, "txtProtocol");
  txtProtocol->setReadOnly(true);
  // the due time whole in any month: the box as wide as the widest of them needs
  QStringList termine;
  // Day, hour and minute are 10 so that each takes two digits; the month is what varies between
  // the twelve samples.
  for (int monat = 1; monat <= 12; ++monat) termine << TerminText(QDate(2000, monat, 10), 10, 10, QDate(), false);
  core::Wertbreite(txtProtocol, termine);
  OKButton = core::Knopf(this, "OKButton", "Bestätigen");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");

  auto* zeit = new QGridLayout;
  zeit->addWidget(Calendar1, 0, 0, 1, 2);
  zeit->addWidget(new QLabel(T("Uhrzeit:"), this), 1, 0);
  zeit->addWidget(DTPicker1, 1, 1);
  auto* mehr = new QHBoxLayout;
  mehr->addWidget(Check1);
  mehr->addWidget(new QLabel(T("Anzahl"), this));
  mehr->addWidget(Combo1);
  auto* links = new QVBoxLayout;
  links->addWidget(Rahmen(this, "Person", Einzeln(Grid1)));
  links->addWidget(Rahmen(this, "Schlüssel", Einzeln(Grid2)));
  links->addWidget(Rahmen(this, "Mehrfachzuweisung", mehr));
  links->addWidget(Rahmen(this, "Bemerkung", Einzeln(txtRemark)));
  links->addWidget(Rahmen(this, "Protokoll", Einzeln(txtProtocol)));
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Option1);
  rechts->addWidget(Option2);
  rechts->addWidget(Rahmen(this, "Datum, Uhrzeit", zeit));
  rechts->addStretch();
  rechts->addLayout(core::KnopfZeile({OKButton, CancelButton}));
  auto* lay = new QHBoxLayout(this);
  lay->addLayout(links);
  lay->addLayout(rechts);

  // load
  BeschriftungsGitter(Grid1, {T("Name"), T("Adresse"), T("Plz/Ort"), T("Tel. priv."), T("Tel. gesch.")}, kGitterBreite);
  BeschriftungsGitter(Grid2, {T("Typ"), T("Bezeichnung"), QString(), QString()}, kGitterBreite);
  Option1->setChecked(true);
  txtProtocol->setText(T("auf unbestimmte Zeit"));
  // Date and time are set before the connects below. Set afterwards, a change would run
  // TerminGeaendert and the dialog would open with Option2 checked.
  Calendar1->setSelectedDate(Jetzt().date());
  DTPicker1->setTime(QTime(12, 0));
  Combo1->setEnabled(false);

  // Bound to clicked, which setChecked does not emit, so the check of Option2 made by
  // TerminGeaendert does not run the handlers here.
  connect(Option1, &QRadioButton::clicked, this, [this] { txtProtocol->setText(T("auf unbestimmte Zeit")); });
  connect(Option2, &QRadioButton::clicked, this, [this] {
    const QTime t = DTPicker1->time();
    txtProtocol->setText(TerminText(Calendar1->selectedDate(), t.hour(), t.minute(), Jetzt().date(), true));
  });
  connect(DTPicker1, &QTimeEdit::timeChanged, this, [this] { TerminGeaendert(); });
  connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] { TerminGeaendert(); });
  // Without multiple issue the count goes back to 1. OKButton_Click reads the text of the box even
  // while it is disabled, so the text has to be right and not just greyed out.
  connect(Check1, &QCheckBox::toggled, this, [this](bool an) {
    if (!an) Combo1->setEditText(T("1"));
    Combo1->setEnabled(an);
  });
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// Touching the date or the time means that a return date is wanted, so Option2 is checked along
// with it.
void DlgKeyZuweisung::TerminGeaendert() {
  Option2->setChecked(true);
  const QTime t = DTPicker1->time();
  txtProtocol->setText(TerminText(Calendar1->selectedDate(), t.hour(), t.minute(), Jetzt().date(), false));
  OKButton->setFocus();
}

DlgKeyZuweisung* DlgKeyZuweisung::Oeffnen(DlgPersonenDaten*, int64_t personId, const grid::FlexGrid* personen,
                                          const SchluesselPaket& paket, int64_t frei) {
  // a drop while the dialog is open loads it afresh with the count of this drop
  if (Geladen()) Entladen();
  DlgKeyZuweisung* d = Instanz();
  d->personId_ = personId;
  d->paket_ = paket;
  d->frei_ = frei;
  d->Combo1->clear();
  d->Combo1->addItems(AnzahlListe(frei));
  if (d->Combo1->count() > 0) d->Combo1->setCurrentIndex(0);
  // The person's details come from the current row of `personen` while the id is passed on its
  // own, so the caller must make sure that both belong to the same person.
  const int r = personen->Row();
  auto zelle = [&](int c) { return personen->TextMatrix(r, c); };
  // Eight columns are folded into five lines: 0 and 1 make the name, 2 and 3 the address, 4 and 5
  // postcode and town, 6 and 7 stand alone.
  d->Grid1->setTextMatrix(0, 1, Paar(zelle(0), zelle(1)));
  d->Grid1->setTextMatrix(1, 1, Paar(zelle(2), zelle(3)));
  d->Grid1->setTextMatrix(2, 1, Paar(zelle(4), zelle(5)));
  d->Grid1->setTextMatrix(3, 1, zelle(6));
  d->Grid1->setTextMatrix(4, 1, zelle(7));
  // The kind of key decides the type text and the caption of the third line; the values come from
  // the same positions of spalten either way.
  const bool gruppe = paket.art == SchluesselArt::Gruppe;
  d->Grid2->setTextMatrix(0, 1, gruppe ? T("Gruppen-Schlüssel") : T("Einzel-Schlüssel"));
  d->Grid2->setTextMatrix(1, 1, paket.spalten[1]);
  d->Grid2->setTextMatrix(2, 0, gruppe ? T("S-Nummer") : T("Ebene"));
  d->Grid2->setTextMatrix(2, 1, paket.spalten[2]);
  d->Grid2->setTextMatrix(3, 0, T("Nummer"));
  d->Grid2->setTextMatrix(3, 1, paket.spalten[0]);
  core::FensterZeigen(d);
  return d;
}

// Each failed check returns with the dialog still open and the entries untouched, so the user can
// correct them and confirm again.
void DlgKeyZuweisung::OKButton_Click() {
  // One reading of the clock serves the check of the date, the issue and the receipt, so all three
  // carry the same moment.
  const QDateTime jetzt = Jetzt();
  const QTime t = DTPicker1->time();
  const QDateTime termin = TerminZusammensetzen(Calendar1->selectedDate(), t.hour(), t.minute());
  if (Option2->isChecked()) {
    const QString fehler = TerminPruefen(termin, jetzt);
    if (!fehler.isEmpty()) {
      ui::MsgBox(fehler);
      return;
    }
  }
  const double wert = vb::Val(Combo1->currentText());
  // Compared as a double before the conversion: the box is editable, and a number far beyond
  // int64_t has to be refused before it reaches the cast.
  if (wert > static_cast<double>(frei_)) {
    ui::MsgBox(T("Es sind nicht mehr so viele Schlüssel verfügbar!"));
    return;
  }
  // Halves round to the even neighbour in the default rounding mode: 2.5 becomes 2, 3.5 becomes 4,
  // and 0.5 becomes 0, which the next check refuses.
  const int64_t anzahl = static_cast<int64_t>(std::nearbyint(wert));
  if (anzahl < 1) {
    ui::MsgBox(T("Bitte eine Anzahl von mindestens 1 wählen."));
    return;
  }
  // The dialog is modeless, so the editor may have been closed or moved to another person since
  // the drop.
  DlgPersonenDaten* editor = DlgPersonenDaten::Geladen() ? DlgPersonenDaten::Instanz() : nullptr;
  if (!editor || editor->AngezeigtePerson() != personId_) {
    ui::MsgBox(T("Bitte den Schlüssel der angezeigten Person neu zuweisen."));
    return;
  }
  Ausgabe a;
  a.personId = personId_;
  a.art = paket_.art;
  a.id = paket_.id;
  a.anzahl = anzahl;
  // An unset termin stands for an issue without a return date; the receipt then prints
  // "unbestimmt".
  if (Option2->isChecked()) a.termin = termin;
  a.bemerkung = txtRemark->text();
  a.jetzt = jetzt;
  // frei_ dates from the drop, so the issue can still answer ZuWenigFrei although the check above
  // passed.
  switch (SchluesselAusgeben(a)) {
    case AusgabeErgebnis::PersonFehlt: ui::MsgBox(T("Datensatz nicht gefunden! (fehler)")); return;
    case AusgabeErgebnis::ZuWenigFrei: ui::MsgBox(T("Es sind nicht mehr so viele Schlüssel verfügbar!")); return;
    case AusgabeErgebnis::Ausgegeben: break;
  }
  // the receipt after the commit, with the editor's boxes as they stand and the count issued
  Platzhalter werte = PersonPlatzhalter(editor->Boxen());
  // Grid2's captions go to $B1 to $B4 and its values to $S1 to $S4; row 0 feeds $B1 and $S1. The
  // count follows as the fifth pair.
  for (int r = 0; r < 4; ++r) werte.emplace_back(QStringLiteral("$B%1").arg(r + 1), Grid2->TextMatrix(r, 0));
  werte.emplace_back(T("$B5"), T("Anzahl"));
  for (int r = 0; r < 4; ++r) werte.emplace_back(QStringLiteral("$S%1").arg(r + 1), Grid2->TextMatrix(r, 1));
  werte.emplace_back(T("$S5"), QString::number(anzahl));
  werte.emplace_back(T("$KeyBemerkung"), txtRemark->text());
  werte.emplace_back(T("$DatumAusgabe"), vb::AllgemeinesDatum(jetzt));
  werte.emplace_back(T("$DatumRetour"), a.termin ? vb::AllgemeinesDatum(*a.termin) : T("unbestimmt"));
  editor->SchluesselAktualisieren();
  auto& p = core::P();
  if (p.bAllKeyOffen && p.dienste.vorhanden(core::einstieg::DlgAllKey_DatenAktualisieren))
    p.dienste.aufrufen(core::einstieg::DlgAllKey_DatenAktualisieren);
  // The receipt is built from werte alone, which was collected before the close, so nothing is
  // read from the dialog afterwards.
  close();
  QuittungZeigen(true, werte);
}

}  // namespace locking
