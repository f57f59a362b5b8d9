// The transfer of the waiting-list processing fee to the journal: every waiting applicant
// registered before the cut-off date is charged once per fee year.
#pragma once

#include "platform/db/Database.h"
#include "waitinglist/model/Listensatz.h"

#include "core/model/Listenstand.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace waitinglist {

// What a transfer reads at its press (exvrsg2.ini item 1, GebQ2.ini item 1); `fehler`
// names what is missing or bad, and nothing is transferred then.
struct Uebertragungsvorgaben {
  QDate stichtag;
  QString stichtagText;
  QString gebuehr;  // posted as its text, unchanged
  QString fehler;
};
Uebertragungsvorgaben UebertragungsvorgabenLesen(const QString& datenverzeichnis);

struct Uebertragungsergebnis {
  int gebucht = 0;
  int bereits = 0;           // charged for this fee year before
  QStringList ohneDatum;     // applicants whose registration date is no date
  QString fehler;            // nothing was posted when set
  QString geaendert;         // the lists are no longer those shown: who joined, changed or left; nothing posted
  QString meldung;           // what the user is told afterwards ("" when nothing to say)
};
// The four lists' waiting applicants as the window shows them (Listeninhalt::gezeigt), in
// list order.
using GezeigteListen = std::array<core::Listenstand, 4>;
// The source key of an applicant's fee of one year.
QString Quellschluessel(const Listensatz& satz, const Liste& liste, qint64 id, int jahr);
// Reads the waiting applicants of the four tables in list order, posts the due ones in one
// transaction and, after the commit, writes the export-date file with `heute`. The applicants
// posted are exactly those the lists showed (`gezeigt`): one registered, changed, assigned or
// deleted at another workstation since refuses the transfer (checked again inside the
// posting's transaction), and `geaendert` names them; nothing is posted then.
Uebertragungsergebnis Uebertragen(const db::Database& warteliste, const QString& datenverzeichnis,
                                  const Listensatz& satz, const Uebertragungsvorgaben& vorgaben, const QDate& heute,
                                  const GezeigteListen& gezeigt);

}  // namespace waitinglist
