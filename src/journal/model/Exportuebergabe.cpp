#include "journal/model/Exportuebergabe.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace journal {

namespace {

// A path as a comparable key: the same file written with or without "./", "//" and the like.
QString Schluessel(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// The rename of a draft: done also when another workstation did it in the meantime (the draft
// is gone then, the file stands under its name or was already taken by the accounting system).
bool Ablegen(const QString& entwurf, const QString& datei, QString* fehler) {
  return vb::DateiUmbenennen(entwurf, datei, fehler) || !QFileInfo::exists(entwurf);
}

// The drafts in the folder `ordner` (none when it is no folder of this computer).
QStringList Entwuerfe(const QString& ordner) {
  if (ordner.isEmpty() || vb::IstWindowsPfad(ordner) || !QFileInfo(ordner).isDir()) return {};
  QStringList l;
  for (const QString& name :
       QDir(ordner).entryList({Entwurfspraefix() + u'*'}, QDir::Files | QDir::Hidden | QDir::System))
    l << vb::Pfad(ordner, name);
  return l;
}

}  // namespace

QString Entwurfspraefix() { return QStringLiteral(".velmaro-export-"); }

QString Entwurfspfad(const QString& datei) {
  return vb::Nebenname(datei, Entwurfspraefix(), QStringLiteral(".entwurf"));
}

QString ExportdateienAbschliessen(const db::Database& vrsg, const QString& ordner) {
  struct Vormerkung {
    QString datei, entwurf;
  };
  QList<Vormerkung> vormerkungen;
  vrsg.Lesen(QStringLiteral("SELECT Datei, Entwurf FROM Exportvormerkung"), {},
             [&vormerkungen](const std::vector<db::Value>& z) {
               vormerkungen.push_back({z.at(0).toString(), z.at(1).toString()});
             });
  QStringList meldungen;
  QSet<QString> behalten;  // the drafts whose file could not be given its name
  QStringList ordnerliste{ordner};
  for (const Vormerkung& v : vormerkungen) {
    ordnerliste << QFileInfo(v.entwurf).path();
    QString f;
    // a draft still there is complete and its entries are marked: it gets its name now
    if (QFileInfo::exists(v.entwurf) && !Ablegen(v.entwurf, v.datei, &f)) {
      meldungen << QStringLiteral("Die Exportdatei %1 eines früheren Exports konnte nicht unter ihrem Namen abgelegt "
                                  "werden: %2\nIhre Buchungen sind als übertragen vermerkt; die Datei liegt vollständig "
                                  "unter %3. Es wurde nichts weiter übertragen.")
                       .arg(v.datei, f, v.entwurf);
      behalten.insert(Schluessel(v.entwurf));
      continue;
    }
    vrsg.Execute(QStringLiteral("DELETE FROM Exportvormerkung WHERE Entwurf = ?"), {db::Value(v.entwurf)});
  }
  // A draft without a record belongs to a transaction that never committed: nothing of it is
  // marked, so it goes (also the partial file of a run that ended while writing it).
  QSet<QString> gesehen;
  for (const QString& o : ordnerliste) {
    if (gesehen.contains(Schluessel(o))) continue;
    gesehen.insert(Schluessel(o));
    bool entfernt = false;
    for (const QString& pfad : Entwuerfe(o))
      if (!behalten.contains(Schluessel(pfad))) entfernt = QFile::remove(pfad) || entfernt;
    if (entfernt) vb::OrdnerSichern(o);
  }
  return meldungen.join(QStringLiteral("\n\n"));
}

QString ExportdateienAbschliessen(const QString& datenverzeichnis) {
  if (!QFileInfo::exists(VrsgPfad(datenverzeichnis))) return {};
  try {
    db::Database vrsg = VrsgOeffnen(datenverzeichnis);
    QString ohneOrdner;  // without exvrsg.ini only the folders of the records are looked at
    const auto verweise = ExportVerweiseLesen(datenverzeichnis, &ohneOrdner);
    const QString ordner = verweise ? verweise->ordner : QString();
    // Nothing left to finish (the usual start): vrsg.mdb is not taken for writing at all.
    bool vorgemerkt = false;
    vrsg.Lesen(QStringLiteral("SELECT 1 FROM Exportvormerkung LIMIT 1"), {},
               [&vorgemerkt](const std::vector<db::Value>&) { vorgemerkt = true; });
    if (!vorgemerkt && Entwuerfe(ordner).isEmpty()) return {};
    db::Transaktion t(vrsg);
    const QString meldung = ExportdateienAbschliessen(vrsg, ordner);
    t.commit();
    return meldung;
  } catch (const db::Fehler& f) {
    return f.meldung();
  }
}

Exportuebergabe::Exportuebergabe(const db::Database& vrsg, const QString& ordner) : vrsg_(vrsg), ordner_(ordner) {
  transaktion_.emplace(vrsg_);
  const QString meldung = ExportdateienAbschliessen(vrsg_, ordner_);
  if (!meldung.isEmpty()) {
    transaktion_.reset();
    throw db::Fehler(meldung);
  }
}

Exportuebergabe::~Exportuebergabe() {
  if (uebergeben_) return;
  transaktion_.reset();  // rolls back: nothing is marked, the record is gone
  if (entwurf_.isEmpty()) return;
  // The draft goes unless a record names it: a commit that reported a failure after all
  // reached the file keeps its draft for the next start.
  bool vorgemerkt = true;
  try {
    vorgemerkt = false;
    vrsg_.Lesen(QStringLiteral("SELECT 1 FROM Exportvormerkung WHERE Entwurf = ?"), {db::Value(entwurf_)},
                [&vorgemerkt](const std::vector<db::Value>&) { vorgemerkt = true; });
  } catch (const db::Fehler&) {
    vorgemerkt = true;  // unknown: the next export or start decides by the record
  }
  if (!vorgemerkt) QFile::remove(entwurf_);
}

std::optional<QString> Exportuebergabe::anlegen(const QString& praefix, const QString& bezeichnung,
                                                const QList<ExportDokument>& dokumente, const QDateTime& jetzt,
                                                QString* fehler) {
  if (!entwurf_.isEmpty()) throw std::logic_error("Exportuebergabe::anlegen: one file per run");
  const auto bytes = ExportdateiBytes(dokumente, jetzt, fehler);
  if (!bytes) return std::nullopt;
  const auto pfad = ExportdateiPfad(ordner_, praefix, jetzt.date(), bezeichnung, fehler);
  if (!pfad) return std::nullopt;
  const QString entwurf = Entwurfspfad(*pfad);
  if (!vb::DateiSchreiben(entwurf, *bytes, fehler)) return std::nullopt;
  entwurf_ = entwurf;
  datei_ = *pfad;
  vb::OrdnerSichern(QFileInfo(entwurf).path());  // the draft's name on the disk before the record commits
  vrsg_.Execute(QStringLiteral("INSERT INTO Exportvormerkung (Datei, Entwurf) VALUES (?, ?)"),
                {db::Value(datei_), db::Value(entwurf_)});
  return pfad;
}

QString Exportuebergabe::uebergeben() {
  transaktion_->commit();
  uebergeben_ = true;
  if (entwurf_.isEmpty()) return {};
  QString f;
  if (!Ablegen(entwurf_, datei_, &f))
    return f + QStringLiteral("\nDie Buchungen sind als übertragen vermerkt; die Datei wird beim nächsten Export oder "
                              "Programmstart unter ihrem Namen abgelegt.");
  try {
    vrsg_.Execute(QStringLiteral("DELETE FROM Exportvormerkung WHERE Entwurf = ?"), {db::Value(entwurf_)});
  } catch (const db::Fehler&) {
    // the file stands under its name: the next export or start drops the record
  }
  return {};
}

}  // namespace journal
