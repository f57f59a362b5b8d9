#include "platform/vb/Einstellungsdatei.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Textdatensaetze.h"

#include <QFileInfo>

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

QStringList Einstellungsdatei::ItemsAusText(const QString& text) {
  const QList<Textdatensatz> saetze = *TextdatensaetzeLesen(text, Format(false));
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
  const QFileInfo info(pfad);
  if (info.isFile() && info.size() > kHoechstGroesse) {
    if (fehler)
      *fehler = QStringLiteral("Die Einstellungsdatei %1 ist %2 MB groß und wird nicht gelesen; eine "
                               "Einstellungsdatei ist höchstens %3 MB groß.")
                    .arg(pfad)
                    .arg(info.size() / (1024 * 1024))
                    .arg(kHoechstGroesse / (1024 * 1024));
    return false;
  }
  QByteArray bytes;
  if (!DateiLesen(pfad, &bytes, fehler)) return false;
  *text = TextDekodieren(bytes);
  if (text->endsWith(QChar(0x1A))) text->chop(1);
  if (const qsizetype zeile = BeschaedigteZeile(*text)) {
    if (fehler)
      *fehler = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: Zeile %2 enthält Zeichen, die in keinem "
                               "Text stehen (Steuerzeichen oder Binärdaten).")
                    .arg(pfad)
                    .arg(zeile);
    text->clear();
    if (beschaedigt) *beschaedigt = true;
    return false;
  }
  return true;
}

std::optional<QStringList> Einstellungsdatei::LesenFallsDa(const QString& pfad, const QString& folge,
                                                           QString* meldung, bool* beschaedigt) {
  if (beschaedigt) *beschaedigt = false;
  if (!QFileInfo::exists(pfad)) return std::nullopt;
  QString text, fehler;
  if (!TextLesen(pfad, &text, &fehler, beschaedigt)) {
    if (meldung) *meldung = MitFolge(fehler, folge);
    return std::nullopt;
  }
  return ItemsAusText(text);
}

QStringList Einstellungsdatei::LesenZumBearbeiten(const QString& pfad, const QString& folge, QString* meldung,
                                                  bool* unlesbar) {
  if (unlesbar) *unlesbar = false;
  if (!QFileInfo::exists(pfad)) return {};
  QString text, fehler;
  bool beschaedigt = false;
  if (TextLesen(pfad, &text, &fehler, &beschaedigt)) return ItemsAusText(text);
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
  QString text;
  if (!TextLesen(pfad, &text, fehler)) return std::nullopt;
  return ItemsAusText(text);
}

std::optional<QStringList> Einstellungsdatei::Lesen(const QString& pfad, int mindestens, QString* fehler) {
  auto items = Lesen(pfad, fehler);
  if (!items) return items;
  if (items->size() < mindestens) {
    if (fehler)
      *fehler = QStringLiteral("Die Einstellungsdatei %1 enthält %2 Einträge, erwartet werden mindestens %3.")
                    .arg(pfad)
                    .arg(items->size())
                    .arg(mindestens);
    return std::nullopt;
  }
  return items;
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
