#include "platform/office/ExcelListe.h"

#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <functional>
#include <algorithm>
#include <xlsxwriter.h>

namespace office {

namespace {

// Excel's standard palette: colour index 35 and 36.
constexpr lxw_color_t kHellgruen = 0xCCFFCC;
constexpr lxw_color_t kHellgelb = 0xFFFF99;

struct Zellart {
  bool fett = false;
  lxw_color_t farbe = 0;  // 0: none
  bool zentriert = false;
  bool rahmen = false;
  bool datum = false;
  bool operator<(const Zellart& o) const {
    return std::tie(fett, farbe, zentriert, rahmen, datum) < std::tie(o.fett, o.farbe, o.zentriert, o.rahmen, o.datum);
  }
};

struct Bereich {
  int r1, c1, r2, c2;  // inclusive, 0-based, in any order as Excel's Range(cell, cell)
  bool enthaelt(int r, int c) const {
    return r >= std::min(r1, r2) && r <= std::max(r1, r2) && c >= std::min(c1, c2) && c <= std::max(c1, c2);
  }
};

}  // namespace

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

Werteblock AlleSpalten(const grid::FlexGrid& g) {
  Werteblock block;
  block.reserve(g.Rows());
  for (int r = 0; r < g.Rows(); ++r) {
    QStringList zeile;
    zeile.reserve(g.Cols());
    for (int c = 0; c < g.Cols(); ++c) zeile.append(g.TextMatrix(r, c));
    block.append(zeile);
  }
  return block;
}

Werteblock SichtbareSpalten(const grid::FlexGrid& g) {
  QList<int> breiten;
  for (int c = 0; c < g.Cols(); ++c) breiten.append(g.ColWidth(c));
  return SichtbareSpalten(AlleSpalten(g), breiten);
}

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
// of its cells, bold cells a little wider, within Excel's 255. An empty column keeps the
// standard width.
double Spaltenbreite(const Werteblock& block, int spalte, const std::function<bool(int)>& fett) {
  double breite = 0;
  for (int r = 0; r < block.size(); ++r) {
    const QString text = block[r].value(spalte);
    for (const QStringView zeile : QStringView(text).split(u'\n')) {
      const double zeichen = zeile.size() * (fett(r) ? 1.1 : 1.0);
      breite = std::max(breite, zeichen);
    }
  }
  return breite == 0 ? LXW_DEF_COL_WIDTH : std::min(255.0, breite + 1.0);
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
};

bool MappeSchreiben(const QString& tmp, const QString& pfad, const QString& blatt, const Werteblock& block, int zeilen,
                    int spalten, const ExcelOptionen& optionen, QStringList* gekuerzt, QString* fehler) {
  const QByteArray tmpName = QFile::encodeName(tmp);
  Mappe m{pfad, workbook_new(tmpName.constData()), {}};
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
  QMap<Zellart, lxw_format*> formate;
  auto format = [&](const Zellart& a) -> lxw_format* {
    if (!a.fett && !a.farbe && !a.zentriert && !a.rahmen && !a.datum && !links) return nullptr;
    auto it = formate.find(a);
    if (it != formate.end()) return *it;
    lxw_format* f = workbook_add_format(wb);
    if (a.fett) format_set_bold(f);
    if (a.farbe) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, a.farbe);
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
    formate.insert(a, f);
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

  static const QRegularExpression kGanzzahl(QStringLiteral("^-?(0|[1-9][0-9]{0,14})$"));
  static const QRegularExpression kKomma(QStringLiteral("^-?(0|[1-9][0-9]{0,14}),[0-9]{1,15}$"));
  static const QRegularExpression kDatum(QStringLiteral("^[0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{4}$"));
  // Excel keeps dates before its first day as the text typed.
  const QDate ersterTag(1900, 1, 1);

  // Every cell of the block, and the cells the two ranges reach beyond it (A2 or B1).
  const int letzteZeile = std::max(zeilen, 2) - 1;
  const int letzteSpalte = std::max(spalten, 2) - 1;
  for (int r = 0; r <= letzteZeile && m.fehler.isEmpty(); ++r) {
    for (int c = 0; c <= letzteSpalte; ++c) {
      Zellart a;
      if (kopf.enthaelt(r, c)) a.fett = true, a.farbe = kHellgelb, a.zentriert = true;
      if (schluessel.enthaelt(r, c)) a.fett = true, a.farbe = kHellgruen;
      a.rahmen = rahmen.enthaelt(r, c);
      const bool imBlock = r < zeilen && c < spalten;
      if (!imBlock && !a.fett) continue;
      QString text = imBlock ? block[r].value(c) : QString();
      const auto zeile = static_cast<lxw_row_t>(r);
      const auto spalte = static_cast<lxw_col_t>(c);
      const QString zelle = Zellname(r, c);
      if (text.isEmpty()) {
        if (lxw_format* f = format(a)) m.ok(worksheet_write_blank(ws, zeile, spalte, f), zelle);
        continue;
      }
      if (kGanzzahl.match(text).hasMatch() || kKomma.match(text).hasMatch()) {
        m.ok(worksheet_write_number(ws, zeile, spalte, QString(text).replace(u',', u'.').toDouble(), format(a)), zelle);
        continue;
      }
      if (kDatum.match(text).hasMatch()) {
        const QDate d = vb::ParseDatum(text);
        if (d.isValid() && d >= ersterTag) {
          a.datum = true;
          lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0.0};
          m.ok(worksheet_write_datetime(ws, zeile, spalte, &dt, format(a)), zelle);
          continue;
        }
      }
      if (text.size() > kMaxZellenText) {
        // Cut to what Excel holds, never through a character of two halves; the export says so.
        text.truncate(text.at(kMaxZellenText - 1).isHighSurrogate() ? kMaxZellenText - 1 : kMaxZellenText);
        if (gekuerzt) gekuerzt->append(zelle);
      }
      const QByteArray utf8 = text.toUtf8();
      m.ok(worksheet_write_string(ws, zeile, spalte, utf8.constData(), format(a)), zelle);
    }
  }
  m.ok(worksheet_set_row(ws, static_cast<lxw_row_t>(kz), 20, nullptr), QStringLiteral("Zeilenhöhe"));
  if (optionen.ausrichtenUndEinpassen)
    for (int c = 0; c < spalten; ++c) {
      const double breite = Spaltenbreite(block, c, [&](int r) { return kopf.enthaelt(r, c) || schluessel.enthaelt(r, c); });
      const auto spalte = static_cast<lxw_col_t>(c);
      m.ok(worksheet_set_column(ws, spalte, spalte, breite, format(Zellart{})), QStringLiteral("Spaltenbreite"));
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

bool ExcelListeSchreiben(const QString& pfad, const QString& blatt, const Werteblock& block, QString* fehler,
                         const ExcelOptionen& optionen, QStringList* gekuerzt) {
  const int zeilen = static_cast<int>(block.size());
  int spalten = 0;
  for (const QStringList& z : block) spalten = std::max(spalten, static_cast<int>(z.size()));
  if (zeilen == 0 || spalten == 0) {
    if (fehler) *fehler = QStringLiteral("Die Liste hat keine sichtbare Spalte; es gibt nichts zu exportieren.");
    return false;
  }
  // The workbook is written next to the target and moved there only when complete.
  return UeberTemporaereDatei(pfad, [&](const QString& tmp, QString* fehlerText) {
    if (gekuerzt) gekuerzt->clear();
    return MappeSchreiben(tmp, pfad, blatt, block, zeilen, spalten, optionen, gekuerzt, fehlerText);
  }, fehler);
}

QString GekuerztHinweis(const QStringList& zellen) {
  return QStringLiteral("Excel fasst höchstens 32.767 Zeichen in einer Zelle. %1 %2 wurde%3 deshalb gekürzt.")
      .arg(zellen.size() == 1 ? QStringLiteral("Die Zelle") : QStringLiteral("Die Zellen"), zellen.join(QStringLiteral(", ")),
           zellen.size() == 1 ? QString() : QStringLiteral("n"));
}

QString ExcelListeExportieren(const QString& blatt, const Werteblock& block, const QString& verzeichnis,
                              const ExcelOptionen& optionen) {
  QStringList gekuerzt;
  const QString pfad =
      ErstellenUndOeffnen(NeuerDateipfad(Blattname(blatt).trimmed(), QStringLiteral("xlsx"), verzeichnis),
                          [&](const QString& ziel, QString* fehler) {
                            return ExcelListeSchreiben(ziel, blatt, block, fehler, optionen, &gekuerzt);
                          });
  if (!pfad.isEmpty() && !gekuerzt.isEmpty())
    ui::MsgBox(GekuerztHinweis(gekuerzt), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  return pfad;
}

}  // namespace office
