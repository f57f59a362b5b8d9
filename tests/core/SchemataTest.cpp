// The declarations of the program's database files: each holds beside its version the
// fingerprint of what it declares, so a declaration changed without raising its version (which
// the files at the offices would never get) fails here, naming the file and what to write where.
#include "platform/db/Schema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The source file of the declaration from the top of the tree ("src/core/schema/…").
QString Quelldatei(const db::Schema& s) {
  const QString datei = QDir::fromNativeSeparators(QString::fromUtf8(s.ort().file_name()));
  const qsizetype src = datei.lastIndexOf(QStringLiteral("src/"));
  return src == 0 || (src > 0 && datei.at(src - 1) == u'/') ? datei.mid(src) : datei;
}

// The line that declares `s`, written with `version` and `abdruck`; empty when the line cannot
// be read or is not of the form db::Schema s(<name>, <version>[, "<fingerprint>"]).
QString Neufassung(const db::Schema& s, int version, const QString& abdruck) {
  QFile f(QDir(qEnvironmentVariable("VELMARO_SOURCE_DIR")).filePath(Quelldatei(s)));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> zeilen = f.readAll().split('\n');
  const auto nr = static_cast<qsizetype>(s.ort().line());
  if (nr < 1 || nr > zeilen.size()) return {};
  const QString zeile = QString::fromUtf8(zeilen.at(nr - 1)).trimmed();
  static const QRegularExpression deklaration(
      QStringLiteral(R"((db::Schema\s+\w+\s*\(.*?),\s*\d+\s*(?:,\s*"[0-9a-fA-F]*"\s*)?\))"));
  const QRegularExpressionMatch m = deklaration.match(zeile);
  if (!m.hasMatch()) return {};
  return zeile.left(m.capturedStart()) + m.captured(1) + QStringLiteral(", %1, \"%2\")").arg(version).arg(abdruck) +
         zeile.mid(m.capturedEnd());
}

// What to write: the whole line where it can be read, else the arguments after the name.
QString Schreiben(const db::Schema& s, int version, const QString& abdruck) {
  const QString zeile = Neufassung(s, version, abdruck);
  return zeile.isEmpty() ? QStringLiteral("(…, %1, \"%2\")").arg(version).arg(abdruck) : zeile;
}

TEST(Schemata, EveryDeclarationHoldsTheFingerprintOfWhatItDeclares) {
  const QStringList dateien = db::AngemeldeteDateien();
  ASSERT_GE(dateien.size(), 10) << "the program's schemas are registered before the first test";
  for (const QString& datei : dateien) {
    const db::Schema* s = db::AngemeldetesSchema(datei);
    ASSERT_NE(s, nullptr) << datei.toStdString();
    const QString neu = db::Fingerabdruck(*s);
    if (neu == s->fingerabdruck()) continue;
    const QString wo = QStringLiteral("%1, line %2").arg(Quelldatei(*s)).arg(s->ort().line());
    QString was;
    if (s->fingerabdruck().isEmpty()) {
      was = QStringLiteral("holds no fingerprint beside its version. Write there:\n    %1").arg(Schreiben(*s, s->version(), neu));
    } else {
      was = QStringLiteral(
                "declares something else than when its fingerprint %1 was taken at version %2. A file at an office "
                "is brought up to a changed declaration only when the version rises: raise it and write the new "
                "fingerprint beside it:\n    %3\n(Only when this change has raised the version already, write the "
                "new fingerprint alone:\n    %4 )")
                .arg(s->fingerabdruck())
                .arg(s->version())
                .arg(Schreiben(*s, s->version() + 1, neu), Schreiben(*s, s->version(), neu));
    }
    ADD_FAILURE() << QStringLiteral("%1: the declaration of schema \"%2\" (%3) %4").arg(datei, s->name(), wo, was).toStdString();
  }
}

}  // namespace
