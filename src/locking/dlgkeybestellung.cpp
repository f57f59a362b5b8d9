/*
 * Fills the order form for one group key and turns its fields into a printed letter. Zeigen takes
 * the single window, has Laden fill it from KeyGruppe and the project head, and shows it only if
 * that succeeded. Command1_Click then works from the form alone for head, key, count, date and
 * clerk, so whatever the user changed there goes into the letter; only the template and the
 * locksmith's address are read from the data directory at that moment. The form writes nothing
 * back to the database.
 */
#include "locking/dlgkeybestellung.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "locking/Quittung.h"
#include "locking/dlgschluesseldienst.h"
#include "locking/model/Schliessplan.h"
#include "locking/model/Schluessel.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

dlgkeybestellung::dlgkeybestellung() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "dlgkeybestellung", T("Schlüsselbestellung"));
  setWindowFlag(Qt::Window);
  // Text[i] carries the object name Text(i+1), so Text[0] is "Text1" and Text[11] is "Text12". The
  // indexes are fixed by use: 0 to 6 project head, 7 to 9 key, 10 date, 11 clerk.
  for (int i = 0; i < 12; ++i)
    Text[static_cast<size_t>(i)] = core::Element<QLineEdit>(this, QStringLiteral("Text%1").arg(i + 1).toUtf8().constData());
  auto* anlage = core::Element<QGroupBox>(this, "Frame1", T("Angaben zur Schliessanlage"));
  auto* a = new QVBoxLayout(anlage);
  for (int i = 0; i < 7; ++i) a->addWidget(Text[static_cast<size_t>(i)]);
  auto* schluessel = core::Element<QGroupBox>(this, "Frame2", T("Angaben zum Schlüssel"));
  auto* s = new QFormLayout(schluessel);
  s->addRow(T("Schlüsselnummer:"), Text[7]);
  s->addRow(T("Bezeichnung:"), Text[8]);
  s->addRow(T("fortl. Nummer:"), Text[9]);
  Combo2 = core::Element<QComboBox>(this, "Combo2");
  Combo2->setEditable(true);
  Combo2->setInsertPolicy(QComboBox::NoInsert);
  Label1 = core::Element<QLabel>(this, "Label1", T("Achtung! die Bestellmenge wird nicht im Schliessplan ergänzt"));
  Label1->setStyleSheet(T("color: #800000;"));
  auto* f = new QFormLayout;
  f->addRow(T("Bestellmenge:"), Combo2);
  f->addRow(T("Datum:"), Text[10]);
  core::Wertbreite(Text[10], core::kDatumswert);
  f->addRow(T("Sachbearbeiter:"), Text[11]);
  Command1 = core::Knopf(this, "Command1", " Bestellung Ausdrucken");
  Command2 = core::Knopf(this, "Command2", "Bestellung per e-Mail");
  Command3 = core::Knopf(this, "Command3", "Hilfe");
  OKButton = core::Knopf(this, "OKButton", "Beenden");
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(anlage);
  lay->addWidget(schluessel);
  lay->addLayout(f);
  lay->addWidget(Label1);
  core::PlatzHalten(Label1);  // the warning shows once the count is changed, in its place
  lay->addLayout(core::KnopfZeile({Command1, Command2, Command3, OKButton}));
  // Two signals are needed: typing changes the edit text, while picking the entry that is already
  // shown leaves the text as it is and reports only through activated.
  connect(Combo2, &QComboBox::editTextChanged, this, [this] { Label1->show(); });
  connect(Combo2, &QComboBox::activated, this, [this] { Label1->show(); });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, [] { ui::MsgBox(T("Funktion noch nicht verfügbar")); });
  connect(Command3, &QPushButton::clicked, this, [] { ui::MsgBox(T("Funktion noch nicht vorhanden")); });
  connect(OKButton, &QPushButton::clicked, this, [this] { close(); });
}

// Returns null when loading failed; the window is unloaded then, so no half-filled form stays
// behind as the single instance. Callers must check the result before using it.
dlgkeybestellung* dlgkeybestellung::Zeigen(int64_t gruppeId) {
  dlgkeybestellung* d = Instanz();
  if (!core::AktionAusfuehren([&] { d->Laden(gruppeId); })) {
    Entladen();
    return nullptr;
  }
  core::FensterZeigen(d);
  return d;
}

void dlgkeybestellung::Laden(int64_t gruppeId) {
  auto& p = core::P();
  {
    // Filling the list changes the edit text, which would show the warning in Label1 before the
    // user has touched the count; the blocker holds until the end of this block.
    const QSignalBlocker block(Combo2);
    Combo2->clear();
    for (int i = 1; i <= 10; ++i) Combo2->addItem(QString::number(i));
    // Qt makes the first entry added to an empty combo box the current one. Index and text are
    // both reset so that no count is preset and Command1_Click can tell that none was chosen.
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
  }
  Label1->hide();
  Text[10]->setText(QDate::currentDate().toString(T("dd.MM.yyyy")));
  db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT FortlNr, Bezeichnung, SNummer FROM KeyGruppe WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(gruppeId))}, db::Art::Snapshot);
  if (!rs.Eof()) {
    // The columns run opposite to the fields: FortlNr goes to Text[9], Bezeichnung to Text[8],
    // SNummer to Text[7]. A change to the SELECT list must be followed here.
    Text[9]->setText(rs(0).isNull() ? QString() : rs(0).toString());
    Text[8]->setText(rs(1).isNull() ? QString() : rs(1).toString());
    Text[7]->setText(rs(2).isNull() ? QString() : rs(2).toString());
  }
  QString meldung;
  const QStringList kopf = ProjektkopfLesen(p.sDatenverzeichnis, &meldung);
  // value(i) gives an empty string beyond the end of the list, so a short head leaves the
  // remaining fields empty instead of failing.
  for (int i = 0; i < 7; ++i) Text[static_cast<size_t>(i)]->setText(kopf.value(i));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, T("Hinweis"));
}

void dlgkeybestellung::Command1_Click() {
  if (Text[11]->text().isEmpty()) return static_cast<void>(ui::MsgBox(T("bitte den Sachbearbeiter eingegeben!")));
  if (Combo2->currentText().isEmpty()) return static_cast<void>(ui::MsgBox(T("wieviele Schlüssel sollen bestellt werden?")));
  const auto& p = core::P();
  QString pfad, meldung;
  const bool da = RtfVorlageSicherstellen(p.sDatenverzeichnis, T("keybestellung.rtf"), KeybestellungVorlage(), &pfad, &meldung);
  // The message is independent of the result: it is shown whenever there is one, and only `da`
  // decides whether the letter is made.
  if (!meldung.isEmpty()) ui::MsgBox(meldung);
  if (!da) return;
  QStringList kopf;
  for (int i = 0; i < 7; ++i) kopf << Text[static_cast<size_t>(i)]->text();
  QString lieferant;
  // An address that cannot be read does not stop the order. The user is told, and the letter goes
  // on with the eight items left empty.
  const QStringList dienst = LieferantLesen(p.sDatenverzeichnis, nullptr, &lieferant);
  if (!lieferant.isEmpty()) ui::MsgBox(lieferant, ui::vbExclamation, T("Hinweis"));
  // The key's values are passed as designation, key number, running number, which is not the order
  // of the fields on the form.
  VorlageZeigen(pfad, BestellPlatzhalter(dienst, kopf, Text[11]->text(), Text[8]->text(), Text[7]->text(),
                                         Text[9]->text(), Combo2->currentText(), Text[10]->text()));
}

}  // namespace locking
