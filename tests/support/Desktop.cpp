/*
 * Re-runs the current test in a child under xvfb-run with Qt's xcb platform and judges it by exit
 * code and output. The caller runs its body only on true, which the child gets through the
 * variable set here; on false the test was skipped or the child's run has been checked.
 */
#include "support/Desktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

bool AufDemDesktop(QSize bildschirm) {
  if (qEnvironmentVariableIsSet("VELMARO_TEST_X11")) return true;
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) {
    // GTEST_SKIP returns from a void function, so it needs a lambda inside this bool one.
    [] { GTEST_SKIP() << "xvfb-run is not installed"; }();
    return false;
  }
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
  QProcess kind;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("VELMARO_TEST_X11"), QStringLiteral("1"));
  kind.setProcessEnvironment(env);
  kind.setProcessChannelMode(QProcess::MergedChannels);
  QStringList argumente{QStringLiteral("-a")};
  // An invalid size leaves the screen to xvfb-run; 800 by 600 gives "-screen 0 800x600x24".
  if (bildschirm.isValid())
    argumente << QStringLiteral("-s")
              << QStringLiteral("-screen 0 %1x%2x24").arg(bildschirm.width()).arg(bildschirm.height());
  argumente << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_filter=") + name;
  kind.start(xvfb, argumente);
  const bool fertig = kind.waitForFinished(120000);
  const QByteArray ausgabe = kind.readAll();
  EXPECT_TRUE(fertig) << "the run under xvfb-run did not end\n" << ausgabe.toStdString();
  EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
  // Exit code 0 also comes from a skipped test or a filter that matches nothing, so the output
  // must name one passed test.
  EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
  return false;
}

}  // namespace testing_support
