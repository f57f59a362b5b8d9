/*
 * Builds the berth export: reads and writes the export definition, turns query rows into delimited
 * Windows-1252 lines and collects a report on doubtful values. Exportschreiber resolves the
 * definition once in its constructor, then Zeile is called per row and appends to a byte buffer.
 * LiegeplatzExport drives this from the stored query and writes the file after the last row, so a
 * database error or a missing column is reported before the target file is touched.
 */
#include "letters/model/Datenexport.h"

#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>

namespace letters {

namespace {

// How many entries of each list the message names; the rest are counted.
constexpr int kHoechstensGenannt = 10;

// "0" to "24" exactly (no sign, blank or leading zero): the ordinal; else -1.
int Ordinal(const QString& nummer) {
  // The length limit also keeps toInt far from overflow. "7" gives 7, while "07" and "+7" give -1.
  if (nummer.isEmpty() || nummer.size() > 2) return -1;
  for (QChar c : nummer)
    if (c < u'0' || c > u'9') return -1;
  if (nummer.size() == 2 && nummer.at(0) == u'0') return -1;
  const int n = nummer.toInt();
  return n < kExportSpalten ? n : -1;
}

// "100" to "105": the fixed record 1 to 6; else 0.
int FesterDatensatz(const QString& nummer) {
  // The text is compared as a whole: "103" gives 3, "0103" gives 0.
  for (int n = 1; n <= kFesteDatensaetze; ++n)
    if (nummer == QString::number(99 + n)) return n;
  return 0;
}

// A record is one line: CR LF, CR or LF inside a value become one blank.
void Zeilenumbruchfrei(QString& text) {
  if (!text.contains(u'\n') && !text.contains(u'\r')) return;
  // The pair goes first; otherwise CR LF would turn into two blanks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
}

bool Ausserhalb1252(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80 && !vb::InWindows1252(c)) return true;
  return false;
}

void Anhaengen1252(const QString& text, QByteArray* ausgabe) {
  // most lines hold only characters with the same code in Latin-1 and Windows-1252
  bool latin1 = true;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // From 0x80 to 0x9F Latin-1 has control codes where Windows-1252 has printable characters, so
    // that range needs the slow path. "ä" (0xE4) stays on the fast one, "€" (U+20AC) leaves it.
    if (u > 0xFF || (u >= 0x80 && u <= 0x9F)) {
      latin1 = false;
      break;
    }
  }
  if (latin1) {
    ausgabe->append(text.toLatin1());
    return;
  }
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80)
      ausgabe->append(static_cast<char>(u));
    else
      ausgabe->append(vb::Windows1252(QString(c)));
  }
}

QString Liste(const QString& kopf, const QStringList& eintraege) {
  QString t = kopf;
  for (int i = 0; i < eintraege.size() && i < kHoechstensGenannt; ++i) t += u'\n' + eintraege[i];
  // Twelve entries give ten lines and "… und 2 weitere".
  if (eintraege.size() > kHoechstensGenannt)
    t += QStringLiteral("\n… und %1 weitere").arg(eintraege.size() - kHoechstensGenannt);
  return t;
}

}  // namespace

QString KimIniFehltText() { return QStringLiteral("Die Exportdefinition kim.ini fehlt oder ist unvollständig."); }

QString KimIniPfad(const QString& programmverzeichnis) {
  return vb::DateiFinden(programmverzeichnis, QStringLiteral("kim.ini"));
}

QString DefinitionsOrdner(const QString& datenverzeichnis) {
  return vb::Pfad(datenverzeichnis, QStringLiteral("support"));
}

std::optional<QStringList> DefinitionLesen(const QString& pfad, QString* fehler) {
  return vb::Einstellungsdatei::LesenGenau(pfad, kDefinitionsItems, fehler);
}

bool DefinitionSchreiben(const QString& pfad, const QStringList& definition, QString* fehler) {
  // Cut or padded to exactly kDefinitionsItems entries, so that a list of another length still
  // writes a complete definition.
  QStringList items = definition.mid(0, kDefinitionsItems);
  while (items.size() < kDefinitionsItems) items << QString();
  return vb::Einstellungsdatei::SchreibenTexte(pfad, items, fehler);
}

std::optional<QStringList> KIMlesen(const QString& programmverzeichnis, QString* fehler) {
  const QString pfad = KimIniPfad(programmverzeichnis);
  QString f;
  auto d = DefinitionLesen(pfad, &f);
  if (d && !vb::IsNumeric(d->at(0))) {
    f = QStringLiteral("Eintrag 1 (der Dateityp) ist keine Zahl: „%1“.").arg(d->at(0));
    d.reset();
  }
  // For a file that does not exist the text is cleared, so a caller can tell a missing definition
  // from a faulty one.
  if (fehler) *fehler = QFileInfo::exists(pfad) ? f : QString();
  return d;
}

QString ExportFilter(const QString& dateityp) {
  static const char* const kEndungen[] = {"txt", "dat", "bin", "lst"};
  const double n = vb::Val(dateityp);
  // The exact comparison also turns away fractions such as 2.5 and keeps the array index within 0
  // to 3. "3" selects "bin".
  if (n != 1 && n != 2 && n != 3 && n != 4) return {};
  const QString e = QString::fromLatin1(kEndungen[static_cast<int>(n) - 1]);
  return QStringLiteral("Velmaro (*.%1)|*.%1").arg(e);
}

QString Exportbericht::Meldung() const {
  QStringList teile;
  if (!mitTrennzeichen.isEmpty())
    teile << Liste(QStringLiteral("Diese Werte enthalten das Trennzeichen „%1“ und wurden unverändert geschrieben "
                                  "(die Datei kennt keine Maskierung):")
                       .arg(trennzeichen),
                   mitTrennzeichen);
  if (!ersetzt.isEmpty())
    teile << Liste(QStringLiteral("Diese Werte enthalten Zeichen, die der Zeichensatz Windows-1252 nicht kennt; "
                                  "sie wurden als „?“ geschrieben:"),
                   ersetzt);
  // Without reported values this is the empty text.
  return teile.join(QStringLiteral("\n\n"));
}

Exportschreiber::Exportschreiber(const QStringList& definition) {
  // A definition that is too short reads as empty entries, which leave their positions unassigned.
  auto item = [&](int i) { return i < definition.size() ? definition.at(i) : QString(); };
  trennzeichen_ = item(1);
  bericht_.trennzeichen = trennzeichen_;
  // Indexed by record number from 1, slot 0 unused. A fixed record placed at several positions is
  // checked and reported once.
  std::array<bool, kFesteDatensaetze + 1> geprueft{};
  for (int k = 1; k <= kPositionen; ++k) {
    const QString nummer = item(NummerItem(k));
    Position& p = positionen_[k - 1];
    p.spalte = Ordinal(nummer);
    if (p.spalte >= 0) {
      // Highest ordinal plus one: with columns 3 and 17 in use, a row needs 18 values.
      spaltenBedarf_ = std::max(spaltenBedarf_, p.spalte + 1);
    } else if (const int n = FesterDatensatz(nummer)) {
      p.fest = item(InhaltItem(n));
      Zeilenumbruchfrei(p.fest);
      if (!geprueft[n]) Pruefen(p.fest, -n);
      geprueft[n] = true;
    }
  }
}

// A positive position is a place in the current row; a negative one is a fixed record, so -2 reads
// "Datensatz 2".
void Exportschreiber::Pruefen(const QString& text, int position) {
  // the place is only formatted for a value that is reported
  auto wo = [&] {
    return position > 0 ? QStringLiteral("Zeile %1, POS. %2").arg(bericht_.zeilen).arg(position)
                        : QStringLiteral("Datensatz %1").arg(-position);
  };
  // contains is true for an empty search text, so without the first test an empty separator would
  // report each value.
  if (!trennzeichen_.isEmpty() && text.contains(trennzeichen_))
    bericht_.mitTrennzeichen << QStringLiteral("%1: „%2“").arg(wo(), text);
  if (Ausserhalb1252(text)) bericht_.ersetzt << QStringLiteral("%1: „%2“").arg(wo(), text);
}

void Exportschreiber::Zeile(const std::vector<db::Value>& werte, QByteArray* ausgabe) {
  // Counted before the values are checked, so the first row is reported as "Zeile 1".
  ++bericht_.zeilen;
  zeile_.clear();
  bool erste = true;
  for (int k = 1; k <= kPositionen; ++k) {
    const Position& p = positionen_[k - 1];
    QString text;
    if (p.spalte >= 0) {
      // at() throws when the row is too short. LiegeplatzExport compares the width with
      // BenoetigteSpalten beforehand; a caller of ExportBytes must supply wide enough rows itself.
      const db::Value& v = werte.at(static_cast<size_t>(p.spalte));
      text = v.isNull() ? QString() : v.toString();
      if (text.isEmpty()) text = QStringLiteral("0");
      // Column 0 loses its first four characters: "ABCD12" becomes "12". This comes after the "0"
      // fallback, so a null in column 0 ends up empty, not as "0".
      if (p.spalte == 0) text.remove(0, 4);
      Zeilenumbruchfrei(text);
      if (!text.isEmpty()) Pruefen(text, k);
    } else {
      text = p.fest;
    }
    // position 1 always opens the line; an empty later position leaves no trace
    if (!erste && text.isEmpty()) continue;
    // With ";" as separator, the texts "A", "", "B" give "A;B", so later values move up, while an
    // empty first position gives ";B".
    if (!erste) zeile_ += trennzeichen_;
    zeile_ += text;
    erste = false;
  }
  Anhaengen1252(zeile_, ausgabe);
  ausgabe->append("\r\n", 2);
}

QByteArray ExportBytes(const QStringList& definition, const std::vector<std::vector<db::Value>>& zeilen,
                       Exportbericht* bericht) {
  Exportschreiber s(definition);
  QByteArray bytes;
  for (const auto& z : zeilen) s.Zeile(z, &bytes);
  if (bericht) *bericht = s.Bericht();
  return bytes;
}

bool LiegeplatzExport(const db::Database& marina, const QStringList& definition, const QString& pfad,
                      const std::function<void(int)>& fortschritt, Exportbericht* bericht, QString* fehler) {
  auto scheitern = [&](const QString& t) {
    if (fehler) *fehler = t;
    return false;
  };
  Exportschreiber s(definition);
  QByteArray bytes;
  try {
    const QString sql = marina.QueryDefs(QStringLiteral("abfEXPORT")).SQL();
    // The progress over the records needs their count first.
    const qint64 anzahl = fortschritt ? marina.Zeilenanzahl(sql) : 0;
    // A starting size, not a limit: 1000 rows reserve 160000 bytes, and longer lines make the
    // buffer grow.
    if (anzahl > 0) bytes.reserve(static_cast<qsizetype>(anzahl) * 160);
    int gemeldet = -1;
    // Setting gemeldet here keeps the 0 percent from being reported again by the first rows.
    if (fortschritt) fortschritt(gemeldet = 0);
    bool spaltenGeprueft = false;
    QString zuWenig;
    marina.Lesen(sql, {}, [&](const std::vector<db::Value>& z) {
      // The callback has no way to stop the reading, so after a failed width check the remaining
      // rows are passed over.
      if (!zuWenig.isEmpty()) return;
      // Checked on the first row, as the rows of one query have the same width.
      if (!spaltenGeprueft && static_cast<int>(z.size()) < s.BenoetigteSpalten()) {
        zuWenig = QStringLiteral("Die Exportdefinition nennt die Spalte %1, die Abfrage abfEXPORT hat aber nur %2 "
                                 "Spalten. Es wurde keine Datei geschrieben.")
                      .arg(s.BenoetigteSpalten() - 1)
                      .arg(z.size());
        return;
      }
      spaltenGeprueft = true;
      s.Zeile(z, &bytes);
      if (fortschritt && anzahl > 0) {
        // Integer division, reported on change only: with 200 rows, row 1 gives 0 and stays
        // silent, row 2 gives 1 and is reported.
        const int prozent = static_cast<int>(s.Bericht().zeilen * 100 / anzahl);
        if (prozent != gemeldet) fortschritt(gemeldet = prozent);
      }
    });
    if (!zuWenig.isEmpty()) return scheitern(zuWenig);
  } catch (const db::Fehler& e) {
    return scheitern(e.meldung() + QStringLiteral("\nEs wurde keine Datei geschrieben."));
  }
  QString f;
  if (!vb::DateiSchreiben(pfad, bytes, &f)) return scheitern(f);
  // Reached on success; after a failure the caller's report is unchanged.
  if (bericht) *bericht = s.Bericht();
  return true;
}

QString FesterDatensatzName(int n) { return QStringLiteral("Datensatz%1").arg(n); }

// The last match wins: among columns of the same name the highest index, and a fixed record over a
// column with its name. "Datensatz3" gives "102"; a text that matches nothing gives no value.
std::optional<QString> NummerFuerAuswahl(const QStringList& spalten, const QString& text) {
  std::optional<QString> nummer;
  for (int i = 0; i < kExportSpalten && i < spalten.size(); ++i)
    if (spalten.at(i) == text) nummer = QString::number(i);
  for (int n = 1; n <= kFesteDatensaetze; ++n)
    if (text == FesterDatensatzName(n)) nummer = QString::number(99 + n);
  return nummer;
}

}  // namespace letters
