// Conversions between the program's values and the stored forms of the column types.
#include "platform/db/Intern.h"

#include "platform/vb/Vb.h"

#include <cmath>

namespace db::detail {

namespace {

// Converts cells between SQLite's storage classes and the program's Value, in both directions.
// Reading is lenient: wertAusTyp interprets a cell by its column type and falls back to the
// storage class or plain text when the content doesn't fit. Writing is strict: zuSpeicher brings a
// value into the form of the column type or throws a Fehler naming the field. binden then looks
// only at the kind of the Value, not at the column, so type conversion has to come before it. NULL
// passes through both directions as an empty Value.
int ziffern(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    // Results are never negative otherwise, so -1 is free to mean "not a digit"; with at most four
    // digits per call the sum can't overflow.
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

// "yyyy-mm-dd" and "yyyy-mm-dd hh:mm:ss" read without going through a parser.
bool isoLesen(const char* p, int n, QDate* d, QTime* t) {
  // The length test comes first because it keeps p[4] and p[7] inside the cell.
  if (n < 10 || p[4] != '-' || p[7] != '-') return false;
  const int y = ziffern(p, 4), m = ziffern(p + 5, 2), tag = ziffern(p + 8, 2);
  if (y < 0 || m < 0 || tag < 0) return false;
  *d = QDate(y, m, tag);
  *t = QTime(0, 0);
  // Anything after the 19th character is ignored: "2024-03-05 14:07:09.123" gives 14:07:09.
  if (n >= 19 && (p[10] == ' ' || p[10] == 'T') && p[13] == ':' && p[16] == ':') {
    const int h = ziffern(p + 11, 2), mi = ziffern(p + 14, 2), se = ziffern(p + 17, 2);
    if (h < 0 || mi < 0 || se < 0) return false;
    *t = QTime(h, mi, se);
  } else if (n != 10) {
    // A date alone means midnight; other lengths, such as "2024-03-05 14:07", are refused and left
    // to the caller's slower parser.
    return false;
  }
  // Digits alone don't make a date: "2024-02-30" gets this far and fails here. The outputs are
  // already written by then, so they count only when the result is true.
  return d->isValid() && t->isValid();
}

QString text(const Roh& r) { return QString::fromUtf8(r.p, r.n); }

// By the storage class alone (columns without a declared type of their own).

Value nachSpeicherklasse(const Roh& r) {
  switch (r.klasse) {
    case SQLITE_INTEGER: return Value(r.i);
    case SQLITE_FLOAT: return Value(r.d);
    case SQLITE_TEXT: return Value(text(r));
    case SQLITE_BLOB: return Value(QByteArray(r.p, r.n));
    default: return {};
  }
}

// A number typed the German way ("1,50", "1.234,50"), with a point ("1.5") or an exponent.
bool textZuZahl(const QString& t, double* out) {
  const QString s = t.trimmed();
  if (vb::ParseBetrag(s, out)) return true;
  if (!vb::IsNumeric(s)) return false;
  QString n = s;
  // A comma marks the German form, where points only group thousands: "1.234,50" becomes
  // "1234,50", then "1234.50". Without a comma the point stays as the decimal sign.
  if (n.contains(u',')) {
    n.remove(u'.');
    n.replace(u',', u'.');
  }
  bool ok = false;
  *out = n.toDouble(&ok);
  return ok;
}

[[noreturn]] void passtNicht(const Value& wert, const Feldangabe& feld, const QString& erwartet) {
  // The three texts go into one arg call, so a "%2" typed by the user inside the value isn't taken
  // for a placeholder.
  throw Fehler(QStringLiteral("Der Wert \"%1\" passt nicht in das Feld %2 (%3 erwartet); es wurde nichts gespeichert.")
                   .arg(wert.toString(), feld.text(), erwartet));
}

qint64 ganzzahl(const Value& wert, const Feldangabe& feld) {
  switch (wert.art()) {
    case Value::Art::Ganzzahl:
    case Value::Art::JaNein: return wert.toLongLong();
    case Value::Art::Zahl: {
      const double d = wert.toDouble();
      // The bound lies just below 2^63 (about 9.223e18); casting a larger double, an infinity or
      // NaN to qint64 would be undefined.
      if (!std::isfinite(d) || std::abs(d) > 9.2e18) passtNicht(wert, feld, QStringLiteral("Ganzzahl"));
      // Rounds instead of truncating, in the default rounding mode with halves going to the even
      // neighbour: 2.5 gives 2, 3.5 gives 4.
      return static_cast<qint64>(std::nearbyint(d));
    }
    case Value::Art::Text: {
      double d = 0;
      if (!textZuZahl(wert.toString(), &d) || std::abs(d) > 9.2e18) passtNicht(wert, feld, QStringLiteral("Ganzzahl"));
      return static_cast<qint64>(std::nearbyint(d));
    }
    default: passtNicht(wert, feld, QStringLiteral("Ganzzahl"));
  }
}

}  // namespace

Value wertAusTyp(const Roh& r, Typ typ) {
  const int klasse = r.klasse;
  if (klasse == SQLITE_NULL) return {};
  // Meaningful only for the two numeric classes, so the branches below check the class before
  // using it.
  const double zahl = klasse == SQLITE_INTEGER ? static_cast<double>(r.i) : r.d;
  switch (typ) {
    case Typ::YesNo:
      // Any nonzero number counts as yes, which covers the -1 that binden writes as well as a 1.
      if (klasse == SQLITE_INTEGER || klasse == SQLITE_FLOAT) return Value(zahl != 0);
      return Value(Value(text(r)).toBool());
    case Typ::Date:
    case Typ::DateTime:
      if (klasse == SQLITE_TEXT) {
        QDate d;
        QTime t;
        // The fixed ISO form is tried first, then the general parser; text neither can read is
        // returned unchanged, so the content stays visible.
        if (isoLesen(r.p, r.n, &d, &t)) return typ == Typ::Date ? Value(d) : Value(d, t);
        const QDateTime dt = vb::ParseDatumZeit(text(r));
        if (dt.isValid()) return typ == Typ::Date ? Value(dt.date()) : Value(dt);
        return Value(text(r));
      }
      return nachSpeicherklasse(r);
    case Typ::Double:
    case Typ::Currency:
      if (klasse == SQLITE_INTEGER || klasse == SQLITE_FLOAT) return Value(zahl);
      // SQLite may hold text in a numeric column; it comes back as text instead of turning into 0.
      return nachSpeicherklasse(r);
    default: return nachSpeicherklasse(r);
  }
}

Value zuSpeicher(const Value& wert, Typ typ, const Feldangabe& feld) {
  if (wert.isNull()) return {};
  // Blank input such as "  " becomes NULL in number, yes/no and date fields, while text fields
  // keep it as typed.
  const bool leererText = wert.art() == Value::Art::Text && wert.toString().trimmed().isEmpty();
  switch (typ) {
    case Typ::Text:
    case Typ::Memo:
      switch (wert.art()) {
        case Value::Art::Text: return wert;
        case Value::Art::JaNein: return Value(wert.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
        case Value::Art::Bytes: passtNicht(wert, feld, QStringLiteral("Text"));
        default: return Value(wert.toString());
      }
    case Typ::Long:
    case Typ::Counter:
      if (leererText) return {};
      return Value(ganzzahl(wert, feld));
    case Typ::Integer:
    case Typ::Byte: {
      if (leererText) return {};
      const qint64 v = ganzzahl(wert, feld);
      // The range is checked after rounding: for a Byte, 255.4 becomes 255 and passes, 255.6
      // becomes 256 and is refused.
      const bool passt = typ == Typ::Integer ? (v >= -32768 && v <= 32767) : (v >= 0 && v <= 255);
      if (!passt) passtNicht(wert, feld, typ == Typ::Integer ? QStringLiteral("Zahl von -32768 bis 32767") : QStringLiteral("Zahl von 0 bis 255"));
      return Value(v);
    }
    case Typ::Double:
    case Typ::Currency: {
      if (leererText) return {};
      if (wert.isNumber()) return Value(wert.toDouble());
      double d = 0;
      if (wert.art() == Value::Art::Text && textZuZahl(wert.toString(), &d)) return Value(d);
      passtNicht(wert, feld, QStringLiteral("Zahl"));
    }
    case Typ::YesNo: {
      if (leererText) return {};
      if (wert.isNumber()) return Value(wert.toDouble() != 0);
      if (wert.art() == Value::Art::Text) {
        const QString t = wert.toString().trimmed().toLower();
        if (t == u"wahr" || t == u"true" || t == u"ja") return Value(true);
        if (t == u"falsch" || t == u"false" || t == u"nein") return Value(false);
        double d = 0;
        // Numbers work as yes/no too, once the words have failed: "-1" is true, "0" is false.
        if (textZuZahl(t, &d)) return Value(d != 0);
      }
      passtNicht(wert, feld, QStringLiteral("Ja/Nein"));
    }
    case Typ::Date:
    case Typ::DateTime: {
      if (leererText) return {};
      QDateTime dt;
      if (wert.art() == Value::Art::Bytes) passtNicht(wert, feld, QStringLiteral("Datum"));
      // A Date column drops the time of day here.
      if (wert.art() == Value::Art::Datum || wert.art() == Value::Art::DatumZeit)
        return typ == Typ::Date ? Value(wert.toDate()) : Value(wert.toDate(), wert.toTime());
      dt = wert.toDateTime();
      if (!dt.isValid()) passtNicht(wert, feld, QStringLiteral("Datum"));
      return typ == Typ::Date ? Value(dt.date()) : Value(dt);
    }
    case Typ::Binary: return Value(wert.toByteArray());
    case Typ::Ohne: return wert;
  }
  return wert;
}

namespace {

// UTF-8 of a text without surrogates into `z` (room for three bytes a unit); false when the
// text holds surrogates (Qt's encoder decides pairs and strays then). Returns the end.
char* Utf8(QStringView t, char* z, bool* einfach) {
  // One, two or three bytes per unit, depending on its size: "ü" (U+00FC) gives C3 BC, "€"
  // (U+20AC) gives E2 82 AC.
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      *z++ = static_cast<char>(u);
    } else if (u < 0x800) {
      *z++ = static_cast<char>(0xC0 | (u >> 6));
      *z++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0xD800 || u > 0xDFFF) {
      *z++ = static_cast<char>(0xE0 | (u >> 12));
      *z++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *z++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
      *einfach = false;
      // Bytes written so far are left behind; the caller must discard them and encode the whole
      // text again.
      return z;
    }
  }
  *einfach = true;
  return z;
}

}  // namespace

void binden(sqlite3_stmt* s, int i, const Value& wert, Bindepuffer* puffer) {
  switch (wert.art()) {
    case Value::Art::Null: sqlite3_bind_null(s, i); break;
    case Value::Art::Ganzzahl: sqlite3_bind_int64(s, i, wert.toLongLong()); break;
    case Value::Art::Zahl: sqlite3_bind_double(s, i, wert.toDouble()); break;
    case Value::Art::JaNein: sqlite3_bind_int64(s, i, wert.toBool() ? -1 : 0); break;
    case Value::Art::Text: {
      const QString t = wert.toString();
      bool einfach = false;
      // into the caller's room, bound without a copy
      if (puffer && t.size() * 3 <= puffer->ende - puffer->frei) {
        char* anfang = puffer->frei;
        char* z = Utf8(t, anfang, &einfach);
        if (einfach) {
          // SQLITE_STATIC makes SQLite keep the pointer, so the caller's buffer must stay alive
          // and unchanged as long as the statement uses this binding.
          sqlite3_bind_text(s, i, anfang, static_cast<int>(z - anfang), SQLITE_STATIC);
          // Moved only on success, and only by the bytes used: 100 ASCII characters need 300 free
          // bytes to get in but take up 100.
          puffer->frei = z;
          break;
        }
      }
      // short texts on the stack (SQLite copies them): no buffer of our own per value
      constexpr qsizetype kKurz = 256;
      if (t.size() <= kKurz) {
        char platz[kKurz * 3];
        char* z = Utf8(t, platz, &einfach);
        if (einfach) {
          // platz ends with this block, so SQLite has to take its own copy.
          sqlite3_bind_text(s, i, platz, static_cast<int>(z - platz), SQLITE_TRANSIENT);
          break;
        }
      }
      // Long texts and those with surrogates, such as emoji, end up here.
      const QByteArray b = t.toUtf8();
      sqlite3_bind_text(s, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      break;
    }
    case Value::Art::Datum: {
      // The same ISO form that isoLesen takes on its fast path when reading back.
      const QByteArray b = wert.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
      sqlite3_bind_text(s, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      break;
    }
    case Value::Art::DatumZeit: {
      const QByteArray b =
          (wert.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + wert.toTime().toString(QStringLiteral("HH:mm:ss"))).toUtf8();
      sqlite3_bind_text(s, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      break;
    }
    case Value::Art::Bytes: {
      const QByteArray b = wert.toByteArray();
      sqlite3_bind_blob(s, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      break;
    }
  }
}

Typ typDerErgebnisspalte(sqlite3_stmt* s, int i) {
  const char* d = sqlite3_column_decltype(s, i);
  // SQLite reports no declared type for expressions such as count(*); with Typ::Ohne, wertAusTyp
  // goes by the storage class of each cell.
  if (!d) return Typ::Ohne;
  return TypAusDeklaration(QString::fromUtf8(d), false);
}

}  // namespace db::detail
