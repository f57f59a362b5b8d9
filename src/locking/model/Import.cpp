#include "locking/model/Import.h"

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

bool PersonenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 13>& zuordnung, int64_t* anzahl, QString* fehler) {
  *anzahl = 0;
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
    QStringList namen;
    QList<db::Value> werte;
    for (int k = 0; k < 13; ++k) {
      const int j = zuordnung[static_cast<size_t>(k)];
      if (j < 0 || j >= felder.size() || felder.at(j).isEmpty()) continue;
      namen << u'"' + PersonSpalten().at(k) + u'"';
      werte << db::Value(felder.at(j).left(PersonLaenge(k)));
    }
    if (namen.isEmpty()) {
      marina.Execute(T("INSERT INTO Person DEFAULT VALUES"));
    } else {
      QString platz = T("?");
      for (int i = 1; i < namen.size(); ++i) platz += T(", ?");
      marina.Execute(T("INSERT INTO Person (") + namen.join(T(", ")) + T(") VALUES (") + platz + u')', werte);
    }
  }
  t.commit();
  *anzahl = form.datensaetze;
  return true;
}

}  // namespace locking
