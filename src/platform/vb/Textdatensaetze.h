// The one reader of delimited text records (the locking imports, settings files, export
// definitions): a record is one line, its fields are split by a separator, and a field that
// begins with a double quote (blanks before it allowed) runs to the next double quote.
//
// Lines end with CR LF, LF or CR alone; a last line without line end is a line as well, an
// empty text has none. A line end never belongs to a value: a quote still open at the end of
// its line is a fault of the file. The format has no escape for a double quote inside a
// quoted value; what stands between a closing quote and the next separator other than blanks
// is a fault as well.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vb {

struct Textdatensatz {
  qsizetype zeile = 0;     // the line in the file, from 1
  QStringList felder;      // the values, without their quotes
  QList<bool> angefuehrt;  // per field: it stood in double quotes
};

struct Textformat {
  QChar trenner = u'\t';
  // Every other character below 32 separates fields as the separator does (TAB-separated
  // files whose fields any control character ends).
  bool steuerzeichenTrennen = false;
  // Fields may stand in double quotes; false: a double quote is a character like any other.
  bool anfuehrung = true;
  // False reads as the old sequential "Input" statement did: text after a closing quote is
  // dropped. True refuses it. A quote left open is refused either way: the line was cut
  // inside its value.
  bool streng = true;
};

// Every line of `text` as a record; nullopt with a German text naming the line (and the field)
// when a quote is left open, or when `format.streng` and text follows a closing quote.
std::optional<QList<Textdatensatz>> TextdatensaetzeLesen(const QString& text, const Textformat& format,
                                                         QString* fehler = nullptr);

// True when every record has `erwartet` fields; else false with "Zeile n enthält k Felder,
// erwartet werden m." for the first record that differs.
bool FeldzahlPruefen(const QList<Textdatensatz>& saetze, qsizetype erwartet, QString* fehler = nullptr);

// The field count the records should have, to check them against: `vorgabe` (the count the
// file's format defines) when a record has it, else the count most records have (of counts
// as frequent, the one met first; 0 without records). So of records cut short the cut ones
// are named, never an intact one, and a file of another layout is judged by itself.
qsizetype Feldzahl(const QList<Textdatensatz>& saetze, qsizetype vorgabe);

}  // namespace vb
