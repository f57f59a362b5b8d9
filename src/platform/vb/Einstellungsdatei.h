// Settings files ("Einstellungsdatei"): plain text, one item per line in a fixed order.
// Text items are written in double quotes, numbers bare; lines end with CR LF.
//
// Reading follows the old sequential "Input" statement: a quoted item runs to the next
// double quote (no escapes) and whatever follows up to the comma or line end is dropped;
// a bare item ends at a comma or the line end, with blanks around it removed; an empty line
// is an empty item. Files are read as UTF-8, or as Windows-1252 when not valid UTF-8.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vb {

struct EinstellungsEintrag {
  QString text;
  bool inAnfuehrung = true;  // written as "text"; false: written bare (numbers)

  static EinstellungsEintrag Text(const QString& t) { return {t, true}; }
  static EinstellungsEintrag Zahl(const QString& t) { return {t, false}; }
  static EinstellungsEintrag Zahl(qint64 n) { return {QString::number(n), false}; }
};

class Einstellungsdatei {
 public:
  // Splits file text into items (see above).
  static QStringList ItemsAusText(const QString& text);

  // Reads all items of the file; nullopt with an error text naming the file when it is missing
  // or unreadable.
  static std::optional<QStringList> Lesen(const QString& pfad, QString* fehler = nullptr);

  // Reads and requires at least `mindestens` items; the error text names the file and says
  // how many items it holds.
  static std::optional<QStringList> Lesen(const QString& pfad, int mindestens, QString* fehler);

  // Writes the items, each on its own line with CR LF, UTF-8, whole or not at all.
  static bool Schreiben(const QString& pfad, const QList<EinstellungsEintrag>& items, QString* fehler = nullptr);
  // All items as quoted texts.
  static bool SchreibenTexte(const QString& pfad, const QStringList& texte, QString* fehler = nullptr);

  static QString TextAusItems(const QList<EinstellungsEintrag>& items);
};

}  // namespace vb
