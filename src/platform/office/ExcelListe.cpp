#include "platform/office/ExcelListe.h"

#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Zeilenfortschritt.h"
#include "platform/vb/Speicher.h"
#include "platform/vb/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <numeric>
#include <vector>
#include <xlsxwriter.h>

namespace office {

namespace {

// Excel's standard palette: colour index 35 and 36.
constexpr lxw_color_t kHellgruen = 0xCCFFCC;
constexpr lxw_color_t kHellgelb = 0xFFFF99;

// A cell's format; each combination becomes one format of the workbook, made on first use.
struct Zellart {
  enum Farbe : uint8_t { keine, gelb, gruen };
  bool fett = false;
  Farbe farbe = keine;
  bool zentriert = false;
  bool rahmen = false;
  bool datum = false;
  size_t index() const {
    return size_t(fett) | size_t(farbe) << 1 | size_t(zentriert) << 3 | size_t(rahmen) << 4 | size_t(datum) << 5;
  }
};
constexpr size_t kZellarten = 64;

struct Bereich {
  int r1, c1, r2, c2;  // inclusive, 0-based, in any order as Excel's Range(cell, cell)
  bool enthaelt(int r, int c) const {
    return r >= std::min(r1, r2) && r <= std::max(r1, r2) && c >= std::min(c1, c2) && c <= std::max(c1, c2);
  }
};

// The columns of a grid the list takes.
QList<int> GridSpalten(const grid::FlexGrid& g, Spaltenwahl wahl) {
  QList<int> spalten;
  for (int c = 0; c < g.Cols(); ++c)
    if (wahl == Spaltenwahl::Alle || g.ColWidth(c) != 0) spalten.append(c);
  return spalten;
}

}  // namespace

Exportliste Liste(const Werteblock& block) {
  int spalten = 0;
  for (const QStringList& z : block) spalten = std::max(spalten, static_cast<int>(z.size()));
  return {static_cast<int>(block.size()), spalten, [&block](int r, int c) { return block[r].value(c); }};
}

Exportliste Liste(const grid::GridDaten& zellen, const QList<int>& spalten, Umformen umformen) {
  std::vector<int> zeilen(static_cast<size_t>(zellen.Rows()));
  std::iota(zeilen.begin(), zeilen.end(), 0);
  auto kopie = std::make_shared<const grid::GridDaten>(zellen.zeilen(zeilen));
  return {kopie->Rows(), static_cast<int>(spalten.size()), [kopie, spalten, umformen](int r, int c) {
            const int spalte = spalten[c];
            QString text = kopie->gueltig(r, spalte) ? kopie->text(r, spalte) : QString();
            return umformen ? umformen(r, c, std::move(text)) : text;
          }};
}

Exportliste Liste(const grid::FlexGrid& g, Spaltenwahl wahl) { return Liste(g.Daten(), GridSpalten(g, wahl)); }

Werteblock Block(const Exportliste& liste) {
  Werteblock block;
  block.reserve(liste.zeilen);
  for (int r = 0; r < liste.zeilen; ++r) {
    QStringList zeile;
    zeile.reserve(liste.spalten);
    for (int c = 0; c < liste.spalten; ++c) zeile.append(liste.text(r, c));
    block.append(zeile);
  }
  return block;
}

Werteblock SichtbareSpalten(const Werteblock& zeilen, const QList<int>& spaltenbreiten) {
  int spalten = 0;
  for (const QStringList& z : zeilen) spalten = std::max(spalten, static_cast<int>(z.size()));
  QList<int> sichtbar;
  for (int c = 0; c < spalten; ++c)
    if (c >= spaltenbreiten.size() || spaltenbreiten[c] != 0) sichtbar.append(c);
  Werteblock block;
  block.reserve(zeilen.size());
  for (const QStringList& z : zeilen) {
    QStringList zeile;
    zeile.reserve(sichtbar.size());
    for (int c : sichtbar) zeile.append(z.value(c));
    block.append(zeile);
  }
  return block;
}

Werteblock AlleSpalten(const grid::FlexGrid& g) { return Block(Liste(g, Spaltenwahl::Alle)); }

Werteblock SichtbareSpalten(const grid::FlexGrid& g) { return Block(Liste(g, Spaltenwahl::Sichtbare)); }

QString Blattname(const QString& name) {
  QString n = name;
  for (QChar& ch : n) {
    if (ch == u'[') ch = u'(';
    else if (ch == u']') ch = u')';
    else if (ch == u':' || ch == u'\\' || ch == u'/' || ch == u'?' || ch == u'*') ch = u'-';
  }
  while (n.startsWith(u'\'')) n.remove(0, 1);
  while (n.endsWith(u'\'')) n.chop(1);
  n = n.left(31);
  while (n.endsWith(u'\'')) n.chop(1);
  return n.isEmpty() ? QStringLiteral("Tabelle1") : n;
}

Eingabe AlsEingabe(QStringView t) {
  Eingabe e;
  const qsizetype n = t.size();
  const auto ziffer = [&](qsizetype i) { return i < n && t[i] >= u'0' && t[i] <= u'9'; };
  // A number: "-", then "0" or 1 to 15 digits without a leading zero, then the end or a comma
  // and 1 to 15 digits.
  qsizetype i = t.startsWith(u'-') ? 1 : 0;
  if (ziffer(i)) {
    if (t[i] == u'0') {
      ++i;
    } else {
      const qsizetype anfang = i;
      while (ziffer(i) && i - anfang < 15) ++i;
    }
    bool zahl = i == n;
    if (i < n && t[i] == u',') {
      const qsizetype anfang = ++i;
      while (ziffer(i) && i - anfang < 15) ++i;
      zahl = i == n && i > anfang;
    }
    if (zahl) {
      // at most 32 characters, all of them ASCII; the comma read as the decimal point
      std::array<char, 32> ascii{};
      for (qsizetype k = 0; k < n; ++k) ascii[size_t(k)] = t[k] == u',' ? '.' : static_cast<char>(t[k].unicode());
      std::from_chars(ascii.data(), ascii.data() + n, e.zahl);
      e.art = Eingabe::Art::Zahl;
      return e;
    }
  }
  // A date: day and month of one or two digits, the year of four, between points.
  const auto teil = [&](qsizetype& k, int minimal, int maximal, int& wert) {
    const qsizetype anfang = k;
    for (wert = 0; ziffer(k) && k - anfang < maximal; ++k) wert = wert * 10 + (t[k].unicode() - u'0');
    return k - anfang >= minimal;
  };
  const auto punkt = [&](qsizetype& k) {
    if (k >= n || t[k] != u'.') return false;
    ++k;
    return true;
  };
  qsizetype k = 0;
  int tag = 0, monat = 0, jahr = 0;
  if (teil(k, 1, 2, tag) && punkt(k) && teil(k, 1, 2, monat) && punkt(k) && teil(k, 4, 4, jahr) && k == n) {
    const QDate d(jahr, monat, tag);
    // Excel keeps dates before its first day as the text typed.
    if (d.isValid() && d >= QDate(1900, 1, 1)) {
      e.art = Eingabe::Art::Datum;
      e.datum = d;
    }
  }
  return e;
}

namespace {

// Excel's limit of the characters of one cell.
constexpr int kMaxZellenText = 32767;

QString Zellname(int r, int c) {
  QString spalte;
  for (int n = c + 1; n > 0; n = (n - 1) / 26) spalte.prepend(QChar(u'A' + (n - 1) % 26));
  return spalte + QString::number(r + 1);
}

// Text in a page header or footer: "&" starts a code there and is doubled to stand for itself.
QByteArray KopfText(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")).toUtf8(); }

// The width a fitted column needs for its texts, in Excel's character units: the longest line
// of its cells (`zeichen`, the lines of bold cells counted 1.1 times), within Excel's 255. An
// empty column keeps the standard width.
double Spaltenbreite(double zeichen) { return zeichen == 0 ? LXW_DEF_COL_WIDTH : std::min(255.0, zeichen + 1.0); }
// The characters of a text's longest line.
double LaengsteZeile(QStringView text) {
  qsizetype laengste = 0;
  for (const QStringView zeile : text.split(u'\n')) laengste = std::max(laengste, zeile.size());
  return static_cast<double>(laengste);
}

// A cell's text as UTF-8 ending in a zero, in `puffer`, which serves cell after cell: a text
// of ASCII characters (nearly every text of a list) is copied over without a new buffer.
const char* Utf8(QStringView text, QByteArray& puffer) {
  const char16_t* p = text.utf16();
  const qsizetype n = text.size();
  if (std::any_of(p, p + n, [](char16_t ch) { return ch >= 0x80; })) {
    puffer = text.toUtf8();
    return puffer.constData();
  }
  puffer.resize(n);
  char* ziel = puffer.data();
  for (qsizetype i = 0; i < n; ++i) ziel[i] = static_cast<char>(p[i]);
  return puffer.constData();
}

struct Mappe {
  QString pfad;
  lxw_workbook* wb = nullptr;
  QString fehler;  // the first failed call into the library
  bool ok(lxw_error e, const QString& was) {
    if (e != LXW_NO_ERROR && fehler.isEmpty())
      fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (%2: %3).").arg(pfad, was, QString::fromUtf8(lxw_strerror(e)));
    return e == LXW_NO_ERROR;
  }
  // A cell written: the failure names the cell.
  void zelle(lxw_error e, int r, int c) {
    if (e != LXW_NO_ERROR) ok(e, Zellname(r, c));
  }
};

bool MappeSchreiben(const QString& tmp, const QString& pfad, const QString& blatt, const Exportliste& liste,
                    const ExcelOptionen& optionen, QStringList* gekuerzt, const Fortschritt& fortschritt,
                    QString* fehler) {
  const int zeilen = liste.zeilen;
  const int spalten = liste.spalten;
  const QByteArray tmpName = QFile::encodeName(tmp);
  // Rows go out in order and are not kept once written, so the sheet never lies in memory whole.
  lxw_workbook_options einstellungen{};
  einstellungen.constant_memory = LXW_TRUE;
  Mappe m{pfad, workbook_new_opt(tmpName.constData(), &einstellungen), {}};
  if (!m.wb) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(pfad);
    return false;
  }
  lxw_workbook* wb = m.wb;
  const QByteArray name = Blattname(blatt).toUtf8();
  lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
  if (!ws) ws = workbook_add_worksheet(wb, "Tabelle1");
  if (!ws) {
    workbook_close(wb);
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(pfad);
    return false;
  }

  const int kz = std::clamp(optionen.kopfzeile, 0, std::max(zeilen - 1, 0));
  const Bereich kopf{kz, 1, kz, spalten - 1};
  const Bereich schluessel{1, 0, zeilen - 1, 0};
  const Bereich rahmen{0, 0, zeilen - 1, spalten - 1};
  const bool links = optionen.ausrichtenUndEinpassen;
  std::array<lxw_format*, kZellarten> formate{};
  auto format = [&](const Zellart& a) -> lxw_format* {
    if (!a.fett && !a.farbe && !a.zentriert && !a.rahmen && !a.datum && !links) return nullptr;
    lxw_format*& f = formate[a.index()];
    if (f) return f;
    f = workbook_add_format(wb);
    if (a.fett) format_set_bold(f);
    if (a.farbe) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, a.farbe == Zellart::gelb ? kHellgelb : kHellgruen);
    }
    if (links) {
      // Every column left and top aligned and wrapped, set after the header's centring.
      format_set_align(f, LXW_ALIGN_LEFT);
      format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
      format_set_text_wrap(f);
    } else if (a.zentriert) {
      format_set_align(f, LXW_ALIGN_CENTER);
      format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    }
    if (a.rahmen) format_set_border(f, LXW_BORDER_THIN);
    if (a.datum) format_set_num_format(f, "dd.mm.yyyy");
    return f;
  };

  if (!optionen.kopfLinks.isEmpty() || !optionen.kopfRechts.isEmpty()) {
    const QDate datum = optionen.datum.isValid() ? optionen.datum : QDate::currentDate();
    QByteArray kopfzeile;
    if (!optionen.kopfLinks.isEmpty()) kopfzeile += "&L" + KopfText(optionen.kopfLinks);
    if (!optionen.kopfRechts.isEmpty()) kopfzeile += "&R" + KopfText(optionen.kopfRechts + vb::FormatDatum(datum));
    m.ok(worksheet_set_header(ws, kopfzeile.constData()), QStringLiteral("Kopfzeile"));
    m.ok(worksheet_set_footer(ws, "&R&10Seite: &P von &N"), QStringLiteral("Fußzeile"));
    worksheet_set_print_scale(ws, 85);
  }

  // the longest line of each fitted column so far, in characters (bold ones counting 1.1)
  std::vector<double> breiten(links ? static_cast<size_t>(spalten) : 0, 0.0);
  QByteArray utf8;
  // Every cell of the block, and the cells the two ranges reach beyond it (A2 or B1).
  const int letzteZeile = std::max(zeilen, 2) - 1;
  const int letzteSpalte = std::max(spalten, 2) - 1;
  for (int r = 0; r <= letzteZeile && m.fehler.isEmpty(); ++r) {
    const auto zeile = static_cast<lxw_row_t>(r);
    // a row's height goes before its cells: a written row is not visited again
    if (r == kz) m.ok(worksheet_set_row(ws, zeile, 20, nullptr), QStringLiteral("Zeilenhöhe"));
    for (int c = 0; c <= letzteSpalte; ++c) {
      Zellart a;
      if (kopf.enthaelt(r, c)) a.fett = true, a.farbe = Zellart::gelb, a.zentriert = true;
      if (schluessel.enthaelt(r, c)) a.fett = true, a.farbe = Zellart::gruen;
      a.rahmen = rahmen.enthaelt(r, c);
      const bool imBlock = r < zeilen && c < spalten;
      if (!imBlock && !a.fett) continue;
      QString text = imBlock ? liste.text(r, c) : QString();
      const auto spalte = static_cast<lxw_col_t>(c);
      if (text.isEmpty()) {
        if (lxw_format* f = format(a)) m.zelle(worksheet_write_blank(ws, zeile, spalte, f), r, c);
        continue;
      }
      if (links && imBlock) {
        double& breite = breiten[static_cast<size_t>(c)];
        breite = std::max(breite, LaengsteZeile(text) * (a.fett ? 1.1 : 1.0));
      }
      const Eingabe eingabe = AlsEingabe(text);
      if (eingabe.art == Eingabe::Art::Zahl) {
        m.zelle(worksheet_write_number(ws, zeile, spalte, eingabe.zahl, format(a)), r, c);
        continue;
      }
      if (eingabe.art == Eingabe::Art::Datum) {
        a.datum = true;
        lxw_datetime dt{eingabe.datum.year(), eingabe.datum.month(), eingabe.datum.day(), 0, 0, 0.0};
        m.zelle(worksheet_write_datetime(ws, zeile, spalte, &dt, format(a)), r, c);
        continue;
      }
      if (text.size() > kMaxZellenText) {
        // Cut to what Excel holds, never through a character of two halves; the export says so.
        text.truncate(text.at(kMaxZellenText - 1).isHighSurrogate() ? kMaxZellenText - 1 : kMaxZellenText);
        if (gekuerzt) gekuerzt->append(Zellname(r, c));
      }
      m.zelle(worksheet_write_string(ws, zeile, spalte, Utf8(text, utf8), format(a)), r, c);
    }
    if (fortschritt && r < zeilen) fortschritt(r + 1, zeilen);
  }
  if (links)
    for (int c = 0; c < spalten; ++c) {
      const auto spalte = static_cast<lxw_col_t>(c);
      m.ok(worksheet_set_column(ws, spalte, spalte, Spaltenbreite(breiten[static_cast<size_t>(c)]), format(Zellart{})),
           QStringLiteral("Spaltenbreite"));
    }

  const lxw_error e = workbook_close(wb);
  if (!m.fehler.isEmpty()) {
    if (fehler) *fehler = m.fehler;
    return false;
  }
  if (e != LXW_NO_ERROR) {
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(pfad, QString::fromUtf8(lxw_strerror(e)));
    return false;
  }
  return true;
}

}  // namespace

bool ExcelListeSchreiben(const QString& pfad, const QString& blatt, const Exportliste& liste, QString* fehler,
                         const ExcelOptionen& optionen, QStringList* gekuerzt, const Fortschritt& fortschritt) {
  if (liste.zeilen <= 0 || liste.spalten <= 0) {
    if (fehler) *fehler = QStringLiteral("Die Liste hat keine sichtbare Spalte; es gibt nichts zu exportieren.");
    return false;
  }
  // The workbook is written next to the target and moved there only when complete.
  return UeberTemporaereDatei(pfad, [&](const QString& tmp, QString* fehlerText) {
    if (gekuerzt) gekuerzt->clear();
    return MappeSchreiben(tmp, pfad, blatt, liste, optionen, gekuerzt, fortschritt, fehlerText);
  }, fehler);
}

bool ExcelListeSchreiben(const QString& pfad, const QString& blatt, const Werteblock& block, QString* fehler,
                         const ExcelOptionen& optionen, QStringList* gekuerzt) {
  return ExcelListeSchreiben(pfad, blatt, Liste(block), fehler, optionen, gekuerzt);
}

QString GekuerztHinweis(const QStringList& zellen) {
  return QStringLiteral("Excel fasst höchstens 32.767 Zeichen in einer Zelle. %1 %2 wurde%3 deshalb gekürzt.")
      .arg(zellen.size() == 1 ? QStringLiteral("Die Zelle") : QStringLiteral("Die Zellen"), zellen.join(QStringLiteral(", ")),
           zellen.size() == 1 ? QString() : QStringLiteral("n"));
}

QString ExcelListeExportieren(const QString& blatt, Exportliste liste, const QString& verzeichnis,
                              const ExcelOptionen& optionen) {
  QStringList gekuerzt;
  const QString pfad =
      ErstellenUndOeffnen(NeuerDateipfad(Blattname(blatt).trimmed(), QStringLiteral("xlsx"), verzeichnis),
                          [&](const QString& ziel, QString* fehler) {
                            ui::Zeilenfortschritt anzeige(QStringLiteral("Excel-Liste"));
                            const bool ok = ExcelListeSchreiben(ziel, blatt, liste, fehler, optionen, &gekuerzt,
                                                                [&anzeige](int geschrieben, int gesamt) {
                                                                  anzeige.zeilen(geschrieben, gesamt);
                                                                });
                            // the list's copy of the cells, its texts and the library's buffers go back
                            liste = {};
                            vb::SpeicherZurueckgeben();
                            return ok;
                          },
                          Dokumentart::Liste);
  if (!pfad.isEmpty() && !gekuerzt.isEmpty())
    ui::MsgBox(GekuerztHinweis(gekuerzt), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  return pfad;
}

QString ExcelListeExportieren(const QString& blatt, const Werteblock& block, const QString& verzeichnis,
                              const ExcelOptionen& optionen) {
  return ExcelListeExportieren(blatt, Liste(block), verzeichnis, optionen);
}

}  // namespace office
