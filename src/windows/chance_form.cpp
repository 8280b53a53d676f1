#include "windows/chance_form.h"

#include "chance/chance_text.h"
#include "core/run_limits.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/spoken_value.h"
#include "ui/tab_order.h"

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
constexpr int kTableWidth = 8130;
constexpr int kTableHeight = 3570;
constexpr int kChartLeft = 8310;
constexpr int kChartWidth = kClientWidth - kChartLeft - kLeft;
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
// The grid of per-cent figures: the level's caption, then the columns.
constexpr int kGridLeft = 4680;
constexpr int kGridTop = 4860;
constexpr int kGridLine = 270;
constexpr int kChanceLeft = 5700;
constexpr int kChanceWidth = 1920;
constexpr int kExpectedLeft = 7680;
constexpr int kExpectedWidth = 1380;
constexpr int kDuringLeft = 9120;
constexpr int kDuringWidth = kClientWidth - kDuringLeft - kLeft;

// The table's columns and their widths: a count column takes six digits
// with "(100,0 %)" in bold, the line of seven wrong, with room to spare
// for the layout scale's steps.
const QString kColumnNames[] = {QStringLiteral("Fel"), QStringLiteral("Utfall"), QStringLiteral("13 rätt"),
    QStringLiteral("Minst 12 rätt"), QStringLiteral("Minst 11 rätt"), QStringLiteral("Minst 10 rätt"),
    QStringLiteral("Garanti"), QStringLiteral("Högst")};
constexpr int kColumnWidths[] = {330, 690, 1470, 1470, 1470, 1470, 630, 540};

const QString kLevelNames[kChanceLevelCount + 1] = {QStringLiteral("13 rätt"), QStringLiteral("12 rätt"),
    QStringLiteral("11 rätt"), QStringLiteral("10 rätt"), QStringLiteral("färre")};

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

}  // namespace

WrongMatchChart::WrongMatchChart(QWidget* parent)
    : ui::Chart(parent)
{
}

void WrongMatchChart::setTable(const std::optional<WrongMatchTable>& table)
{
    table_ = table;
    update();
}

QSize WrongMatchChart::sizeHint() const
{
    return minimumSizeHint();
}

// A line for each of the 14 bars and two for the key.
QSize WrongMatchChart::minimumSizeHint() const
{
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("13 fel")) + 2 * gap();
    return {labelWidth + 16 * gap(), (kMatchCount + 3) * (fontMetrics().height() + gap())};
}

// Where each entry of the key starts: x and its line, an entry going on to
// a new line where the picture is too narrow for it.
std::array<QPoint, kChanceLevelCount + 1> WrongMatchChart::keyPlaces() const
{
    std::array<QPoint, kChanceLevelCount + 1> places;
    int x = gap();
    int keyLine = 0;
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        const int entry
            = fontMetrics().height() + gap() + fontMetrics().horizontalAdvance(kLevelNames[level]);
        if (x > gap() && x + entry > width() - gap()) {
            x = gap();
            ++keyLine;
        }
        places[level] = QPoint(x, keyLine);
        x += entry + 2 * gap();
    }
    return places;
}

// 13 right in the highlight colour, 12 and 11 in lighter tints of it, 10 and
// fewer in two greys. The tints need not stand apart from each other: the
// lines in the text colour between the parts do, so 13 right is darkened
// towards the ground where the highlight is too near the text colour.
QColor WrongMatchChart::levelColour(int level) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    switch (level) {
    case 0: {
        QColor full = highlight;
        for (double share = 0.1; ui::contrastRatio(full, text) < 3.0 && share < 1.0; share += 0.1)
            full = ui::blend(highlight, base, share);
        return full;
    }
    case 1:
        return ui::blend(highlight, base, 0.45);
    case 2:
        return ui::blend(highlight, base, 0.72);
    case 3:
        return ui::blend(text, base, 0.55);
    default:
        return ui::blend(text, base, 0.82);
    }
}

void WrongMatchChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const std::array<QPoint, kChanceLevelCount + 1> key = keyPlaces();
    const int line = std::max(1, height() / (kMatchCount + 2 + key.back().y()));
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("13 fel")) + 2 * gap();
    const int barWidth = width() - labelWidth - 2 * gap();
    const QColor text = palette().color(QPalette::Text);
    for (int e = 0; e <= kMatchCount && table_; ++e) {
        const WrongMatchLine& row = (*table_)[e];
        const QRect label(gap(), e * line + gap() / 2, labelWidth - gap(), line);
        QFont font = this->font();
        font.setBold(e == kChangeCount);
        painter.setFont(font);
        // Seven wrong, where 13 right is possible: its label in bold on a
        // tinted ground, unlike the frame of the keyboard's place.
        if (e == kChangeCount)
            painter.fillRect(label.adjusted(-gap() / 2, gap() / 2, 0, 0), markColour());
        painter.setPen(text);
        painter.drawText(label.adjusted(gap() / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 fel").arg(e));
        paintBar(painter, row, QRect(labelWidth, e * line + gap(), barWidth, line - gap()));
    }
    // The key under the bars.
    painter.setFont(font());
    const int keyTop = (kMatchCount + 1) * line + gap();
    const int square = std::min(line - 4, fontMetrics().height());
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        const int top = keyTop + key[level].y() * line;
        const QRect swatch(key[level].x(), top + (line - square) / 2, square, square);
        painter.fillRect(swatch, levelColour(level));
        painter.setPen(text);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.drawText(QRect(key[level].x() + fontMetrics().height() + gap(), top, width(), line),
            Qt::AlignLeft | Qt::AlignVCenter, kLevelNames[level]);
    }
}

// The bar's parts in the order 13, 12, 11, 10 right, fewer, each parted
// from the next by a line in the text colour: the tints need not stand
// apart from each other by themselves.
void WrongMatchChart::paintBar(QPainter& painter, const WrongMatchLine& row, const QRect& bar) const
{
    int x = bar.left();
    int counted = 0;
    std::vector<int> edges;
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        const int part = level < kChanceLevelCount ? row.byBest[kPrizeRights[level]]
                                                   : row.outcomes - row.atLeast(kPrizeRights.back());
        counted += part;
        const int right = bar.left() + int(double(bar.width()) * counted / std::max(1, row.outcomes) + 0.5);
        painter.fillRect(QRect(x, bar.top(), right - x, bar.height()), levelColour(level));
        if (part > 0 && counted < row.outcomes)
            edges.push_back(right);
        x = right;
    }
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    for (int edge : edges)
        painter.drawLine(edge, bar.top(), edge, bar.bottom());
    // And the bar from the ground, which a pale part need not stand apart from.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

// The ground behind the label of seven wrong.
QColor WrongMatchChart::markColour() const
{
    return ui::blend(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.7);
}

ChanceForm::ChanceForm()
    : ui::Form(QStringLiteral("Vinstchans"), QStringLiteral("Vinstchans"), kClientWidth, kClientHeight,
        ui::MenuBar::None)
{
    createChoice();
    createTable();
    createPerCentBoxes();
    createFigures();
    createButtons();
    orderTabs();
}

void ChanceForm::createChoice()
{
    QWidget* c = client();
    createdChoice = new QRadioButton(QStringLiteral("Skapade rader"), c);
    createdChoice->setObjectName(QStringLiteral("skapade"));
    ui::place(createdChoice, kLeft, 60, 1500, 300);
    correctedChoice = new QRadioButton(QStringLiteral("Rättade rader"), c);
    correctedChoice->setObjectName(QStringLiteral("rattade"));
    // Each a stop of its own for Tab; the window keeps one of them chosen.
    createdChoice->setAutoExclusive(false);
    correctedChoice->setAutoExclusive(false);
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
        QStringLiteral("Grundraden har e fel: utfall med 13, minst 12, 11 och 10 rätt på någon rad"), kLeft,
        kCaptionTop, 5700, kLabelHeight);
    // In the table's place when the base row is no row of 13 signs.
    noTableNote
        = ui::makeLabel(c, "ingen_tabell", kNoBaseRowTable, kLeft, kTableTop, kNoteWidth, 3 * kLabelHeight);
    noTableNote->setWordWrap(true);
    noTableNote->setAccessibleName(kNoBaseRowTable);
    wrongTable = new QTableWidget(kMatchCount + 1, int(std::size(kColumnNames)), c);
    wrongTable->setObjectName(QStringLiteral("fel_i_grundraden"));
    wrongTable->setAccessibleName(QStringLiteral("Grundraden har e fel"));
    wrongTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wrongTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    wrongTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrows move within the table.
    wrongTable->setTabKeyNavigation(false);
    wrongTable->verticalHeader()->setVisible(false);
    wrongTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wrongTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < int(std::size(kColumnNames)); ++column) {
        wrongTable->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumnNames[column]));
        wrongTable->setColumnWidth(column, ui::px(kColumnWidths[column]));
    }
    wrongTable->horizontalHeader()->setStretchLastSection(true);
    wrongTable->verticalHeader()->setMinimumSectionSize(1);
    wrongTable->verticalHeader()->setDefaultSectionSize(ui::px(225));
    wrongTable->horizontalHeader()->setFixedHeight(ui::px(270));
    ui::place(wrongTable, kLeft, kTableTop, kTableWidth, kTableHeight);

    chartCaption = ui::makeLabel(c, "rubrik_bild_fel", QStringLiteral("Bästa antal rätt för varje antal fel"),
        kChartLeft, kCaptionTop, kChartWidth, kLabelHeight);
    wrongChart = new WrongMatchChart(c);
    wrongChart->setObjectName(QStringLiteral("bild_fel"));
    wrongChart->setAccessibleName(chartCaption->text());
    ui::place(wrongChart, kChartLeft, kTableTop, kChartWidth, kTableHeight);
}

// Two columns of match lines, each a match number and its boxes for 1, X and 2.
void ChanceForm::createPerCentBoxes()
{
    QWidget* c = client();
    perCentCaption = ui::makeLabel(c, "rubrik_procent", QStringLiteral("Dina procent för 1, X och 2"), kLeft,
        kPerCentTop, 2 * kBoxColumnWidth, kLabelHeight);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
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
            auto box = new QDoubleSpinBox(c);
            box->setObjectName(QStringLiteral("procent_%1_%2").arg(i + 1).arg(signFromCode(code)));
            box->setAccessibleName(QStringLiteral("Match %1, procent %2").arg(i + 1).arg(signFromCode(code)));
            box->setLocale(swedish);
            box->setDecimals(1);
            box->setRange(0, kMostPerCent);
            box->setSingleStep(1);
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            box->setAlignment(Qt::AlignRight);
            // The figures follow a box once its number is typed in whole.
            box->setKeyboardTracking(false);
            ui::place(box, left + kBoxLeft + code * kBoxStep, top, kBoxWidth, kBoxHeight);
            perCentBoxes[i][code] = box;
        }
    }
    evenButton = ui::makeButton(
        c, "jamna", QStringLiteral("Jämna procent"), kLeft, kButtonsTop, 1650, kButtonHeight);
    pasteButton = ui::makeButton(
        c, "klistra", QStringLiteral("Klistra in procent"), 1830, kButtonsTop, 1800, kButtonHeight);
}

void ChanceForm::createFigures()
{
    QWidget* c = client();
    chanceHeader
        = ui::makeLabel(c, "", QStringLiteral("Chans"), kChanceLeft, kPerCentTop, kChanceWidth, kLabelHeight);
    expectedHeader = ui::makeLabel(c, "", QStringLiteral("Väntat antal rader"), kExpectedLeft, kPerCentTop,
        kExpectedWidth, kLabelHeight);
    duringHeader = ui::makeLabel(
        c, "", QStringLiteral("Hittills"), kDuringLeft, kPerCentTop, kDuringWidth, kLabelHeight);
    for (QLabel* header : {chanceHeader, expectedHeader, duringHeader})
        header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString longestChance = QStringLiteral("100,00 % (1 på 1594323)");
    for (int level = 0; level < kChanceLevelCount; ++level) {
        const int top = kGridTop + level * kGridLine;
        const QString right = QString::number(kPrizeRights[level]);
        levelCaptions[level]
            = ui::makeLabel(c, "", level == 0 ? QStringLiteral("13 rätt") : "Minst " + right + " rätt",
                kGridLeft, top, kChanceLeft - kGridLeft, kLabelHeight);
        chances[level] = makeValue(
            c, "chans_" + right, chanceName(level), longestChance, kChanceLeft, top, kChanceWidth);
        expected[level] = makeValue(c, "vantat_" + right, expectedRowsName(level),
            QStringLiteral("10000,0000"), kExpectedLeft, top, kExpectedWidth);
        during[level] = makeValue(c, "hittills_" + right, duringTheRoundHeading(0) + ", " + chanceName(level),
            longestChance, kDuringLeft, top, kDuringWidth);
    }
    duringHeading = makeNote(c, "hittills", kGridLeft, kGridTop + kChanceLevelCount * kGridLine + 60,
        kClientWidth - kGridLeft - kLeft);
    ui::setLongestText(duringHeading, duringTheRoundHeading(kMatchCount));
}

void ChanceForm::createButtons()
{
    QWidget* c = client();
    copyButton = ui::makeButton(
        c, "kopiera", QStringLiteral("Kopiera som text"), kGridLeft, kButtonsTop, 1800, kButtonHeight);
    copiedNote = makeNote(c, "kopierat", kGridLeft + 1860, kButtonsTop + 75, 2700);
    ui::setLongestText(copiedNote, kChanceCopiedNote);
    backButton = ui::makeButton(c, "tillbaka", QStringLiteral("Tillbaka"), kClientWidth - kLeft - 1500,
        kButtonsTop, 1500, kButtonHeight);
}

void ChanceForm::orderTabs()
{
    std::vector<QWidget*> order {createdChoice, correctedChoice, wrongTable};
    for (const auto& match : perCentBoxes)
        order.insert(order.end(), match.begin(), match.end());
    order.insert(order.end(), {evenButton, pasteButton, copyButton, backButton});
    ui::setTabOrder(order);
}

void ChanceForm::setFiguresShown(bool rowsShown, bool tableShown, bool duringShown)
{
    for (QWidget* w : {static_cast<QWidget*>(tableCaption), static_cast<QWidget*>(wrongTable),
             static_cast<QWidget*>(chartCaption), static_cast<QWidget*>(wrongChart)})
        w->setVisible(rowsShown && tableShown);
    for (QLabel* label : {chanceHeader, expectedHeader})
        label->setVisible(rowsShown);
    for (int level = 0; level < kChanceLevelCount; ++level) {
        levelCaptions[level]->setVisible(rowsShown);
        chances[level]->setVisible(rowsShown);
        expected[level]->setVisible(rowsShown);
        during[level]->setVisible(rowsShown && duringShown);
    }
    duringHeader->setVisible(rowsShown && duringShown);
    duringHeading->setVisible(rowsShown && duringShown);
}

}  // namespace brolvax
