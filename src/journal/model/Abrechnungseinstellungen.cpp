#include "journal/model/Abrechnungseinstellungen.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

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
  Kontonummern n;
  const QString pfad = Datei(datenverzeichnis, u"kont.ini");
  if (auto items = vb::Einstellungsdatei::Lesen(pfad, &n.fehler)) {
    n.nummern = *items;
    if (items->size() < kPositionen)
      n.fehler = QStringLiteral("Die Einstellungsdatei %1 enthält %2 Einträge, erwartet werden %3.")
                     .arg(pfad)
                     .arg(items->size())
                     .arg(kPositionen);
  }
  while (n.nummern.size() < kPositionen) n.nummern << QString();
  n.nummern = n.nummern.mid(0, kPositionen);
  return n;
}

bool KontenSchreiben(const QString& datenverzeichnis, const QStringList& nummern, QString* fehler) {
  QStringList zehn = nummern.mid(0, kPositionen);
  while (zehn.size() < kPositionen) zehn << QString();
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, u"kont.ini"), zehn, fehler);
}

std::optional<ExportVerweise> ExportVerweiseLesen(const QString& datenverzeichnis, QString* fehler) {
  auto items = vb::Einstellungsdatei::Lesen(Datei(datenverzeichnis, u"exvrsg.ini"), 2, fehler);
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

bool ExportdatumSchreiben(const QString& datenverzeichnis, const QDate& tag, QString* fehler) {
  const QString d = vb::FormatDatum(tag);
  return vb::Einstellungsdatei::Schreiben(Datei(datenverzeichnis, u"vrsgexpdat.ini"),
                                          {vb::EinstellungsEintrag::Zahl(d), vb::EinstellungsEintrag::Zahl(d)}, fehler);
}

QString ExportdatumLesen(const QString& datenverzeichnis) {
  auto items = vb::Einstellungsdatei::Lesen(Datei(datenverzeichnis, u"vrsgexpdat.ini"));
  return items && !items->isEmpty() ? items->at(0) : QString();
}

}  // namespace journal
