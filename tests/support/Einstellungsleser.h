// The table of the settings-file readers: a row names one reader, its own writer and, where
// it has one, the dialog that writes the file back. `LeserPruefen` gives the reader the file
// its writer wrote and the variants an office meets of it: cut inside an item, with fewer
// items, empty, with the end mark of an old DOS copy followed by CR LF, and 20 MB large. The
// writer's file and the DOS copy read as written and without a word; every other variant is
// named in the reader's message (the file, "beschädigt", what is done instead), the reader
// does what it does without the file (unless the row says otherwise), and its dialog writes a
// file that reads without a word.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace testing_support {

enum class Fassung { Geschrieben, MittenImEintrag, WenigerEintraege, Leer, DosEnde, Riesig };
inline constexpr Fassung kFassungen[] = {Fassung::Geschrieben, Fassung::MittenImEintrag, Fassung::WenigerEintraege,
                                         Fassung::Leer,        Fassung::DosEnde,         Fassung::Riesig};
const char* FassungName(Fassung f);

// The bytes of variant `f` of the file its writer wrote (`geschrieben`, one item a line with
// CR LF); nullopt when the file has no such variant (a file of one bare item of one character
// cannot be cut inside an item). Cut inside an item: inside the last quoted item, leaving its
// quote open, or else in the middle of the last bare item of two characters or more that is
// not the last line (the lines after it gone). Fewer items: without its last line. 20 MB:
// see FassungSchreiben.
std::optional<QByteArray> FassungBytes(const QByteArray& geschrieben, Fassung f);
// Writes variant `f` to `pfad` (20 MB: the file padded with NUL bytes, sparse, so quick); false
// when the file has no such variant.
bool FassungSchreiben(const QString& pfad, const QByteArray& geschrieben, Fassung f);

// What a reader made of its file: its values as texts, and the message it gave (empty: none).
struct Gelesen {
  QStringList werte;
  QString meldung;
};

// One row of the table.
struct Einstellungsleser {
  const char* name;                       // the row in a failure: the file and its reader
  std::function<QString()> schreiben;     // its own writer writes the file; gives its path
  QStringList werte;                      // what `lesen` gives of that file (other than without it)
  std::function<Gelesen()> lesen;         // the reader, on the file where the writer wrote it
  QString folge;                          // a part of what its message says is done instead
  // Where it has one: the dialog opens on the file as it lies, its message (given back) is
  // answered, and it writes the file with its button.
  std::function<QString()> dialog = {};
  // False for a reader that does something else with a damaged file than without it (its
  // message or its window says what): only its message is checked then.
  bool wieOhneDatei = true;
};

// Checks one row over every variant (gtest failures naming the row and the variant).
void LeserPruefen(const Einstellungsleser& leser);

}  // namespace testing_support
