/*
 * Builds the controls of the statistics window at fixed places and switches between figures and
 * the notes that stand in for them. The constructor runs the creation steps once, taking figure
 * names from the same functions that later deliver the values, called with empty data. Values,
 * chart data and prize texts are filled in from outside through the public members. The
 * set...Shown functions then choose what is visible; since several notes share a place with
 * figures, these functions must be used to keep the two from showing together. setWinningsShown()
 * belongs after setCorrectionShown(), and only when there are corrected rows.
 */
#include "windows/statistics_form.h"

#include "core/kronor_text.h"
#include "core/prize_levels.h"
#include "core/row_arrays.h"
#include "core/vinstplan.h"
#include "correction/correction_run.h"
#include "ui/bar_chart.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/match_signs_chart.h"
#include "ui/spoken_value.h"
#include "ui/spread_chart.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brolvax {

namespace {

// Positions in twips. The pictures take their sizes from the font; these
// places give them their least size at the layout scale the font needs.
constexpr int kLeft = 120;
// The right edge of the contents, counted from the window's left side and not from kLeft. The form
// is made 120 wider, which leaves the same margin on both sides.
constexpr int kWidth = 11040;
constexpr int kLine = 270;
constexpr int kLabelHeight = 255;
constexpr int kFiguresTop = 450;
constexpr int kChartsTop = 1320;
constexpr int kChartHeight = 3120;
constexpr int kMatchChartWidth = 6600;
// 120 + 6600 + 120 = 6840, which leaves 4200 for the spread chart up to kWidth.
constexpr int kSpreadLeft = kLeft + kMatchChartWidth + 120;
// The charts start 300 below kChartsTop and end at 1320 + 300 + 3120 = 4740, so this leaves 120
// free. A taller chart needs this value moved as well.
constexpr int kCorrectionTop = 4860;
constexpr int kCorrectionFiguresTop = kCorrectionTop + 330;
// Must stay below the prize chart, which ends at 5190 + 1140 = 6330, and below the four correction
// figures, which end at 6255. The places after this one are derived from it: winnings at 6870,
// hint at 7140, buttons at 7590.
constexpr int kPrizeBoxesTop = 6480;
constexpr int kWinningsTop = kPrizeBoxesTop + 390;
constexpr int kPrizeHintTop = kWinningsTop + kLine;
constexpr int kButtonsTop = kPrizeHintTop + 450;
// Labels no wider than their texts need, so that on a small screen each
// can be scrolled whole into view.
constexpr int kNoteWidth = 5700;

// Where each run figure stands: three columns of three, the caption's left
// edge and width, then the value's.
struct Place {
    // Index into kRunColumns.
    int column;
    // Counted from 0 at kFiguresTop, in steps of kLine.
    int line;
};
struct Column {
    // Both left edges are measured from the window, so moving a column means changing both. The
    // value must start after captionLeft + captionWidth; in the first run column that is 1320, and
    // the value starts at 1380.
    int captionLeft, captionWidth, valueLeft, valueWidth;
};
// The first column has a wide value for the count, the base row and the list of locks; the other
// two only need room for a number up to 13.
constexpr Column kRunColumns[]
    = {{kLeft, 1200, 1380, 3120}, {4680, 2520, 7260, 480}, {7860, 2520, 10440, 480}};
// Count, grundrad, ettor/kryss/tvåor min, ettor/kryss/tvåor max, locks.
constexpr Place kRunPlaces[kRunFigureCount]
    = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 2}};
// The longest value each run figure can show.
const QString kRunLongest[kRunFigureCount]
    = {QString::number(kMaxRequestedRows), QStringLiteral("1 X 2 1 X 2 1 X 2 1 X 2 1"), QStringLiteral("13"),
        QStringLiteral("13"), QStringLiteral("13"), QStringLiteral("13"), QStringLiteral("13"),
        QStringLiteral("13"), QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13")};

// The value ends at 2820 + 2340 = 5160, just before the best figures begin at 5280.
constexpr Column kCorrectionColumn = {kLeft, 2640, 2820, 2340};
// In the order of correctionFigureList(). The stake gets room for the price of the largest number
// of rows that can be asked for.
const QString kCorrectionLongest[kCorrectionFigureCount]
    = {QStringLiteral("12-31-2026"), QStringLiteral("E E E E E E E E E E E E E"),
        QString::number(kMaxRequestedRows), wholeKronorText(kMaxRequestedRows* kRowPriceKronor)};
// Ends at 7860 + 480 = 8340, clear of the prize chart at kPrizeLeft.
constexpr Column kBestColumn = {5280, 2520, 7860, 480};
constexpr int kPrizeLeft = 8460;
// Room for kronor typed with groups, öre and "kr", and some to spare; a box
// of a few words more shows the hint as well.
constexpr int kMostPrizeTextLength = 40;
constexpr int kPrizeWidth = kWidth - kPrizeLeft;

// Index 0 gives the number 1, so the first run figure is named "rader_1".
QString numbered(int index, const char* base)
{
    return QLatin1String(base) + QString::number(index + 1);
}

// The value label carries the plain object name and the caption the same name with "_namn", as in
// "rader_1" and "rader_1_namn". longest only decides the room for the value, so a figure whose
// values can grow needs its longest text updated too.
FigureLabels makeFigure(QWidget* parent, const Figure& figure, const QString& name, const Column& column,
    int top, const QString& longest)
{
    FigureLabels labels;
    labels.caption
        = ui::makeLabel(parent, "", figure.name, column.captionLeft, top, column.captionWidth, kLabelHeight);
    labels.caption->setObjectName(name + QStringLiteral("_namn"));
    labels.value = ui::makeValueLabel(parent, name, figure.name, longest, column.valueLeft, top,
        column.valueWidth, kLabelHeight, ui::ValueBorder::None);
    ui::showValue(labels.value, figure.value);
    return labels;
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& text, int top)
{
    QLabel* heading = ui::makeLabel(parent, name, text, kLeft, top, 5400, 285);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

// The accessible name is a copy of the text, so code that changes the text of a note later must
// set the name again, as showWinnings() does.
QLabel* makeNote(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    QLabel* note = ui::makeLabel(parent, name, text, left, top, width, kLabelHeight);
    note->setAccessibleName(text);
    return note;
}

}  // namespace

// Qt's default tab order follows the order of creation, so the prize boxes come before the
// buttons. Changing the order of these steps can change the way through the window by keyboard.
StatisticsForm::StatisticsForm()
    : ui::Form(QStringLiteral("Statistik"), QStringLiteral("Statistik"), kWidth + 120, kButtonsTop + 540,
        ui::MenuBar::None)
{
    createRunFigures();
    createRowCharts();
    createCorrectionFigures();
    createBestFigures();
    createPrizeChart();
    createPrizeBoxes();
    createButtons();
}

// The call to the free function runFigures() is qualified because the member array of the same
// name hides it.
void StatisticsForm::createRunFigures()
{
    QWidget* c = client();
    rowsHeading = makeHeading(c, "rubrik_rader", kCreatedRowsHeading, 120);
    noRunNote = makeNote(c, "ingen_korning", kNoRunYet, kLeft, kFiguresTop, kNoteWidth);
    // The names come from the figures themselves; the values are set on opening.
    const Figures runNames = brolvax::runFigures(RowFigures {});
    for (int i = 0; i < kRunFigureCount; ++i) {
        // The sixth figure has the place {2, 0} and stands at left 7860, top 450. The locks, {0,
        // 2}, stand at left 120, top 990, and end at 1245, still above the charts at 1320.
        const Column& column = kRunColumns[kRunPlaces[i].column];
        runFigures[i] = makeFigure(c, runNames[i], numbered(i, "rader_"), column,
            kFiguresTop + kRunPlaces[i].line * kLine, kRunLongest[i]);
    }
    // Takes the place of the charts, not of the figures, because a run without rows still shows
    // what it was made with.
    noRowsNote = makeNote(c, "inga_rader", kRunMadeNoRows, kLeft, kChartsTop, kNoteWidth);
}

// The signs of every match, and how many of each sign the rows hold.
void StatisticsForm::createRowCharts()
{
    QWidget* c = client();
    matchChartCaption = ui::makeLabel(c, "rubrik_tecken_per_match",
        QStringLiteral("Ettor, kryss och tvåor i varje match"), kLeft, kChartsTop, 4800, kLabelHeight);
    // The client widget becomes the parent and so owns the chart; the pointer kept here must not
    // be deleted.
    matchChart = new ui::MatchSignsChart(c);
    matchChart->setObjectName(QStringLiteral("tecken_per_match"));
    matchChart->setAccessibleName(matchChartCaption->text());
    matchChart->setToolTip(
        QStringLiteral("Hur många av raderna som har etta, kryss och tvåa i varje match."));
    ui::place(matchChart, kLeft, kChartsTop + 300, kMatchChartWidth, kChartHeight);

    spreadChartCaption = ui::makeLabel(c, "rubrik_tecken_per_rad",
        QStringLiteral("Antal ettor, kryss och tvåor i varje rad"), kSpreadLeft, kChartsTop,
        kWidth - kSpreadLeft, kLabelHeight);
    spreadChart = new ui::SpreadChart(c);
    spreadChart->setObjectName(QStringLiteral("tecken_per_rad"));
    spreadChart->setAccessibleName(spreadChartCaption->text());
    spreadChart->setToolTip(QStringLiteral("Hur många rader som har varje antal ettor, kryss och tvåor."));
    ui::place(spreadChart, kSpreadLeft, kChartsTop + 300, kWidth - kSpreadLeft, kChartHeight);
}

void StatisticsForm::createCorrectionFigures()
{
    QWidget* c = client();
    correctionHeading = makeHeading(c, "rubrik_rattning", kCorrectionHeading, kCorrectionTop);
    noCorrectionNote
        = makeNote(c, "ingen_rattning", kNoCorrectionYet, kLeft, kCorrectionFiguresTop, kNoteWidth);
    const Figures correctionNames = correctionFigureList(CorrectionFigures {});
    for (int i = 0; i < kCorrectionFigureCount; ++i)
        correctionFigures[i] = makeFigure(c, correctionNames[i], numbered(i, "rattning_"), kCorrectionColumn,
            kCorrectionFiguresTop + i * kLine, kCorrectionLongest[i]);
    // Stands where the best figures would be, since the correction figures to the left stay
    // visible for a row file without rows. It ends at 5280 + 5700 = 10980, inside kWidth.
    noCorrectedRowsNote = makeNote(c, "inga_rattade_rader", kCorrectedNoRows, kBestColumn.captionLeft,
        kCorrectionFiguresTop, kNoteWidth);
}

// The best figures change their names with the unfinished matches; each
// caption gets room for the longest.
void StatisticsForm::createBestFigures()
{
    // For each figure the name it starts with, then the other name its caption must have room for.
    const QString bestNames[kMostBestFigures][2]
        = {{kMostRightNow, kMostRightAtAll}, {kMostReachable, kMostReachable}, {kUnfinishedName, QString()}};
    for (int i = 0; i < kMostBestFigures; ++i) {
        bestFigures[i] = makeFigure(client(), {bestNames[i][0], QString()}, numbered(i, "basta_"),
            kBestColumn, kCorrectionFiguresTop + i * kLine, QStringLiteral("13"));
        ui::setLongestText(bestFigures[i].caption, bestNames[i][1]);
    }
}

// How many rows have 13, 12, 11 and 10 right, and fewer.
void StatisticsForm::createPrizeChart()
{
    QWidget* c = client();
    prizeChartCaption = ui::makeLabel(c, "rubrik_antal_ratt", QStringLiteral("Rader per antal rätt"),
        kPrizeLeft, kCorrectionTop, kPrizeWidth, kLabelHeight);
    prizeChart = new ui::BarChart(c);
    prizeChart->setObjectName(QStringLiteral("antal_ratt"));
    prizeChart->setAccessibleName(prizeChartCaption->text());
    prizeChart->setToolTip(
        QStringLiteral("Hur många av de rättade raderna som fick %1 rätt, och hur många färre.")
            .arg(prizeRightsList()));
    // The bars get their names at once with no rows, so the chart is labelled before
    // showCorrection() replaces them with the real counts.
    QList<ui::Bar> levels;
    for (const Figure& level : prizeFigures(CorrectionFigures {}))
        levels.append({level.name, 0});
    prizeChart->setBars(levels);
    ui::place(prizeChart, kPrizeLeft, kCorrectionFiguresTop, kPrizeWidth, 1140);
}

// A line of four boxes for the prizes, then the winnings under them.
void StatisticsForm::createPrizeBoxes()
{
    QWidget* c = client();
    constexpr int kCaptionWidth = 1395;
    constexpr int kBoxWidth = 1200;
    // 1395 + 1200 + 105 = 2700, so the four captions start at 120, 2820, 5520 and 8220. The last
    // box ends at 10815, inside kWidth; a wider caption or box has only 225 to share.
    constexpr int kStep = kCaptionWidth + kBoxWidth + 105;
    // The last level, for fewer right than the lowest prize, pays nothing and therefore has no
    // box. A level's index is the same here as in the prizes of the round.
    for (int level = 0; level < kPrizeLevelCount - 1; ++level) {
        const int left = kLeft + level * kStep;
        const QString name = prizeName(level);
        // The caption is lower than the box, and 45 down puts its text about level with the middle
        // of the 330 high box.
        prizeCaptions[level]
            = ui::makeLabel(c, "", name, left, kPrizeBoxesTop + 45, kCaptionWidth, kLabelHeight);
        auto box = new QLineEdit(c);
        box->setObjectName(QStringLiteral("utdelning_%1").arg(kPrizeRights[level]));
        box->setAccessibleName(name);
        box->setToolTip(
            QStringLiteral("Vad en rad med %1 rätt ger i kronor, till exempel 1 500 000 eller 350,50.")
                .arg(kPrizeRights[level]));
        // The box keeps whatever is typed; what is not kronor is marked,
        // never changed.
        box->setMaxLength(kMostPrizeTextLength);
        box->setAlignment(Qt::AlignRight);
        prizeCaptions[level]->setBuddy(box);
        ui::place(box, left + kCaptionWidth, kPrizeBoxesTop, kBoxWidth, 330);
        prizeBoxes[level] = box;
    }
    const Column vinstColumn = {kLeft, 1395, kLeft + 1395, 2400};
    const Column nettoColumn = {kLeft + kStep, 1395, kLeft + kStep + 1395, 2400};
    // The widest amount a figure is given room for, written as amounts are.
    const QString longest = kronorText(-999'999'999'999'999);
    vinstFigure
        = makeFigure(c, {kVinstName, QString()}, QStringLiteral("vinst"), vinstColumn, kWinningsTop, longest);
    nettoFigure
        = makeFigure(c, {kNettoName, QString()}, QStringLiteral("netto"), nettoColumn, kWinningsTop, longest);
    // Shares its place with the winnings and shows one of two texts, so it gets room for both.
    winningsNote = makeNote(c, "vinst_ej_klar", kWinningsWhileUnfinished, kLeft, kWinningsTop, kNoteWidth);
    ui::setLongestText(winningsNote, kWinningsWhilePrizeNotKronor);
    prizeHint = makeNote(c, "utdelning_fel", kKronorHint, kLeft, kPrizeHintTop, kNoteWidth);
    // None of the visibility functions touches the hint. Hidden here, it stays so until
    // showPrizeMarks() finds a box that needs it, also when there are no corrected rows and no
    // boxes to see.
    prizeHint->setVisible(false);
}

void StatisticsForm::createButtons()
{
    QWidget* c = client();
    // Alt+K and Alt+T; no other control of the window takes a letter.
    copyButton
        = ui::makeButton(c, "kopiera", QStringLiteral("&Kopiera som text"), kLeft, kButtonsTop, 2400, 420);
    copyButton->setToolTip(
        QStringLiteral("Lägger allt som fönstret visar i urklipp som text, att klistra in var du vill."));
    // Empty until something is copied, but with its room already set aside. It ends at 7640,
    // before the back button at 8640.
    copiedNote = ui::makeLabel(c, "kopierat", QString(), 2640, kButtonsTop + 75, 5000, kLabelHeight);
    ui::setLongestText(copiedNote, kCopiedNote);
    backButton
        = ui::makeButton(c, "tillbaka", QStringLiteral("&Tillbaka"), kWidth - 2400, kButtonsTop, 2400, 420);
    backButton->setToolTip(
        QStringLiteral("Stänger Statistik och går tillbaka till fönstret under det (Esc)."));
}

void FigureLabels::setVisible(bool shown) const
{
    caption->setVisible(shown);
    value->setVisible(shown);
}

// Three states are meant: no run shows the first note, a run without rows shows the figures and
// the second note, and a run with rows shows figures and charts. rowsShown must not be true
// without runShown, or the charts would appear together with the first note.
void StatisticsForm::setRowsShown(bool runShown, bool rowsShown)
{
    noRunNote->setVisible(!runShown);
    for (const FigureLabels& figure : runFigures)
        figure.setVisible(runShown);
    noRowsNote->setVisible(runShown && !rowsShown);
    // The casts give the list one element type; the pointers are of different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(matchChartCaption), static_cast<QWidget*>(matchChart),
             static_cast<QWidget*>(spreadChartCaption), static_cast<QWidget*>(spreadChart)})
        w->setVisible(rowsShown);
}

// Follows the same three states as setRowsShown(), and rowsShown again requires correctionShown.
// All the best figures are shown here, so the caller must afterwards hide those that have no
// value.
void StatisticsForm::setCorrectionShown(bool correctionShown, bool rowsShown)
{
    noCorrectionNote->setVisible(!correctionShown);
    for (const FigureLabels& figure : correctionFigures)
        figure.setVisible(correctionShown);
    noCorrectedRowsNote->setVisible(correctionShown && !rowsShown);
    prizeChartCaption->setVisible(rowsShown);
    prizeChart->setVisible(rowsShown);
    for (const FigureLabels& figure : bestFigures)
        figure.setVisible(rowsShown);
    for (int level = 0; level < kPrizeLevelCount - 1; ++level) {
        prizeCaptions[level]->setVisible(rowsShown);
        prizeBoxes[level]->setVisible(rowsShown);
    }
    // Without rows both the winnings and their note go. With rows they are left as they are,
    // because only setWinningsShown() knows which of the two applies.
    if (!rowsShown) {
        vinstFigure.setVisible(false);
        nettoFigure.setVisible(false);
        winningsNote->setVisible(false);
    }
}

// Exactly one of the two is visible afterwards, as they share a place. Called without corrected
// rows it would bring back what setCorrectionShown() has hidden.
void StatisticsForm::setWinningsShown(bool counted)
{
    vinstFigure.setVisible(counted);
    nettoFigure.setVisible(counted);
    winningsNote->setVisible(!counted);
}

}  // namespace brolvax
