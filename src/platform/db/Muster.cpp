// The case-free text comparison: one folding of letters for SQL's LIKE, for the NOCASE
// collation (both registered on every connection in place of SQLite's, which fold only ASCII
// letters) and for the "Like" and the comparisons of search criteria. Letters are compared by
// Unicode case folding, so "MÜLLER", "Müller" and "müller" are the same text.
#include "platform/db/Intern.h"

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace db::detail {

namespace {

char32_t Falten(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
  return QChar::toCaseFolded(c);
}

// The code point of UTF-8 text at s[i], folded; i moves past it. A byte that begins no valid
// sequence stands for U+FFFD.
char32_t NaechstesUtf8(const unsigned char* s, int n, int& i) {
  const unsigned char b = s[i];
  char32_t c = 0xFFFD;
  int laenge = 1;
  if (b < 0x80) {
    c = b;
  } else if ((b & 0xE0) == 0xC0) {
    laenge = 2;
  } else if ((b & 0xF0) == 0xE0) {
    laenge = 3;
  } else if ((b & 0xF8) == 0xF0) {
    laenge = 4;
  }
  if (laenge > 1) {
    if (i + laenge > n) {
      laenge = 1;
    } else {
      c = b & (0x7F >> laenge);
      for (int k = 1; k < laenge; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) {
          c = 0xFFFD;
          laenge = 1;
          break;
        }
        c = (c << 6) | (s[i + k] & 0x3F);
      }
    }
  }
  i += laenge;
  return Falten(c);
}

// The code point of UTF-16 text at s[i], folded; i moves past it.
char32_t NaechstesUtf16(QStringView s, qsizetype& i) {
  char32_t c = s[i].unicode();
  if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
    c = QChar::surrogateToUcs4(s[i].unicode(), s[i + 1].unicode());
    ++i;
  }
  ++i;
  return Falten(c);
}

void AusUtf8(const unsigned char* s, int n, std::u32string& aus) {
  aus.clear();
  for (int i = 0; i < n;) aus.push_back(NaechstesUtf8(s, n, i));
}

void AusUtf16(QStringView s, std::u32string& aus) {
  aus.clear();
  for (qsizetype i = 0; i < s.size();) aus.push_back(NaechstesUtf16(s, i));
}

// NOCASE: folded code point by code point; equal up to the shorter text, the shorter comes
// first. Letters A-Z and a-z compare as SQLite's own NOCASE compares them (ASCII texts keep
// their order), every other letter by its folding. Runs for every comparison of a text
// column, so ASCII takes no decoding.
int NocaseVergleichen(void*, int na, const void* a, int nb, const void* b) {
  const auto* p = static_cast<const unsigned char*>(a);
  const auto* q = static_cast<const unsigned char*>(b);
  // Keys of one index often share a long beginning (a prefix, a table name, a number's first
  // digits): bytes that are equal need no folding. The comparison goes on from the start of
  // the character in which the texts first differ.
  const int m = std::min(na, nb);
  int k = 0;
  for (std::uint64_t x, y; k + 8 <= m; k += 8) {
    std::memcpy(&x, p + k, 8);
    std::memcpy(&y, q + k, 8);
    if (x != y) break;
  }
  while (k < m && p[k] == q[k]) ++k;
  if (k == m) return (na > m ? 1 : 0) - (nb > m ? 1 : 0);
  while (k > 0 && (p[k] & 0xC0) == 0x80) --k;
  int i = k, j = k;
  while (i < na && j < nb) {
    char32_t x = p[i], y = q[j];
    if (x < 0x80 && y < 0x80) {
      x = Falten(x);
      y = Falten(y);
      ++i;
      ++j;
    } else {
      x = NaechstesUtf8(p, na, i);
      y = NaechstesUtf8(q, nb, j);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return (i < na ? 1 : 0) - (j < nb ? 1 : 0);
}

// One element of a pattern.
struct Teil {
  enum Art : unsigned char { Zeichen, Eins, Ziffer, Folge } art;
  char32_t c;
};

void Zerlegen(const std::u32string& muster, Musterart art, char32_t escape, std::vector<Teil>& teile) {
  teile.clear();
  for (size_t i = 0; i < muster.size(); ++i) {
    const char32_t c = muster[i];
    if (art == Musterart::Sql) {
      if (escape != 0 && c == escape && i + 1 < muster.size()) {
        teile.push_back({Teil::Zeichen, muster[++i]});
        continue;
      }
      if (c == U'%') teile.push_back({Teil::Folge, 0});
      else if (c == U'_') teile.push_back({Teil::Eins, 0});
      else teile.push_back({Teil::Zeichen, c});
    } else {
      if (c == U'*') teile.push_back({Teil::Folge, 0});
      else if (c == U'?') teile.push_back({Teil::Eins, 0});
      else if (c == U'#') teile.push_back({Teil::Ziffer, 0});
      else teile.push_back({Teil::Zeichen, c});
    }
    // A run of "any run" is one.
    if (teile.size() > 1 && teile.back().art == Teil::Folge && teile[teile.size() - 2].art == Teil::Folge) teile.pop_back();
  }
}

bool Passt(const Teil& t, char32_t c) {
  switch (t.art) {
    case Teil::Zeichen: return t.c == c;
    case Teil::Eins: return true;
    case Teil::Ziffer: return c >= U'0' && c <= U'9';
    case Teil::Folge: return false;
  }
  return false;
}

// Matches with backtracking to the last "any run" only: each run takes as little as it can and
// grows one character at a time, so the work stays within text length times pattern length.
bool Vergleichen(const std::u32string& text, const std::vector<Teil>& teile) {
  size_t t = 0, p = 0;
  size_t folgeP = std::u32string::npos, folgeT = 0;
  while (t < text.size()) {
    if (p < teile.size() && teile[p].art == Teil::Folge) {
      folgeP = p++;
      folgeT = t;
      continue;
    }
    if (p < teile.size() && Passt(teile[p], text[t])) {
      ++p;
      ++t;
      continue;
    }
    if (folgeP == std::u32string::npos) return false;
    p = folgeP + 1;
    t = ++folgeT;
  }
  while (p < teile.size() && teile[p].art == Teil::Folge) ++p;
  return p == teile.size();
}

struct Puffer {
  std::u32string text, muster;
  std::vector<Teil> teile;
};
Puffer& Puffer_() {
  thread_local Puffer p;
  return p;
}

// like(pattern, text [, escape]): what "text LIKE pattern [ESCAPE escape]" calls. Null when
// any argument is Null, as SQL's LIKE.
void SqlLike(sqlite3_context* ctx, int n, sqlite3_value** argv) {
  for (int i = 0; i < n; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  Puffer& p = Puffer_();
  char32_t escape = 0;
  if (n == 3) {
    AusUtf8(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]), p.muster);
    if (p.muster.size() != 1) return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
    escape = p.muster[0];
  }
  const unsigned char* muster = sqlite3_value_text(argv[0]);
  const int musterBytes = sqlite3_value_bytes(argv[0]);
  if (musterBytes > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
    return sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
  AusUtf8(muster, musterBytes, p.muster);
  Zerlegen(p.muster, Musterart::Sql, escape, p.teile);
  AusUtf8(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), p.text);
  sqlite3_result_int(ctx, Vergleichen(p.text, p.teile) ? 1 : 0);
}

}  // namespace

int TexteVergleichen(QStringView a, QStringView b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = NaechstesUtf16(a, i), y = NaechstesUtf16(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  return (i < a.size() ? 1 : 0) - (j < b.size() ? 1 : 0);
}

bool PasstMuster(QStringView text, QStringView muster, Musterart art, char32_t escape) {
  Puffer& p = Puffer_();
  AusUtf16(muster, p.muster);
  Zerlegen(p.muster, art, art == Musterart::Sql ? Falten(escape) : 0, p.teile);
  AusUtf16(text, p.text);
  return Vergleichen(p.text, p.teile);
}

}  // namespace db::detail

namespace db {

int TextvergleichAnmelden(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  int rc = sqlite3_create_function(db, "like", 2, flags, nullptr, detail::SqlLike, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "like", 3, flags, nullptr, detail::SqlLike, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, detail::NocaseVergleichen, nullptr);
  return rc;
}

}  // namespace db
