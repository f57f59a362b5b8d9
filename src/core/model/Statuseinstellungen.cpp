#include "core/model/Statuseinstellungen.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>

namespace core {

namespace {

// status.ini: the ten colours, then the eleven start flags
constexpr int kStatusIniZeilen = 21;

QString Pfad(const QString& verzeichnis, const char* name) {
  return vb::DateiFinden(verzeichnis, QString::fromUtf8(name));
}

QString Zeilenmeldung(const QString& pfad, int zeile) {
  return QStringLiteral("Die Datei %1 hat in Zeile %2 keinen gültigen Wert; die Zeile wird durch ihre Vorgabe ersetzt.")
      .arg(QFileInfo(pfad).fileName())
      .arg(zeile);
}

// The items of a file that exists, whose writer writes `eintraege`; nullopt (no message) when
// it does not, and with the message when it is damaged (fewer items among them) or unreadable:
// its values are then the defaults.
std::optional<QStringList> Items(const QString& pfad, int eintraege, QStringList* meldungen) {
  QString fehler;
  auto items = vb::Einstellungsdatei::LesenFallsDa(pfad, eintraege, QStringLiteral("es gelten die Vorgaben."), &fehler);
  if (!fehler.isEmpty() && meldungen) *meldungen << fehler;
  return items;
}

template <size_t N>
void FarbenLesen(const QString& pfad, int eintraege, std::array<int32_t, N>& farben, QStringList* meldungen) {
  const auto items = Items(pfad, eintraege, meldungen);
  if (!items) return;
  for (size_t i = 0; i < N; ++i) {
    const auto f = static_cast<int>(i) < items->size() ? vb::FarbzahlAusText(items->at(static_cast<int>(i))) : std::nullopt;
    if (f) farben[i] = *f;
    else if (meldungen) *meldungen << Zeilenmeldung(pfad, static_cast<int>(i) + 1);
  }
}

}  // namespace

std::array<bool, 11> StartflagsLesen(const QString& datenverzeichnis, QStringList* meldungen) {
  std::array<bool, 11> start{};
  const QString pfad = Pfad(datenverzeichnis, "status.ini");
  const auto items = Items(pfad, kStatusIniZeilen, meldungen);
  if (!items) return start;
  for (int i = 0; i < 11; ++i) {
    const int zeile = 10 + i;
    if (zeile >= items->size()) {
      if (meldungen) *meldungen << Zeilenmeldung(pfad, zeile + 1);
      continue;
    }
    const QString& flag = items->at(zeile);
    start[static_cast<size_t>(i)] = flag == QStringLiteral("1");
    // a flag is "1" or "0": anything else (a damaged file's bytes) is named, and counts "0"
    if (!start[static_cast<size_t>(i)] && !flag.isEmpty() && flag != u"0" && meldungen)
      *meldungen << Zeilenmeldung(pfad, zeile + 1);
  }
  return start;
}

Statuseinstellungen EinstellungenLesen(const QString& datenverzeichnis, const Statuseinstellungen& vorgaben,
                                       QStringList* meldungen) {
  Statuseinstellungen e = vorgaben;
  e.start = {};
  QStringList eigene;
  FarbenLesen(Pfad(datenverzeichnis, "status.ini"), kStatusIniZeilen, e.farben, &eigene);
  e.start = StartflagsLesen(datenverzeichnis, &eigene);
  FarbenLesen(Pfad(datenverzeichnis, "ver.ini"), static_cast<int>(e.ver.size()), e.ver, &eigene);
  // status.ini is read twice: a damaged one is named once
  eigene.removeDuplicates();
  if (meldungen) *meldungen << eigene;
  return e;
}

bool StatusIniSchreiben(const QString& datenverzeichnis, const Statuseinstellungen& e, QString* fehler) {
  QList<vb::EinstellungsEintrag> items;
  for (int32_t f : e.farben) items << vb::EinstellungsEintrag::Zahl(f);
  for (bool s : e.start) items << vb::EinstellungsEintrag::Text(s ? QStringLiteral("1") : QStringLiteral("0"));
  return vb::Einstellungsdatei::Schreiben(Pfad(datenverzeichnis, "status.ini"), items, fehler);
}

std::optional<int32_t> Status2Farbe(const QString& datenverzeichnis, QString* meldung) {
  const QString pfad = Pfad(datenverzeichnis, "status2.ini");
  QStringList meldungen;
  const auto items = Items(pfad, 1, &meldungen);
  std::optional<int32_t> f;
  if (items && !items->isEmpty()) f = vb::FarbzahlAusText(items->first());
  if (items && !f) meldungen << Zeilenmeldung(pfad, 1);
  if (meldung) *meldung = meldungen.join(u'\n');
  return f;
}

}  // namespace core
