/*
 * Starts the running test binary again under xvfb-run and judges that child by its exit code and
 * output. VELMARO_TEST_X11 is put into the child's environment, where UnterX11 finds it, so a test
 * can run its real body there instead of starting another child.
 */
#include "support/X11Lauf.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace testing_support {

bool UnterX11() { return qEnvironmentVariableIsSet("VELMARO_TEST_X11"); }

void AufX11Wiederholen(const QString& filter) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
  QProcess kind;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("VELMARO_TEST_X11"), QStringLiteral("1"));
  kind.setProcessEnvironment(env);
  kind.setProcessChannelMode(QProcess::MergedChannels);
  kind.start(xvfb, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + filter});
  ASSERT_TRUE(kind.waitForFinished(120000));
  const QByteArray ausgabe = kind.readAll();
  EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
  // A skipped test leaves the exit code at 0, so the output is searched for it too.
  EXPECT_TRUE(ausgabe.contains("[  PASSED  ]") && !ausgabe.contains("[  FAILED  ]") && !ausgabe.contains("[  SKIPPED ]"))
      << ausgabe.toStdString();
}

}  // namespace testing_support
