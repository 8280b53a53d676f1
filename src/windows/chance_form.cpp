#include "windows/chance_form.h"

#include "chance/chance_text.h"
#include "core/pasted_numbers.h"
#include "core/prize_levels.h"
#include "core/run_limits.h"
#include "ui/box_grid.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/dialog_accessible.h"
#include "ui/layout.h"
#include "ui/spoken_value.h"
#include "ui/tab_order.h"
#include "windows/per_cent_box.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace brolvax {

namespace {

// Positions in twips (15 a pixel at 96 dpi). The window is as wide as the
// statistics window and fits a 1024 x 768 screen at the layout scale the
// font needs.
constexpr int kLeft = 90;
constexpr int kClientWidth = 11160;
constexpr int kClientHeight = 7830;
constexpr int kLabelHeight = 240;
// Labels no wider than their texts need, so that on a small screen each can
// be scrolled whole into view.
constexpr int kNoteWidth = 5700;
constexpr int kCaptionTop = 660;
constexpr int kTableTop = 930;
constexpr int kTableWidth = 9690;
constexpr int kTableHeight = 3600;
constexpr int kTableHeaderHeight = 400;  // two lines of a heading
constexpr int kTableLineHeight = 225;
constexpr int kChartLeft = kLeft + kTableWidth + 90;
constexpr int kChartWidth = kClientWidth - kChartLeft - kLeft;
constexpr int kChartCaptionHeight = 720;  // three lines in the narrow column
constexpr int kChartTop = kCaptionTop + kChartCaptionHeight + 30;
constexpr int kPerCentTop = 4620;
constexpr int kBoxColumnWidth = 2250;
constexpr int kBoxLeft = 360;  // from the column's left edge
constexpr int kBoxStep = 630;
constexpr int kBoxWidth = 600;
constexpr int kBoxHeight = 270;
constexpr int kBoxHeaderTop = 4860;
constexpr int kBoxTop = 5100;
constexpr int kBoxLine = 300;
constexpr int kBoxRows = 7;  // matches 1-7 in the first column, 8-13 in the second
constexpr int kButtonsTop = 7350;
constexpr int kButtonHeight = 390;
// The grid of per-cent figures: the level's caption, then the columns under
// headings of up to three lines.
constexpr int kGridLeft = 4680;
constexpr int kGridHeaderHeight = 600;
constexpr int kGridTop = kPerCentTop + kGridHeaderHeight;
constexpr int kGridLine = 270;
constexpr int kChanceLeft = 5280;
constexpr int kChanceWidth = 1760;
constexpr int kExpectedLeft = 7100;
constexpr int kExpectedWidth = 1140;
constexpr int kDuringLeft = 8300;
constexpr int kDuringExpectedLeft = 10120;
constexpr int kDuringExpectedWidth = kClientWidth - kDuringExpectedLeft - kLeft;
constexpr int kGridWidth = kClientWidth - kGridLeft - kLeft;
constexpr int kDuringHeadingTop = kGridTop + kChanceLevelCount * kGridLine + 30;
constexpr int kTableNoteTop = kDuringHeadingTop + kLabelHeight + 30;
constexpr int kTableNoteHeight = 660;  // three lines

// The table's column widths: a count column takes six digits with
// "(100,0 %)" in bold, the line of seven wrong, with room to spare for the
// layout scale's steps; the first and the last take their headings on two
// lines.
constexpr int kColumnWidths[] = {900, 660, 1470, 1470, 1470, 1470, 630, 540, 1020};

QLabel* makeValue(QWidget* parent, const QString& objectName, const QString& valueName,
    const QString& longest, int left, int top, int width)
{
    QLabel* value = ui::makeValueLabel(
        parent, objectName, valueName, longest, left, top, width, kLabelHeight, ui::ValueBorder::None);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return value;
}

QLabel* makeNote(QWidget* parent, const char* name, int left, int top, int width)
{
    QLabel* note = ui::makeLabel(parent, name, QString(), left, top, width, kLabelHeight);
    return note;
}

// A heading of the per-cent grid, on up to three lines above its column.
QLabel* makeHeader(QWidget* parent, const QString& text, int left, int width)
{
    QLabel* header = ui::makeLabel(parent, "", text, left, kPerCentTop, width, kGridHeaderHeight);
    header->setWordWrap(true);
    header->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return header;
}

}  // namespace

ChanceForm::ChanceForm()
    : ui::Form(QStringLiteral("Vinstchans"), QStringLiteral("Vinstchans"), kClientWidth, kClientHeight,
        ui::MenuBar::None)
{
    ui::markAsDialog(this);
    createChoice();
    createTable();
    createPerCentBoxes();
    createFigures();
    createButtons();
    giveToolTips();
    orderTabs();
}

// The letters of the window's keys: T, K, J and P for the buttons, A and E
// for the choice of rows; V, S, O, F, D, R and Ä stay free.
void ChanceForm::createChoice()
{
    QWidget* c = client();
    createdChoice = new QRadioButton(QStringLiteral("Sk&apade rader"), c);
    createdChoice->setObjectName(QStringLiteral("skapade"));
    ui::place(createdChoice, kLeft, 60, 1500, 300);
    correctedChoice = new QRadioButton(QStringLiteral("Rättad&e rader"), c);
    correctedChoice->setObjectName(QStringLiteral("rattade"));
    ui::place(correctedChoice, 1650, 60, 1500, 300);
    rowsNote = makeNote(c, "vilka_rader", 3240, 90, kNoteWidth);
    detailNote = makeNote(c, "rader_detalj", kLeft, 390, kNoteWidth);
    leftOutNote
        = makeNote(c, "utelamnade", kLeft + kNoteWidth + 90, 390, kClientWidth - kNoteWidth - 3 * kLeft);
}

void ChanceForm::createTable()
{
    QWidget* c = client();
    tableCaption = ui::makeLabel(c, "rubrik_fel",
        QStringLiteral("Om grundraden har så många fel: utfall med %1 rätt på någon rad")
            .arg(prizeRightsList(true)),
        kLeft, kCaptionTop, kTableWidth, kLabelHeight);
    // In the table's place when the base row is no row of 13 signs.
    noTableNote
        = ui::makeLabel(c, "ingen_tabell", kNoBaseRowTable, kLeft, kTableTop, kNoteWidth, 3 * kLabelHeight);
    noTableNote->setWordWrap(true);
    noTableNote->setAccessibleName(kNoBaseRowTable);
    const QStringList columns = wrongTableColumns();
    wrongTable = new QTableWidget(kMatchCount + 1, int(columns.size()), c);
    wrongTable->setObjectName(QStringLiteral("fel_i_grundraden"));
    wrongTable->setAccessibleName(tableCaption->text());
    wrongTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wrongTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    wrongTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrows move within the table.
    wrongTable->setTabKeyNavigation(false);
    wrongTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wrongTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < int(columns.size()); ++column) {
        wrongTable->setHorizontalHeaderItem(column, new QTableWidgetItem(columns[column]));
        wrongTable->setColumnWidth(column, ui::px(kColumnWidths[column]));
    }
    // The lines are headed by their number of wrong matches, as a screen
    // reader says them; on screen the first column shows it.
    for (int e = 0; e <= kMatchCount; ++e)
        wrongTable->setVerticalHeaderItem(e, new QTableWidgetItem(QStringLiteral("%1 fel").arg(e)));
    wrongTable->verticalHeader()->setVisible(false);
    QHeaderView* header = wrongTable->horizontalHeader();
    // The header takes Qt::TextWordWrap among its alignment flags.
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setStretchLastSection(true);
    header->setFixedHeight(ui::px(kTableHeaderHeight));
    wrongTable->verticalHeader()->setMinimumSectionSize(1);
    wrongTable->verticalHeader()->setDefaultSectionSize(ui::px(kTableLineHeight));
    ui::place(wrongTable, kLeft, kTableTop, kTableWidth, kTableHeight);
    createChart();
}

void ChanceForm::createChart()
{
    QWidget* c = client();
    chartCaption = ui::makeLabel(c, "rubrik_bild_fel", QStringLiteral("Bästa antal rätt för varje antal fel"),
        kChartLeft, kCaptionTop, kChartWidth, kChartCaptionHeight);
    chartCaption->setWordWrap(true);
    chartCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    wrongChart = new WrongMatchChart(c);
    wrongChart->setObjectName(QStringLiteral("bild_fel"));
    wrongChart->setAccessibleName(chartCaption->text());
    ui::place(wrongChart, kChartLeft, kChartTop, kChartWidth, kTableTop + kTableHeight - kChartTop);
}

// Two columns of match lines, each a match number and its boxes for 1, X and 2.
void ChanceForm::createPerCentBoxes()
{
    QWidget* c = client();
    perCentCaption = ui::makeLabel(c, "rubrik_procent", QStringLiteral("Dina procent för 1, X och 2"), kLeft,
        kPerCentTop, 2 * kBoxColumnWidth, kLabelHeight);
    for (int column = 0; column < 2; ++column) {
        const int left = kLeft + column * kBoxColumnWidth;
        for (int code = 0; code < kSignCount; ++code) {
            QLabel* sign = ui::makeLabel(c, "", signFromCode(code), left + kBoxLeft + code * kBoxStep,
                kBoxHeaderTop, kBoxWidth, kLabelHeight);
            sign->setAlignment(Qt::AlignCenter);
        }
    }
    for (int i = 0; i < kMatchCount; ++i) {
        const int left = kLeft + (i / kBoxRows) * kBoxColumnWidth;
        const int top = kBoxTop + (i % kBoxRows) * kBoxLine;
        QLabel* number
            = ui::makeLabel(c, "", QString::number(i + 1), left, top + 15, kBoxLeft - 30, kLabelHeight);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int code = 0; code < kSignCount; ++code) {
            perCentBoxes[i][code]
                = makePerCentBox(c, QStringLiteral("procent_%1_%2").arg(i + 1).arg(signFromCode(code)),
                    QStringLiteral("Match %1, procent %2").arg(i + 1).arg(signFromCode(code)));
            ui::place(perCentBoxes[i][code], left + kBoxLeft + code * kBoxStep, top, kBoxWidth, kBoxHeight);
        }
    }
    evenButton = ui::makeButton(
        c, "jamna", QStringLiteral("&Jämna procent"), kLeft, kButtonsTop, 1650, kButtonHeight);
    pasteButton = ui::makeButton(
        c, "klistra", QStringLiteral("Klistra in &procent"), 1830, kButtonsTop, 1800, kButtonHeight);
}

void ChanceForm::createFigures()
{
    QWidget* c = client();
    chanceHeader = makeHeader(c, QStringLiteral("Chans till minst så många"), kChanceLeft, kChanceWidth);
    expectedHeader = makeHeader(
        c, QStringLiteral("Väntat antal rader med precis så många"), kExpectedLeft, kExpectedWidth);
    duringHeader = makeHeader(c, QStringLiteral("Chans hittills"), kDuringLeft, kChanceWidth);
    duringExpectedHeader
        = makeHeader(c, QStringLiteral("Väntat antal hittills"), kDuringExpectedLeft, kDuringExpectedWidth);
    const QString longestChance = QStringLiteral("100,00 % (1 på 1594323)");
    const QString longestExpected = QStringLiteral("10000,0000");
    for (int level = 0; level < kChanceLevelCount; ++level) {
        const int top = kGridTop + level * kGridLine;
        const QString right = QString::number(kPrizeRights[level]);
        levelCaptions[level] = ui::makeLabel(c, "", rightCountText(kPrizeRights[level]), kGridLeft, top,
            kChanceLeft - kGridLeft, kLabelHeight);
        chances[level] = makeValue(
            c, "chans_" + right, chanceName(level), longestChance, kChanceLeft, top, kChanceWidth);
        expected[level] = makeValue(c, "vantat_" + right, expectedRowsName(level), longestExpected,
            kExpectedLeft, top, kExpectedWidth);
        during[level] = makeValue(c, "hittills_" + right, duringTheRoundHeading(0) + ", " + chanceName(level),
            longestChance, kDuringLeft, top, kChanceWidth);
        duringExpected[level] = makeValue(c, "vantat_hittills_" + right,
            duringTheRoundHeading(0) + ", " + expectedRowsName(level), longestExpected, kDuringExpectedLeft,
            top, kDuringExpectedWidth);
    }
    duringHeading = makeNote(c, "hittills", kGridLeft, kDuringHeadingTop, kGridWidth);
    ui::setLongestText(duringHeading, duringTheRoundHeading(kMatchCount));
    tableNote = ui::makeLabel(
        c, "om_tabellen", kWrongTableNote, kGridLeft, kTableNoteTop, kGridWidth, kTableNoteHeight);
    tableNote->setWordWrap(true);
    tableNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ChanceForm::createButtons()
{
    QWidget* c = client();
    copyButton = ui::makeButton(
        c, "kopiera", QStringLiteral("&Kopiera som text"), kGridLeft, kButtonsTop, 1800, kButtonHeight);
    copiedNote = makeNote(c, "kopierat", kGridLeft + 1860, kButtonsTop + 75, 1800);
    ui::setLongestText(copiedNote, kChanceCopiedNote);
    // Between the note and "Tillbaka": the window "Värde".
    valueButton = ui::makeButton(
        c, "varde", QStringLiteral("&Värde"), kClientWidth - kLeft - 2640, kButtonsTop, 1080, kButtonHeight);
    backButton = ui::makeButton(c, "tillbaka", QStringLiteral("&Tillbaka"), kClientWidth - kLeft - 1500,
        kButtonsTop, 1500, kButtonHeight);
}

// One sentence a control on what it is for.
void ChanceForm::giveToolTips()
{
    createdChoice->setToolTip(QStringLiteral("Visar vad raderna som skapades senast är värda."));
    correctedChoice->setToolTip(QStringLiteral("Visar vad raderna som rättades senast är värda."));
    wrongTable->setToolTip(
        QStringLiteral("Visar för varje antal fel i grundraden hur många utfall som ger %1 rätt.")
            .arg(prizeRightsList(true)));
    wrongChart->setToolTip(
        QStringLiteral("Visar tabellens utfall som staplar, delade efter bästa antal rätt på någon rad."));
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code)
            perCentBoxes[i][code]->setToolTip(
                QStringLiteral("Din chans i procent för %1 i match %2; piltangenterna går mellan rutorna.")
                    .arg(signFromCode(code))
                    .arg(i + 1));
    }
    evenButton->setToolTip(QStringLiteral("Ger varje tecken i varje match en tredjedel."));
    pasteButton->setToolTip(
        QStringLiteral("Läser %1 procenttal från urklipp, 1, X och 2 för match 1 till %2.")
            .arg(kPastedNumberCount)
            .arg(kMatchCount));
    copyButton->setToolTip(QStringLiteral("Lägger alla siffror i fönstret i urklipp som text."));
    valueButton->setToolTip(
        QStringLiteral("Visar vad raderna är värda i kronor, med vad alla andra spelar."));
    backButton->setToolTip(QStringLiteral("Stänger Vinstchans och går tillbaka till fönstret under."));
}

// The 39 boxes are one stop: Tab passes them in one step, the arrow keys
// move inside.
void ChanceForm::orderTabs()
{
    std::vector<QWidget*> boxes;
    for (const auto& match : perCentBoxes)
        boxes.insert(boxes.end(), match.begin(), match.end());
    ui::makeOneTabStop(boxes, kSignCount);
    std::vector<QWidget*> order {createdChoice, correctedChoice, wrongTable};
    order.insert(order.end(), boxes.begin(), boxes.end());
    order.insert(order.end(), {evenButton, pasteButton, copyButton, valueButton, backButton});
    ui::setTabOrder(order);
}

void ChanceForm::setButtonsShown(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             evenButton, pasteButton, copyButton, copiedNote, valueButton, backButton})
        w->setVisible(shown);
}

void ChanceForm::setFiguresShown(bool rowsShown, bool tableShown, bool duringShown)
{
    for (QWidget* w : {static_cast<QWidget*>(tableCaption), static_cast<QWidget*>(wrongTable),
             static_cast<QWidget*>(chartCaption), static_cast<QWidget*>(wrongChart),
             static_cast<QWidget*>(tableNote)})
        w->setVisible(rowsShown && tableShown);
    for (QLabel* label : {chanceHeader, expectedHeader})
        label->setVisible(rowsShown);
    for (int level = 0; level < kChanceLevelCount; ++level) {
        levelCaptions[level]->setVisible(rowsShown);
        chances[level]->setVisible(rowsShown);
        expected[level]->setVisible(rowsShown);
        during[level]->setVisible(rowsShown && duringShown);
        duringExpected[level]->setVisible(rowsShown && duringShown);
    }
    for (QLabel* label : {duringHeader, duringExpectedHeader, duringHeading})
        label->setVisible(rowsShown && duringShown);
}

}  // namespace brolvax
