#include "platform/vb/Einstellungsdatei.h"

#include "platform/vb/Dateien.h"

#include <QFileInfo>

namespace vb {

QStringList Einstellungsdatei::ItemsAusText(const QString& roh) {
  // a line end of CR alone (old Mac editors) is a line end as well
  QString text = roh;
  for (qsizetype k = 0; k < text.size(); ++k)
    if (text[k] == u'\r' && (k + 1 == text.size() || text[k + 1] != u'\n')) text[k] = u'\n';
  QStringList items;
  const int n = text.size();
  int i = 0;
  while (i < n) {
    // skip leading blanks of the item
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    if (i >= n) {
      // blanks at the very end after a line end are no item
      break;
    }
    QString item;
    if (text[i] == u'"') {
      ++i;
      const int ende = text.indexOf(u'"', i);
      int inhaltEnde = ende < 0 ? n : ende;
      // a quoted item without closing quote ends at the line end
      const int zeilenEnde = text.indexOf(u'\n', i);
      if (ende < 0 && zeilenEnde >= 0) inhaltEnde = zeilenEnde;
      item = text.mid(i, inhaltEnde - i);
      if (ende < 0 && item.endsWith(u'\r')) item.chop(1);
      i = (ende < 0) ? inhaltEnde : ende + 1;
      // drop the rest up to comma or line end
      while (i < n && text[i] != u',' && text[i] != u'\n') ++i;
    } else {
      const int start = i;
      while (i < n && text[i] != u',' && text[i] != u'\n') ++i;
      item = text.mid(start, i - start);
      if (item.endsWith(u'\r')) item.chop(1);
      item = item.trimmed();
    }
    items << item;
    if (i < n && text[i] == u',') {
      ++i;
      // a comma directly before the line end: the line end belongs to this separator
      int j = i;
      while (j < n && (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\r')) ++j;
      if (j < n && text[j] == u'\n') i = j + 1;
    } else if (i < n && text[i] == u'\n') {
      ++i;
    }
  }
  return items;
}

std::optional<QStringList> Einstellungsdatei::Lesen(const QString& pfad, QString* fehler) {
  const QFileInfo info(pfad);
  if (info.isFile() && info.size() > kHoechstGroesse) {
    if (fehler)
      *fehler = QStringLiteral("Die Einstellungsdatei %1 ist %2 MB groß und wird nicht gelesen; eine "
                               "Einstellungsdatei ist höchstens %3 MB groß.")
                    .arg(pfad)
                    .arg(info.size() / (1024 * 1024))
                    .arg(kHoechstGroesse / (1024 * 1024));
    return std::nullopt;
  }
  QByteArray bytes;
  QString f;
  if (!DateiLesen(pfad, &bytes, &f)) {
    if (fehler) *fehler = f;
    return std::nullopt;
  }
  return ItemsAusText(TextDekodieren(bytes));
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
