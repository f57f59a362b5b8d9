/*
 * Runs one test of this binary again under xvfb-run, with a variable chosen by the caller marking
 * the child. AufXServer looks for that same variable, so both calls need the same merkmal.
 */
#include "support/XServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace testing_support {

bool AufXServer(const char* merkmal) { return qEnvironmentVariableIsSet(merkmal); }

void AufXServerWiederholen(const char* filter, const char* merkmal) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  // GTEST_SKIP and ASSERT_TRUE return from this function, not from the test that called it.
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
  QProcess kind;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QString::fromLatin1(merkmal), QStringLiteral("1"));
  kind.setProcessEnvironment(env);
  kind.setProcessChannelMode(QProcess::MergedChannels);
  kind.start(xvfb, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                    QStringLiteral("--gtest_filter=") + QString::fromLatin1(filter)});
  ASSERT_TRUE(kind.waitForFinished(180000));
  const QByteArray ausgabe = kind.readAll();
  EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
  // "0 tests", from a filter that matches nothing, and "10 tests" both fail this check.
  EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
}

}  // namespace testing_support
