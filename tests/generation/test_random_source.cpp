#include "generation/random_source.h"

#include <QTest>
#include <QThread>

#include <cstring>
#include <limits>
#include <random>

using namespace brolvax;

namespace {

// The top 53 bits of a 64-bit number as a double in [0, 1), converted the
// plain way: what the engine's conversion by halves must give.
double unitIntervalFromBits(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

}  // namespace

class TestRandomSource : public QObject {
    Q_OBJECT
private slots:
    void unitInterval_data()
    {
        QTest::addColumn<quint64>("bits");
        QTest::addColumn<double>("u");
        QTest::newRow("zero") << quint64(0) << 0.0;
        QTest::newRow("below the first step") << quint64(2047) << 0.0;
        QTest::newRow("half") << (quint64(1) << 63) << 0.5;
        QTest::newRow("largest") << std::numeric_limits<quint64>::max() << 1.0 - 0x1.0p-53;
        QTest::newRow("low half full") << (quint64(0xFFFFFFFF) << 11) << 0xFFFFFFFF * 0x1.0p-53;
        QTest::newRow("high half starts") << (quint64(1) << 43) << 0x1.0p-21;
        QTest::newRow("both halves") << ((quint64(0x12345) << 43) | (quint64(0x6789ABCD) << 11))
                                     << (0x12345 * 0x1.0p32 + 0x6789ABCD) * 0x1.0p-53;
    }
    void unitInterval()
    {
        QFETCH(quint64, bits);
        QFETCH(double, u);
        QCOMPARE(unitIntervalFromBits(bits), u);
        QVERIFY(unitIntervalFromBits(bits) < 1.0);
        QCOMPARE(unitIntervalFromBitsByHalves(bits), u);
    }

    // The conversion by halves gives the very same double for numbers of
    // every size.
    void conversionByHalvesIsExact()
    {
        std::mt19937_64 numbers(11);
        for (int i = 0; i < 1'000'000; ++i) {
            const std::uint64_t bits = numbers() >> (i % 64);
            const double byHalves = unitIntervalFromBitsByHalves(bits);
            const double direct = unitIntervalFromBits(bits);
            QVERIFY(std::memcmp(&byHalves, &direct, sizeof direct) == 0);
        }
    }

    // The engine's draws are MT19937-64's numbers, number for number what the
    // standard library's engine gives, each made a double by its top 53 bits;
    // across refills of the state and after seeding again.
    // Both builds of the refill: the one this processor takes, and the
    // baseline one that a processor without AVX2 takes.
    void engineIsTheMersenneTwister_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("baseline");
        for (const bool baseline : {false, true}) {
            const char* build = baseline ? "baseline" : "this processor's";
            QTest::addRow("default seed, %s", build) << quint64(EngineRandomSource::kDefaultSeed) << baseline;
            QTest::addRow("zero, %s", build) << quint64(0) << baseline;
            QTest::addRow("a day's seed, %s", build) << quint64(43'200'000'123'456u) << baseline;
            QTest::addRow("all bits, %s", build) << std::numeric_limits<quint64>::max() << baseline;
        }
    }
    void engineIsTheMersenneTwister()
    {
        QFETCH(quint64, seed);
        QFETCH(bool, baseline);
        std::mt19937_64 standard(seed);
        EngineRandomSource engine(seed);
        if (baseline)
            engine.useBaselineRefillForTesting();
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(engine.next(), unitIntervalFromBits(standard()));
        standard.seed(seed + 1);
        engine.seed(seed + 1);
        for (int i = 0; i < 700; ++i)
            QCOMPARE(engine.next(), unitIntervalFromBits(standard()));
    }

    // Draws taken through EngineDraws are the engine's own numbers in order,
    // and the engine goes on after them as if next() had
    // taken them; across refills and when a loop takes none.
    void drawsOfALoopGoOnAsNext_data()
    {
        QTest::addColumn<int>("taken");
        QTest::newRow("none") << 0;
        QTest::newRow("within the first refill") << 100;
        QTest::newRow("a whole refill") << 312;
        QTest::newRow("across refills") << 1000;
    }
    void drawsOfALoopGoOnAsNext()
    {
        QFETCH(int, taken);
        EngineRandomSource byLoop(2024);
        EngineRandomSource byNext(2024);
        byLoop.next();
        byNext.next();
        {
            EngineDraws draws(byLoop);
            for (int i = 0; i < taken; ++i)
                QCOMPARE(draws.next(), byNext.next());
        }
        for (int i = 0; i < 400; ++i)
            QCOMPARE(byLoop.next(), byNext.next());
    }

    void engineDraws()
    {
        EngineRandomSource random(12345);
        double sum = 0;
        const int count = 100000;
        for (int i = 0; i < count; ++i) {
            const double u = random.next();
            QVERIFY(u >= 0.0 && u < 1.0);
            sum += u;
        }
        QVERIFY(qAbs(sum / count - 0.5) < 0.01);
    }

    void seedRepeatsTheSequence()
    {
        EngineRandomSource first(99);
        EngineRandomSource second;
        second.seed(99);
        EngineRandomSource other(100);
        bool differs = false;
        for (int i = 0; i < 100; ++i) {
            const double u = first.next();
            QCOMPARE(second.next(), u);
            differs = differs || other.next() != u;
        }
        QVERIFY(differs);
    }

    void seedsFromTheClockDiffer()
    {
        const std::uint64_t before = seedFromTimeOfDay();
        QThread::msleep(2);
        QVERIFY(seedFromTimeOfDay() != before);
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
