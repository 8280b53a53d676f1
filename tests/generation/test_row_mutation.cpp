#include "core/tipsrad.h"
#include "scripted_random_source.h"
#include "seven_change_steps.h"

#include "signs_text.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace brolvax;
using namespace brolvax::test;

class TestRowMutation : public QObject {
    Q_OBJECT
private slots:
    void draws_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("drawn");
        QTest::newRow("zero") << 0.0 << 3 << 1;
        QTest::newRow("just below a third") << 0.3333 << 3 << 1;
        QTest::newRow("a third") << 1.0 / 3.0 << 3 << 2;
        QTest::newRow("top of four") << 0.9999999 << 4 << 4;
        QTest::newRow("a half of four") << 0.5 << 4 << 3;
        QTest::newRow("one is kept inside") << 1.0 << 3 << 3;
        QTest::newRow("below zero is kept inside") << -0.1 << 4 << 1;
    }
    void draws()
    {
        QFETCH(double, u);
        QFETCH(int, n);
        QFETCH(int, drawn);
        ScriptedRandomSource random({u});
        QCOMPARE(drawInRange(random, n), drawn);
        if (n == 3)
            QCOMPARE(drawSignCode(random), drawn - 1);
    }

    // The run cuts the engine's draws by comparing them with the least draw of
    // each cut instead of multiplying: the same cut for every draw the engine
    // can give, k * 2^-53 for k below 2^53, and n of 2, 3 and 4. Both cuts grow
    // with the draw, so they are equal wherever they step at the same draws.
    // The product k * n * 2^-53 is below 4 and rounded by at most 2^-52, so it
    // can cut differently from the exact quotient floor(k * n / 2^53) (k * n
    // is below 2^55, exact in 64 bits) only within a draw of where that
    // quotient steps, k = ceil(m * 2^53 / n). Every draw in a wide window
    // around each such step and at both ends of the range is compared, so no
    // draw where the two could differ is left out.
    void cutByComparisonIsTheProductsCut_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
    }
    void cutByComparisonIsTheProductsCut()
    {
        QFETCH(int, n);
        using sevenchanges::cutByComparison;
        using sevenchanges::cutByProduct;
        constexpr std::uint64_t kDraws = std::uint64_t(1) << 53;
        constexpr std::uint64_t kWindow = 1 << 16;
        auto drawOf = [](std::uint64_t k) { return static_cast<double>(k) * 0x1.0p-53; };
        auto exactCut = [n](std::uint64_t k) { return int((k * std::uint64_t(n)) >> 53); };

        std::vector<std::uint64_t> steps {0, kDraws};
        for (int m = 1; m < n; ++m)
            steps.push_back((std::uint64_t(m) * kDraws + n - 1) / n);
        int differFromExact = 0;
        for (const std::uint64_t step : steps) {
            const std::uint64_t from = step > kWindow ? step - kWindow : 0;
            const std::uint64_t to = std::min(step + kWindow, kDraws);
            for (std::uint64_t k = from; k < to; ++k) {
                const int byProduct = cutByProduct(drawOf(k), n);
                if (cutByComparison(drawOf(k), n) != byProduct)
                    QFAIL(
                        qPrintable(QStringLiteral("draw %1 * 2^-53: cut %2 by the product, %3 by comparison")
                                       .arg(k)
                                       .arg(byProduct)
                                       .arg(cutByComparison(drawOf(k), n))));
                differFromExact += byProduct != exactCut(k) ? 1 : 0;
            }
            // Beyond the window the product cuts as the exact quotient.
            for (const std::uint64_t k : {from, to - 1})
                QCOMPARE(cutByProduct(drawOf(k), n), exactCut(k));
        }
        // For 3 the rounding does move a step: the draw just below 2/3 whose
        // product rounds up to 2. The comparison follows the product there.
        QCOMPARE(differFromExact, n == 3 ? 1 : 0);

        EngineRandomSource random(53);
        for (int i = 0; i < 1'000'000; ++i) {
            const double u = random.next();
            QCOMPARE(cutByComparison(u, n), cutByProduct(u, n));
        }
    }

    // The exact draws of one change in a block, with both redraw rules.
    void changeInBlock_data()
    {
        QTest::addColumn<QString>("provrad");
        QTest::addColumn<QString>("andrad");
        QTest::addColumn<int>("block");
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("andradAfter");
        QTest::addColumn<int>("drawsUsed");

        const QString base = QStringLiteral("1111111111111");
        const QString none = QStringLiteral("0000000000000");
        QTest::newRow("first draws taken")
            << base << none << 2 << QList {pickPosition(2, 3), pickSign(1)} << "1111X11111111"
            << "0000100000000" << 2;
        QTest::newRow("same sign drawn anew")
            << base << none << 1 << QList {pickPosition(3, 3), pickSign(0), pickPosition(1, 3), pickSign(2)}
            << "2111111111111"
            << "1000000000000" << 4;
        QTest::newRow("changed match drawn anew")
            << "X111111111111"
            << "1000000000000" << 1
            << QList {pickPosition(1, 3), pickSign(2), pickPosition(2, 3), pickSign(2)} << "X211111111111"
            << "1100000000000" << 4;
        QTest::newRow("both rules in a row") << "11111111X1111"
                                             << "0000000010000" << 3
                                             << QList {pickPosition(1, 3), pickSign(0), pickPosition(3, 3),
                                                    pickSign(2), pickPosition(1, 3), pickSign(1)}
                                             << "111111X1X1111"
                                             << "0000001010000" << 6;
        QTest::newRow("fourth match of block 4")
            << base << none << 4 << QList {pickPosition(4, 4), pickSign(1)} << "111111111111X"
            << "0000000000001" << 2;
    }
    void changeInBlock()
    {
        QFETCH(QString, provrad);
        QFETCH(QString, andrad);
        QFETCH(int, block);
        QFETCH(QList<double>, script);
        QFETCH(QString, changed);
        QFETCH(QString, andradAfter);
        QFETCH(int, drawsUsed);

        Signs row = signsOf(provrad);
        std::array<int, kMatchCount> flags {};
        for (int i = 0; i < kMatchCount; ++i)
            flags[i] = andrad.at(i).digitValue();
        ScriptedRandomSource random(script);
        makeChangeInBlock(block, row, flags, random);

        QCOMPARE(thirteenOf(row), changed);
        QString flagsText;
        for (const int flag : flags)
            flagsText += QString::number(flag);
        QCOMPARE(flagsText, andradAfter);
        QCOMPARE(random.draws(), drawsUsed);
    }

    // The order of the seven changes and of the extra block draws.
    void sevenChangesOrder_data()
    {
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QList<int>>("extraBlocks");
        QTest::addColumn<int>("drawsUsed");

        const std::array<Change, 4> first {{{1, 1}, {2, 2}, {3, 1}, {4, 2}}};
        QTest::newRow("extras in blocks 4, 1, 2")
            << attemptDraws(first, {4, 1, 2}, {{{1, 1}, {2, 1}, {1, 1}}}) << "XX1X2111XX112"
            << QList {4, 1, 2} << kDrawsPerPlainAttempt;
        QTest::newRow("third extra back in the first extra's block")
            << attemptDraws(first, {2, 3, 2}, {{{1, 1}, {1, 2}, {3, 2}}}) << "X11X2221X1112"
            << QList {2, 3, 2} << kDrawsPerPlainAttempt;

        // Second extra drawn in the first extra's block twice before block 3;
        // third drawn in the second's block once before block 1.
        QList<double> redrawn;
        for (int b = 0; b < 4; ++b)
            redrawn << pickPosition(first[b].position, b == 3 ? 4 : 3) << pickSign(first[b].sign);
        redrawn << pickBlock(1) << pickPosition(3, 3) << pickSign(2);
        redrawn << pickBlock(1) << pickBlock(1) << pickBlock(3) << pickPosition(1, 3) << pickSign(2);
        redrawn << pickBlock(3) << pickBlock(1) << pickPosition(2, 3) << pickSign(1);
        QTest::newRow("extra blocks drawn anew")
            << redrawn << "XX212121X1112" << QList {1, 3, 1} << kDrawsPerPlainAttempt + 3;
    }
    void sevenChangesOrder()
    {
        QFETCH(QList<double>, script);
        QFETCH(QString, candidate);
        QFETCH(QList<int>, extraBlocks);
        QFETCH(int, drawsUsed);

        Signs provrad = signsOf(QStringLiteral("1111111111111"));
        std::array<int, kMatchCount> andrad {};
        ScriptedRandomSource random(script);
        ExtraBlocks blocks {};
        makeSevenChanges(provrad, andrad, random, blocks);

        QCOMPARE(thirteenOf(provrad), candidate);
        QCOMPARE((QList<int> {blocks[0], blocks[1], blocks[2]}), extraBlocks);
        QCOMPARE(random.draws(), drawsUsed);
        QCOMPARE(std::count(andrad.begin(), andrad.end(), 1), 7);
    }

    // Many candidates from the real engine, on random base rows.
    void candidateProperties_data()
    {
        QTest::addColumn<QString>("grundrad");  // empty: a fresh random base row per candidate
        QTest::newRow("random base rows") << QString();
        QTest::newRow("thirteen ones") << "1111111111111";
        QTest::newRow("mixed") << "1X2X21122X1X2";
    }
    void candidateProperties()
    {
        QFETCH(QString, grundrad);
        EngineRandomSource random(20240601);
        EngineRandomSource baseRandom(7);
        bool thirdEqualsFirstSeen = false;
        bool allThreeOfABlockSeen = false;

        for (int attempt = 0; attempt < 20000; ++attempt) {
            Signs base;
            for (int i = 0; i < kMatchCount; ++i)
                base[i] = grundrad.isEmpty() ? signFromCode(drawSignCode(baseRandom)) : grundrad.mid(i, 1);
            Signs provrad = base;
            std::array<int, kMatchCount> andrad {};
            ExtraBlocks extra {};
            makeSevenChanges(provrad, andrad, random, extra);

            int changes = 0;
            std::array<int, kBlockCount> perBlock {};
            for (int i = 0; i < kMatchCount; ++i) {
                QVERIFY(codeOfSign(provrad[i]) >= 0);
                if (provrad[i] != base[i]) {
                    ++changes;
                    ++perBlock[blockOfMatch(i + 1) - 1];
                }
                QCOMPARE(andrad[i], provrad[i] != base[i] ? 1 : 0);
            }
            QCOMPARE(changes, 7);

            std::array<int, kBlockCount> sorted = perBlock;
            std::sort(sorted.begin(), sorted.end());
            const bool thirdEqualsFirst = extra[2] == extra[0];
            QCOMPARE(sorted,
                thirdEqualsFirst ? (std::array<int, 4> {1, 1, 2, 3}) : (std::array<int, 4> {1, 2, 2, 2}));
            QVERIFY(perBlock[3] < blockSize(4));
            QVERIFY(extra[1] != extra[0]);
            QVERIFY(extra[2] != extra[1]);
            for (const int block : extra)
                QVERIFY(block >= 1 && block <= kBlockCount);
            thirdEqualsFirstSeen = thirdEqualsFirstSeen || thirdEqualsFirst;
            allThreeOfABlockSeen
                = allThreeOfABlockSeen || perBlock[0] == 3 || perBlock[1] == 3 || perBlock[2] == 3;

            if (grundrad == QLatin1String("1111111111111"))
                QCOMPARE(signCounts(makeTipsrad(provrad)).ettor, 6);
        }
        QVERIFY(thirdEqualsFirstSeen);
        QVERIFY(allThreeOfABlockSeen);
    }
};

QTEST_GUILESS_MAIN(TestRowMutation)
#include "test_row_mutation.moc"
