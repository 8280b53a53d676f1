// "Vinstchans" works out what a set of rows is worth when the set is first
// shown and keeps it from one opening to the next while the rows stay the
// same. What it shows after the rows or their base row changed between two
// openings is what the new rows are worth, and what it shows of a kept set
// is what it showed before.

#include "window_fixture.h"

#include "chance/chance_text.h"
#include "value/value_text.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/correction_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// What happens in the program between two openings of the window.
enum class Between { Nothing, NewRun, OtherCorrectedRows, OtherBaseRow };

// A result with every match finished, so the texts have no part for the
// rest of the round.
const QString kResult = QStringLiteral("1X2111X2112X1");
const QStringList kOtherRows = {QStringLiteral("1X2111X2112X2"), QStringLiteral("2X2111X2112XX")};
const QString kOtherGrundrad = QStringLiteral("2X2111X2112X1");

}  // namespace

Q_DECLARE_METATYPE(Between)

class TestChanceRowsKept : public WindowFixture {
    Q_OBJECT

    ChanceWindow& window() { return nav->chanceWindow(); }
    ChanceForm* chance() { return window().controls(); }

    // Opens the window over the one the user works in and copies its text.
    QString openAndCopy()
    {
        nav->showChance();
        if (!window().isOpen())
            return QString();
        QTest::mouseClick(chance()->copyButton, Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }

    // The text of the rows the window has to show now, as the library makes
    // it from rows and figures worked out afresh.
    QString libraryText(ChanceWindow::Rows rows)
    {
        std::optional<RowSetChances> set;
        ChanceTextInput input;
        if (rows == ChanceWindow::Rows::Created) {
            const std::vector<QString>& rader = start().rowArrays().rader;
            set.emplace(
                chanceRowsOfTipsrader(std::span(rader).first(std::size_t(start().klaraRaderForTesting()))),
                start().lastRun()->grundrad);
        } else {
            const CorrectionSummary& last = *nav->correctionWindow().lastCorrection();
            set.emplace(chanceRowsOfRowTexts(last.rowTexts), last.loadedBaseRow);
            input.correctedDate = last.rowFileDate;
        }
        input.rows = &*set;
        input.perCent = set->perCentFigures(signChances(window().perCent()));
        // The value lines after them wait for the round's turnover.
        ValueTextInput value;
        value.correctedDate = input.correctedDate;
        value.rowCount = set->rowCount();
        return chanceText(input) + valueLines(value).join(u'\n') + u'\n';
    }

    // The first rows, and the change between the openings; false when a
    // step failed, and the test then stops.
    [[nodiscard]] bool makeRows(Between between, bool second)
    {
        if (between == Between::NewRun) {
            if (!second || !start().isOpen())
                nav->showStart();
            return createRows("28");
        }
        if (!second)
            return correctSavedDay(kSaved, kGrundrad, kSavedRows, kResult);
        if (between == Between::OtherCorrectedRows)
            return correctSavedDay(kSaved, kGrundrad, kOtherRows, kResult);
        if (between == Between::OtherBaseRow)
            return correctSavedDay(kSaved, kOtherGrundrad, kSavedRows, kResult);
        return true;
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void changedBetweenOpenings_data();
    void changedBetweenOpenings();
    void otherSetChosenAfterTheOpening();
};

void TestChanceRowsKept::changedBetweenOpenings_data()
{
    QTest::addColumn<Between>("between");
    QTest::addColumn<ChanceWindow::Rows>("rows");
    QTest::newRow("nothing: the kept set") << Between::Nothing << ChanceWindow::Rows::Created;
    QTest::newRow("a new run of as many rows") << Between::NewRun << ChanceWindow::Rows::Created;
    QTest::newRow("other rows corrected") << Between::OtherCorrectedRows << ChanceWindow::Rows::Corrected;
    QTest::newRow("the same rows corrected with another base row")
        << Between::OtherBaseRow << ChanceWindow::Rows::Corrected;
}

void TestChanceRowsKept::changedBetweenOpenings()
{
    QFETCH(Between, between);
    QFETCH(ChanceWindow::Rows, rows);
    QVERIFY(makeRows(between == Between::Nothing ? Between::NewRun : between, false));
    const QString first = openAndCopy();
    QCOMPARE(first, libraryText(rows));
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    QVERIFY(!window().isOpen());

    QVERIFY(makeRows(between, true));
    const QString second = openAndCopy();
    QCOMPARE(second, libraryText(rows));
    QCOMPARE(second == first, between == Between::Nothing);
}

// Opened from the correction window it works out the corrected rows; the
// created ones are worked out when the player chooses them, and again
// after a new run.
void TestChanceRowsKept::otherSetChosenAfterTheOpening()
{
    QVERIFY(createRows("28"));
    QVERIFY(correctSavedDay(kSaved, kGrundrad, kSavedRows, kResult));
    QCOMPARE(openAndCopy(), libraryText(ChanceWindow::Rows::Corrected));
    QVERIFY(chance()->correctedChoice->isChecked());
    chance()->createdChoice->click();
    QTest::mouseClick(chance()->copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), libraryText(ChanceWindow::Rows::Created));
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);

    nav->showStart();
    QVERIFY(createRows("28"));
    QCOMPARE(openAndCopy(), libraryText(ChanceWindow::Rows::Created));
}

QTEST_MAIN(TestChanceRowsKept)

#include "test_chance_rows_kept.moc"
