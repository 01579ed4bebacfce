#pragma once

#include <QTest>

// How long tests wait for something to happen. The suite runs on loaded machines (CI beside
// other work, a developer's build in the background), where what takes milliseconds when idle
// can take seconds: a wait ends as soon as its condition holds, so a generous deadline costs
// nothing when all is well and only makes a real failure slower to report.
namespace Deadlines {

// A condition the code under test brings about in-process (a signal, a finished load).
constexpr int kCondition = 60000;
// Something that needs another process first: a fixture tool, a player, the whole program.
constexpr int kProcess = 120000;

} // namespace Deadlines

// QtTest's own QTRY_VERIFY and QTRY_COMPARE give up after 5 s; here they wait kCondition.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, Deadlines::kCondition)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, Deadlines::kCondition)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, Deadlines::kCondition)
