#include "windows/chance_form.h"

#include "chance/chance_text.h"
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

// Positions in twips (15 a pixel at 96 dpi).
constexpr int kLeft = 120;
constexpr int kClientWidth = 14850;
constexpr int kClientHeight = 10500;
constexpr int kLine = 300;
constexpr int kLabelHeight = 270;
constexpr int kTableTop = 1230;
constexpr int kTableWidth = 9600;
constexpr int kTableHeight = 4500;
constexpr int kChartLeft = 9840;
constexpr int kChartWidth = kClientWidth - kChartLeft - kLeft;
constexpr int kPerCentTop = 5880;
constexpr int kBoxColumnWidth = 3750;
constexpr int kBoxLeft = 900;  // from the column's left edge
constexpr int kBoxStep = 930;
constexpr int kBoxWidth = 870;
constexpr int kBoxHeight = 330;
constexpr int kBoxHeaderTop = 6210;
constexpr int kBoxTop = 6540;
constexpr int kBoxLine = 360;
constexpr int kBoxRows = 7;  // matches 1-7 in the first column, 8-13 in the second
constexpr int kPerCentButtonsTop = 9150;
constexpr int kFiguresLeft = 7800;
constexpr int kCaptionWidth = 3750;
constexpr int kValueLeft = kFiguresLeft + kCaptionWidth + 30;
constexpr int kValueWidth = kClientWidth - kValueLeft - kLeft;
constexpr int kButtonsTop = 9960;
constexpr int kButtonWidth = 2400;
constexpr int kButtonHeight = 420;

// The table's columns and their widths.
const QString kColumnNames[] = {QStringLiteral("Fel"), QStringLiteral("Utfall"), QStringLiteral("13 rätt"),
    QStringLiteral("Minst 12 rätt"), QStringLiteral("Minst 11 rätt"), QStringLiteral("Minst 10 rätt"),
    QStringLiteral("Garanti"), QStringLiteral("Högst")};
constexpr int kColumnWidths[] = {540, 930, 1680, 1680, 1680, 1680, 750, 600};

const QString kLevelNames[kChanceLevelCount + 1] = {QStringLiteral("13 rätt"), QStringLiteral("12 rätt"),
    QStringLiteral("11 rätt"), QStringLiteral("10 rätt"), QStringLiteral("färre")};

QColor mixed(const QColor& a, const QColor& b, double shareOfB)
{
    const auto mix = [shareOfB](int x, int y) { return int(x + (y - x) * shareOfB + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

ChanceFigureLabels makeFigure(
    QWidget* parent, const QString& name, const QString& objectName, int top, const QString& longest)
{
    ChanceFigureLabels labels;
    labels.caption = ui::makeLabel(parent, "", name, kFiguresLeft, top, kCaptionWidth, kLabelHeight);
    labels.caption->setObjectName(objectName + QStringLiteral("_namn"));
    labels.value = ui::makeValueLabel(
        parent, objectName, name, longest, kValueLeft, top, kValueWidth, kLabelHeight, ui::ValueBorder::None);
    return labels;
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

// A line for each of the 14 bars and one for the key.
QSize WrongMatchChart::minimumSizeHint() const
{
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("13 fel")) + 2 * gap();
    return {labelWidth + 16 * gap(), (kMatchCount + 2) * (fontMetrics().height() + gap())};
}

QColor WrongMatchChart::levelColour(int level) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor base = palette().color(QPalette::Base);
    constexpr double kToBase[kChanceLevelCount] = {0.0, 0.35, 0.6, 0.8};
    if (level < kChanceLevelCount)
        return mixed(highlight, base, kToBase[level]);
    return mixed(palette().color(QPalette::Text), base, 0.88);
}

void WrongMatchChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const int line = std::max(1, height() / (kMatchCount + 2));
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("13 fel")) + 2 * gap();
    const int barWidth = width() - labelWidth - 2 * gap();
    const QColor text = palette().color(QPalette::Text);
    for (int e = 0; e <= kMatchCount && table_; ++e) {
        const WrongMatchLine& row = (*table_)[e];
        const QRect label(gap(), e * line + gap() / 2, labelWidth - gap(), line);
        QFont font = this->font();
        font.setBold(e == 7);
        painter.setFont(font);
        painter.setPen(text);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1 fel").arg(e));
        // The bar's parts in the order 13, 12, 11, 10 right, fewer.
        int x = labelWidth;
        int counted = 0;
        for (int level = 0; level <= kChanceLevelCount; ++level) {
            const int part = level < kChanceLevelCount ? row.byBest[kChanceRights[level]]
                                                       : row.outcomes - row.atLeast(kChanceRights.back());
            counted += part;
            const int right = labelWidth + int(double(barWidth) * counted / std::max(1, row.outcomes) + 0.5);
            painter.fillRect(QRect(x, e * line + gap(), right - x, line - gap()), levelColour(level));
            x = right;
        }
        if (e == 7) {
            painter.setPen(QPen(text, 2));
            painter.drawRect(QRect(labelWidth - 1, e * line + gap() - 1, barWidth + 2, line - gap() + 2));
        }
    }
    // The key under the bars.
    painter.setFont(font());
    int x = gap();
    const int keyTop = (kMatchCount + 1) * line + gap();
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        painter.fillRect(QRect(x, keyTop + 2, line - 4, line - 4), levelColour(level));
        x += line;
        painter.setPen(text);
        painter.drawText(
            QRect(x, keyTop, width(), line), Qt::AlignLeft | Qt::AlignVCenter, kLevelNames[level]);
        x += fontMetrics().horizontalAdvance(kLevelNames[level]) + 2 * gap();
    }
}

void ChanceFigureLabels::setVisible(bool shown) const
{
    caption->setVisible(shown);
    value->setVisible(shown);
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
    ui::place(createdChoice, kLeft, 120, 1950, 330);
    correctedChoice = new QRadioButton(QStringLiteral("Rättade rader"), c);
    correctedChoice->setObjectName(QStringLiteral("rattade"));
    ui::place(correctedChoice, 2190, 120, 1950, 330);
    rowsNote = makeNote(c, "vilka_rader", 4260, 150, kClientWidth - 4260 - kLeft);
    detailNote = makeNote(c, "rader_detalj", kLeft, 510, kClientWidth - 2 * kLeft);
}

void ChanceForm::createTable()
{
    QWidget* c = client();
    tableCaption = ui::makeLabel(c, "rubrik_fel",
        QStringLiteral("Grundraden har e fel: utfall med 13, minst 12, 11 och 10 rätt på någon rad"), kLeft,
        900, kTableWidth, kLabelHeight);
    wrongTable = new QTableWidget(kMatchCount + 1, int(std::size(kColumnNames)), c);
    wrongTable->setObjectName(QStringLiteral("fel_i_grundraden"));
    wrongTable->setAccessibleName(QStringLiteral("Grundraden har e fel"));
    wrongTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wrongTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    wrongTable->setSelectionMode(QAbstractItemView::SingleSelection);
    wrongTable->verticalHeader()->setVisible(false);
    wrongTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wrongTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < int(std::size(kColumnNames)); ++column) {
        wrongTable->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumnNames[column]));
        wrongTable->setColumnWidth(column, ui::px(kColumnWidths[column]) - 1);
    }
    wrongTable->horizontalHeader()->setStretchLastSection(true);
    wrongTable->verticalHeader()->setDefaultSectionSize(ui::px(285));
    wrongTable->horizontalHeader()->setFixedHeight(ui::px(405));
    ui::place(wrongTable, kLeft, kTableTop, kTableWidth, kTableHeight);

    chartCaption = ui::makeLabel(c, "rubrik_bild_fel", QStringLiteral("Bästa antal rätt för varje antal fel"),
        kChartLeft, 900, kChartWidth, kLabelHeight);
    wrongChart = new WrongMatchChart(c);
    wrongChart->setObjectName(QStringLiteral("bild_fel"));
    wrongChart->setAccessibleName(chartCaption->text());
    ui::place(wrongChart, kChartLeft, kTableTop, kChartWidth, kTableHeight);
}

// Two columns of match lines, each a match number and its boxes for 1, X and 2.
void ChanceForm::createPerCentBoxes()
{
    QWidget* c = client();
    perCentCaption = ui::makeLabel(c, "rubrik_procent",
        QStringLiteral("Dina procent för 1, X och 2 i varje match"), kLeft, kPerCentTop, 7500, kLabelHeight);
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
        ui::makeLabel(
            c, "", QStringLiteral("Match %1").arg(i + 1), left, top + 30, kBoxLeft - 60, kLabelHeight);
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
        c, "jamna", QStringLiteral("Jämna procent"), kLeft, kPerCentButtonsTop, kButtonWidth, kButtonHeight);
    pasteButton = ui::makeButton(c, "klistra", QStringLiteral("Klistra in procent"),
        kLeft + kButtonWidth + 120, kPerCentButtonsTop, kButtonWidth, kButtonHeight);
}

void ChanceForm::createFigures()
{
    QWidget* c = client();
    const QString longestChance = QStringLiteral("100,00 % (1 på 1594323)");
    for (int level = 0; level < kChanceLevelCount; ++level) {
        chances[level] = makeFigure(c, chanceName(level),
            QStringLiteral("chans_%1").arg(kChanceRights[level]), kPerCentTop + level * kLine, longestChance);
        expected[level]
            = makeFigure(c, expectedRowsName(level), QStringLiteral("vantat_%1").arg(kChanceRights[level]),
                kPerCentTop + (kChanceLevelCount + level) * kLine, QStringLiteral("10000,0000"));
    }
    const int duringTop = kPerCentTop + 2 * kChanceLevelCount * kLine;
    duringHeading = makeNote(c, "hittills", kFiguresLeft, duringTop, kClientWidth - kFiguresLeft - kLeft);
    ui::setLongestText(duringHeading, duringTheRoundHeading(13));
    for (int level = 0; level < kChanceLevelCount; ++level)
        during[level]
            = makeFigure(c, chanceName(level), QStringLiteral("hittills_%1").arg(kChanceRights[level]),
                duringTop + (level + 1) * kLine, longestChance);
}

void ChanceForm::createButtons()
{
    QWidget* c = client();
    copyButton = ui::makeButton(
        c, "kopiera", QStringLiteral("Kopiera som text"), kLeft, kButtonsTop, kButtonWidth, kButtonHeight);
    copiedNote = makeNote(c, "kopierat", kLeft + kButtonWidth + 120, kButtonsTop + 75, 6000);
    ui::setLongestText(copiedNote, kChanceCopiedNote);
    backButton = ui::makeButton(c, "tillbaka", QStringLiteral("Tillbaka"),
        kClientWidth - kLeft - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight);
}

// In reading order: the choice, the table, the boxes match by match, the
// per-cent buttons, then the buttons at the foot.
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
    for (const auto& figure : chances)
        figure.setVisible(rowsShown);
    for (const auto& figure : expected)
        figure.setVisible(rowsShown);
    duringHeading->setVisible(rowsShown && duringShown);
    for (const auto& figure : during)
        figure.setVisible(rowsShown && duringShown);
}

}  // namespace brolvax
