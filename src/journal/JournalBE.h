// "Name des Dialogfeldes": one journal entry box by box (its address and its ten positions),
// opened from the journal's context menus on the entry marked there. "OK" (yellow) corrects
// the entry in place; the green "OK" corrects it too, or with "Stornieren" ticked appends a
// reversal entry. A correction never overwrites what another workstation changed in the
// entry since the dialog was filled.
#pragma once

#include "core/model/Satzstand.h"
#include "core/Fenster.h"
#include "journal/model/Eintrag.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace journal {

class JournalBE : public QDialog, public core::EinzelFenster<JournalBE> {
  Q_OBJECT
 public:
  // How the dialog was opened: "markierten Datensatz Bearbeiten" of the open entries (plain
  // correction), "Storno" of the open entries, "markierten Datensatz Bearbeiten" of the whole
  // journal (both with the green "OK" and "Stornieren").
  enum class Art { Korrektur, Storno, StornoAusJournal };

  JournalBE();

  // Empties the boxes Text1 to Text45.
  void Tex0();
  // Fills the dialog for the entry with this number (the journal's Text14) in the given way;
  // without a row of that number only Text46 shows it and the result is false.
  bool Fuellen(const QString& nummer, Art art);
  // "Die Buchung <Text46> wurde inzwischen an einem anderen Arbeitsplatz gelöscht."
  QString GeloeschtText() const;
  void OKButton_Click();
  void Command1_Click();

  // Text[1] .. Text[49] as the boxes are named (Text[0] unused).
  std::array<QLineEdit*, 50> Text{};
  QPushButton *OKButton, *CancelButton, *Command1;
  QCheckBox* Check1;

 private:
  // The box shown for a column of the entry, and the reverse (0 = none).
  Eintragstexte Felder() const;
  void Anzeigen(const Eintragstexte& t, bool stornoFelder);
  // A write of the entry (the correction of both OK buttons, the reversal) run as one action
  // (core::WieGezeigtSchreiben); false: not written, the dialog stays open. Refused because
  // another workstation changed or deleted the entry since the fill: the journal is filled
  // anew, the correction's copy taken from the entry as stored, and the boxes keep the user's
  // entries unless the user asks for the stored values.
  bool Schreiben(const std::function<void()>& schreiben);
  void JournalAuffrischen(bool offeneZeigen);

  qint64 nr_ = 0;
  Art art_ = Art::Korrektur;
  core::Satzstand stand_;
  Eintragstexte gezeigt_;  // the entry as filled: only boxes changed from it get the export check
  db::Database vrsg_;  // the connection the entry was read on, which watches it until the write
};

// The opener of the context-menu entries: the dialog on the journal's marked entry (nothing
// when none is marked), modal; an entry deleted elsewhere meanwhile gives the deleted message
// instead.
void JournalBEOeffnen(JournalBE::Art art);

}  // namespace journal
