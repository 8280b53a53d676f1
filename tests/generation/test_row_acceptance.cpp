/*
 * Tests the checks a candidate row goes through: sign counts against their limits, locked matches,
 * the number a row's text is turned into, and the set that remembers rows. The table-driven tests
 * pair a _data method, which fills the rows, with the test of the same name, which Qt Test runs
 * once per row. The others draw from engines with fixed seeds, so a failure repeats, and compare a
 * fast answer with a plain one: lock bits with the row's text, the set with a list of strings.
 * Each random test builds its own engine and shares no state with the rest.
 */
#include "core/tipsrad.h"
#include "generation/row_acceptance.h"
#include "literal_generation_run.h"
#include "seven_change_steps.h"

#include "signs_text.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// lasta_tecken from a pattern: "." for an open match, else the locked sign.
Signs locksOf(const QString& pattern)
{
    // The pattern needs a character for each of the kMatchCount matches, since at() may not be
    // called past the end. An open match becomes a null string, not a ".".
    Signs locks;
    for (int i = 0; i < kMatchCount; ++i)
        locks[i] = pattern.at(i) == QLatin1Char('.') ? QString() : pattern.mid(i, 1);
    return locks;
}

// Least ettor, kryss and tvaor first, then the most of each. Least equals most here and 6 + 3 + 4
// = 13, so no other split of a row passes.
const CountLimits kDefaults {6, 3, 4, 6, 3, 4};
const CountLimits kPermissive {0, 0, 0, 13, 13, 13};

}  // namespace

// Lets CountLimits travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// at global scope, hence the qualified name.
Q_DECLARE_METATYPE(brolvax::CountLimits)

class TestRowAcceptance : public QObject {
    Q_OBJECT
private slots:
    // The counts of each row add up to 13, as in a real row.
    void countLimits_data()
    {
        QTest::addColumn<int>("ettor");
        QTest::addColumn<int>("kryss");
        QTest::addColumn<int>("tvaor");
        QTest::addColumn<CountLimits>("limits");
        QTest::addColumn<bool>("passes");

        QTest::newRow("defaults, 6 3 4") << 6 << 3 << 4 << kDefaults << true;
        QTest::newRow("defaults, one 1 too many") << 7 << 3 << 3 << kDefaults << false;
        QTest::newRow("defaults, one X too few") << 6 << 2 << 5 << kDefaults << false;
        QTest::newRow("defaults, one 2 too many") << 5 << 3 << 5 << kDefaults << false;
        QTest::newRow("0..13, thirteen 1") << 13 << 0 << 0 << kPermissive << true;
        QTest::newRow("0..13, thirteen X") << 0 << 13 << 0 << kPermissive << true;
        QTest::newRow("0..13, thirteen 2") << 0 << 0 << 13 << kPermissive << true;
        QTest::newRow("limits included") << 2 << 5 << 6 << CountLimits {2, 5, 6, 2, 5, 6} << true;
        // From here to the kryss and tvaor rows a single bound is broken each time, so a bound
        // that went unchecked would show.
        QTest::newRow("ettor below min") << 1 << 6 << 6 << CountLimits {2, 0, 0, 13, 13, 13} << false;
        QTest::newRow("kryss above max") << 3 << 7 << 3 << CountLimits {0, 0, 0, 13, 6, 13} << false;
        QTest::newRow("tvaor above max") << 3 << 3 << 7 << CountLimits {0, 0, 0, 13, 13, 6} << false;
        // With least 6 and most 5 no count can fit; 5 meets the upper bound and fails on the
        // lower.
        QTest::newRow("ettor min above max") << 5 << 4 << 4 << CountLimits {6, 0, 0, 5, 13, 13} << false;
        QTest::newRow("kryss min above max") << 4 << 4 << 5 << CountLimits {0, 5, 0, 13, 4, 13} << false;
        // Zeros are limits like others and don't mean "no limit": 6, 3 and 4 all exceed a most of
        // 0.
        QTest::newRow("all zero limits") << 6 << 3 << 4 << CountLimits {} << false;
    }
    void countLimits()
    {
        QFETCH(int, ettor);
        QFETCH(int, kryss);
        QFETCH(int, tvaor);
        QFETCH(CountLimits, limits);
        QFETCH(bool, passes);
        QCOMPARE(passesCountLimits(SignCounts {ettor, kryss, tvaor}, limits), passes);
    }

    void lockTest_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("locks");
        QTest::addColumn<bool>("passes");

        QTest::newRow("no locks") << "1X21X21X21X2X"
                                  << "............." << true;
        QTest::newRow("locked signs kept") << "1X21X21X21X2X"
                                           << "1X.........2X" << true;
        QTest::newRow("first match differs") << "1X21X21X21X2X"
                                             << "X............" << false;
        QTest::newRow("match 13 differs") << "1X21X21X21X2X"
                                          << "............1" << false;
        // Only match 7 is open; the other twelve locks agree with the row, so it passes.
        QTest::newRow("one of many differs") << "1X21X21X21X2X"
                                             << "1X21X2.X21X2X" << true;
        QTest::newRow("middle match differs") << "1X21X21X21X2X"
                                              << "1X21X22X21X2X" << false;
    }
    void lockTest()
    {
        QFETCH(QString, row);
        QFETCH(QString, locks);
        QFETCH(bool, passes);
        QCOMPARE(passesLockTest(makeTipsrad(signsOf(row)), locksOf(locks)), passes);
    }

    // Candidates of the seven changes against locks that leave too little room.
    void locksNoCandidatePasses_data()
    {
        QTest::addColumn<QString>("grundrad");
        QTest::addColumn<QString>("locks");
        // Seven changed matches leave six untouched, so seven locks on base signs can't all
        // survive.
        QTest::newRow("seven locks") << "1X21X21X21X2X"
                                     << "1X2.X.1..1.2.";
        // Every block gets at least one change, so locking a whole block is enough to refuse each
        // candidate, even with the other blocks open.
        QTest::newRow("block 1 locked") << "1111111111111"
                                        << "111..........";
        QTest::newRow("block 3 locked") << "1X21X21X21X2X"
                                        << "......1X2....";
        QTest::newRow("block 4 locked") << "1X21X21X21X2X"
                                        << ".........1X2X";
    }
    void locksNoCandidatePasses()
    {
        QFETCH(QString, grundrad);
        QFETCH(QString, locks);
        const Signs base = signsOf(grundrad);
        const Signs lasta_tecken = locksOf(locks);
        EngineRandomSource random(4711);
        for (int attempt = 0; attempt < 5000; ++attempt) {
            // Row and flags start afresh for each attempt, because a match already flagged in
            // andrad is not changed again.
            Signs provrad = base;
            std::array<int, kMatchCount> andrad {};
            makeSevenChanges(provrad, andrad, random);
            QVERIFY(!passesLockTest(makeTipsrad(provrad), lasta_tecken));
        }
    }

    // The run's lock test by the changed and the locked matches answers as
    // the lock test on the candidate's text, for candidates of the seven
    // changes and lasta_tecken holding base signs.
    void lockTestByChangedMatches()
    {
        EngineRandomSource random(99);
        const Signs base = signsOf(QStringLiteral("1X2X21122X1X2"));
        int passed = 0;
        for (int attempt = 0; attempt < 5000; ++attempt) {
            // Bit i stands for match i + 1, in locked as in changed.
            MatchBits locked = 0;
            Signs lasta_tecken;
            for (int i = 0; i < kMatchCount; ++i) {
                if (random.next() < 0.2) {
                    locked |= 1u << i;
                    // The lock must hold the base's own sign. Only then does "changed" mean the
                    // same as "differs from the lock"; with another sign an untouched match would
                    // fail by text but pass by bits.
                    lasta_tecken[i] = base[i];
                }
            }
            Signs provrad = base;
            std::array<int, kMatchCount> andrad {};
            makeSevenChanges(provrad, andrad, random);
            MatchBits changed = 0;
            for (int i = 0; i < kMatchCount; ++i)
                changed |= andrad[i] == 1 ? 1u << i : 0u;
            const bool byText = passesLockTest(makeTipsrad(provrad), lasta_tecken);
            QCOMPARE(passesLockTest(changed, locked), byText);
            passed += byText ? 1 : 0;
        }
        // Both answers must have come up, otherwise the comparison above would have proved only
        // half of the test.
        QVERIFY(passed > 0 && passed < 5000);
    }

    void rowCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");  // -1: no code
        // The code reads the signs as base-3 digits, 1, X, 2 as 0, 1, 2, with match 1 the lowest.
        // A 2 in match 2 gives 2 * 3 = 6, and thirteen 2s give 3^13 - 1.
        QTest::newRow("thirteen 1") << "E,1,1,1,1,1,1,1,1,1,1,1,1,1" << 0;
        QTest::newRow("match 1 X") << "E,X,1,1,1,1,1,1,1,1,1,1,1,1" << 1;
        QTest::newRow("match 2 2") << "E,1,2,1,1,1,1,1,1,1,1,1,1,1" << 6;
        QTest::newRow("thirteen 2") << "E,2,2,2,2,2,2,2,2,2,2,2,2,2" << kRowCodeCount - 1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("too short") << "E,1,1,1,1,1,1,1,1,1,1,1,1" << -1;
        QTest::newRow("too long") << "E,1,1,1,1,1,1,1,1,1,1,1,1,1," << -1;
        // This row and the three below have the full length, so it is a wrong character, not the
        // length, that must be refused.
        QTest::newRow("small x") << "E,x,1,1,1,1,1,1,1,1,1,1,1,1" << -1;
        QTest::newRow("E as a sign") << "E,1,1,1,1,1,1,1,1,1,1,1,1,E" << -1;
        QTest::newRow("no E first") << "S,1,1,1,1,1,1,1,1,1,1,1,1,1" << -1;
        QTest::newRow("semicolon") << "E,1,1,1,1,1,1;1,1,1,1,1,1,1" << -1;
    }
    void rowCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(rowCode(text).value_or(-1), code);
    }

    // The code set answers as comparing the text with every row put in.
    void codeSetMatchesTextComparison()
    {
        EngineRandomSource random(31);
        // None of these texts has a row code, so the set must also remember rows it can't number.
        // The null and the empty string compare equal in Qt and have to count as one row.
        const QStringList odd {QString(), QStringLiteral(""), QStringLiteral("E,1"),
            QStringLiteral("E,1,1,1,1,1,1,1,1,1,1,1,1,E"), QStringLiteral("E,x,1,1,1,1,1,1,1,1,1,1,1,1")};
        auto someRow = [&]() {
            // drawInRange counts from 1, so 1 is taken off for the list index.
            if (random.next() < 0.05)
                return odd.at(drawInRange(random, odd.size()) - 1);
            // Only matches 1, 7 and 13 vary: 27 rows, so repeats are many.
            Signs signs = signsOf(QStringLiteral("1X21X21X21X2X"));
            for (const int i : {0, 6, 12})
                signs[i] = signFromCode(drawSignCode(random));
            return makeTipsrad(signs);
        };

        // One set serves all three rounds, so that it is also tried after clear(); the list it is
        // compared with starts empty each round.
        TipsradSet set;
        for (int round = 0; round < 3; ++round) {
            QStringList earlier;
            int repeats = 0;
            for (int n = 0; n < 300; ++n) {
                const QString row = someRow();
                const bool seen = earlier.contains(row);
                // Asked before the insert below. About half of the rows are never put in, so
                // asking alone must not make the set remember a row.
                QCOMPARE(set.contains(row), seen);
                repeats += seen ? 1 : 0;
                if (random.next() < 0.5) {
                    set.insert(row);
                    earlier << row;
                }
            }
            // Without a repeat, a set that always answered false would pass.
            QVERIFY(repeats > 0);
            set.clear();
            for (const QString& row : earlier)
                QVERIFY(!set.contains(row));
        }
    }
};

QTEST_GUILESS_MAIN(TestRowAcceptance)
#include "test_row_acceptance.moc"
