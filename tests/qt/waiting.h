#pragma once
// How long a test waits for what the event loop brings by itself (a Qt timer's timeout,
// a tip that Qt hides after a delay of its own): longer than any machine, however busy,
// takes, so that only a fault runs out of it. A wait that gets its condition ends at once.
namespace testing_support {

inline constexpr int kNoHangMs = 60000;

}  // namespace testing_support
