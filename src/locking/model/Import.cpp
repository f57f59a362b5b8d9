/*
 * Turns the text of an import file into checked records and stores them as new rows. ImportScannen
 * must run first: it fills the ImportForm that the preview and the imports use to read the same
 * text again. DatensaetzeImportieren is the common walk, and the three imports differ only in the
 * function they give it for one record. Persons become a single row each, while cylinders and key
 * groups go through MitSchluesselnImportieren, which adds their key rows.
 */
#include "locking/model/Import.h"

#include "platform/vb/Vb.h"

#include "db/Spalten.h"
#include "locking/model/Personen.h"
#include "platform/vb/Dateien.h"

#include <algorithm>
#include <cmath>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

// Rounds half to the even number, as the form rule of the import does.
int64_t Runden(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

QString Beschaedigt(const QString& was) {
  return T("Die Datei ist beschädigt: ") + was + T("\nDie Datei wird nicht importiert.");
}

// The records of the file in the form; empty lines hold no record.
std::optional<QList<vb::Textdatensatz>> Lesen(const QString& text, bool nurTabulator, QString* fehler) {
  vb::Textformat f;
  // The two settings exclude each other: either quotes delimit the fields or control characters
  // do. Reading with the other form than the one scanned would split the records differently.
  f.anfuehrung = !nurTabulator;
  f.steuerzeichenTrennen = nurTabulator;
  QString was;
  auto saetze = vb::TextdatensaetzeLesen(text, f, &was);
  if (!saetze) {
    *fehler = Beschaedigt(was);
    return std::nullopt;
  }
  // Only a lone unquoted empty field counts as an empty line; a line holding just "" is a record
  // with one empty value and stays.
  saetze->removeIf([](const vb::Textdatensatz& s) { return s.felder.size() == 1 && !s.angefuehrt[0] && s.felder[0].isEmpty(); });
  return saetze;
}

// True when every record has `spalten` fields; else false with the message naming the first
// that has not.
bool FeldzahlenPruefen(const QList<vb::Textdatensatz>& saetze, qsizetype spalten, QString* fehler) {
  QString was;
  if (vb::FeldzahlPruefen(saetze, spalten, &was)) return true;
  *fehler = Beschaedigt(was);
  return false;
}
}  // namespace

std::optional<QString> ImportText(const QByteArray& bytes, QString* fehler) {
  QString was;
  std::optional<QString> text = vb::TextDekodierenEindeutig(bytes, &was);
  if (!text) *fehler = Beschaedigt(was);
  return text;
}

bool ImportScannen(const QString& text, ImportForm* form, QString* fehler, int feldzahl) {
  *form = {};
  // the form: quoted when the file has about one pair of quotes per record and column or
  // more, else TAB-separated
  int64_t zeilen = 0, anf = 0;
  bool leer = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A CR directly before an LF is no end of its own, so CR LF counts once, at the LF. A CR that
    // stands alone or as the last character does end a line.
    const bool ende = c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
    if (ende) {
      if (!leer) ++zeilen;
      leer = true;
    } else if (c != u'\r') {
      leer = false;
      if (c == u'"') ++anf;
    }
  }
  // The last line may lack its line end and is counted here. The return below also keeps the
  // division by `zeilen` away from zero.
  if (!leer) ++zeilen;
  if (zeilen == 0) {
    *fehler = T("Die Datei enthält keinen Datensatz.");
    return false;
  }
  // Pairs of quotes per line, rounded: 3 lines with 3 quotes give 0.5, which rounds to the even 0
  // and means TAB-separated; 3 lines with 4 quotes give 0.67, rounded to 1 and so quoted. A few
  // stray quotes thus do not switch the form.
  form->nurTabulator = Runden(static_cast<double>(anf) / (2.0 * static_cast<double>(zeilen))) == 0;
  const auto saetze = Lesen(text, form->nurTabulator, fehler);
  if (!saetze) return false;
  const qsizetype spalten = vb::Feldzahl(*saetze, feldzahl);
  // Tested before the field counts, so a file that is too wide gets this message and not one about
  // a single record.
  if (spalten > kImportSpaltenMax) {
    *fehler = T("unglültiges Format (max. 20 Spalten)");
    return false;
  }
  if (!FeldzahlenPruefen(*saetze, spalten, fehler)) return false;
  form->spalten = static_cast<int>(spalten);
  form->datensaetze = saetze->size();
  return true;
}

std::optional<QList<vb::Textdatensatz>> ImportDatensaetze(const QString& text, const ImportForm& form, QString* fehler) {
  auto saetze = Lesen(text, form.nurTabulator, fehler);
  // The count is checked again because the text is read anew; `form` has to come from a successful
  // scan of this same text.
  if (!saetze || !FeldzahlenPruefen(*saetze, form.spalten, fehler)) return std::nullopt;
  return saetze;
}

std::vector<QStringList> ImportVorschau(const QString& text, const ImportForm& form, int zeilen) {
  // The message is dropped here: a damaged file simply gives an empty preview.
  QString fehler;
  const auto saetze = ImportDatensaetze(text, form, &fehler);
  std::vector<QStringList> vorschau;
  if (!saetze) return vorschau;
  for (qsizetype r = 0; r < saetze->size() && r < zeilen; ++r) vorschau.push_back(saetze->at(r).felder);
  return vorschau;
}

bool DatensaetzeImportieren(const db::Database& marina, const QString& text, const ImportForm& form, int64_t* anzahl,
                            QString* fehler, const std::function<void(const QStringList&)>& datensatz) {
  // the whole file is read and checked before the first row is stored
  *anzahl = 0;
  const auto saetze = ImportDatensaetze(text, form, fehler);
  if (!saetze) return false;
  // One transaction spans all records, and the count is set only after the commit. If storing a
  // record throws, the commit is not reached and `anzahl` stays 0.
  db::Transaktion t(marina);
  for (const auto& s : *saetze) datensatz(s.felder);
  t.commit();
  *anzahl = saetze->size();
  return true;
}

namespace {

// Inserts one row with the named columns (none: the defaults); returns the id the insert gave.
int64_t ZeileEinfuegen(const db::Database& marina, const QString& tabelle, const QStringList& namen, const QList<db::Value>& werte) {
  // A record whose assigned values are all empty still becomes a row. It needs this form, because
  // SQLite does not accept an empty column list.
  if (namen.isEmpty()) {
    marina.Execute(T("INSERT INTO \"") + tabelle + T("\" DEFAULT VALUES"));
  } else {
    QString platz = T("?");
    // One placeholder per name: three names give "?, ?, ?". Names and values must therefore be
    // equally long and in the same order.
    for (int i = 1; i < namen.size(); ++i) platz += T(", ?");
    marina.Execute(T("INSERT INTO \"") + tabelle + T("\" (") + namen.join(T(", ")) + T(") VALUES (") + platz + u')', werte);
  }
  // Has to follow the insert at once, since SQLite remembers only the latest inserted id of the
  // connection.
  return marina.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
}

// The value of file column j of the record, empty when unassigned or beyond the record.
QString Feld(const QStringList& felder, int j) { return j >= 0 && j < felder.size() ? felder.at(j) : QString(); }

// Rows with the assigned texts, each held to its column's width, then `schluessel` key rows
// carrying the new id in `halter`.
template <size_t N>
bool MitSchluesselnImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                               const std::array<int, N>& zuordnung, const QString& tabelle,
                               const std::array<db::Spaltenname, N - 1>& spalten, const QString& halter, int64_t* anzahl,
                               QString* fehler) {
  return DatensaetzeImportieren(marina, text, form, anzahl, fehler, [&](const QStringList& felder) {
    QStringList namen;
    QList<db::Value> werte;
    // Stops before the last target, which is no column but the number of keys: with N = 7, targets
    // 0 to 5 are texts and target 6 is the count.
    for (size_t k = 0; k + 1 < N; ++k) {
      // An unassigned target holds kNichtZugeordnet (255). That lies beyond any record of at most
      // 20 fields, so Feld gives an empty text and the column is left out.
      const QString w = Feld(felder, zuordnung[k]);
      if (w.isEmpty()) continue;
      namen << db::Bezeichner(spalten[k].name.toString());
      werte << db::Value(db::AufBreite(w, spalten[k]));
    }
    const int64_t id = ZeileEinfuegen(marina, tabelle, namen, werte);
    const int64_t n = SchluesselAnzahl(Feld(felder, zuordnung[N - 1]));
    for (int64_t i = 0; i < n; ++i)
      marina.Execute(T("INSERT INTO KeyEinzel (") + halter + T(", Ausgegeben) VALUES (?, 0)"), {db::Value(static_cast<qint64>(id))});
  });
}

}  // namespace

int64_t SchluesselAnzahl(const QString& wert) {
  const double n = vb::Val(wert);
  // Values below 1 give 0, and so does a million or more: such a number is ignored, not capped.
  // "12 Stück" gives 12, "0.9" gives 0.
  return n >= 1 && n < 1e6 ? static_cast<int64_t>(n) : 0;
}

bool PersonenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 13>& zuordnung, int64_t* anzahl, QString* fehler) {
  return DatensaetzeImportieren(marina, text, form, anzahl, fehler, [&](const QStringList& felder) {
    QStringList namen;
    QList<db::Value> werte;
    for (int k = 0; k < 13; ++k) {
      const QString w = Feld(felder, zuordnung[static_cast<size_t>(k)]);
      if (w.isEmpty()) continue;
      // Target k and column k share one index, so the order of PersonSpaltennamen also fixes the
      // meaning of `zuordnung`.
      const db::Spaltenname& spalte = PersonSpaltennamen().at(static_cast<size_t>(k));
      namen << db::Bezeichner(spalte.name.toString());
      werte << db::Value(db::AufBreite(w, spalte));
    }
    ZeileEinfuegen(marina, T("Person"), namen, werte);
  });
}

bool ZylinderImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 7>& zuordnung, int64_t* anzahl, QString* fehler) {
  namespace Z = spalten::marina::Zylinder;
  // Seven targets stand against six columns, the seventh being the key count. The columns must be
  // listed in the order of the targets.
  return MitSchluesselnImportieren<7>(marina, text, form, zuordnung, T("Zylinder"),
                                      {Z::Bezeichnung, Z::Typ, Z::Farbe, Z::Laenge, Z::Sonderausst, Z::ZylinderNr},
                                      T("ZylinderID"), anzahl, fehler);
}

bool SchluesselgruppenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                                  const std::array<int, 3>& zuordnung, int64_t* anzahl, QString* fehler) {
  namespace G = spalten::marina::KeyGruppe;
  return MitSchluesselnImportieren<3>(marina, text, form, zuordnung, T("KeyGruppe"), {G::Bezeichnung, G::SNummer},
                                      T("GruppenID"), anzahl, fehler);
}

}  // namespace locking
