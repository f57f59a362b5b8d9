// Settings files ("Einstellungsdatei"): plain text, one item per line in a fixed order.
// Text items are written in double quotes, numbers bare; lines end with CR LF.
//
// Reading follows the old sequential "Input" statement: a quoted item runs to the next
// double quote (no escapes) and whatever follows up to the comma or line end is dropped;
// a bare item ends at a comma or the line end, with blanks around it removed; an empty line
// is an empty item. Files whose item positions matter to a peer (export definitions) are read
// strictly with `LesenGenau`. Files are read as UTF-8, or as Windows-1252 when not valid UTF-8,
// or as UTF-16 (vb::TextDekodieren).
//
// A damaged file is refused whole, with a message naming it, so that no reader takes its bytes
// for a value, nor a part of a file for the whole:
//  - one that holds a character no settings file holds, that is a control character other
//    than TAB and the line ends (NUL among them), or a byte neither UTF-8 nor Windows-1252
//    reads. Every other byte is a letter in Windows-1252, so that nothing else tells binary
//    bytes from text; the readers check what an item must be (a number, a folder, a date)
//    themselves (EintragFalsch);
//  - one with a quote left open: the file was cut inside that item, and its text is not the
//    item (a quoted item never runs over a line end);
//  - one with fewer items than its writer writes (`eintraege`, stated by each reader), an
//    empty one among them: the file was cut, and every item after the cut would silently
//    take its default;
//  - one larger than kHoechstGroesse, which is no settings file (it is not read at all).
// A Ctrl-Z followed by nothing but line ends, the end mark old DOS editors and copies leave,
// ends the file; anywhere else it is a control character like any other.
//
// Whatever the writer writes reads back item for item:
//  - a bare item that the reader would split or change (a comma, blanks at either end, a
//    double quote at the start) is written in quotes;
//  - a quoted item cannot hold a double quote (the format has no escape for it): such an
//    item is refused with a message naming the file, the item's position and its text, and
//    the file is not written at all;
//  - a line break inside an item becomes a blank (one item per line).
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
  // Settings files hold a few lines; anything larger is not one.
  static constexpr qint64 kHoechstGroesse = 16 * 1024 * 1024;

  // Splits file text into items (see above); nullopt with the fault (naming the line) when a
  // quote is left open.
  static std::optional<QStringList> ItemsAusText(const QString& text, QString* fehler = nullptr);

  // Reads all items of the file; nullopt with an error text naming the file when it is missing,
  // unreadable or damaged.
  static std::optional<QStringList> Lesen(const QString& pfad, QString* fehler = nullptr);

  // Every reader states `eintraege`, the number of items its writer writes (at least; a reader
  // of a list states the items before it): a file with fewer is damaged. 0 only where the
  // writer may write none.

  // The items of a file a reader does without, taking its defaults then: nullopt without a
  // message when the file is missing (as on a first start); nullopt with the message naming it,
  // followed by `folge`, what the program does instead ("es gelten die Vorgaben."), when it is
  // there but damaged (fewer than `eintraege` items too) or unreadable. `beschaedigt` (when
  // given) tells a damaged file from one that could not be read: a damaged one holds nothing to
  // keep, and a dialog may write it anew; one it could not read it must never write back.
  static std::optional<QStringList> LesenFallsDa(const QString& pfad, int eintraege, const QString& folge,
                                                 QString* meldung, bool* beschaedigt = nullptr);
  static std::optional<QStringList> LesenFallsDa(const QString& pfad, const QString& folge, QString* meldung,
                                                 bool* beschaedigt = nullptr) {
    return LesenFallsDa(pfad, 0, folge, meldung, beschaedigt);
  }

  // The items of a file a dialog shows and writes back (none for a missing file). A damaged file
  // (fewer than `eintraege` items too) gives none and `meldung` naming it, followed by `folge`
  // ("„OK“ schreibt die Datei neu."): it holds nothing to keep, and the dialog writes it anew.
  // A file that is there but cannot be read gives none, `meldung` saying it is not overwritten,
  // and *unlesbar, so that the dialog never writes it back empty.
  static QStringList LesenZumBearbeiten(const QString& pfad, int eintraege, const QString& folge, QString* meldung,
                                        bool* unlesbar);

  // The message for a file of `anzahl` items where its writer writes `eintraege`, followed by
  // `folge`: "Die Einstellungsdatei …/kran.ini ist beschädigt: sie enthält 1 Eintrag statt 8.
  // Es gelten …"; "… ist beschädigt: sie ist leer." for none. For readers that check the count
  // of a part of the items themselves.
  static QString EintraegeFehlen(const QString& pfad, qsizetype anzahl, int eintraege, const QString& folge);

  // The message for item `eintrag` (from 1) of the file that does not hold what it must
  // (`was`: "keine Zahl", "kein Datum"), quoting its text, followed by `folge`:
  // "Die Einstellungsdatei …/ve.ini ist beschädigt: Eintrag 1 („Í¯“) ist keine Zahl. Es gilt …".
  static QString EintragFalsch(const QString& pfad, int eintrag, const QString& text, const QString& was,
                               const QString& folge);

  // Reads and requires at least `eintraege` items; the error text names the file as damaged and
  // says how many items it holds (EintraegeFehlen).
  static std::optional<QStringList> Lesen(const QString& pfad, int eintraege, QString* fehler);

  // Reads exactly `anzahl` items, one a line (empty lines at the end are passed over); nullopt
  // with the error text naming the file and the fault when a line holds more than one item, a
  // quote is left open or text follows a closing quote, or the file has another number of lines.
  static std::optional<QStringList> LesenGenau(const QString& pfad, int anzahl, QString* fehler = nullptr);

  // Writes the items, each on its own line with CR LF, UTF-8, whole or not at all; false
  // with the error text when an item cannot be written (see above) or the file cannot.
  static bool Schreiben(const QString& pfad, const QList<EinstellungsEintrag>& items, QString* fehler = nullptr);
  // All items as quoted texts.
  static bool SchreibenTexte(const QString& pfad, const QStringList& texte, QString* fehler = nullptr);

  // The file text of the items; nullopt with the error text (naming `pfad`) when an item
  // cannot be written so that it reads back as it is.
  static std::optional<QString> TextAusItems(const QList<EinstellungsEintrag>& items, const QString& pfad,
                                             QString* fehler = nullptr);

 private:
  // The file's text; false with the error text when it is missing, unreadable, too large or
  // damaged (then also *beschaedigt).
  static bool TextLesen(const QString& pfad, QString* text, QString* fehler, bool* beschaedigt = nullptr);
  // The file's items, at least `eintraege`; as TextLesen otherwise.
  static std::optional<QStringList> ItemsLesen(const QString& pfad, int eintraege, QString* fehler,
                                               bool* beschaedigt = nullptr);
};

// A reader's message followed by what the caller does instead or left undone (`folge`,
// "es wurde nichts gebucht."): after "; ", or as a sentence of its own when the message ends
// with a full stop.
QString MitFolge(const QString& meldung, const QString& folge);

}  // namespace vb
