// gtest main for every test binary: Qt runs offscreen, settings go to a throw-away place,
// and a strict responder answers dialogs nobody scripted.
#include "support/Responder.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class StrictResponderPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { ui::setResponder(&strict_); }
  void OnTestEnd(const ::testing::TestInfo&) override { ui::setResponder(nullptr); }

 private:
  testing_support::StrictResponder strict_;
};
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir einstellungen;
  qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VelmaroTest"));
  QApplication::setOrganizationName(QStringLiteral("Velmaro"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StrictResponderPerTest);
  return RUN_ALL_TESTS();
}
