/*
 * Turns applicants of the waiting and relocation lists into letters, either one letter from the
 * boxes of a list or one per marked row. The list is reached through an entry point called by way
 * of core::P().dienste, and a builder function turns what it returns into template values. The
 * small classes at the end only pair an entry point with the builder that fits its data. Serial
 * letters go through SerienbriefDrucken, which prints one file at a time or, without LibreOffice,
 * opens one merged document.
 */
#include "letters/Bewerberbriefdialog.h"

#include "core/model/Programm.h"
#include "letters/model/Bewerberbrief.h"
#include "platform/office/Dokumente.h"
#include "platform/office/WordVorlage.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace letters {

Bewerberwahl::Bewerberwahl()
    : ui::VorlagenDialog(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("vorlage2.ini"))) {
  Check1 = Option("Check1", QStringLiteral("1. Adresse übernehmen"));
  Check2 = Option("Check2", QStringLiteral("2. Adresse übernehmen"));
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"));
  Ausschliessend({Check1, Check2, Check3});
  Check1->setChecked(true);
}

Bewerberbriefdialog::Bewerberbriefdialog(core::Einstieg<core::signatur::TextLesen> liste, Briefbau bau)
    : liste_(liste), bau_(bau) {}

// The builder receives a reader, not finished texts: it asks for the boxes it needs by name, and
// each request is a call into the list. A call without a result counts as an empty box. An empty
// string from BriefErstellen makes the outcome false.
bool Bewerberbriefdialog::Erstellen(const QString& vorlage) {
  const auto box = [this](const QString& name) {
    return core::P().dienste.rufen(liste_, name).value_or(QString());
  };
  const Briefwerte werte = bau_(box, core::P().lListenNr, QDate::currentDate());
  return !office::BriefErstellen(vorlage, werte).isEmpty();
}

Serienbriefdialog::Serienbriefdialog(core::Einstieg<core::signatur::ListenZeilen> markiert, Briefbau bau)
    : markiert_(markiert), bau_(bau) {
  setWindowTitle(QStringLiteral("Vorlage wählen für Serienbrief"));
}

bool Serienbriefdialog::Erstellen(const QString& vorlage) {
  const int nr = core::P().lListenNr;
  const QDate heute = QDate::currentDate();
  QList<Briefwerte> briefe;
  QStringList namen;
  // Without a result from the list the loop runs over no rows, and the method ends with true and
  // no message.
  for (const QStringList& zeile : core::P().dienste.rufen(markiert_, nr).value_or(QList<QStringList>())) {
    Briefwerte werte = bau_(zeile, nr, heute);
    if (werte.isEmpty()) continue;  // a list number without a list merges nothing
    // A letter and its name are added in the same pass, after the check for empty values, so that
    // both lists keep the same index; SerienbriefDrucken looks up the name of a failed letter by
    // that index.
    briefe << std::move(werte);
    // the running number and the applicant's name (columns 3 and 4 in every list)
    namen << QStringLiteral("Nr. %1 (%2 %3)").arg(zeile.value(0), zeile.value(3), zeile.value(4)).simplified();
  }
  if (briefe.isEmpty()) return true;
  SerienbriefDrucken(vorlage, briefe, namen);
  // the run's outcome is told in its messages; the printed letters cannot be taken back
  return true;
}

bool SerienbriefDrucken(const QString& vorlage, const QList<Briefwerte>& briefe, const QStringList& zeilen,
                        int kopien) {
  if (briefe.isEmpty() || kopien < 1) return true;
  if (!QFileInfo(office::LibreOfficeProgramm()).isExecutable()) {
    ui::MsgBox(QStringLiteral("LibreOffice ist nicht installiert: die Briefe können nicht einzeln gedruckt werden. "
                              "Sie werden als ein Dokument im Textprogramm geöffnet."),
               ui::vbInformation);
    const QString ziel = office::NeuerDateipfad(QStringLiteral("Serienbrief"), QStringLiteral("docx"));
    QString fehler;
    QList<Briefwerte> alle;
    // The copies of a letter stay together: letters A and B with two copies are merged as A, A, B,
    // B.
    for (const Briefwerte& b : briefe)
      for (int k = 0; k < kopien; ++k) alle << b;
    if (!office::WordVorlage::Serienbrief(vorlage, alle, ziel, &fehler)) {
      ui::MsgBox(fehler, ui::vbExclamation);
      return false;
    }
    office::GeschriebenesOeffnen(ziel);
    return true;
  }
  // The folder lives as long as this object; its destructor removes the folder on each way out of
  // the function.
  QTemporaryDir ordner;
  if (!ordner.isValid()) {
    ui::MsgBox(QStringLiteral("Für den Serienbrief konnte kein temporärer Ordner angelegt werden."), ui::vbExclamation);
    return false;
  }
  // The filled copy keeps the format of the template, RTF or DOCX.
  const QString endung = office::IstRtfVorlage(vorlage) ? QStringLiteral("rtf") : QStringLiteral("docx");
  QStringList steuerzeichen;
  for (qsizetype i = 0; i < briefe.size(); ++i) {
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("Brief %1.%2").arg(i + 1).arg(endung));
    QString fehler;
    QStringList felder;
    // Printing is tried only once filling has succeeded, so fehler holds the reason of the step
    // that failed.
    const bool gedruckt = office::VorlageFuellen(vorlage, briefe.at(i), pfad, &fehler, &felder) &&
                          office::DokumentDrucken(pfad, QString(), &fehler, kopien);
    // Deleted before the result is looked at, so a failed letter leaves no file behind either.
    QFile::remove(pfad);
    // i counts from 0 and so equals the number of letters already printed: a failure at i = 2
    // concerns the third letter and reports 2.
    if (!gedruckt) {
      ui::MsgBox(QStringLiteral("Der Brief für %1 konnte nicht gedruckt werden:\n%2\n\nDer Serienbrief wurde "
                                "abgebrochen; bereits gedruckt: %3 Brief(e).")
                     .arg(zeilen.value(i), fehler)
                     .arg(i),
                 ui::vbExclamation);
      return false;
    }
    // Field names are gathered without duplicates over the whole run, so the user gets one hint at
    // the end instead of one per letter. A run that stops early does not reach that hint.
    for (const QString& f : felder)
      if (!steuerzeichen.contains(f)) steuerzeichen << f;
  }
  if (!steuerzeichen.isEmpty()) ui::MsgBox(office::SteuerzeichenHinweis(steuerzeichen), ui::vbInformation);
  return true;
}

Vorlagen2::Vorlagen2() : Bewerberbriefdialog(core::einstieg::warteliste_Panel, Bewerberbriefwerte) {
  setObjectName(QStringLiteral("Vorlagen2"));
}

Vorlagen2T::Vorlagen2T() : Bewerberbriefdialog(core::einstieg::wartelisteT_Panel, Bewerberbriefwerte) {
  setObjectName(QStringLiteral("Vorlagen2T"));
}

Vorlagen3::Vorlagen3() : Bewerberbriefdialog(core::einstieg::Warteliste3_Panel, Umplatzierungsbriefwerte) {
  setObjectName(QStringLiteral("Vorlagen3"));
}

Vorlagen2a::Vorlagen2a() : Serienbriefdialog(core::einstieg::warteliste_Markiert, Bewerberzeilenwerte) {
  setObjectName(QStringLiteral("Vorlagen2a"));
}

Vorlagen2aT::Vorlagen2aT() : Serienbriefdialog(core::einstieg::wartelisteT_Markiert, Bewerberzeilenwerte) {
  setObjectName(QStringLiteral("Vorlagen2aT"));
}

Vorlagen3a::Vorlagen3a() : Serienbriefdialog(core::einstieg::Warteliste3_Markiert, Umplatzierungszeilenwerte) {
  setObjectName(QStringLiteral("Vorlagen3a"));
}

}  // namespace letters
