/*
 * Cuts a text into lines and each line into fields, then lets a caller hold the records against a
 * field count. TextdatensaetzeLesen finds the line ends and passes each line to ZeileLesen, which
 * appends the fields to that line's record. The first faulty line ends the reading, and the
 * records before it are dropped. Feldzahl and FeldzahlPruefen work on the finished list: the first
 * picks a count, the second names the first record that differs from it.
 */
#include "platform/vb/Textdatensaetze.h"

#include <QHash>

namespace vb {

namespace {

QString Felder(qsizetype n) {
  return n == 1 ? QStringLiteral("1 Feld") : QStringLiteral("%1 Felder").arg(n);
}

// A blank that is itself the separator does not count here; skipping it before a quote would
// swallow empty fields in TAB-separated lines.
bool Leerzeichen(QChar c, const Textformat& f) { return (c == u' ' || c == u'\t') && c != f.trenner; }

bool Trennt(QChar c, const Textformat& f) { return c == f.trenner || (f.steuerzeichenTrennen && c.unicode() < 32); }

// Splits one line (without its line end) into `satz`; false with the fault when strict.
bool ZeileLesen(QStringView zeile, const Textformat& f, Textdatensatz* satz, QString* fehler) {
  const qsizetype n = zeile.size();
  qsizetype i = 0;
  while (true) {
    const int feld = static_cast<int>(satz->felder.size()) + 1;
    // Looks ahead past the blanks while i stays put, so that a bare field still starts at its
    // first blank.
    qsizetype anfang = i;  // of a quoted field: its opening quote
    if (f.anfuehrung)
      while (anfang < n && Leerzeichen(zeile[anfang], f)) ++anfang;
    if (f.anfuehrung && anfang < n && zeile[anfang] == u'"') {
      const qsizetype zu = zeile.indexOf(u'"', anfang + 1);
      if (zu < 0) {
        // the line was cut inside the value: what stands there is not the value
        if (fehler)
          *fehler = QStringLiteral("In Zeile %1 ist das Anführungszeichen von Feld %2 nicht geschlossen.")
                        .arg(satz->zeile)
                        .arg(feld);
        return false;
      }
      satz->felder << zeile.mid(anfang + 1, zu - anfang - 1).toString();
      satz->angefuehrt << true;
      i = zu + 1;
      // Everything from here to the next separator belongs to no value; without `streng` it is
      // passed over silently.
      const qsizetype rest = i;
      while (i < n && !Trennt(zeile[i], f)) ++i;
      if (f.streng) {
        const QStringView dahinter = zeile.mid(rest, i - rest).trimmed();
        if (!dahinter.isEmpty()) {
          if (fehler)
            *fehler = QStringLiteral("In Zeile %1 steht nach dem schließenden Anführungszeichen von Feld %2 "
                                     "noch Text: „%3“.")
                          .arg(satz->zeile)
                          .arg(feld)
                          .arg(dahinter.toString());
          return false;
        }
      }
    } else {
      // a bare field keeps its blanks
      const qsizetype von = i;
      while (i < n && !Trennt(zeile[i], f)) ++i;
      satz->felder << zeile.mid(von, i - von).toString();
      satz->angefuehrt << false;
    }
    // Only the end of the line ends the loop. A separator in last place leads to one more pass,
    // which adds an empty field: "a;" split at ";" gives "a" and "", and an empty line gives one
    // empty field.
    if (i >= n) return true;
    ++i;  // the separator
  }
}

}  // namespace

std::optional<QList<Textdatensatz>> TextdatensaetzeLesen(const QString& text, const Textformat& format,
                                                         QString* fehler) {
  QList<Textdatensatz> saetze;
  const qsizetype n = text.size();
  qsizetype anfang = 0;
  qsizetype zeile = 0;
  while (anfang < n) {
    qsizetype ende = anfang;
    while (ende < n && text[ende] != u'\r' && text[ende] != u'\n') ++ende;
    Textdatensatz satz;
    satz.zeile = ++zeile;
    if (!ZeileLesen(QStringView(text).mid(anfang, ende - anfang), format, &satz, fehler)) return std::nullopt;
    saetze << satz;
    anfang = ende;
    // CR LF must go as one end, or each would add an empty record and shift the line numbers.
    if (anfang < n) anfang += text[anfang] == u'\r' && anfang + 1 < n && text[anfang + 1] == u'\n' ? 2 : 1;
  }
  return saetze;
}

qsizetype Feldzahl(const QList<Textdatensatz>& saetze, qsizetype vorgabe) {
  QHash<qsizetype, qsizetype> anzahl;
  for (const Textdatensatz& s : saetze) {
    if (s.felder.size() == vorgabe) return vorgabe;
    ++anzahl[s.felder.size()];
  }
  qsizetype beste = 0, besteAnzahl = 0;
  // Goes through the records, not the hash, whose order is arbitrary; with ">" the first count met
  // wins a tie: sizes 5, 4, 4, 5 give 5.
  for (const Textdatensatz& s : saetze)
    if (const qsizetype a = anzahl.value(s.felder.size()); a > besteAnzahl) {
      beste = s.felder.size();
      besteAnzahl = a;
    }
  return beste;
}

bool FeldzahlPruefen(const QList<Textdatensatz>& saetze, qsizetype erwartet, QString* fehler) {
  for (const Textdatensatz& s : saetze) {
    if (s.felder.size() == erwartet) continue;
    if (fehler)
      *fehler = QStringLiteral("Zeile %1 enthält %2, erwartet %3 %4.")
                    .arg(s.zeile)
                    .arg(Felder(s.felder.size()), erwartet == 1 ? QStringLiteral("wird") : QStringLiteral("werden"),
                         Felder(erwartet));
    return false;
  }
  return true;
}

}  // namespace vb
