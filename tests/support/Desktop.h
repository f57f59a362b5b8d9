// A test on a real X server: what the offscreen platform does by itself (focus, fonts, painting
// through the window system) is checked where a person's desktop does it.
#pragma once

namespace testing_support {

// In the test's own run: runs the current test once more in a child process under xvfb-run with
// the xcb platform, fails the test with the child's output when it fails there (skips it when
// xvfb-run is not installed), and returns false: the caller returns. In that child it returns
// true and the test goes on. The child inherits the environment (picture paths and the like).
bool AufDemDesktop();

}  // namespace testing_support
