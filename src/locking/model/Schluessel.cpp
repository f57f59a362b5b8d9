/*
 * Hands keys out to persons and takes them back, and supplies what surrounds that: the drag
 * payload, the dialog's lists and texts, receipt and order templates, and reminders. Issue and
 * return attach Protocol.mdb, then open a transaction on the main database, so the copy's flag in
 * KeyEinzel, the link in PersonSchlüssel and the protocol row are written together; every refusal
 * leaves before the commit. The list of a person's keys feeds the return with the link id it
 * needs. Each write repeats in its WHERE clause, or checks first, what the user was shown, and a
 * mismatch becomes a result value.
 */
#include "locking/model/Schluessel.h"

#include "core/model/Archiv.h"
#include "core/model/Programm.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QMimeData>

namespace locking {

namespace {

// The literals are UTF-8, and table and column names such as "ID_Schlüssel" pass through here too,
// so a Latin-1 conversion would break the SQL as well as the messages.
QString T(const char* s) { return QString::fromUtf8(s); }

// Null becomes an empty string, so a box or list cell shows nothing.
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

// "a b" where a Null first part adds neither itself nor the blank and a Null second nothing.
QString Paar(const db::Value& a, const db::Value& b) {
  // The blank belongs to the first part: "Weg" and "5" give "Weg 5", Null and "5" give "5", "Weg"
  // and Null give "Weg " with the blank kept at the end.
  QString s;
  if (!a.isNull()) s = a.toString() + u' ';
  if (!b.isNull()) s += b.toString();
  return s;
}

// Used both to attach Protocol.mdb and as the prefix in the SQL (prot.Protocol); the two must
// agree.
constexpr char kProtokollAlias[] = "prot";

}  // namespace

// --- drag payload --------------------------------------------------------------------------

QString SchluesselPaketTyp() { return QStringLiteral("application/x-velmaro-schluessel"); }

// Order on the wire: version, kind, id, then the column texts. SchluesselPaketLesen extracts in
// exactly this order, so a change here needs the same change there and a new version number, since
// the reader refuses anything but 1.
QByteArray SchluesselPaketDaten(const SchluesselPaket& paket) {
  QByteArray daten;
  QDataStream aus(&daten, QIODevice::WriteOnly);
  // The casts fix the width of each number, so the layout does not depend on the size of the enum
  // or of int64_t's underlying type.
  aus << qint32(1) << qint32(static_cast<int>(paket.art)) << qint64(paket.id);
  for (const QString& s : paket.spalten) aus << s;
  return daten;
}

void SchluesselPaketSetzen(QMimeData& mime, const SchluesselPaket& paket) {
  mime.setData(SchluesselPaketTyp(), SchluesselPaketDaten(paket));
}

std::optional<SchluesselPaket> SchluesselPaketLesen(const QMimeData* mime) {
  // A drag without data or of another format is no key; the drop target gets none rather than an
  // empty packet.
  if (!mime || !mime->hasFormat(SchluesselPaketTyp())) return std::nullopt;
  QDataStream ein(mime->data(SchluesselPaketTyp()));
  qint32 version = 0, art = 0;
  qint64 id = 0;
  SchluesselPaket p;
  ein >> version >> art >> id;
  for (QString& s : p.spalten) ein >> s;
  // One check after all reads is enough because QDataStream keeps its first error, so a payload
  // cut short anywhere is caught here. The kind is compared before the cast below, so only the two
  // known enumerators come out.
  if (ein.status() != QDataStream::Ok || version != 1 ||
      (art != static_cast<int>(SchluesselArt::Gruppe) && art != static_cast<int>(SchluesselArt::Eigen)))
    return std::nullopt;
  p.art = static_cast<SchluesselArt>(art);
  p.id = id;
  return p;
}

// --- issue dialog helpers ------------------------------------------------------------------

int64_t FreieSchluesselZaehlen(const db::Database& marina, SchluesselArt art, int64_t id) {
  db::QueryDef q = marina.QueryDefs(art == SchluesselArt::Gruppe ? T("AbfFreeKey") : T("AbfFreeEKey"));
  // Every parameter of the stored query gets the same id, whatever the parameters are called; a
  // query that needs a second, different value would not work with this loop.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(static_cast<qint64>(id)));
  return q.OpenRecordset(db::Art::Snapshot).RecordCount();
}

// Single steps up to 10, then tens up to 100, never more than are free: 35 free gives 1 to 10, 20,
// 30; 15 free gives 1 to 10; none free gives an empty list.
QStringList AnzahlListe(int64_t frei) {
  QStringList liste;
  for (int n = 1; n <= 10 && n <= frei; ++n) liste << QString::number(n);
  for (int n = 20; n <= 100 && n <= frei; n += 10) liste << QString::number(n);
  return liste;
}

// Parts out of range (hour 24, minute 60, no date) give an invalid QDateTime, which TerminPruefen
// turns into its "Ungültiges Datum!" message.
QDateTime TerminZusammensetzen(const QDate& tag, int stunde, int minute) {
  if (!tag.isValid() || stunde < 0 || stunde > 23 || minute < 0 || minute > 59) return {};
  return QDateTime(tag, QTime(stunde, minute, 0));
}

// With kurzFuerHeute and today's date the line reads "Rückgabe-Termin: Heute, 14:05 Uhr";
// otherwise the written-out date stands in place of "Heute".
QString TerminText(const QDate& tag, int stunde, int minute, const QDate& heute, bool kurzFuerHeute) {
  const QString zeit = vb::Format(QDateTime(tag, QTime(stunde, minute)), T("hh:mm"));
  QString s = T("Rückgabe-Termin: ");
  if (kurzFuerHeute && tag == heute)
    s += T("Heute, ") + zeit;
  else
    s += vb::Format(tag, T("dd. mmmm yyyy")) + T("  ") + zeit;
  return s + T(" Uhr");
}

// An empty text means the date is accepted. A moment equal to jetzt passes, but jetzt counts its
// seconds while TerminZusammensetzen sets them to 0: 14:05 chosen at 14:05:30 is already past.
QString TerminPruefen(const QDateTime& termin, const QDateTime& jetzt) {
  if (!termin.isValid()) return T("Ungültiges Datum!");
  if (termin < jetzt) return T("Datum/Uhrzeit ist in der Vergangenheit!");
  return {};
}

// --- issue ---------------------------------------------------------------------------------

AusgabeErgebnis SchluesselAusgeben(const Ausgabe& a, std::vector<int64_t>* ids) {
  const db::Database& marina = core::P().dbMarina;
  // Declared before the transaction and therefore destroyed after it: the attached file must stay
  // reachable until the transaction has ended.
  core::DateiAnhang anhang(T("Protocol.mdb"), T(kProtokollAlias));
  db::Transaktion t(marina);
  db::Recordset person = marina.OpenRecordset(T("SELECT ID, naMe, Vorname FROM Person WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(a.personId))}, db::Art::Snapshot);
  if (person.Eof()) return AusgabeErgebnis::PersonFehlt;
  // Copied into every protocol row below, so the protocol still names the person when the Person
  // row is changed or deleted later; ErinnerungLesen has a fallback for that case.
  const db::Value name = person(1), vorname = person(2);

  db::QueryDef q = marina.QueryDefs(a.art == SchluesselArt::Gruppe ? T("AbfKeyEinzelGruppe") : T("AbfKeyEinzelZylinder"));
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(static_cast<qint64>(a.id)));
  std::vector<int64_t> frei;
  // Stops once enough copies are collected; column 0 of either query is the id of the copy.
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof() && static_cast<int64_t>(frei.size()) < a.anzahl;
       rs.MoveNext())
    frei.push_back(rs(0).toLongLong());
  // The test for less than 1 is needed on its own: with 0 asked for, the loop collects nothing and
  // 0 < 0 would let an empty issue through. With 3 asked for and 2 free, nothing is issued, not
  // even the two.
  if (a.anzahl < 1 || static_cast<int64_t>(frei.size()) < a.anzahl) return AusgabeErgebnis::ZuWenigFrei;

  const QString protokoll = QStringLiteral("INSERT INTO %1.Protocol (ID_Person, Name, Vorname, \"ID_Schlüssel\", Ausgabe, "
                                           "Termin, Bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                .arg(T(kProtokollAlias));
  // Each copy gets three writes: the claim, the link to the person and a protocol row. If the
  // claim of a later copy fails, the function returns before the commit, although earlier copies
  // were already written inside the transaction.
  for (int64_t k : frei) {
    const db::Value key(static_cast<qint64>(k));
    // claimed only while still free: another workstation's claim in between leaves 0 rows
    if (marina.Execute(T("UPDATE KeyEinzel SET Ausgegeben = 1 WHERE ID = ? AND IFNULL(Ausgegeben, 0) = 0"), {key}) != 1)
      return AusgabeErgebnis::ZuWenigFrei;
    // This link is what the return looks for and deletes; its id reaches it through
    // SchluesselDerPerson.
    marina.Execute(T("INSERT INTO \"PersonSchlüssel\" (ID_Person, \"ID_Schlüssel\") VALUES (?, ?)"),
                   {db::Value(static_cast<qint64>(a.personId)), key});
    // A missing date and an empty remark are stored as Null.
    marina.Execute(protokoll, {db::Value(static_cast<qint64>(a.personId)), name, vorname, key, db::Value(a.jetzt),
                               a.termin ? db::Value(*a.termin) : db::Value(),
                               a.bemerkung.isEmpty() ? db::Value() : db::Value(a.bemerkung)});
  }
  t.commit();
  // Filled only on success; after any refusal the caller's vector is unchanged.
  if (ids) *ids = frei;
  return AusgabeErgebnis::Ausgegeben;
}

// --- return --------------------------------------------------------------------------------

QString GehaltenerSchluessel::typNr() const {
  // Group keys and own keys use different columns of the same row: the number is in column 2 or 6,
  // so a group key with number 3 reads "G 3".
  return gruppe ? T("G ") + spalten[2] : T("E ") + spalten[6];
}

QString GehaltenerSchluessel::bezeichnung() const {
  // Columns 3 and 4 hold a group key's designation and key number, 7 and 8 the matching pair of an
  // own key. The slash stays even when a part is empty.
  return gruppe ? spalten[3] + u'/' + spalten[4] : spalten[7] + u'/' + spalten[8];
}

// The column positions of AbfPersKey are fixed here: 0 to 8 are kept as text, 9 is the id of the
// copy and 10 that of its PersonSchlüssel row. Reordering the query breaks typNr, bezeichnung and
// the return.
std::vector<GehaltenerSchluessel> SchluesselDerPerson(const db::Database& marina, int64_t personId) {
  db::QueryDef q = marina.QueryDefs(T("AbfPersKey"));
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(static_cast<qint64>(personId)));
  std::vector<GehaltenerSchluessel> liste;
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
    GehaltenerSchluessel s;
    s.person = rs(0).toLongLong();
    for (int c = 0; c < 9; ++c) s.spalten[static_cast<size_t>(c)] = Text(rs(c));
    // A group id above 0 makes it a group key; Null or 0 makes it an own key. ErinnerungLesen
    // decides by the same rule.
    s.gruppe = !rs(1).isNull() && rs(1).toDouble() > 0;
    s.schluesselId = rs(9).toLongLong();
    s.verknuepfung = rs(10).toLongLong();
    liste.push_back(s);
  }
  return liste;
}

// Takes back one copy as the list showed it: the copy must exist and be marked issued, and the
// very link of the list must still be there. Only then are the flag cleared and the return time
// entered in the protocol.
RueckgabeErgebnis SchluesselZuruecknehmen(const GehaltenerSchluessel& s, const QDateTime& jetzt) {
  const db::Database& marina = core::P().dbMarina;
  core::DateiAnhang anhang(T("Protocol.mdb"), T(kProtokollAlias));
  db::Transaktion t(marina);
  const db::Value key(static_cast<qint64>(s.schluesselId));
  const db::Value person(static_cast<qint64>(s.person));
  db::Recordset kopie = marina.OpenRecordset(T("SELECT IFNULL(Ausgegeben, 0) FROM KeyEinzel WHERE ID = ?"), {key}, db::Art::Snapshot);
  if (kopie.Eof()) return RueckgabeErgebnis::SchluesselFehlt;
  // A Null flag counts as not issued. In that case the condition below ends before the DELETE
  // runs.
  const bool ausgegeben = kopie(0).toLongLong() != 0;
  kopie.Close();
  // the link the list showed, still joining this person to this copy: another workstation's
  // return deleted it, and an issue since then made a link of its own
  if (!ausgegeben || marina.Execute(T("DELETE FROM \"PersonSchlüssel\" WHERE ID = ? AND ID_Person = ? AND \"ID_Schlüssel\" = ?"),
                                    {db::Value(static_cast<qint64>(s.verknuepfung)), person, key}) != 1)
    return RueckgabeErgebnis::AndersZurueckgegeben;
  // Comes after the link was deleted, so a copy meanwhile issued to someone else keeps its flag.
  // The row count of the protocol update that follows is not checked: a copy without an open
  // protocol row is still taken back.
  marina.Execute(T("UPDATE KeyEinzel SET Ausgegeben = 0 WHERE ID = ?"), {key});
  // the person's earliest open issue of the key, as the query Retour orders them
  marina.Execute(QStringLiteral("UPDATE %1.Protocol SET \"Rückgabe\" = ? WHERE ID = (SELECT ID FROM %1.Protocol "
                                "WHERE \"ID_Schlüssel\" = ? AND ID_Person = ? AND \"Rückgabe\" IS NULL ORDER BY Ausgabe, ID LIMIT 1)")
                     .arg(T(kProtokollAlias)),
                 {db::Value(jetzt), key, person});
  t.commit();
  return RueckgabeErgebnis::Zurueckgenommen;
}

QString AndersZurueckgegebenText() {
  return T("Der Schlüssel wurde inzwischen an einem anderen Arbeitsplatz zurückgenommen; es wurde nichts geändert.");
}

// --- receipts ------------------------------------------------------------------------------

Platzhalter PersonPlatzhalter(const std::array<QString, 13>& boxen) {
  // The order must match that of the boxes, since name and content are paired by index alone.
  static const char* const kNamen[13] = {"$Name", "$Vorname", "$Strasse", "$Hnr",  "$PLZ",  "$Ort", "$Tel1",
                                         "$Tel2", "$Fax",     "$Email",   "$Firma", "$Abt", "$Bem"};
  Platzhalter p;
  for (size_t i = 0; i < 13; ++i) p.emplace_back(T(kNamen[i]), boxen[i]);
  return p;
}

// $B1 to $B4 are the labels and $S1 to $S4 the values beside them. The third label changes with
// the kind of key, and the columns are those typNr and bezeichnung use.
Platzhalter RueckgabePlatzhalter(const GehaltenerSchluessel& s) {
  const auto& c = s.spalten;
  return {{T("$B1"), T("Typ")},
          {T("$B2"), T("Bezeichnung")},
          {T("$B3"), s.gruppe ? T("S-Nummer") : T("Ebene")},
          {T("$B4"), T("Nummer")},
          {T("$S1"), s.gruppe ? T("Gruppen-Schlüssel") : T("Einzel-Schlüssel")},
          {T("$S2"), s.gruppe ? c[3] : c[7]},
          {T("$S3"), s.gruppe ? c[4] : c[8]},
          {T("$S4"), s.gruppe ? c[2] : c[6]}};
}

// The names must be spelled as in PersonPlatzhalter and RueckgabePlatzhalter. $DatumRetour is in
// neither list, so those two alone do not fill the template. $B5 and $S5 stand only in the issue
// receipt.
QByteArray StandardVorlage(bool ausgabe) {
  // plain RTF with one line per placeholder; umlauts as code-page escapes
  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22\n";
  r += ausgabe ? "{\\b\\fs28 Quittung Schl\\'fcsselausgabe}\\par\\par\n" : "{\\b\\fs28 Quittung Schl\\'fcsselr\\'fcckgabe}\\par\\par\n";
  r += "$Name $Vorname\\par\n$Strasse $Hnr\\par\n$PLZ $Ort\\par\n";
  r += "Tel.: $Tel1 / $Tel2\\par\nFAX: $Fax\\par\nE-mail: $Email\\par\nZimmerNr./Abt.: $Firma / $Abt\\par\n$Bem\\par\\par\n";
  r += "$B1: $S1\\par\n$B2: $S2\\par\n$B3: $S3\\par\n$B4: $S4\\par\n";
  if (ausgabe)
    r += "$B5: $S5\\par\\par\nBemerkung: $KeyBemerkung\\par\\par\nAusgabe: $DatumAusgabe\\par\nR\\'fcckgabe: $DatumRetour\\par\n";
  else
    r += "\\par\nR\\'fcckgabe: $DatumRetour\\par\n";
  r += "\\par\\par Unterschrift: ______________________________\\par\n}";
  return r;
}

// Issue and return have a template file each, keyconf.rtf and keyret.rtf; the standard text is
// written only when the file is missing.
bool VorlageSicherstellen(const QString& datenverzeichnis, bool ausgabe, QString* pfad, QString* meldung) {
  return RtfVorlageSicherstellen(datenverzeichnis, ausgabe ? T("keyconf.rtf") : T("keyret.rtf"), StandardVorlage(ausgabe),
                                 pfad, meldung);
}

// In the three names with ü the letter stands as \'fc, its RTF escape in code page 1252, while
// BestellPlatzhalter spells it as ü. Renaming a placeholder means changing both places.
QByteArray KeybestellungVorlage() {
  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22\n";
  r += "$kopfzeile1\\par\n$kopfzeile2\\par\n$kopfzeile3\\par\n$kopfzeile4\\par\n$kopfzeile5\\par\n$kopfzeile6\\par\n"
       "$kopfzeile7\\par\\par\n";
  r += "$firmenname\\par\n$Ansprechpartner\\par\n$Adresse\\par\n$Postleitzahl $ort\\par\\par\n";
  r += "{\\b\\fs28 Schl\\'fcsselbestellung}\\par\\par\n";
  r += "Bitte liefern Sie uns $anzahl Schl\\'fcssel:\\par\n";
  r += "Bezeichnung: $schl\\'fcsselbezeichnung\\par\nSchl\\'fcssel-Nr.: $schl\\'fcsselnummer\\par\n"
       "fortl. Nr.: $schl\\'fcsselfortnummer\\par\\par\n";
  r += "$datum\\par\nSachbearbeiter: $sachbearbeiter\\par\n}";
  return r;
}

// Lists may be shorter than the positions read here: QStringList::value gives an empty text beyond
// the end. So an empty project head, as ProjektkopfLesen returns for a missing file, yields seven
// empty head lines.
Platzhalter BestellPlatzhalter(const QStringList& lieferant, const QStringList& kopf, const QString& sachbearbeiter,
                               const QString& bezeichnung, const QString& nummer, const QString& fortNummer,
                               const QString& anzahl, const QString& datum) {
  Platzhalter p = {{T("$firmenname"), lieferant.value(0)},
                   {T("$Adresse"), lieferant.value(1)},
                   {T("$Postleitzahl"), lieferant.value(2)},
                   {T("$ort"), lieferant.value(3)},
                   {T("$Ansprechpartner"), lieferant.value(7)}};
  // The names count from 1 and the list from 0: kopf.value(0) goes to $kopfzeile1, kopf.value(6)
  // to $kopfzeile7.
  for (int i = 0; i < 7; ++i) p.emplace_back(QStringLiteral("$kopfzeile%1").arg(i + 1), kopf.value(i));
  p.emplace_back(T("$sachbearbeiter"), sachbearbeiter);
  p.emplace_back(T("$schlüsselbezeichnung"), bezeichnung);
  p.emplace_back(T("$schlüsselnummer"), nummer);
  p.emplace_back(T("$schlüsselfortnummer"), fortNummer);
  p.emplace_back(T("$anzahl"), anzahl);
  p.emplace_back(T("$datum"), datum);
  return p;
}

// An existing template is left as it is, so changes made to it by the user survive. The path is
// set in every case, also on failure. A message does not mean failure: it also comes with true,
// when the file was just created, so callers must go by the return value.
bool RtfVorlageSicherstellen(const QString& datenverzeichnis, const QString& name, const QByteArray& standard, QString* pfad,
                             QString* meldung) {
  *pfad = vb::DateiFinden(datenverzeichnis, name);
  if (meldung) meldung->clear();
  if (QFileInfo::exists(*pfad)) return true;
  QString fehler;
  if (!vb::DateiSchreiben(*pfad, standard, &fehler)) {
    if (meldung) *meldung = fehler;
    return false;
  }
  if (meldung)
    *meldung = QStringLiteral("Die Vorlage %1 fehlte im Datenverzeichnis und wurde mit dem Standardinhalt angelegt.").arg(name);
  return true;
}

// --- reminders -----------------------------------------------------------------------------

Erinnerung ErinnerungLesen(const db::Database& marina, const db::Recordset& reminder) {
  // Columns of the reminder row as read here: 0 person, 1 key copy, 2 issue, 3 return date, 4 and
  // 5 the names, 6 remark, 7 protocol id.
  Erinnerung e;
  e.protokollId = reminder(7).toLongLong();
  e.personId = reminder(0).toLongLong();
  db::Recordset person = marina.OpenRecordset(
      T("SELECT naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat FROM Person WHERE ID = ?"),
      {reminder(0)}, db::Art::Snapshot);
  if (!person.Eof()) {
    // Five lines: name, street with house number, postcode with town, then the two telephone
    // numbers.
    e.person = {Paar(person(0), person(1)), Paar(person(2), person(3)), Paar(person(4), person(5)), Text(person(6)),
                Text(person(7))};
  } else {
    // The person is gone from the table; the names carried by the reminder row itself still fill
    // the first line, and the other four stay empty.
    e.person[0] = Paar(reminder(4), reminder(5));
  }
  const QString keinSchluessel = T("Fehler, Schlüssel ist in der Datenbank nicht mehr vorhanden");
  db::Recordset key = marina.OpenRecordset(T("SELECT GruppenID, ZylinderID FROM KeyEinzel WHERE ID = ?"), {reminder(1)},
                                           db::Art::Snapshot);
  // From here on a missing row ends the reading with fehler set. The person's lines are already
  // filled by then, while protokoll and bemerkung stay empty, so the caller must look at fehler
  // first.
  if (key.Eof()) {
    e.fehler = keinSchluessel;
    return e;
  }
  if (!key(0).isNull() && key(0).toDouble() > 0) {
    e.schluessel[0] = T("Gruppen-Schlüssel");
    db::Recordset g = marina.OpenRecordset(T("SELECT Bezeichnung, SNummer FROM KeyGruppe WHERE ID = ?"), {key(0)},
                                           db::Art::Snapshot);
    if (g.Eof()) {
      e.fehler = keinSchluessel;
      return e;
    }
    e.schluessel[1] = Text(g(0));
    e.schluessel[2] = Text(g(1));
  } else {
    // No group id, so the copy belongs to a cylinder. The third text is then its running number,
    // where a group key has its key number.
    e.schluessel[0] = T("Einzel-Schlüssel");
    db::Recordset z = marina.OpenRecordset(T("SELECT Bezeichnung, FortlNr FROM Zylinder WHERE ID = ?"), {key(1)},
                                           db::Art::Snapshot);
    if (z.Eof()) {
      e.fehler = T("Fehler, Zylinder ist in der Datenbank nicht mehr vorhanden");
      return e;
    }
    e.schluessel[1] = Text(z(0));
    e.schluessel[2] = Text(z(1));
  }
  const QString muster = T("dd. mmmm yyyy  hh:mm");
  e.protokoll = T("Ausgabe-Datum: ") + vb::Format(reminder(2).toDateTime(), muster) + T(" Uhr ") + T("Rückgabe-Termin: ") +
                vb::Format(reminder(3).toDateTime(), muster) + T(" Uhr");
  e.bemerkung = Text(reminder(6));
  return e;
}

// Sets or clears (none) the return date only while the row is still open and holds the date the
// user saw. The check sits in the UPDATE itself, so no other change can slip in between check and
// write. IS instead of = lets a shown empty date match a stored Null.
TerminErgebnis TerminSetzen(const db::Database& protocol, int64_t protokollId, const std::optional<QDateTime>& gezeigt,
                            const std::optional<QDateTime>& termin) {
  const db::Value zeile(static_cast<qint64>(protokollId));
  db::Transaktion t(protocol);
  if (protocol.Execute(T("UPDATE Protocol SET Termin = ? WHERE ID = ? AND \"Rückgabe\" IS NULL AND Termin IS ?"),
                       {termin ? db::Value(*termin) : db::Value(), zeile, gezeigt ? db::Value(*gezeigt) : db::Value()}) == 1) {
    t.commit();
    return TerminErgebnis::Gesetzt;
  }
  // No row was updated, so this read finds out why: row gone, key returned, or date changed. A
  // returned key is reported as such even if its date was changed too.
  db::Recordset rs = protocol.OpenRecordset(T("SELECT \"Rückgabe\" FROM Protocol WHERE ID = ?"), {zeile}, db::Art::Snapshot);
  if (rs.Eof()) return TerminErgebnis::Fehlt;
  return rs(0).isNull() ? TerminErgebnis::Geaendert : TerminErgebnis::Zurueckgegeben;
}

// Gesetzt gives an empty text, so callers can show a message whenever the result is not empty.
QString TerminMeldung(TerminErgebnis e) {
  switch (e) {
    case TerminErgebnis::Gesetzt: break;
    case TerminErgebnis::Fehlt: return T("Datensatz nicht gefunden! (fehler)");
    case TerminErgebnis::Zurueckgegeben: return AndersZurueckgegebenText();
    case TerminErgebnis::Geaendert:
      return T("Der Rückgabe-Termin wurde inzwischen an einem anderen Arbeitsplatz neu gesetzt; es wurde nichts geändert.");
  }
  return {};
}

}  // namespace locking
