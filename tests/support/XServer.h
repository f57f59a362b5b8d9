// Tests of what only a real desktop shows: the test binary runs itself again on an X server of
// its own (xvfb-run) with the xcb platform.
#pragma once

namespace testing_support {

// True in the run on the X server that AufXServerWiederholen started with this `merkmal`.
bool AufXServer(const char* merkmal);
// Runs the tests `filter` names (a --gtest_filter pattern, matching one test) again under
// xvfb-run with QT_QPA_PLATFORM=xcb and the environment variable `merkmal` set, and checks
// that the run ended with that one test passed; skipped without xvfb-run. The calling test
// returns right after it.
void AufXServerWiederholen(const char* filter, const char* merkmal);

}  // namespace testing_support
