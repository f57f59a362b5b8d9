/*
 * Reads, saves, deletes and exports the rows of Person. One column list, PersonSpaltennamen, gives
 * the order for saving, import and export alike. PersonenLesen returns the rows together with a
 * copy of what was shown; PersonStand and PersonLoeschen work from that copy, so that a change
 * made elsewhere in the meantime can be noticed. The text export is split into a general writer,
 * which takes any query, and the persons' query with its own message.
 */
#include "locking/model/Personen.h"

#include "core/model/Breitendatei.h"
#include "core/schema/MarinaSchema.h"
#include "db/Spalten.h"
#include "locking/model/Import.h"
#include "platform/vb/Dateien.h"

#include <functional>


namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The position is the contract: index i is the i-th entry of `felder` in PersonSpeichern, import
// target i and export column i. Moving an entry shifts all three, and files exported earlier would
// then be read into the wrong columns.
const std::array<db::Spaltenname, 13>& PersonSpaltennamen() {
  namespace P = spalten::marina::Person;
  static constexpr std::array<db::Spaltenname, 13> spalten = {P::naMe, P::Vorname,   P::Strasse,    P::HNr, P::plZ,
                                                              P::oRt,  P::Tel_gesch, P::Tel_privat, P::FAX, P::Email,
                                                              P::Firma, P::Abteilung, P::Bemerkungen};
  return spalten;
}

const QStringList& PersonSpalten() {
  static const QStringList spalten = [] {
    QStringList n;
    for (const db::Spaltenname& s : PersonSpaltennamen()) n << s.name.toString();
    return n;
  }();
  return spalten;
}

int PersonLaenge(int feld) { return PersonSpaltennamen().at(static_cast<size_t>(feld)).breite; }

int64_t PersonNeu(const db::Database& marina) {
  db::Transaktion t(marina);
  marina.Execute(T("INSERT INTO Person (naMe) VALUES (?)"), {db::Value(T("(neu)"))});
  const int64_t id = marina.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
  t.commit();
  return id;
}

// The 13 text columns and Foto, the same set that PersonSpeichern writes. The two must stay in
// step, or the stand would watch other columns than those being saved.
QStringList PersonSchreibspalten() { return PersonSpalten() + QStringList{T("Foto")}; }

core::Gezeigt PersonenLesen(const db::Database& marina, const QString& suche,
                            const std::function<void(const std::vector<db::Value>&)>& zeile) {
  db::QueryDef q = marina.QueryDefs(T("AbfPersNachName"));
  // Every parameter of the stored query receives the same search text.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(suche));
  // the copy from the list's own read, which gives every column of the persons; the condition
  // is the query's
  core::Gezeigt g = core::Gezeigt::Mitlesen(marina, T("Person"), T("ID"),
                                            T("(IFNULL(?1, '') = '' OR %1)").arg(core::SuchtextBedingung(T("naMe"))),
                                            {db::Value(suche)});
  db::Recordset rs = q.OpenRecordset(db::Art::Snapshot);
  // where each column of the table stands in a row of the query
  std::vector<int> stelle;
  for (const QString& spalte : g.Stand().Spalten()) {
    // The query may give the columns in another order than the copy expects, so they are matched
    // by name without regard to case. If the copy's first column stands third in the query,
    // stelle[0] is 2 and werte[0] is taken from gelesen[2].
    int i = 0;
    while (i < rs.FieldCount() && rs.Fields(i).Name().compare(spalte, Qt::CaseInsensitive) != 0) ++i;
    // Found out before the first row is read; without it the index would point past the end of
    // `gelesen`.
    if (i == rs.FieldCount())
      throw db::Fehler(QStringLiteral("Die Abfrage AbfPersNachName liefert das Feld %1 der Personen nicht.").arg(spalte));
    stelle.push_back(i);
  }
  // Both buffers are reused for each row. `zeile` gets a reference to `gelesen`, so a callback
  // that wants to keep values must copy them.
  std::vector<db::Value> gelesen(static_cast<size_t>(rs.FieldCount())), werte(stelle.size());
  for (; !rs.Eof(); rs.MoveNext()) {
    for (int c = 0; c < rs.FieldCount(); ++c) gelesen[static_cast<size_t>(c)] = rs(c);
    for (size_t c = 0; c < stelle.size(); ++c) werte[c] = gelesen[static_cast<size_t>(stelle[c])];
    g.Zeile(werte);
    if (zeile) zeile(gelesen);
  }
  return g;
}

core::Satzstand PersonStand(const core::Gezeigt& gezeigt, const db::Database& marina, int64_t id) {
  return gezeigt.Satz(marina, db::Value(static_cast<qint64>(id)), PersonSchreibspalten());
}

namespace {
// "Person Muster Hans" as the list showed it.
QString Personname(const core::Gezeigt& gezeigt, const db::Value& id) {
  return (T("Person ") + gezeigt.Wert(id, PersonSchreibspalten().at(0)).toString() + u' ' +
          gezeigt.Wert(id, PersonSchreibspalten().at(1)).toString())
      .trimmed();
}
}  // namespace

PersonErgebnis PersonSpeichern(const db::Database& marina, int64_t id, const std::array<QString, 13>& felder,
                               const QString& foto, core::Satzstand* stand) {
  db::Transaktion t(marina);
  const db::Value key(static_cast<qint64>(id));
  if (marina.OpenRecordset(T("SELECT ID FROM Person WHERE ID = ?"), {key}, db::Art::Snapshot).Eof())
    return PersonErgebnis::NichtGefunden;
  // The check applies only when the stand has remembered a row and that row is this person. With
  // no stand, an unfilled one or one of another person, the row is written unchecked.
  const bool geprueft = stand && stand->Gemerkt() && stand->Schluessel() == key;
  // Must precede the UPDATE, after which the row would already hold the new values.
  if (geprueft) stand->Pruefen(marina, T("Person ") + felder[0] + u' ' + felder[1]);
  QString sql = T("UPDATE Person SET ");
  QList<db::Value> werte;
  for (int i = 0; i < 13; ++i) {
    sql += u'"' + PersonSpalten().at(i) + T("\" = ?, ");
    const QString& f = felder[static_cast<size_t>(i)];
    // Empty fields are stored as NULL, not as empty text; others are held to the width of their
    // column first.
    werte << (f.isEmpty() ? db::Value() : db::Value(db::AufBreite(f, PersonSpaltennamen().at(static_cast<size_t>(i)))));
  }
  sql += T("Foto = ? WHERE ID = ?");
  // The order follows the placeholders: 13 fields, then Foto, then the id of the WHERE clause.
  werte << (foto.isEmpty() ? db::Value() : db::Value(foto)) << key;
  marina.Execute(sql, werte);
  if (geprueft) {
    // Read again inside the transaction but handed to the caller only after the commit. If the
    // commit throws, the caller keeps the old stand, and a further save is still compared with
    // what was shown.
    core::Satzstand neu = stand->Nachgelesen(marina);
    t.commit();
    *stand = std::move(neu);
  } else {
    t.commit();
  }
  return PersonErgebnis::Ok;
}

int64_t PersonAnlegen(const db::Database& marina, const std::array<QString, 13>& felder, const QString& foto) {
  // The outer transaction joins the two steps, which each open one of their own, so the
  // placeholder name "(neu)" is not committed alone if saving the fields fails.
  db::Transaktion t(marina);
  const int64_t id = PersonNeu(marina);
  PersonSpeichern(marina, id, felder, foto);
  t.commit();
  return id;
}

PersonErgebnis PersonLoeschen(const db::Database& marina, int64_t id, const core::Gezeigt& gezeigt) {
  db::Transaktion t(marina);
  const db::Value key(static_cast<qint64>(id));
  if (marina.OpenRecordset(T("SELECT ID FROM Person WHERE ID = ?"), {key}, db::Art::Snapshot).Eof())
    return PersonErgebnis::NichtGefunden;
  // A person who still has rows in PersonSchlüssel is not deleted. The count runs in the same
  // transaction as the deletion.
  if (marina.OpenRecordset(T("SELECT count(*) FROM \"PersonSchlüssel\" WHERE ID_Person = ?"), {key}, db::Art::Snapshot)(0)
          .toLongLong() > 0)
    return PersonErgebnis::HatSchluessel;
  gezeigt.Loeschen(marina, key, Personname(gezeigt, key));
  t.commit();
  return PersonErgebnis::Ok;
}

bool TextExportZeile(const QStringList& felder, QByteArray* zeile, int* schlechtesFeld) {
  zeile->clear();
  for (int c = 0; c < felder.size(); ++c) {
    const QString& wert = felder.at(c);
    // These characters delimit fields and records in the file, so a value containing one could not
    // be told apart from the form around it.
    const bool steuer = wert.contains(u'"') || wert.contains(u'\t') || wert.contains(u'\r') || wert.contains(u'\n');
    const QByteArray bytes = vb::Windows1252(wert);
    // Encoding and decoding must give the same text back; a character missing from Windows-1252
    // fails here instead of being silently replaced. On failure `zeile` holds only the fields
    // before the bad one and must not be used.
    if (steuer || vb::AusWindows1252(bytes) != wert) {
      *schlechtesFeld = c;
      return false;
    }
    if (c > 0) *zeile += '\t';
    *zeile += '"' + bytes + '"';
  }
  *zeile += "\r\n";
  return true;
}

bool TextExportieren(const db::Database& marina, const QString& sql, int felder, const QString& pfad, int64_t* anzahl,
                     QString* fehler, const std::function<QString(const std::vector<db::Value>&, int)>& unschreibbar) {
  *anzahl = 0;
  QByteArray inhalt;
  int64_t n = 0;
  bool ok = true;
  marina.Lesen(sql, {}, [&](const std::vector<db::Value>& z) {
    // The walk goes on to the end after a bad value; the remaining rows are skipped, so the
    // message stays that of the first one.
    if (!ok) return;
    QStringList werte;
    // Only the first `felder` columns are written. Further ones in the query serve the message
    // alone, like the ID the persons' export selects.
    for (int c = 0; c < felder; ++c) werte << (z[static_cast<size_t>(c)].isNull() ? QString() : z[static_cast<size_t>(c)].toString());
    QByteArray zeile;
    int schlecht = -1;
    if (!TextExportZeile(werte, &zeile, &schlecht)) {
      *fehler = unschreibbar(z, schlecht);
      ok = false;
      return;
    }
    // The content is collected in memory and written in one go after the last row, so a bad value
    // in a late row leaves no partial file.
    inhalt += zeile;
    ++n;
  });
  if (!ok) return false;
  // Without rows no file is written and the result is still true; the caller recognises this case
  // by `anzahl` being 0.
  if (n == 0) return true;
  if (!vb::DateiSchreiben(pfad, inhalt, fehler)) return false;
  *anzahl = n;
  return true;
}

bool PersonenExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler) {
  QString sql = T("SELECT ");
  for (const QString& s : PersonSpalten()) sql += T("\"") + s + T("\", ");
  sql += T("ID FROM Person ORDER BY ID");
  return TextExportieren(marina, sql, kPersonFelder, pfad, anzahl, fehler, [](const std::vector<db::Value>& z, int feld) {
    // The row is indexed by the SELECT above: 0 is naMe, 1 Vorname, and 13 the ID that follows the
    // 13 exported columns.
    const QString wer = (z[0].isNull() ? QString() : z[0].toString()) + (z[1].isNull() ? QString() : u' ' + z[1].toString());
    return QStringLiteral("Die Person \"%1\" (Nr. %2) kann nicht exportiert werden: das Feld \"%3\" enthält ein "
                          "Anführungszeichen, einen Tabulator, einen Zeilenwechsel oder ein Zeichen, das die "
                          "Exportdatei nicht aufnehmen kann.\nEs wurde keine Datei geschrieben.")
        .arg(wer.trimmed(), QString::number(z[13].toLongLong()), PersonSpalten().at(feld));
  });
}

QList<int> SpaltenbreitenLesen(const QString& pfad, int anzahl, QString* meldung, const QString& folge) {
  QStringList items;
  core::BreitenLesen(pfad, anzahl, &items, meldung, folge);
  QList<int> breiten;
  // An empty item takes the default of 1200. Text that is no number becomes 0, as toInt gives it.
  for (const QString& i : items) breiten << (i.isEmpty() ? 1200 : i.toInt());
  return breiten;
}

}  // namespace locking
