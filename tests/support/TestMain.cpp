// gtest main for every test binary: Qt runs offscreen, the user's home is a throw-away place,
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
  // The binary gets a home of its own: whatever a test writes to the user's places
  // (settings, the documents folder, caches) lands in it and goes with it.
  QTemporaryDir heim;
  const QByteArray h = heim.path().toUtf8();
  qputenv("HOME", h);
  qputenv("XDG_CONFIG_HOME", h + "/.config");
  qputenv("XDG_DATA_HOME", h + "/.local/share");
  qputenv("XDG_STATE_HOME", h + "/.local/state");
  qputenv("XDG_CACHE_HOME", h + "/.cache");
  qputenv("XDG_RUNTIME_DIR", h);  // owner-only, as the runtime directory must be
  qunsetenv("VELMARO_HOME");
  QStandardPaths::setTestModeEnabled(true);
  ui::Anwendung app(argc, argv);  // the program's own event boundary
  QApplication::setApplicationName(QStringLiteral("VelmaroTest"));
  QApplication::setOrganizationName(QStringLiteral("Velmaro"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StrictResponderPerTest);
  return RUN_ALL_TESTS();
}
