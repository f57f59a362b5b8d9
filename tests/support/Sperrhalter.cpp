/*
 * Runs the lock helper as a child process and takes the word "gesperrt" on its stdout as the sign
 * that the lock is held. After that the process state alone stands for the lock.
 */
#include "support/Sperrhalter.h"

#include <gtest/gtest.h>

namespace testing_support {

Sperrhalter::Sperrhalter(const QString& datei, int ms, bool exklusiv) {
  QStringList argumente{datei, QString::number(ms)};
  if (exklusiv) argumente << QStringLiteral("exklusiv");
  prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  prozess_.start(QStringLiteral(VELMARO_SPERRHALTER), argumente);
  // Collected over several reads, since the word may arrive in pieces; a helper that exits early
  // ends the loop.
  QByteArray gemeldet;
  while (!gemeldet.contains("gesperrt\n") && prozess_.waitForReadyRead(20000)) gemeldet += prozess_.readAll();
  EXPECT_TRUE(gemeldet.contains("gesperrt\n")) << "the helper did not take " << datei.toStdString() << ": "
                                               << gemeldet.toStdString();
}

Sperrhalter::~Sperrhalter() { Beenden(); }

void Sperrhalter::Beenden() {
  if (prozess_.state() == QProcess::NotRunning) return;
  prozess_.kill();
  prozess_.waitForFinished(10000);
}

bool Sperrhalter::AbwartenBisFrei(int ms) { return prozess_.state() == QProcess::NotRunning || prozess_.waitForFinished(ms); }

}  // namespace testing_support
