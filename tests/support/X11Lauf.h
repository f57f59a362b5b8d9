// A test that must also hold on a real desktop (the offscreen platform takes shortcuts: it
// hands the focus on by itself, it has no X server's fonts and screens) runs itself again
// under xvfb-run with the xcb platform.
#pragma once

#include <QString>

namespace testing_support {

// True inside that second run.
bool UnterX11();

// Runs the cases `filter` names of this test binary again under xvfb-run with the xcb platform
// (UnterX11 true in it) and fails the test unless all of them pass. Skips the test where
// xvfb-run is not installed.
void AufX11Wiederholen(const QString& filter);

}  // namespace testing_support
