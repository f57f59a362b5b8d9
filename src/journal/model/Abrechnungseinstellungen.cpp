#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Gebuehrendateien.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>

namespace journal {

namespace {

const char16_t* const kBezeichnungen[kPositionen] = {
    u"Jahresmieten Hafen",      u"Jahresmieten Kursschifffahrtshafen", u"Bearbeitungsgebühren",
    u"Gebühren Warteliste",     u"Gebühren Gästeliegeplätze",          u"Wanderboote",
    u"Mieten Trockenplätze",    u"Gebühren Krananlage",                u"Gebühren Abspritzanlage",
    u"Betriebskosten Beiträge"};

QString Datei(const QString& verzeichnis, const char16_t* name) {
  return vb::DateiFinden(verzeichnis, QString::fromUtf16(name));
}

}  // namespace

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
  if (!QFileInfo::exists(pfad)) {
    if (fehler) {
      *fehler = QStringLiteral("Die Einstellungsdatei %1 fehlt.").arg(pfad);
      const QString dialog = Einstellungsdialog(name);
      if (!dialog.isEmpty()) *fehler += QStringLiteral(" Bitte unter %1 speichern.").arg(dialog);
    }
    return std::nullopt;
  }
  return vb::Einstellungsdatei::Lesen(pfad, mindestens, fehler);
}

QString MitFolge(const QString& meldung, const QString& folge) {
  if (!meldung.endsWith(u'.')) return meldung + QStringLiteral("; ") + folge;
  return meldung + u' ' + folge.left(1).toUpper() + folge.mid(1);
}

QString Kontobezeichnung(int k) {
  if (k < 1 || k > kPositionen) return {};
  return QString::fromUtf16(kBezeichnungen[k - 1]);
}

QList<int> Kontonummern::positionenVon(const QString& konto) const {
  QList<int> k;
  for (int i = 0; i < nummern.size(); ++i)
    if (nummern.at(i) == konto) k << i + 1;
  return k;
}

Kontonummern KontenLesen(const QString& datenverzeichnis) {
  const Gebuehrenposten g = EinstellungspostenLesen(datenverzeichnis, QStringLiteral("kont.ini"), kPositionen);
  Kontonummern n;
  n.nummern = g.posten;
  n.fehler = g.fehler;
  return n;
}

bool KontenSchreiben(const QString& datenverzeichnis, const QStringList& nummern, QString* fehler,
                     const QStringList* gezeigt) {
  QStringList zehn = nummern.mid(0, kPositionen);
  while (zehn.size() < kPositionen) zehn << QString();
  // every account number goes into the export file: what it cannot hold is refused here, in
  // the numbers changed since the dialog showed them
  for (int k = 1; k <= kPositionen; ++k) {
    if (gezeigt && gezeigt->value(k - 1) == zehn.at(k - 1)) continue;
    const QString m = ExportfeldPruefen(QStringLiteral("Die Kontonummer"), Kontobezeichnung(k), zehn.at(k - 1));
    if (m.isEmpty()) continue;
    if (fehler) *fehler = m;
    return false;
  }
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"kont.ini"), zehn, fehler);
}

std::optional<ExportVerweise> ExportVerweiseLesen(const QString& datenverzeichnis, QString* fehler) {
  auto items = EinstellungsdateiLesen(datenverzeichnis, QStringLiteral("exvrsg.ini"), 2, fehler);
  if (!items) return std::nullopt;
  return ExportVerweise{items->at(0), items->at(1)};
}

bool ExportVerweiseSchreiben(const QString& datenverzeichnis, const ExportVerweise& v, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"exvrsg.ini"), {v.bezeichnung, v.ordner}, fehler);
}

Verwaltungsanschrift VerwaltungsanschriftLesen(const QString& datenverzeichnis) {
  Verwaltungsanschrift a{QString(), QString(), QStringLiteral("Valmsee")};
  if (auto items = vb::Einstellungsdatei::Lesen(Datei(datenverzeichnis, u"verwaltung.ini"))) {
    if (items->size() > 0) a.strasse = items->at(0);
    if (items->size() > 1) a.plz = items->at(1);
    if (items->size() > 2) a.ort = items->at(2);
  }
  return a;
}

bool VerwaltungsanschriftSchreiben(const QString& datenverzeichnis, const Verwaltungsanschrift& a, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"verwaltung.ini"), {a.strasse, a.plz, a.ort},
                                               fehler);
}

bool ExportdatumSchreiben(const QString& datenverzeichnis, const QString& datei, const QDate& tag, QString* fehler) {
  const QString d = vb::FormatDatum(tag);
  return vb::Einstellungsdatei::Schreiben(vb::DateiFinden(datenverzeichnis, datei),
                                          {vb::EinstellungsEintrag::Zahl(d), vb::EinstellungsEintrag::Zahl(d)}, fehler);
}

QString ExportdatumLesen(const QString& datenverzeichnis, const QString& datei) {
  const std::optional<QStringList> items = vb::Einstellungsdatei::Lesen(vb::DateiFinden(datenverzeichnis, datei));
  return items ? items->value(0) : QString();
}

}  // namespace journal
