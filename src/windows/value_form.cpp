#include "windows/value_form.h"

#include "chance/chance_text.h"
#include "chance/per_cent.h"
#include "core/row_arrays.h"
#include "ui/box_grid.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/spoken_value.h"
#include "ui/tab_order.h"
#include "windows/per_cent_box.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brolvax {

namespace {

// Positions in twips (15 a pixel at 96 dpi). The window is as wide as
// Vinstchans and fits a 1024 x 768 screen at the layout scale the font needs.
constexpr int kLeft = 90;
constexpr int kClientWidth = 11160;
constexpr int kClientHeight = 6870;
constexpr int kLabelHeight = 240;
constexpr int kNoteWidth = 5700;
// The grid of matches: the number, the public's boxes, the player's per
// cent and the value ratios, three columns each.
constexpr int kCaptionTop = 420;
constexpr int kSignHeaderTop = 660;
constexpr int kBoxTop = 900;
constexpr int kBoxLine = 285;
constexpr int kBoxHeight = 270;
constexpr int kNumberWidth = 270;
struct BoxColumns {
    int left;
    int step;
    int width;
};
constexpr BoxColumns kPublicColumns {420, 570, 540};
constexpr BoxColumns kOwnColumns {2250, 510, 480};
constexpr BoxColumns kRatioColumns {3870, 620, 590};
constexpr int kGridButtonsTop = kBoxTop + kMatchCount * kBoxLine + 90;
constexpr int kButtonHeight = 390;
// The kronor boxes and the figures on the right.
constexpr int kRightLeft = 5760;
constexpr int kRightWidth = kClientWidth - kRightLeft - kLeft;
constexpr int kKronorBoxLeft = 7350;
constexpr int kKronorBoxWidth = 1800;
constexpr int kFiguresHeaderTop = 1200;
constexpr int kFiguresTop = 1440;
constexpr int kFigureLine = 255;
constexpr int kBeforeLeft = 8340;
constexpr int kValueWidth = 1350;
constexpr int kDuringLeft = kBeforeLeft + kValueWidth + 30;
constexpr int kRatioNoteTop = kFiguresTop + kValueFigureCount * kFigureLine + 2 * kLabelHeight + 180;
constexpr int kOddsTop = kGridButtonsTop + kButtonHeight + 90;
constexpr int kNotesTop = kOddsTop + kButtonHeight + 135;
constexpr int kButtonsTop = kNotesTop + 690;

// No pot holds a milliard: the turnover and the jackpot have their limits.
const QString kLongestKronor = QStringLiteral("999999999,99 kr");
const QString kLongestChance = QStringLiteral("100,00 %");
// The most the rows can win, over a stake of one row.
const QString kLongestReturn = QStringLiteral("69800000000,00 %");

QLabel* makeNote(QWidget* parent, const char* name, int left, int top, int width, int lines = 1)
{
    QLabel* note = ui::makeLabel(parent, name, QString(), left, top, width, lines * kLabelHeight);
    note->setWordWrap(lines > 1);
    return note;
}

QLabel* makeRightValue(QWidget* parent, const QString& objectName, const QString& valueName,
    const QString& longest, int left, int top, int width)
{
    QLabel* value = ui::makeValueLabel(
        parent, objectName, valueName, longest, left, top, width, kLabelHeight, ui::ValueBorder::None);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return value;
}

}  // namespace

ValueForm::ValueForm()
    : ui::Form(
        QStringLiteral("Varde"), QStringLiteral("Värde"), kClientWidth, kClientHeight, ui::MenuBar::None)
{
    createNotes();
    createPublicBoxes();
    createKronorBoxes();
    createFigures();
    createButtons();
    orderTabs();
}

void ValueForm::createNotes()
{
    QWidget* c = client();
    rowsNote = makeNote(c, "vilka_rader", kLeft, 90, kNoteWidth);
    leftOutNote = makeNote(c, "utelamnade", kRightLeft, 90, kRightWidth);
    ui::setLongestText(leftOutNote, leftOutLine(kRaderCapacity));
    planNote = makeNote(c, "vinstplan", kLeft, kNotesTop, kClientWidth - 2 * kLeft);
    planNote->setText(vinstplanText());
    planNote->setAccessibleName(planNote->text());
    assumptionNote = makeNote(c, "antagande", kLeft, kNotesTop + 300, kClientWidth - 2 * kLeft);
    assumptionNote->setText(kValueAssumption);
    assumptionNote->setAccessibleName(kValueAssumption);
}

// Over each group of three columns its caption, and the signs 1, X and 2.
void ValueForm::createGridHeadings()
{
    QWidget* c = client();
    publicCaption = ui::makeLabel(c, "rubrik_folket", QStringLiteral("Svenska &folkets procent"), kLeft,
        kCaptionTop, kPublicColumns.left + 3 * kPublicColumns.step - kLeft, kLabelHeight);
    ui::makeLabel(c, "rubrik_dina", QStringLiteral("Dina procent"), kOwnColumns.left, kCaptionTop,
        3 * kOwnColumns.step, kLabelHeight);
    ui::makeLabel(c, "rubrik_kvot", QStringLiteral("Värdekvot"), kRatioColumns.left, kCaptionTop,
        3 * kRatioColumns.step, kLabelHeight);
    for (const BoxColumns& columns : {kPublicColumns, kOwnColumns, kRatioColumns}) {
        for (int code = 0; code < kSignCount; ++code) {
            QLabel* sign = ui::makeLabel(c, "", signFromCode(code), columns.left + code * columns.step,
                kSignHeaderTop, columns.width, kLabelHeight);
            sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// A line for each match: its number, the public's boxes, the player's per
// cent and the value ratios.
void ValueForm::createPublicBoxes()
{
    QWidget* c = client();
    createGridHeadings();
    for (int i = 0; i < kMatchCount; ++i) {
        const int top = kBoxTop + i * kBoxLine;
        const QString match = QString::number(i + 1);
        QLabel* number = ui::makeLabel(c, "", match, kLeft, top + 15, kNumberWidth, kLabelHeight);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int code = 0; code < kSignCount; ++code) {
            const QString sign = signFromCode(code);
            QDoubleSpinBox* box = makePerCentBox(c, QStringLiteral("folket_%1_%2").arg(match, sign),
                QStringLiteral("Svenska folket match %1 %2").arg(match, sign));
            ui::place(
                box, kPublicColumns.left + code * kPublicColumns.step, top, kPublicColumns.width, kBoxHeight);
            publicBoxes[i][code] = box;
            ownPerCent[i][code] = makeRightValue(c, QStringLiteral("dina_%1_%2").arg(match, sign),
                QStringLiteral("Dina procent match %1 %2").arg(match, sign), QStringLiteral("100,0"),
                kOwnColumns.left + code * kOwnColumns.step, top + 15, kOwnColumns.width);
            ratios[i][code] = makeRightValue(c, QStringLiteral("kvot_%1_%2").arg(match, sign),
                QStringLiteral("Värdekvot match %1 %2").arg(match, sign), QStringLiteral("2001,00"),
                kRatioColumns.left + code * kRatioColumns.step, top + 15, kRatioColumns.width);
        }
    }
    std::vector<QWidget*> boxes;
    for (const auto& match : publicBoxes)
        boxes.insert(boxes.end(), match.begin(), match.end());
    ui::makeOneTabStop(boxes, kSignCount);
    publicCaption->setBuddy(publicBoxes[0][0]);
    evenPublicButton = ui::makeButton(c, "jamna_folket", QStringLiteral("Jä&mna folkets procent"), kLeft,
        kGridButtonsTop, 2250, kButtonHeight);
    pastePublicButton = ui::makeButton(c, "klistra_folket", QStringLiteral("Klistra &in folkets procent"),
        2430, kGridButtonsTop, 2430, kButtonHeight);
    pasteOddsButton = ui::makeButton(
        c, "klistra_odds", QStringLiteral("Klistra in o&dds"), kLeft, kOddsTop, 2250, kButtonHeight);
    oddsNote = makeNote(c, "odds_klart", 2430, kOddsTop - 45, 3240, 2);
    ui::setLongestText(oddsNote, kOddsTakenNote);
    ratioNote = makeNote(c, "om_kvot", kRightLeft, kRatioNoteTop, kRightWidth, 2);
    ratioNote->setText(kValueRatioNote);
    ratioNote->setAccessibleName(kValueRatioNote);
}

void ValueForm::createKronorBoxes()
{
    QWidget* c = client();
    const auto kronorBox = [&](const char* name, const QString& caption, int top) {
        QLabel* label
            = ui::makeLabel(c, "", caption, kRightLeft, top + 30, kKronorBoxLeft - kRightLeft, kLabelHeight);
        auto box = new QLineEdit(c);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(QString(caption).remove(u'&'));
        box->setAlignment(Qt::AlignRight);
        ui::place(box, kKronorBoxLeft, top, kKronorBoxWidth, 300);
        label->setBuddy(box);
        ui::makeLabel(
            c, "", QStringLiteral("kr"), kKronorBoxLeft + kKronorBoxWidth + 60, top + 30, 300, kLabelHeight);
        return box;
    };
    turnoverBox = kronorBox("omsattning", QStringLiteral("&Omsättning"), 390);
    jackpotBox = kronorBox("jackpott", QStringLiteral("Ja&ckpott"), 750);
}

void ValueForm::createFigures()
{
    QWidget* c = client();
    beforeHeader = ui::makeLabel(c, "", QStringLiteral("Före omgången"), kBeforeLeft - 600, kFiguresHeaderTop,
        kValueWidth + 600, kLabelHeight);
    duringHeader = ui::makeLabel(c, "", QStringLiteral("Hittills"), kDuringLeft, kFiguresHeaderTop,
        kClientWidth - kLeft - kDuringLeft, kLabelHeight);
    for (QLabel* header : {beforeHeader, duringHeader})
        header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int figure = 0; figure < kValueFigureCount; ++figure) {
        const int top = kFiguresTop + figure * kFigureLine;
        const QString name = valueFigureName(figure);
        const QString longest = figure == 5 ? kLongestReturn
            : figure == 6 || figure == 7    ? kLongestChance
                                            : kLongestKronor;
        figureCaptions[figure]
            = ui::makeLabel(c, "", name, kRightLeft, top, kBeforeLeft - kRightLeft, kLabelHeight);
        before[figure] = makeRightValue(
            c, QStringLiteral("fore_%1").arg(figure + 1), name, longest, kBeforeLeft, top, kValueWidth);
        during[figure] = makeRightValue(c, QStringLiteral("hittills_%1").arg(figure + 1),
            duringTheRoundHeading(0) + QStringLiteral(", ") + name, longest, kDuringLeft, top,
            kClientWidth - kLeft - kDuringLeft);
    }
    const int below = kFiguresTop + kValueFigureCount * kFigureLine + 60;
    duringHeading = makeNote(c, "hittills", kRightLeft, below, kRightWidth, 2);
    ui::setLongestText(duringHeading, duringTheRoundHeading(kMatchCount));
    waitNote = makeNote(c, "vanta", kRightLeft, kFiguresTop, kRightWidth, 3);
    ui::setLongestText(waitNote, turnoverUnderStakeMessage(kRaderCapacity));
}

void ValueForm::createButtons()
{
    QWidget* c = client();
    copyButton = ui::makeButton(
        c, "kopiera", QStringLiteral("&Kopiera som text"), kLeft, kButtonsTop, 2100, kButtonHeight);
    copiedNote = makeNote(c, "kopierat", kLeft + 2190, kButtonsTop + 75, 3000);
    ui::setLongestText(copiedNote, QStringLiteral("Texten finns nu i urklipp."));
    backButton = ui::makeButton(c, "tillbaka", QStringLiteral("&Tillbaka"), kClientWidth - kLeft - 1500,
        kButtonsTop, 1500, kButtonHeight);
}

// A dozen stops at most: the boxes of the public's per cent are one.
void ValueForm::orderTabs()
{
    std::vector<QWidget*> order;
    for (const auto& match : publicBoxes)
        order.insert(order.end(), match.begin(), match.end());
    order.insert(order.end(),
        {evenPublicButton, pastePublicButton, pasteOddsButton, turnoverBox, jackpotBox, copyButton,
            backButton});
    ui::setTabOrder(order);
}

void ValueForm::setFiguresShown(bool rowsShown, bool figuresShown, bool duringShown)
{
    waitNote->setVisible(rowsShown && !figuresShown);
    beforeHeader->setVisible(rowsShown && figuresShown);
    duringHeader->setVisible(rowsShown && figuresShown && duringShown);
    for (int figure = 0; figure < kValueFigureCount; ++figure) {
        figureCaptions[figure]->setVisible(rowsShown && figuresShown);
        before[figure]->setVisible(rowsShown && figuresShown);
        during[figure]->setVisible(rowsShown && figuresShown && duringShown);
    }
    duringHeading->setVisible(rowsShown && figuresShown && duringShown);
}

}  // namespace brolvax
