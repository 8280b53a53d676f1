// The six count settings by index follow the count selectors HScroll14 ..
// HScroll19: ettor, kryss, tvåor minimum, then their maximums.
#include "core/count_limits.h"

#include <QTest>

using namespace brolvax;

class TestCountLimits : public QObject {
    Q_OBJECT
private slots:
    void indexFollowsTheSelectors()
    {
        CountLimits limits;
        for (int i = 0; i < CountLimits::kSettingCount; ++i)
            limits[i] = 10 + i;
        QCOMPARE(limits, (CountLimits {10, 11, 12, 13, 14, 15}));
        QCOMPARE(&limits[0], &limits.ettorMin);
        QCOMPARE(&limits[5], &limits.tvaorMax);
    }
};

QTEST_GUILESS_MAIN(TestCountLimits)
#include "test_count_limits.moc"
