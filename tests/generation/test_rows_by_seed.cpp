// The same seed gives the same rows: whole runs of 10000 rows, each taken as
// a digest of every entry of rader it leaves and of the draw that follows the
// run, against the digests the program's runs gave when they were first
// written down. A change in how draws are made, converted or turned into
// changes, or in how the row strings are written, shows here as a new digest.
#include "generation/generation_run.h"

#include <QCryptographicHash>
#include <QTest>

#include <cstring>

using namespace brolvax;

Q_DECLARE_METATYPE(brolvax::CountLimits)

namespace {

const CountLimits kPermissive {0, 0, 0, 13, 13, 13};
const CountLimits kDefaults {6, 3, 4, 6, 3, 4};
const CountLimits kNarrow {2, 2, 2, 7, 6, 7};

QByteArray digestOfRun(
    const QString& grundrad, const CountLimits& limits, const QString& locked, quint64 seed, bool baseline)
{
    RowArrays arrays;
    for (int i = 0; i < kMatchCount; ++i)
        arrays.grundrad[i] = grundrad.mid(i, 1);
    GenerationInput input;
    input.countText = QStringLiteral("10000");
    input.limits = limits;
    for (const QString& match : locked.split(QLatin1Char(','), Qt::SkipEmptyParts))
        input.locked[match.toInt() - 1] = true;
    EngineRandomSource random(seed);
    if (baseline)
        random.useBaselineRefillForTesting();
    const GenerationOutcome outcome = runGeneration(arrays, input, random);

    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& row : arrays.rader) {
        hash.addData(row.toLatin1());
        hash.addData(QByteArrayView("\n"));
    }
    hash.addData(QByteArray::number(outcome.klaraRader));
    const double next = random.next();
    char bits[sizeof next];
    std::memcpy(bits, &next, sizeof next);
    hash.addData(QByteArrayView(bits, sizeof bits));
    return hash.result().toHex();
}

}  // namespace

class TestRowsBySeed : public QObject {
    Q_OBJECT
private slots:
    void sameRowsForTheSameSeed_data()
    {
        QTest::addColumn<QString>("grundrad");
        QTest::addColumn<CountLimits>("limits");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QByteArray>("digest");
        QTest::addColumn<bool>("baseline");  // the engine's refill built for any processor

        const quint64 seeds[] = {20240601, 1, 0xFEEDFACECAFEBEEFu};
        const char* permissive[] = {"6cc82792f5f14abc64f40dba56d842e112959a53f2ae05ef796e8b8b7184de7e",
            "6f32f13eeb4fa9f63fdcef86ef0f401df2627a9b2e23a09670052adc7f52d504",
            "cb658c9b0360a43b2a47580ad195fb8ec43155015f98e9bdd6b6299c6ca23266"};
        const char* defaults[] = {"ec1aa35b792440b91ae59addcc316f2b2e6242e22ee21b8619dcd02436d6d9c2",
            "5b87f532e2e545c51340dd9f01feafbaa67bd9479c41c17eddb52395224142e6",
            "921225982aa87b66152c89a75d1b79292510e7fc5e30401870935da4fcc34caa"};
        const char* narrow[] = {"59ef6a644ac209436811324ed35e4acf8a347f9eec3048c24770deb83bf60a8e",
            "8118b52f1300f7efd3464f92be05a2624e227ac267a350ae9300be0841b870d7",
            "8dd003e9d6e2a1dab48e15424a264bccd903cd2904ea1d38948115b3b3f2bd1b"};
        for (const bool baseline : {false, true}) {
            const char* build = baseline ? ", baseline refill" : "";
            for (int s = 0; s < 3; ++s) {
                QTest::addRow("permissive, seed %d%s", s, build)
                    << "1X21X21X21X2X" << kPermissive << "" << seeds[s] << QByteArray(permissive[s])
                    << baseline;
                QTest::addRow("defaults, seed %d%s", s, build)
                    << "1111111111111" << kDefaults << "" << seeds[s] << QByteArray(defaults[s]) << baseline;
                QTest::addRow("narrow with locks, seed %d%s", s, build)
                    << "2X11X2121XX12" << kNarrow << "3,8" << seeds[s] << QByteArray(narrow[s]) << baseline;
            }
        }
    }
    void sameRowsForTheSameSeed()
    {
        QFETCH(QString, grundrad);
        QFETCH(CountLimits, limits);
        QFETCH(QString, locked);
        QFETCH(quint64, seed);
        QFETCH(QByteArray, digest);
        QFETCH(bool, baseline);
        QCOMPARE(digestOfRun(grundrad, limits, locked, seed, baseline), digest);
    }
};

QTEST_GUILESS_MAIN(TestRowsBySeed)
#include "test_rows_by_seed.moc"
