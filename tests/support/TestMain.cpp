// gtest main for every test binary: Qt runs offscreen, settings go to a throw-away place,
// the application object is the program's own (an error a handler lets through becomes a
// message, as in the program, instead of ending the binary), and a strict responder answers
// dialogs nobody scripted.
#include "platform/ui/Anwendung.h"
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
  ui::Anwendung app(argc, argv);  // the program's own event boundary
  QApplication::setApplicationName(QStringLiteral("VelmaroTest"));
  QApplication::setOrganizationName(QStringLiteral("Velmaro"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StrictResponderPerTest);
  return RUN_ALL_TESTS();
}
