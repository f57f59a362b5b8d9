#include "locking/model/Personen.h"

#include "core/model/Breitendatei.h"
#include "platform/vb/Dateien.h"


namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

const QStringList& PersonSpalten() {
  static const QStringList spalten = {T("naMe"),       T("Vorname"),   T("Straße"), T("HNr"),  T("plZ"),
                                      T("oRt"),        T("Tel_gesch"), T("Tel_privat"), T("FAX"), T("Email"),
                                      T("Firma"),      T("Abteilung"), T("Bemerkungen")};
  return spalten;
}

int PersonLaenge(int feld) { return feld == 12 ? 100 : 50; }

int64_t PersonNeu(const db::Database& marina) {
  db::Transaktion t(marina);
  marina.Execute(T("INSERT INTO Person (naMe) VALUES (?)"), {db::Value(T("(neu)"))});
  const int64_t id = marina.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
  t.commit();
  return id;
}

QStringList PersonSchreibspalten() { return PersonSpalten() + QStringList{T("Foto")}; }

berth::Satzstand PersonStand(const db::Database& marina, int64_t id) {
  berth::Satzstand stand(T("Person"), T("ID"), PersonSchreibspalten());
  if (!stand.Merken(marina, db::Value(static_cast<qint64>(id)))) return {};
  return stand;
}

PersonErgebnis PersonSpeichern(const db::Database& marina, int64_t id, const std::array<QString, 13>& felder,
                               const QString& foto, berth::Satzstand* stand) {
  db::Transaktion t(marina);
  const db::Value key(static_cast<qint64>(id));
  if (marina.OpenRecordset(T("SELECT ID FROM Person WHERE ID = ?"), {key}, db::Art::Snapshot).Eof())
    return PersonErgebnis::NichtGefunden;
  const bool geprueft = stand && stand->Gemerkt() && stand->Schluessel() == key;
  if (geprueft && !stand->Pruefen(marina, T("Person ") + felder[0] + u' ' + felder[1]))
    return PersonErgebnis::NichtGefunden;
  QString sql = T("UPDATE Person SET ");
  QList<db::Value> werte;
  for (int i = 0; i < 13; ++i) {
    sql += u'"' + PersonSpalten().at(i) + T("\" = ?, ");
    const QString& f = felder[static_cast<size_t>(i)];
    werte << (f.isEmpty() ? db::Value() : db::Value(f.left(PersonLaenge(i))));
  }
  sql += T("Foto = ? WHERE ID = ?");
  werte << (foto.isEmpty() ? db::Value() : db::Value(foto)) << key;
  marina.Execute(sql, werte);
  if (geprueft) {
    berth::Satzstand neu = stand->Nachgelesen(marina);
    t.commit();
    *stand = std::move(neu);
  } else {
    t.commit();
  }
  return PersonErgebnis::Ok;
}

PersonErgebnis PersonLoeschen(const db::Database& marina, int64_t id) {
  db::Transaktion t(marina);
  const db::Value key(static_cast<qint64>(id));
  if (marina.OpenRecordset(T("SELECT ID FROM Person WHERE ID = ?"), {key}, db::Art::Snapshot).Eof())
    return PersonErgebnis::NichtGefunden;
  if (marina.OpenRecordset(T("SELECT count(*) FROM \"PersonSchlüssel\" WHERE ID_Person = ?"), {key}, db::Art::Snapshot)(0)
          .toLongLong() > 0)
    return PersonErgebnis::HatSchluessel;
  marina.Execute(T("DELETE FROM Person WHERE ID = ?"), {key});
  t.commit();
  return PersonErgebnis::Ok;
}

bool PersonenExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler) {
  *anzahl = 0;
  QString sql = T("SELECT ID");
  for (const QString& s : PersonSpalten()) sql += T(", \"") + s + u'"';
  sql += T(" FROM Person ORDER BY ID");
  QByteArray inhalt;
  int64_t n = 0;
  for (db::Recordset rs = marina.OpenRecordset(sql, db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
    QByteArray zeile;
    for (int c = 1; c <= 13; ++c) {
      const QString wert = rs(c).isNull() ? QString() : rs(c).toString();
      const bool steuer = wert.contains(u'"') || wert.contains(u'\t') || wert.contains(u'\r') || wert.contains(u'\n');
      const QByteArray bytes = vb::Windows1252(wert);
      if (steuer || vb::AusWindows1252(bytes) != wert) {
        const QString wer = (rs(1).isNull() ? QString() : rs(1).toString()) +
                            (rs(2).isNull() ? QString() : u' ' + rs(2).toString());
        *fehler = QStringLiteral("Die Person \"%1\" (Nr. %2) kann nicht exportiert werden: das Feld \"%3\" enthält ein "
                                 "Anführungszeichen, einen Tabulator, einen Zeilenwechsel oder ein Zeichen, das die "
                                 "Exportdatei nicht aufnehmen kann.\nEs wurde keine Datei geschrieben.")
                      .arg(wer.trimmed(), QString::number(rs(0).toLongLong()), PersonSpalten().at(c - 1));
        return false;
      }
      if (c > 1) zeile += '\t';
      zeile += '"' + bytes + '"';
    }
    inhalt += zeile + "\r\n";
    ++n;
  }
  if (n == 0) return true;
  if (!vb::DateiSchreiben(pfad, inhalt, fehler)) return false;
  *anzahl = n;
  return true;
}

QList<int> SpaltenbreitenLesen(const QString& pfad, int anzahl) {
  QStringList items;
  core::BreitenLesen(pfad, anzahl, &items);
  QList<int> breiten;
  for (int i = 0; i < anzahl; ++i) {
    bool ok = false;
    const int b = i < items.size() ? items.at(i).trimmed().toInt(&ok) : 0;
    breiten << (ok ? b : 1200);
  }
  return breiten;
}

}  // namespace locking
