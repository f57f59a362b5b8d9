/*
 * Derives damaged versions of a settings file from the bytes its own writer produced and runs a
 * reader over them. The bytes are split into lines at CR LF, a version is cut out by byte offsets,
 * written over the same path and read back through the row's callbacks. Before the damage starts,
 * the check takes two readings to compare with: one of the intact file and one with no file at
 * all. The written bytes are held in memory, because the file itself is removed and overwritten
 * along the way.
 */
#include "support/Einstellungsleser.h"

#include <QFile>
#include <QList>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

constexpr qint64 kRiesig = 20LL * 1024 * 1024;

// Where each line of the writer's file begins and how long it is (without its CR LF).
struct Zeile {
  qsizetype anfang, laenge;
};

// A closing CR LF adds no empty line: "a\r\nbc\r\n" gives {0, 1} and {3, 2}. An empty text gives
// an empty list.
QList<Zeile> Zeilen(const QByteArray& text) {
  QList<Zeile> zeilen;
  qsizetype anfang = 0;
  while (anfang < text.size()) {
    qsizetype ende = text.indexOf("\r\n", anfang);
    // A last line without CR LF runs to the end of the text; anfang then lands beyond the size and
    // the loop ends.
    if (ende < 0) ende = text.size();
    zeilen.push_back({anfang, ende - anfang});
    anfang = ende + 2;
  }
  return zeilen;
}

std::optional<QByteArray> MittenImEintrag(const QByteArray& text) {
  const QList<Zeile> zeilen = Zeilen(text);
  for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
    const Zeile& z = zeilen[i];
    // a quoted item: cut in its text, its closing quote lost
    if (z.laenge >= 2 && text[z.anfang] == '"') return text.left(z.anfang + 1 + (z.laenge - 2) / 2);
  }
  // The last line is skipped because a bare item shortened at the very end would still read as a
  // whole item. With a single line the loop does not run at all.
  for (qsizetype i = zeilen.size() - 2; i >= 0; --i)
    if (zeilen[i].laenge >= 2) return text.left(zeilen[i].anfang + zeilen[i].laenge / 2);
  return std::nullopt;
}

}  // namespace

const char* FassungName(Fassung f) {
  switch (f) {
    case Fassung::Geschrieben: return "wie ihr Schreiber sie schreibt";
    case Fassung::MittenImEintrag: return "mitten in einem Eintrag abgeschnitten";
    case Fassung::WenigerEintraege: return "ohne ihren letzten Eintrag";
    case Fassung::Leer: return "leer";
    case Fassung::DosEnde: return "mit Ctrl-Z und CR LF am Ende";
    case Fassung::Riesig: return "20 MB groß";
  }
  return "";
}

std::optional<QByteArray> FassungBytes(const QByteArray& geschrieben, Fassung f) {
  switch (f) {
    case Fassung::Geschrieben:
    case Fassung::Riesig: return geschrieben;
    case Fassung::MittenImEintrag: return MittenImEintrag(geschrieben);
    case Fassung::WenigerEintraege: {
      const QList<Zeile> zeilen = Zeilen(geschrieben);
      if (zeilen.isEmpty()) return std::nullopt;
      // The line before keeps its CR LF, and a file of one line becomes empty rather than nullopt.
      return geschrieben.left(zeilen.last().anfang);
    }
    case Fassung::Leer: return QByteArray();
    case Fassung::DosEnde: return geschrieben + "\x1A\r\n";
  }
  return std::nullopt;
}

// False has two meanings: the missing version passes silently, a failed write has already been
// reported to gtest.
bool FassungSchreiben(const QString& pfad, const QByteArray& geschrieben, Fassung f) {
  const std::optional<QByteArray> bytes = FassungBytes(geschrieben, f);
  if (!bytes) return false;
  QFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(*bytes) != bytes->size()) {
    ADD_FAILURE() << "cannot write " << pfad.toStdString();
    return false;
  }
  if (f == Fassung::Riesig && !datei.resize(kRiesig)) {
    ADD_FAILURE() << "cannot enlarge " << pfad.toStdString();
    return false;
  }
  return true;
}

void LeserPruefen(const Einstellungsleser& leser) {
  SCOPED_TRACE(leser.name);
  const QString pfad = leser.schreiben();
  QByteArray geschrieben;
  {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    // Read before the first call of lesen, and closed at the end of this block, so that the reader
    // and the removal below meet no open handle.
    geschrieben = datei.readAll();
  }
  const Gelesen gesund = leser.lesen();
  EXPECT_EQ(gesund.werte, leser.werte);
  EXPECT_TRUE(gesund.meldung.isEmpty()) << gesund.meldung.toStdString();
  ASSERT_TRUE(QFile::remove(pfad));
  // what the reader does without the file: the row's values must differ from it
  const Gelesen ohne = leser.lesen();
  EXPECT_NE(ohne.werte, leser.werte);

  const QString beschaedigt = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt").arg(pfad);
  for (Fassung f : kFassungen) {
    if (f == Fassung::Geschrieben) continue;
    SCOPED_TRACE(FassungName(f));
    if (!FassungSchreiben(pfad, geschrieben, f)) continue;
    const Gelesen g = leser.lesen();
    if (f == Fassung::DosEnde) {
      EXPECT_EQ(g.werte, leser.werte);
      EXPECT_TRUE(g.meldung.isEmpty()) << g.meldung.toStdString();
      continue;
    }
    if (leser.wieOhneDatei) {
      EXPECT_EQ(g.werte, ohne.werte);
    }
    EXPECT_TRUE(g.meldung.contains(beschaedigt)) << g.meldung.toStdString();
    // as a sentence of its own the text after the message begins with a capital
    EXPECT_TRUE(g.meldung.contains(leser.folge, Qt::CaseInsensitive)) << g.meldung.toStdString();
    // The dialog has to name the same damage again, so a reader that quietly repaired the file in
    // lesen would fail here.
    if (!leser.dialog) continue;
    const QString imDialog = leser.dialog();
    EXPECT_TRUE(imDialog.contains(beschaedigt)) << imDialog.toStdString();
    const Gelesen danach = leser.lesen();
    // The values are left unchecked, since they depend on what the dialog wrote back.
    EXPECT_TRUE(danach.meldung.isEmpty()) << "the dialog's file: " << danach.meldung.toStdString();
  }
  // the next row may read this file too
  QFile::remove(pfad);
}

}  // namespace testing_support
