#pragma once

// Checks for the steps of a test that live in helpers. A QVERIFY in a helper
// returns from the helper only, and the test goes on after a step that did
// not happen. A step helper returns whether it went through instead, checks
// with these (which report as QVERIFY and QCOMPARE do, then return false),
// and its caller stops the test at once with QVERIFY(step(...)).

#include <QTest>

#define STEP_VERIFY(statement)                                                                               \
    do {                                                                                                     \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))               \
            return false;                                                                                    \
    } while (false)

#define STEP_VERIFY2(statement, description)                                                                 \
    do {                                                                                                     \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, static_cast<const char*>(description), \
                __FILE__, __LINE__))                                                                         \
            return false;                                                                                    \
    } while (false)

#define STEP_COMPARE(actual, expected)                                                                       \
    do {                                                                                                     \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))                      \
            return false;                                                                                    \
    } while (false)

// Waits up to five seconds, letting events run, for what settles later.
#define STEP_TRY_COMPARE(actual, expected)                                                                   \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));                          \
        STEP_COMPARE(actual, expected);                                                                      \
    } while (false)
