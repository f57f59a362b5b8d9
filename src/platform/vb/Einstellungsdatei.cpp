#include "platform/vb/Einstellungsdatei.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Textdatensaetze.h"

#include <QFileInfo>
#include <algorithm>

namespace vb {

namespace {

// Items are split by commas and line ends; quotes are optional.
Textformat Format(bool streng) {
  Textformat f;
  f.trenner = u',';
  f.streng = streng;
  return f;
}

// A bare item loses the blanks around it.
QString Item(const Textdatensatz& satz, qsizetype k) {
  return satz.angefuehrt[k] ? satz.felder[k] : satz.felder[k].trimmed();
}

// The line of the first character no settings file holds (see the header); 0 when there is none.
qsizetype BeschaedigteZeile(const QString& text) {
  qsizetype zeile = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))) {
      ++zeile;
      continue;
    }
    if (c == u'\t' || c == u'\r') continue;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == QChar::ReplacementCharacter) return zeile;
  }
  return 0;
}

// The quoted text of an item in a message: long garbage is cut.
QString Zitat(const QString& text) {
  constexpr qsizetype kLaenge = 40;
  return text.size() <= kLaenge ? text : text.left(kLaenge) + u'…';
}

}  // namespace

QString MitFolge(const QString& meldung, const QString& folge) {
  if (folge.isEmpty()) return meldung;
  if (!meldung.endsWith(u'.')) return meldung + QStringLiteral("; ") + folge;
  return meldung + u' ' + folge.left(1).toUpper() + folge.mid(1);
}

std::optional<QStringList> Einstellungsdatei::ItemsAusText(const QString& text, QString* fehler) {
  const std::optional<QList<Textdatensatz>> gelesen = TextdatensaetzeLesen(text, Format(false), fehler);
  if (!gelesen) return std::nullopt;
  const QList<Textdatensatz>& saetze = *gelesen;
  QStringList items;
  for (const Textdatensatz& s : saetze) {
    for (qsizetype k = 0; k < s.felder.size(); ++k) items << Item(s, k);
    // a comma directly before the line end opens no further item
    if (s.felder.size() > 1 && !s.angefuehrt.last() && items.last().isEmpty()) items.removeLast();
  }
  // blanks at the very end after a line end are no item
  const bool offen = !text.endsWith(u'\n') && !text.endsWith(u'\r');
  if (offen && !saetze.isEmpty() && saetze.last().felder.size() == 1 && !saetze.last().angefuehrt[0] &&
      items.last().isEmpty())
    items.removeLast();
  return items;
}

bool Einstellungsdatei::TextLesen(const QString& pfad, QString* text, QString* fehler, bool* beschaedigt) {
  if (beschaedigt) *beschaedigt = false;
  auto kaputt = [&](const QString& was) {
    if (fehler) *fehler = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: %2").arg(pfad, was);
    text->clear();
    if (beschaedigt) *beschaedigt = true;
    return false;
  };
  const QFileInfo info(pfad);
  // no settings file is that large: it holds nothing to keep, so it is not read at all
  if (info.isFile() && info.size() > kHoechstGroesse)
    return kaputt(QStringLiteral("sie ist %1 MB groß, eine Einstellungsdatei ist höchstens %2 MB groß.")
                      .arg(info.size() / (1024 * 1024))
                      .arg(kHoechstGroesse / (1024 * 1024)));
  QByteArray bytes;
  if (!DateiLesen(pfad, &bytes, fehler)) return false;
  *text = TextDekodieren(bytes);
  // the end mark of old DOS editors and copies, followed by nothing but line ends, ends the file
  if (const qsizetype ende = text->indexOf(QChar(0x1A)); ende >= 0) {
    const QStringView rest = QStringView(*text).mid(ende + 1);
    if (std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == u'\r' || c == u'\n'; })) text->truncate(ende);
  }
  if (const qsizetype zeile = BeschaedigteZeile(*text))
    return kaputt(QStringLiteral("Zeile %1 enthält Zeichen, die in keinem Text stehen (Steuerzeichen oder "
                                 "Binärdaten).")
                      .arg(zeile));
  return true;
}

QString Einstellungsdatei::EintraegeFehlen(const QString& pfad, qsizetype anzahl, int eintraege, const QString& folge) {
  const QString was = anzahl == 0   ? QStringLiteral("sie ist leer.")
                      : anzahl == 1 ? QStringLiteral("sie enthält 1 Eintrag statt %1.").arg(eintraege)
                                    : QStringLiteral("sie enthält %1 Einträge statt %2.").arg(anzahl).arg(eintraege);
  return MitFolge(QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: %2").arg(pfad, was), folge);
}

std::optional<QStringList> Einstellungsdatei::ItemsLesen(const QString& pfad, int eintraege, QString* fehler,
                                                         bool* beschaedigt) {
  QString text;
  if (!TextLesen(pfad, &text, fehler, beschaedigt)) return std::nullopt;
  QString f;
  std::optional<QStringList> items = ItemsAusText(text, &f);
  if (!items) {
    if (fehler) *fehler = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: %2").arg(pfad, f);
  } else if (items->size() < eintraege) {
    if (fehler) *fehler = EintraegeFehlen(pfad, items->size(), eintraege, QString());
    items.reset();
  }
  if (!items && beschaedigt) *beschaedigt = true;
  return items;
}

std::optional<QStringList> Einstellungsdatei::LesenFallsDa(const QString& pfad, int eintraege, const QString& folge,
                                                           QString* meldung, bool* beschaedigt) {
  if (beschaedigt) *beschaedigt = false;
  if (!QFileInfo::exists(pfad)) return std::nullopt;
  QString fehler;
  std::optional<QStringList> items = ItemsLesen(pfad, eintraege, &fehler, beschaedigt);
  if (!items && meldung) *meldung = MitFolge(fehler, folge);
  return items;
}

QStringList Einstellungsdatei::LesenZumBearbeiten(const QString& pfad, int eintraege, const QString& folge,
                                                  QString* meldung, bool* unlesbar) {
  if (unlesbar) *unlesbar = false;
  if (!QFileInfo::exists(pfad)) return {};
  QString fehler;
  bool beschaedigt = false;
  if (std::optional<QStringList> items = ItemsLesen(pfad, eintraege, &fehler, &beschaedigt)) return *items;
  // unreadable: what it holds is not known, so it is kept
  if (unlesbar) *unlesbar = !beschaedigt;
  if (meldung) *meldung = MitFolge(fehler, beschaedigt ? folge : QStringLiteral("Die Datei wird nicht überschrieben."));
  return {};
}

QString Einstellungsdatei::EintragFalsch(const QString& pfad, int eintrag, const QString& text, const QString& was,
                                         const QString& folge) {
  return MitFolge(QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: Eintrag %2 („%3“) ist %4.")
                      .arg(pfad)
                      .arg(eintrag)
                      .arg(Zitat(text), was),
                  folge);
}

std::optional<QStringList> Einstellungsdatei::Lesen(const QString& pfad, QString* fehler) {
  return ItemsLesen(pfad, 0, fehler);
}

std::optional<QStringList> Einstellungsdatei::Lesen(const QString& pfad, int eintraege, QString* fehler) {
  return ItemsLesen(pfad, eintraege, fehler);
}

std::optional<QStringList> Einstellungsdatei::LesenGenau(const QString& pfad, int anzahl, QString* fehler) {
  QString text;
  if (!TextLesen(pfad, &text, fehler)) return std::nullopt;
  auto beschaedigt = [&](const QString& was) {
    if (fehler) *fehler = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: %2").arg(pfad, was);
    return std::nullopt;
  };
  QString f;
  auto saetze = TextdatensaetzeLesen(text, Format(true), &f);
  if (!saetze) return beschaedigt(f);
  // empty lines at the end hold nothing that could shift an item
  while (saetze->size() > anzahl && saetze->last().felder.size() == 1 && Item(saetze->last(), 0).isEmpty() &&
         !saetze->last().angefuehrt[0])
    saetze->removeLast();
  if (saetze->size() != anzahl)
    return beschaedigt(QStringLiteral("Sie enthält %1 Zeilen, erwartet werden %2.").arg(saetze->size()).arg(anzahl));
  if (!FeldzahlPruefen(*saetze, 1, &f)) return beschaedigt(f);
  QStringList items;
  for (const Textdatensatz& s : *saetze) items << Item(s, 0);
  return items;
}

namespace {

// True when the reader would not give a bare item back as it is.
bool BrauchtAnfuehrung(const QString& t) {
  return t.contains(u',') || t.startsWith(u'"') || t != t.trimmed();
}

}  // namespace

std::optional<QString> Einstellungsdatei::TextAusItems(const QList<EinstellungsEintrag>& items, const QString& pfad,
                                                       QString* fehler) {
  QString text;
  for (int i = 0; i < items.size(); ++i) {
    const auto& e = items[i];
    // one item per line: a line break inside an item would shift every later item
    QString t = e.text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    if (e.inAnfuehrung || BrauchtAnfuehrung(t)) {
      if (t.contains(u'"')) {
        // a quoted item ends at the next double quote: the rest would become further items
        if (fehler)
          *fehler = QStringLiteral("Die Einstellungsdatei %1 kann in Eintrag %2 kein Anführungszeichen (\") "
                                   "aufnehmen:\n%3\nBitte entfernen Sie das Anführungszeichen. Die Datei wurde "
                                   "nicht geschrieben.")
                        .arg(pfad)
                        .arg(i + 1)
                        .arg(e.text);
        return std::nullopt;
      }
      text += u'"' + t + u'"';
    } else {
      text += t;
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

bool Einstellungsdatei::Schreiben(const QString& pfad, const QList<EinstellungsEintrag>& items, QString* fehler) {
  const auto text = TextAusItems(items, pfad, fehler);
  return text && DateiSchreiben(pfad, text->toUtf8(), fehler);
}

bool Einstellungsdatei::SchreibenTexte(const QString& pfad, const QStringList& texte, QString* fehler) {
  QList<EinstellungsEintrag> items;
  for (const auto& t : texte) items << EinstellungsEintrag::Text(t);
  return Schreiben(pfad, items, fehler);
}

}  // namespace vb
