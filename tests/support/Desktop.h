// A test on a real X server: what the offscreen platform does by itself (focus, fonts, painting
// through the window system) is checked where a person's desktop does it.
#pragma once

#include <QSize>

namespace testing_support {

// In the test's own run: runs the current test once more in a child process under xvfb-run with
// the xcb platform, fails the test with the child's output when it fails there (skips it when
// xvfb-run is not installed), and returns false: the caller returns. In that child it returns
// true and the test goes on. The child inherits the environment (picture paths and the like).
// `bildschirm` is the size of the X server's screen (xvfb-run's own when none is given), so a
// test sees what a small screen shows.
bool AufDemDesktop(QSize bildschirm = {});

}  // namespace testing_support
