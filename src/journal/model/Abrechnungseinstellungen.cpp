/*
 * Reads and writes the small settings files behind billing and export, and turns their failures
 * into messages that tell the user which dialog repairs them. Each path goes through a lookup in
 * the data directory, then through the shared settings-file reader or writer. Nothing is cached
 * here, so each call sees the file as it is at that moment. The export folder and name get
 * stricter checks when an export is about to use them than when a dialog merely shows them.
 */
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Gebuehrendateien.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>

namespace journal {

namespace {

// The order is the position number: entry k - 1 names position k, so index 7 is position 8,
// "Gebühren Krananlage". It must match the order of the items in kont.ini, or amounts would be
// shown under the wrong designation.
const char16_t* const kBezeichnungen[kPositionen] = {
    u"Jahresmieten Hafen",      u"Jahresmieten Kursschifffahrtshafen", u"Bearbeitungsgebühren",
    u"Gebühren Warteliste",     u"Gebühren Gästeliegeplätze",          u"Wanderboote",
    u"Mieten Trockenplätze",    u"Gebühren Krananlage",                u"Gebühren Abspritzanlage",
    u"Betriebskosten Beiträge"};

QString Datei(const QString& verzeichnis, const char16_t* name) {
  return vb::DateiFinden(verzeichnis, QString::fromUtf16(name));
}

}  // namespace

// The comparison ignores case because the files are found that way too. The empty answer matters
// to callers: it decides whether a message gets a hint about where to save the file.
QString Einstellungsdialog(const QString& name) {
  static const struct {
    const char16_t* datei;
    const char16_t* dialog;
  } dialoge[] = {
      {u"kont.ini", u"Verwaltung › Vorgaben Kontonummern"},
      {u"exvrsg.ini", u"Verwaltung › VRSG-Exportverweise"},
      {u"exvrsg2.ini", u"Verwaltung › VRSG-Exportverweise"},
      {u"GebQ.ini", u"Verwaltung › Vorgaben Gebühren Valmsee"},
      {u"GebQ2.ini", u"Verwaltung › Vorgaben Gebühren Valmsee"},
      {u"gebuehren2.ini", u"Hafenmeister › Jahresgebührenberechnung › Voreinstellungen"},
  };
  for (const auto& d : dialoge)
    if (name.compare(QString::fromUtf16(d.datei), Qt::CaseInsensitive) == 0) return QString::fromUtf16(d.dialog);
  return {};
}

std::optional<QStringList> EinstellungsdateiLesen(const QString& datenverzeichnis, const QString& name, int mindestens,
                                                  QString* fehler) {
  const QString pfad = vb::DateiFinden(datenverzeichnis, name);
  // A missing file is handled apart from a damaged one, since the user is then asked to save it
  // for the first time, not anew.
  if (!QFileInfo::exists(pfad)) {
    if (fehler) {
      *fehler = QStringLiteral("Die Einstellungsdatei %1 fehlt.").arg(pfad);
      const QString dialog = Einstellungsdialog(name);
      if (!dialog.isEmpty()) *fehler += QStringLiteral(" Bitte unter %1 speichern.").arg(dialog);
    }
    return std::nullopt;
  }
  std::optional<QStringList> items = vb::Einstellungsdatei::Lesen(pfad, mindestens, fehler);
  // a damaged or short file: the dialog that writes it writes it anew
  if (!items && fehler && !Einstellungsdialog(name).isEmpty())
    *fehler = vb::MitFolge(*fehler, QStringLiteral("Bitte unter %1 neu speichern.").arg(Einstellungsdialog(name)));
  return items;
}

QString Kontobezeichnung(int k) {
  if (k < 1 || k > kPositionen) return {};
  return QString::fromUtf16(kBezeichnungen[k - 1]);
}

// Several positions may share one account, hence a list: if items 2 and 5 hold the number, the
// result is 2, 5. An empty `konto` matches the positions that have no number.
QList<int> Kontonummern::positionenVon(const QString& konto) const {
  QList<int> k;
  for (int i = 0; i < nummern.size(); ++i)
    if (nummern.at(i) == konto) k << i + 1;
  return k;
}

// Failure is carried in `fehler` beside the numbers instead of as nullopt, so a caller has to look
// at it before relying on a number.
Kontonummern KontenLesen(const QString& datenverzeichnis) {
  const Gebuehrenposten g = EinstellungspostenLesen(datenverzeichnis, QStringLiteral("kont.ini"), kPositionen);
  Kontonummern n;
  n.nummern = g.posten;
  n.fehler = g.fehler;
  return n;
}

bool KontenSchreiben(const QString& datenverzeichnis, const QStringList& nummern, QString* fehler,
                     const QStringList* gezeigt) {
  // Surplus items are cut and missing ones padded, so the file gets exactly ten lines and item k -
  // 1 stays tied to position k.
  QStringList zehn = nummern.mid(0, kPositionen);
  while (zehn.size() < kPositionen) zehn << QString();
  // every account number goes into the export file: what it cannot hold is refused here, in
  // the numbers changed since the dialog showed them
  for (int k = 1; k <= kPositionen; ++k) {
    // An unchanged number is passed over even if the export could not hold it, so an old entry
    // does not block saving the others. value() gives an empty text when `gezeigt` is shorter than
    // ten.
    if (gezeigt && gezeigt->value(k - 1) == zehn.at(k - 1)) continue;
    const QString m = ExportfeldPruefen(QStringLiteral("Die Kontonummer"), Kontobezeichnung(k), zehn.at(k - 1));
    if (m.isEmpty()) continue;
    if (fehler) *fehler = m;
    return false;
  }
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"kont.ini"), zehn, fehler);
}

std::optional<ExportVerweise> ExportVerweiseLesen(const QString& datenverzeichnis, QString* fehler) {
  // Demanding two items here is what keeps the at(0) and at(1) below within bounds.
  auto items = EinstellungsdateiLesen(datenverzeichnis, QStringLiteral("exvrsg.ini"), 2, fehler);
  if (!items) return std::nullopt;
  return ExportVerweise{items->at(0), items->at(1)};
}

// Runs the checks from the general to the specific and stops at the first failure, so the user
// gets one message with one remedy. On success both items are returned unchanged.
std::optional<ExportVerweise> ExportVerweiseFuerExport(const QString& datenverzeichnis, QString* fehler) {
  std::optional<ExportVerweise> v = ExportVerweiseLesen(datenverzeichnis, fehler);
  if (!v) return v;
  const QString pfad = Datei(datenverzeichnis, u"exvrsg.ini");
  const QString waehlen = QStringLiteral("Bitte wählen Sie unter %1 ").arg(Einstellungsdialog(QStringLiteral("exvrsg.ini")));
  auto scheitern = [&](const QString& m) -> std::optional<ExportVerweise> {
    if (fehler) *fehler = m;
    return std::nullopt;
  };
  const QString& ordner = v->ordner;
  if (ordner.trimmed().isEmpty() || ordner == u"(kein)")
    return scheitern(QStringLiteral("In der Einstellungsdatei %1 ist kein Ordner für den Datenexport eingetragen („%2“). ")
                         .arg(pfad, ordner) +
                     waehlen + QStringLiteral("einen Ordner."));
  // This has to come before the test for an absolute path: outside Windows a path such as
  // "C:\Export" counts as relative and would get the vaguer message about an entry that is no
  // folder path.
  if (vb::IstWindowsPfad(ordner))
    return scheitern(QStringLiteral("Die Einstellungsdatei %1 nennt als Pfad für den Datenexport den Windows-Pfad „%2“. ")
                         .arg(pfad, ordner) +
                     waehlen + QStringLiteral("einen Ordner dieses Rechners."));
  if (!QFileInfo(ordner).isAbsolute())
    return scheitern(vb::Einstellungsdatei::EintragFalsch(pfad, 2, ordner, QStringLiteral("kein Ordnerpfad"),
                                                          waehlen + QStringLiteral("einen Ordner.")));
  if (!QFileInfo(ordner).isDir())
    return scheitern(QStringLiteral("Der Ordner für den Datenexport „%1“ (Eintrag 2 der Einstellungsdatei %2) existiert "
                                    "nicht. ")
                         .arg(ordner, pfad) +
                     waehlen + QStringLiteral("einen vorhandenen Ordner."));
  // The designation becomes part of a file name, and a slash in it would turn that name into a
  // path leading to some other folder.
  if (v->bezeichnung.contains(u'/') || v->bezeichnung.contains(u'\\'))
    return scheitern(QStringLiteral("Die Dateibezeichnung „%1“ (Eintrag 1 der Einstellungsdatei %2) darf keinen "
                                    "Schrägstrich enthalten. Bitte ändern Sie sie unter %3.")
                         .arg(v->bezeichnung, pfad, Einstellungsdialog(QStringLiteral("exvrsg.ini"))));
  return v;
}

bool ExportVerweiseSchreiben(const QString& datenverzeichnis, const ExportVerweise& v, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"exvrsg.ini"), {v.bezeichnung, v.ordner}, fehler);
}

Verwaltungsanschrift VerwaltungsanschriftLesen(const QString& datenverzeichnis, QString* meldung) {
  // The defaults stand until a read succeeds, and then all three items replace them together. An
  // empty town in a readable file therefore stays empty and does not fall back to "Valmsee".
  Verwaltungsanschrift a{QString(), QString(), QStringLiteral("Valmsee")};
  if (auto items = vb::Einstellungsdatei::LesenFallsDa(
          Datei(datenverzeichnis, u"verwaltung.ini"), 3,
          QStringLiteral("die Buchung trägt als Anschrift der Hafenverwaltung nur den Ort „Valmsee“."), meldung)) {
    a.strasse = items->at(0);
    a.plz = items->at(1);
    a.ort = items->at(2);
  }
  return a;
}

// The order street, postcode, town must stay the one the reader above assigns by index.
bool VerwaltungsanschriftSchreiben(const QString& datenverzeichnis, const Verwaltungsanschrift& a, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"verwaltung.ini"), {a.strasse, a.plz, a.ort},
                                               fehler);
}

bool ExportdatumSchreiben(const QString& datenverzeichnis, const QString& datei, const QDate& tag, QString* fehler) {
  // The day is written twice because the reader asks for at least two items, though it uses only
  // the first. 3 March 2026 gives two lines of "03.03.2026".
  const QString d = vb::FormatDatum(tag);
  return vb::Einstellungsdatei::Schreiben(vb::DateiFinden(datenverzeichnis, datei),
                                          {vb::EinstellungsEintrag::Zahl(d), vb::EinstellungsEintrag::Zahl(d)}, fehler);
}

QString ExportdatumLesen(const QString& datenverzeichnis, const QString& datei, QString* meldung) {
  const QString pfad = vb::DateiFinden(datenverzeichnis, datei);
  const QString folge = QStringLiteral("der Tag des letzten Exports wird nicht gezeigt; der nächste schreibt die Datei neu.");
  const std::optional<QStringList> items = vb::Einstellungsdatei::LesenFallsDa(pfad, 2, folge, meldung);
  const QString tag = items ? items->value(0) : QString();
  // An empty item passes without a message and simply means that no day is known. Text that does
  // not parse as a date is reported and withheld, while a valid day is returned just as it stands
  // in the file.
  if (!tag.trimmed().isEmpty() && !vb::ParseDatum(tag).isValid()) {
    if (meldung) *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, 1, tag, QStringLiteral("kein Datum"), folge);
    return {};
  }
  return tag;
}

}  // namespace journal
