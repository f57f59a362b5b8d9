#include "locking/model/Import.h"

#include "platform/vb/Vb.h"

#include "locking/model/Personen.h"
#include "platform/vb/Dateien.h"

#include <algorithm>
#include <cmath>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

// Rounds half to the even number, as the column rule of the import does.
int64_t Runden(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
}  // namespace

QString ImportText(const QByteArray& bytes) { return vb::TextDekodieren(bytes); }

bool ImportScannen(const QString& text, ImportForm* form, QString* fehler) {
  *form = {};
  int64_t cr = 0, anf = 0, tab = 0;
  for (const QChar c : text) {
    if (c == u'\r')
      ++cr;
    else if (c == u'"')
      ++anf;
    else if (c == u'\t')
      ++tab;
  }
  // a last line without its line end is a record as well
  const qsizetype letztesCr = text.lastIndexOf(u'\r');
  QString rest = text.mid(letztesCr + 1);
  if (rest.startsWith(u'\n')) rest.remove(0, 1);
  if (!rest.isEmpty()) ++cr;
  if (cr == 0) {
    *fehler = T("Die Datei enthält keinen Datensatz.");
    return false;
  }
  form->datensaetze = cr;
  int64_t spalten = Runden(static_cast<double>(anf) / (2.0 * static_cast<double>(cr)));
  if (spalten == 0) {
    form->nurTabulator = true;
    spalten = Runden(static_cast<double>(tab) / static_cast<double>(cr) + 1.0);
  }
  if (spalten > kImportSpaltenMax) {
    *fehler = T("unglültiges Format (max. 20 Spalten)");
    return false;
  }
  form->spalten = static_cast<int>(spalten);
  return true;
}

bool ImportLeser::FeldLesen(QString* wert, bool letztes) {
  wert->clear();
  const qsizetype n = text_.size();
  if (!form_.nurTabulator) {
    const qsizetype auf = text_.indexOf(u'"', pos_);
    if (auf < 0) return false;
    const qsizetype zu = text_.indexOf(u'"', auf + 1);
    if (zu < 0) return false;
    *wert = text_.mid(auf + 1, zu - auf - 1);
    pos_ = zu + 1;
    return true;
  }
  // an empty last field of a last line without line end: the TAB before it was its start
  if (pos_ >= n) return pos_ > 0 && text_.at(pos_ - 1) == u'\t';
  while (pos_ < n) {
    const QChar c = text_.at(pos_++);
    if (c.unicode() < 32) break;
    *wert += c;
  }
  if (letztes && pos_ < n) ++pos_;  // the LF after the record's CR
  return true;
}

bool ImportLeser::DatensatzLesen(QStringList* felder) {
  felder->clear();
  for (int i = 0; i < form_.spalten; ++i) {
    QString w;
    if (!FeldLesen(&w, i == form_.spalten - 1)) return false;
    *felder << w;
  }
  return true;
}

std::vector<QStringList> ImportVorschau(const QString& text, const ImportForm& form, int zeilen) {
  ImportLeser leser(text, form);
  std::vector<QStringList> vorschau;
  const int64_t anzahl = std::min<int64_t>(form.datensaetze, zeilen);
  for (int64_t r = 0; r < anzahl; ++r) {
    QStringList felder;
    if (!leser.DatensatzLesen(&felder)) break;
    vorschau.push_back(felder);
  }
  return vorschau;
}

bool DatensaetzeImportieren(const db::Database& marina, const QString& text, const ImportForm& form, QString* fehler,
                            const std::function<void(const QStringList&)>& datensatz) {
  ImportLeser leser(text, form);
  db::Transaktion t(marina);
  for (int64_t r = 1; r <= form.datensaetze; ++r) {
    QStringList felder;
    if (!leser.DatensatzLesen(&felder)) {
      *fehler = QStringLiteral("Die Datei endet im Datensatz %1 von %2, bevor alle %3 Spalten gelesen sind.\n"
                               "Es wurde nichts importiert.")
                    .arg(r)
                    .arg(form.datensaetze)
                    .arg(form.spalten);
      return false;
    }
    datensatz(felder);
  }
  t.commit();
  return true;
}

namespace {

// Inserts one row with the named columns (none: the defaults); returns the id the insert gave.
int64_t ZeileEinfuegen(const db::Database& marina, const QString& tabelle, const QStringList& namen, const QList<db::Value>& werte) {
  if (namen.isEmpty()) {
    marina.Execute(T("INSERT INTO \"") + tabelle + T("\" DEFAULT VALUES"));
  } else {
    QString platz = T("?");
    for (int i = 1; i < namen.size(); ++i) platz += T(", ?");
    marina.Execute(T("INSERT INTO \"") + tabelle + T("\" (") + namen.join(T(", ")) + T(") VALUES (") + platz + u')', werte);
  }
  return marina.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
}

// The value of file column j of the record, empty when unassigned or beyond the record.
QString Feld(const QStringList& felder, int j) { return j >= 0 && j < felder.size() ? felder.at(j) : QString(); }

// Rows with the assigned texts, then `schluessel` key rows carrying the new id in `halter`.
template <size_t N>
bool MitSchluesselnImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                               const std::array<int, N>& zuordnung, const QString& tabelle, const QStringList& spalten,
                               const QString& halter, int64_t* anzahl, QString* fehler) {
  *anzahl = 0;
  const bool ok = DatensaetzeImportieren(marina, text, form, fehler, [&](const QStringList& felder) {
    QStringList namen;
    QList<db::Value> werte;
    for (size_t k = 0; k + 1 < N; ++k) {
      const QString w = Feld(felder, zuordnung[k]);
      if (w.isEmpty()) continue;
      namen << spalten.at(static_cast<int>(k));
      werte << db::Value(w);
    }
    const int64_t id = ZeileEinfuegen(marina, tabelle, namen, werte);
    const int64_t n = SchluesselAnzahl(Feld(felder, zuordnung[N - 1]));
    for (int64_t i = 0; i < n; ++i)
      marina.Execute(T("INSERT INTO KeyEinzel (") + halter + T(", Ausgegeben) VALUES (?, 0)"), {db::Value(static_cast<qint64>(id))});
  });
  if (ok) *anzahl = form.datensaetze;
  return ok;
}

}  // namespace

int64_t SchluesselAnzahl(const QString& wert) {
  const double n = vb::Val(wert);
  return n >= 1 && n < 1e6 ? static_cast<int64_t>(n) : 0;
}

bool PersonenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 13>& zuordnung, int64_t* anzahl, QString* fehler) {
  *anzahl = 0;
  const bool ok = DatensaetzeImportieren(marina, text, form, fehler, [&](const QStringList& felder) {
    QStringList namen;
    QList<db::Value> werte;
    for (int k = 0; k < 13; ++k) {
      const QString w = Feld(felder, zuordnung[static_cast<size_t>(k)]);
      if (w.isEmpty()) continue;
      namen << u'"' + PersonSpalten().at(k) + u'"';
      werte << db::Value(w.left(PersonLaenge(k)));
    }
    ZeileEinfuegen(marina, T("Person"), namen, werte);
  });
  if (ok) *anzahl = form.datensaetze;
  return ok;
}

bool ZylinderImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 7>& zuordnung, int64_t* anzahl, QString* fehler) {
  return MitSchluesselnImportieren(marina, text, form, zuordnung, T("Zylinder"),
                                   {T("Bezeichnung"), T("Typ"), T("Farbe"), T("Laenge"), T("Sonderausst"), T("ZylinderNr")},
                                   T("ZylinderID"), anzahl, fehler);
}

bool SchluesselgruppenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                                  const std::array<int, 3>& zuordnung, int64_t* anzahl, QString* fehler) {
  return MitSchluesselnImportieren(marina, text, form, zuordnung, T("KeyGruppe"), {T("Bezeichnung"), T("SNummer")},
                                   T("GruppenID"), anzahl, fehler);
}

}  // namespace locking
