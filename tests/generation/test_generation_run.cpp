/*
 * Runs runGeneration() on row arrays filled with marks and checks the rows, the stop messages, the
 * row count text, what is left in the arrays and how many numbers were drawn. Scripted sources
 * force chosen candidates, and since each scripted attempt takes 17 draws, the draw count tells
 * the number of attempts. Seeded engines serve the tests that need many different rows. The
 * comparison with runLiteralGeneration() gives both runs equal arrays and equal sources, so that a
 * difference in the result comes from the run itself.
 */
#include "core/number_text.h"
#include "core/tipsrad.h"
#include "generation/generation_run.h"
#include "literal_generation_run.h"
#include "scripted_random_source.h"

#include "signs_text.h"
#include <QSet>

#include <QTest>

#include <memory>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// k comes with the leading blank that signedForm() gives, as in " 1", so two blanks stand before
// the number.
QString duplicateMessage(const QString& k)
{
    return QStringLiteral("Har avbrytit skapandet av tipsrader ") + k
        + QStringLiteral(" st pga skapar samma rad om igen fler än 4 ggr!");
}

// The 500 is part of the fixed text. The stop itself comes at the first new candidate after 501
// refused ones, as the cases in stops_data() show.
QString attemptMessage(const QString& k)
{
    return QStringLiteral("Har avbrytit skapandet av tipsrader ") + k
        + QStringLiteral(
            " st pga lyckas inte klara av att skapa en rad med ditt val av antal ettor, antal "
            "kryss, antal tvåor samt dina val av ev. låsta matcher. Provat  500 ggr. Antal tecken "
            "stämmer inte mot ditt önskade. Men prova gärna skapa rader igen om du inte är nöjd med "
            "de rader du fick.");
}

// The order is the least number of "1", "X" and "2", then the greatest of each. Here both are
// equal, so a row must have exactly 6, 3 and 4, together 13.
const CountLimits kDefaults {6, 3, 4, 6, 3, 4};
// Every count from 0 to 13 passes, which leaves locks and duplicates as the only grounds for
// refusing a candidate.
const CountLimits kPermissive {0, 0, 0, 13, 13, 13};

// Scripted candidates from grundrad thirteen "1", each made at the first draws.
// A changes matches 1, 2, 4, 5, 7, 8, 10; B as A but match 13 for match 10;
// C as A but match 3 for match 2. None of A and C touches match 13.
const QList<double> kDrawsA
    = attemptDraws({{{1, 1}, {1, 1}, {1, 1}, {1, 1}}}, {1, 2, 3}, {{{2, 1}, {2, 1}, {2, 1}}});
// Position 4 of 4 is scripted as (4 - 0.5) / 4 = 0.875, and floor(0.875 * 4) + 1 gives 4 again:
// match 13, the last of block 4. Aiming at the middle of each step keeps rounding from moving a
// draw to its neighbour.
const QList<double> kDrawsB
    = attemptDraws({{{1, 1}, {1, 1}, {1, 1}, {4, 1}}}, {1, 2, 3}, {{{2, 1}, {2, 1}, {2, 1}}});
// Block 1 is changed at positions 1 and 3 here, so match 2 keeps its "1".
const QList<double> kDrawsC
    = attemptDraws({{{1, 1}, {1, 1}, {1, 1}, {1, 1}}}, {1, 2, 3}, {{{3, 1}, {2, 1}, {2, 1}}});
// After the E each sign follows a comma, so match k stands at index 2k of the text: match 10 at 20
// and match 13 at 26.
const QString kRowA = QStringLiteral("E,X,X,1,X,X,1,X,X,1,X,1,1,1");
const QString kRowB = QStringLiteral("E,X,X,1,X,X,1,X,X,1,1,1,1,X");
const QString kRowC = QStringLiteral("E,X,1,X,X,X,1,X,X,1,X,1,1,1");

QList<double> repeated(const QList<double>& draws, int times)
{
    QList<double> all;
    for (int i = 0; i < times; ++i)
        all << draws;
    return all;
}

// Row arrays as a window holds them, with marks in rader to see what a run wrote.
RowArrays freshArrays(const QString& grundrad)
{
    RowArrays arrays;
    arrays.grundrad = signsOf(grundrad);
    for (int r = 0; r < kRaderCapacity; ++r)
        arrays.rader[r] = QStringLiteral("earlier %1").arg(r);
    return arrays;
}

// lockedMatches lists match numbers from 1 to 13 with commas between. The numbers are used as
// indices without a check, so others must not be passed. Empty parts are skipped, and an empty
// text locks nothing.
GenerationInput inputOf(
    const QString& countText, const CountLimits& limits, const QString& lockedMatches = {})
{
    GenerationInput input;
    input.countText = countText;
    input.limits = limits;
    for (const QString& match : lockedMatches.split(QLatin1Char(','), Qt::SkipEmptyParts))
        input.locked[match.toInt() - 1] = true;
    return input;
}

}  // namespace

// Needed for CountLimits to be a column type in the data tables; it must stand outside the
// namespaces and before the first use.
Q_DECLARE_METATYPE(brolvax::CountLimits)

class TestGenerationRun : public QObject {
    Q_OBJECT
private slots:
    // A count that makes no row: nothing drawn, nothing written, no message.
    // A count below 0 shows the 0 rows made; any other shows as typed.
    void noRows_data()
    {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0"
                           << "0";
        QTest::newRow("0 typed with blanks and a leading zero") << " 00 "
                                                                << " 00 ";
        // Its value is 0 and not below 0, so the text is kept as typed.
        QTest::newRow("minus zero") << "-0"
                                    << "-0";
        QTest::newRow("negative") << "-3"
                                  << "0";
        // The sign alone must decide, as the number itself fits no 64-bit integer.
        QTest::newRow("negative beyond 64 bits") << "-99999999999999999999"
                                                 << "0";
        QTest::newRow("refused: not whole") << "abc"
                                            << "abc";
        // One more than the greatest count is refused altogether, not cut down to 10000 rows.
        QTest::newRow("refused: above capacity") << "10001"
                                                 << "10001";
    }
    void noRows()
    {
        QFETCH(QString, countText);
        QFETCH(QString, shown);
        RowArrays arrays = freshArrays(QStringLiteral("1111111111111"));
        const RowArrays before = arrays;
        ScriptedRandomSource random(kDrawsA);
        const GenerationOutcome outcome = runGeneration(arrays, inputOf(countText, kPermissive), random);
        QCOMPARE(outcome.klaraRader, 0);
        QVERIFY(outcome.stopMessages.isEmpty());
        QVERIFY(outcome.listRows.isEmpty());
        QCOMPARE(outcome.rowCountText, shown);
        QCOMPARE(random.draws(), 0);
        QCOMPARE(arrays.rader, before.rader);
    }

    // A grundrad that is not 13 signs (none taken yet, or a text that is no
    // sign) cannot be changed at seven matches: no row, nothing drawn.
    void grundradNotThirteenSignsMakesNoRow_data()
    {
        QTest::addColumn<QString>("grundrad");
        QTest::newRow("none taken") << "";
        QTest::newRow("twelve signs") << "111111111111";
        QTest::newRow("E at match 5") << "1111E11111111";
    }
    void grundradNotThirteenSignsMakesNoRow()
    {
        QFETCH(QString, grundrad);
        RowArrays arrays = freshArrays(grundrad);
        const RowArrays before = arrays;
        ScriptedRandomSource random(kDrawsA);
        const GenerationOutcome outcome = runGeneration(arrays, inputOf("28", kPermissive, "1"), random);
        QCOMPARE(outcome.klaraRader, 0);
        QVERIFY(outcome.stopMessages.isEmpty());
        QVERIFY(outcome.listRows.isEmpty());
        QCOMPARE(outcome.rowCountText, QStringLiteral("0"));
        QCOMPARE(random.draws(), 0);
        QCOMPARE(arrays.rader, before.rader);
        // An attempt begins by copying grundrad to provrad, so an unchanged provrad shows that the
        // refusal came before the first attempt.
        QCOMPARE(arrays.provrad, before.provrad);
    }

    // With the defaults from thirteen "1" every candidate has six "1"; the run
    // makes the 28 rows asked for.
    void completeRunWithDefaults_data()
    {
        // Seven different matches change from "1" to "X" or "2", so six "1" are left each time.
        // The limits also ask for 3 "X" and 4 "2" among the seven, which 35 of the 128 ways to
        // choose the signs fulfil. Refused candidates are therefore common, but 501 without an
        // accepted row between them is out of reach in practice.
        QTest::addColumn<QString>("countText");
        QTest::addColumn<int>("rows");
        QTest::newRow("28") << "28" << 28;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("blanks kept in antalrader") << " 40 " << 40;
    }
    void completeRunWithDefaults()
    {
        QFETCH(QString, countText);
        QFETCH(int, rows);
        RowArrays arrays = freshArrays(QStringLiteral("1111111111111"));
        EngineRandomSource random(2024);
        const GenerationOutcome outcome = runGeneration(arrays, inputOf(countText, kDefaults), random);

        QCOMPARE(outcome.klaraRader, rows);
        QVERIFY(!outcome.stoppedForDuplicates);
        QVERIFY(!outcome.stoppedForAttempts);
        QVERIFY(outcome.stopMessages.isEmpty());
        QCOMPARE(outcome.rowCountText, countText);
        QCOMPARE(outcome.listRows.size(), rows);
        // A set drops equal texts, so the same size means that no row occurs twice.
        QCOMPARE(QSet<QString>(outcome.listRows.begin(), outcome.listRows.end()).size(), rows);
        for (int r = 0; r < rows; ++r) {
            const QString& row = outcome.listRows.at(r);
            QCOMPARE(arrays.rader[r], row);
            QCOMPARE(signCounts(row), (SignCounts {6, 3, 4}));
            QCOMPARE(row.size(), kTipsradLength);
        }
        // The mark just after the last row is still there, so the run wrote no further than it was
        // asked to.
        QCOMPARE(arrays.rader[rows], QStringLiteral("earlier %1").arg(rows));
        // andrad is cleared for each attempt, so it shows the last one: seven marks mean that
        // seven different matches were changed.
        QCOMPARE(std::count(arrays.andrad.begin(), arrays.andrad.end(), 1), 7);
    }

    // Every path to a stop, forced with scripted candidates from thirteen "1".
    void stops_data()
    {
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<int>("repeatFrom");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<int>("klaraRader");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("listRows");
        QTest::addColumn<QString>("rejected");  // left in rader(K)
        QTest::addColumn<int>("attempts");

        // The length of one scripted attempt, used to place repeatFrom at the start of an attempt.
        const int a = kDrawsA.size();
        // The script is A over and over. The first A is accepted and sets the duplicate counter to
        // -1; the next six raise it to 0, 1, 2, 3, 4 and 5, and 5 is the first value above the
        // limit. That makes 1 + 6 attempts.
        QTest::newRow("five duplicates, stop at the sixth")
            << kDrawsA << 0 << QString() << 1 << QStringList {duplicateMessage(" 1")} << QStringList {kRowA}
            << kRowA << 1 + 6;
        // After C is accepted the script starts over with five A, and the C that follows them is
        // the sixth duplicate. This is why C, not A, is left in rader(2).
        QTest::newRow("four duplicates then a new row, which starts the count anew")
            << (repeated(kDrawsA, 5) + kDrawsC) << 0 << QString() << 2 << QStringList {duplicateMessage(" 2")}
            << QStringList {kRowA, kRowC} << kRowC << 1 + 4 + 1 + 6;
        // B changes the locked match 13 and is refused each time. A refused candidate is not
        // recorded as a row, so the repeated B never counts as a duplicate. The failure counter
        // reaches 501, and the next candidate stops the run.
        QTest::newRow("501 lock failures at row 0, stop at the next")
            << kDrawsB << 0 << "13" << 0 << QStringList {attemptMessage(" 0")} << QStringList {} << kRowB
            << 501 + 1;
        // With 500 failures the counter is at the limit but not above it, so C is still accepted
        // and the run completes. The repeated tail is C alone.
        QTest::newRow("500 lock failures are not yet a stop")
            << (kDrawsA + repeated(kDrawsB, 500) + kDrawsC) << (1 + 500) * a << "13" << 2 << QStringList {}
            << QStringList {kRowA, kRowC} << QString() << 1 + 500 + 1;
        // The duplicate test comes before the test of the failure counter, so the two A pass by
        // although the counter stands at 501. C is new and reaches that test; it stops the run
        // there, though it would have met the lock.
        QTest::newRow("after 501 failures duplicates pass, the next new candidate stops")
            << (kDrawsA + repeated(kDrawsB, 501) + kDrawsA + kDrawsA + kDrawsC) << 0 << "13" << 1
            << QStringList {attemptMessage(" 1")} << QStringList {kRowA} << kRowC << 1 + 501 + 2 + 1;
        // From index 502 * 17 the script is A for ever. Its six duplicates stop the run while the
        // failure counter still stands at 501, so both limits are exceeded and both messages are
        // given.
        QTest::newRow("both stops, duplicate message first")
            << (kDrawsA + repeated(kDrawsB, 501) + kDrawsA) << (1 + 501) * a << "13" << 1
            << QStringList {duplicateMessage(" 1"), attemptMessage(" 1")} << QStringList {kRowA} << kRowA
            << 1 + 501 + 6;
    }
    void stops()
    {
        QFETCH(QList<double>, script);
        QFETCH(int, repeatFrom);
        QFETCH(QString, locked);
        QFETCH(int, klaraRader);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, listRows);
        QFETCH(QString, rejected);
        QFETCH(int, attempts);

        RowArrays arrays = freshArrays(QStringLiteral("1111111111111"));
        ScriptedRandomSource random(script, repeatFrom);
        // A run that is to stop is asked for 10 rows, more than it can make. A run that is to
        // complete is asked for exactly the rows in the table.
        const QString countText
            = messages.isEmpty() ? QString::number(listRows.size()) : QStringLiteral("10");
        const GenerationOutcome outcome
            = runGeneration(arrays, inputOf(countText, kPermissive, locked), random);

        QCOMPARE(outcome.klaraRader, klaraRader);
        QCOMPARE(outcome.stopMessages, messages);
        QCOMPARE(outcome.stoppedForDuplicates, messages.contains(duplicateMessage(signedForm(klaraRader))));
        QCOMPARE(outcome.stoppedForAttempts, messages.contains(attemptMessage(signedForm(klaraRader))));
        QCOMPARE(outcome.listRows, listRows);
        QCOMPARE(outcome.rowCountText, messages.isEmpty() ? countText : QString::number(klaraRader));
        for (int r = 0; r < klaraRader; ++r)
            QCOMPARE(arrays.rader[r], listRows.at(r));
        if (!messages.isEmpty()) {
            // The candidate on which the run stopped stays in rader(K), just above the rows that
            // count, and the place after it is untouched.
            QCOMPARE(arrays.rader[klaraRader], rejected);
            QCOMPARE(arrays.rader[klaraRader + 1], QStringLiteral("earlier %1").arg(klaraRader + 1));
        }
        // Fixes the exact attempt at which the run ended: one attempt more or fewer would differ
        // by 17 draws.
        QCOMPARE(random.draws(), qint64(attempts) * kDrawsPerPlainAttempt);
        // lasta_tecken as the last attempt set it.
        for (int i = 0; i < kMatchCount; ++i)
            QCOMPARE(arrays.lasta_tecken[i],
                locked == QLatin1String("13") && i == 12 ? QStringLiteral("1") : QString());
    }

    // Settings that no candidate can satisfy stop the run at row 0.
    void unsatisfiable_data()
    {
        QTest::addColumn<QString>("grundrad");
        QTest::addColumn<CountLimits>("limits");
        QTest::addColumn<QString>("locked");
        // Each attempt changes at least one match in every block, and a change always gives
        // another sign. With a whole block locked, each candidate therefore breaks a lock.
        QTest::newRow("every match of block 4 locked") << "1111111111111" << kDefaults << "10,11,12,13";
        QTest::newRow("every match of block 2 locked") << "1X21X21X21X2X" << kPermissive << "4,5,6";
        // Only six matches are free, but seven different ones change, so at least one locked match
        // is hit.
        QTest::newRow("seven locks") << "1X21X21X21X2X" << kPermissive << "1,3,5,7,9,11,13";
        // At least 5 "X" but at most 4 are asked for, which no row can meet.
        QTest::newRow("minimum above maximum") << "1X21X21X21X2X" << CountLimits {0, 5, 0, 13, 4, 13} << "";
    }
    void unsatisfiable()
    {
        QFETCH(QString, grundrad);
        QFETCH(CountLimits, limits);
        QFETCH(QString, locked);
        RowArrays arrays = freshArrays(grundrad);
        EngineRandomSource random(77);
        const GenerationOutcome outcome
            = runGeneration(arrays, inputOf(QStringLiteral("28"), limits, locked), random);
        QCOMPARE(outcome.klaraRader, 0);
        // Row 0 has no earlier rows to equal, so only the limit on failed attempts can end these
        // runs.
        QCOMPARE(outcome.stopMessages, QStringList {attemptMessage(" 0")});
        QVERIFY(outcome.listRows.isEmpty());
        QCOMPARE(outcome.rowCountText, QStringLiteral("0"));
        QCOMPARE(arrays.rader[1], QStringLiteral("earlier 1"));
    }

    void shorterRunLeavesEarlierRowsAbove()
    {
        RowArrays arrays = freshArrays(QStringLiteral("1X21X21X21X2X"));
        EngineRandomSource random(5);
        runGeneration(arrays, inputOf(QStringLiteral("10"), kPermissive), random);
        // A copy, since the next run writes into the same array.
        const std::vector<QString> afterLonger = arrays.rader;

        // The random source goes on where the first run left it, so this run gets other rows.
        const GenerationOutcome shorter
            = runGeneration(arrays, inputOf(QStringLiteral("4"), kPermissive), random);
        QCOMPARE(shorter.listRows.size(), 4);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(arrays.rader[r], shorter.listRows.at(r));
        // Without a difference here, the unchanged rows 4 to 9 below could not be told from rows
        // written anew.
        QVERIFY(arrays.rader[0] != afterLonger[0]);
        for (int r = 4; r < 10; ++r)
            QCOMPARE(arrays.rader[r], afterLonger[r]);
        QCOMPARE(arrays.rader[10], QStringLiteral("earlier 10"));
    }

    // A row of an earlier run above the current rows is no duplicate.
    void earlierRunsRowsAreNoDuplicates()
    {
        RowArrays arrays = freshArrays(QStringLiteral("1111111111111"));
        // The order C, A puts A in rader(1), above the single row that the second run makes.
        ScriptedRandomSource first(kDrawsC + kDrawsA);
        runGeneration(arrays, inputOf(QStringLiteral("2"), kPermissive), first);
        QCOMPARE(arrays.rader[1], kRowA);

        ScriptedRandomSource second(kDrawsA);
        const GenerationOutcome outcome
            = runGeneration(arrays, inputOf(QStringLiteral("1"), kPermissive), second);
        QCOMPARE(outcome.listRows, QStringList {kRowA});
        // One attempt was enough. A search through the whole array, and not just the rows of this
        // run, would have found A in rader(1) and drawn again.
        QCOMPARE(second.draws(), kDrawsPerPlainAttempt);
    }

    // A run after a stop with both counters past their limits starts afresh:
    // its first attempt is accepted.
    void secondRunResetsCounters()
    {
        RowArrays arrays = freshArrays(QStringLiteral("1111111111111"));
        const GenerationInput input = inputOf(QStringLiteral("10"), kPermissive, QStringLiteral("13"));
        // The same script as in the case with both stops: it leaves 5 duplicates and 501 failures
        // in the counters.
        ScriptedRandomSource both(kDrawsA + repeated(kDrawsB, 501) + kDrawsA, (1 + 501) * kDrawsA.size());
        const GenerationOutcome stopped = runGeneration(arrays, input, both);
        QVERIFY(stopped.stoppedForDuplicates && stopped.stoppedForAttempts);

        // Neither C nor A touches the locked match 13, so two attempts suffice. A failure counter
        // still at 501 would have stopped the run at C.
        ScriptedRandomSource again(kDrawsC + kDrawsA);
        const GenerationOutcome outcome
            = runGeneration(arrays, inputOf(QStringLiteral("2"), kPermissive, "13"), again);
        QVERIFY(outcome.stopMessages.isEmpty());
        QCOMPARE(outcome.listRows, (QStringList {kRowC, kRowA}));
        QCOMPARE(again.draws(), 2 * kDrawsPerPlainAttempt);
    }

    // The run gives what the literal run gives with the comparison of every
    // candidate's text with every earlier row: the same rows, messages, arrays
    // and draws. A source that repeats a short cycle of numbers repeats its
    // candidates too, so runs on it end in stops.
    void runAsLiteralRun_data()
    {
        QTest::addColumn<QString>("grundrad");
        QTest::addColumn<CountLimits>("limits");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<int>("cycle");  // 0: the engine itself
        QTest::addColumn<bool>("stops");
        QTest::newRow("permissive") << "1X21X21X21X2X" << kPermissive << "" << 0 << false;
        QTest::newRow("defaults from thirteen 1") << "1111111111111" << kDefaults << "" << 0 << false;
        QTest::newRow("locks") << "1X21X21X21X2X" << kPermissive << "2,6,13" << 0 << false;
        // Each attempt starts from the same grundrad, so the place in the cycle where it begins
        // settles its candidate. 211 numbers give at most 211 different candidates, fewer than the
        // 600 rows asked for, so the run must stop. The same holds for the cycle of 307.
        QTest::newRow("short cycle, permissive") << "1X21X21X21X2X" << kPermissive << "" << 211 << true;
        QTest::newRow("short cycle, defaults and a lock")
            << "1111111111111" << kDefaults << "10" << 307 << true;
    }
    void runAsLiteralRun()
    {
        QFETCH(QString, grundrad);
        QFETCH(CountLimits, limits);
        QFETCH(QString, locked);
        QFETCH(int, cycle);
        QFETCH(bool, stops);
        const GenerationInput input = inputOf(QStringLiteral("600"), limits, locked);
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            EngineRandomSource engine(seed);
            QList<double> numbers;
            for (int i = 0; i < cycle; ++i)
                numbers << engine.next();
            // Each call makes a new source that starts from the beginning, so both runs get the
            // same numbers. A shared source would hand the second run what the first had left.
            auto source = [&]() -> std::unique_ptr<RandomSource> {
                if (cycle == 0)
                    return std::make_unique<EngineRandomSource>(seed);
                return std::make_unique<ScriptedRandomSource>(numbers);
            };
            RowArrays fast = freshArrays(grundrad);
            RowArrays literal = fast;
            const auto randomFast = source();
            const auto randomLiteral = source();
            TextComparisonDuplicateTest texts;
            const GenerationOutcome byCodes = runGeneration(fast, input, *randomFast);
            const GenerationOutcome byTexts = runLiteralGeneration(literal, input, *randomLiteral, texts);

            QCOMPARE(byCodes.klaraRader, byTexts.klaraRader);
            QCOMPARE(byCodes.stopMessages, byTexts.stopMessages);
            // Makes sure that the table covers both completed and stopped runs, as two equal
            // results alone would not show it.
            QCOMPARE(byCodes.stopMessages.isEmpty(), !stops);
            QCOMPARE(byCodes.listRows, byTexts.listRows);
            QCOMPARE(byCodes.rowCountText, byTexts.rowCountText);
            QCOMPARE(fast.rader, literal.rader);
            QCOMPARE(fast.provrad, literal.provrad);
            QCOMPARE(fast.andrad, literal.andrad);
            QCOMPARE(fast.lasta_tecken, literal.lasta_tecken);
            // The sources began alike, so an equal next number shows that both runs drew equally
            // many.
            QCOMPARE(randomFast->next(), randomLiteral->next());
        }
    }

    void fullCapacity()
    {
        RowArrays arrays = freshArrays(QStringLiteral("1X21X21X21X2X"));
        EngineRandomSource random(10000);
        const GenerationOutcome outcome
            = runGeneration(arrays, inputOf(QStringLiteral("10000"), kPermissive), random);
        QCOMPARE(outcome.klaraRader, kMaxRequestedRows);
        QCOMPARE(outcome.listRows.size(), kMaxRequestedRows);
        // All 10000 rows differ, so the duplicates met on the way were replaced by new candidates.
        QCOMPARE(QSet<QString>(outcome.listRows.begin(), outcome.listRows.end()).size(), kMaxRequestedRows);
        QCOMPARE(outcome.rowCountText, QStringLiteral("10000"));
        // Index 10000 is the place after the last row, which has index 9999; rader has room beyond
        // the greatest count, and the run leaves it alone.
        QCOMPARE(arrays.rader[kMaxRequestedRows], QStringLiteral("earlier 10000"));
    }
};

QTEST_GUILESS_MAIN(TestGenerationRun)
#include "test_generation_run.moc"
