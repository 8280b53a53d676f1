/*
 * Builds the controls of the window "Värde" at fixed places and decides which groups of them show.
 * The constants at the top form a chain where each position is derived from the one before it, and
 * static asserts stop the build when the chain no longer fits the client area. The constructor
 * runs the create functions first, since the tooltips, the tab order and the hiding at its end use
 * the pointers those functions store. No figure is worked out or written here: the value labels
 * and several notes are made without their text. After construction, setFiguresShown and
 * setKeepShown switch groups of controls as the rows and figures become available.
 */
#include "windows/value_form.h"

#include "chance/chance_text.h"
#include "chance/per_cent.h"
#include "core/row_arrays.h"
#include "ui/box_grid.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/row_list.h"
#include "ui/spoken_value.h"
#include "ui/tab_order.h"
#include "ui/win_curve_chart.h"
#include "value/value_notes.h"
#include "windows/per_cent_box.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace brolvax {

namespace {

// Positions in twips (15 a pixel at 96 dpi). The window covers Vinstchans.
// It is the grid of matches and one column beside it: at the layout scale a
// 1024 pixels wide screen shows it whole across, and the figures at the
// top of the column are in view when it opens. Under the grid the notes
// wrap to its width; under both, the picture and the rows by value.
constexpr int kLeft = 90;
constexpr int kClientWidth = 10890;
// Not free to change alone: an assert below ties it to the sum of everything stacked above it.
// With 13 matches the grid buttons start at 900 + 13 * 285 + 90 = 4695, the notes end at 7950, the
// picture starts at 8310 and the bottom buttons at 10020, and 10020 + 390 + 90 gives 10500.
constexpr int kClientHeight = 10500;
constexpr int kLabelHeight = 240;
// A wrapped note: its lines, and a little room under them.
constexpr int kNoteLine = 180;
constexpr int kNotePadding = 60;
constexpr int kNoteGap = 60;
constexpr int noteHeight(int lines)
{
    // One line gives 240, two give 420 and three give 600. With the present constants the general
    // formula also gives 240 for one line; the separate case keeps a single line as high as the
    // other labels if either constant changes.
    return lines == 1 ? kLabelHeight : lines * kNoteLine + kNotePadding;
}
// The note at the very top starts at 90 and so ends at 7590, clear of the right column, which
// starts at 8040 and has a note of its own at the same height.
constexpr int kNoteWidth = 7500;
// The grid of matches: the number, the public's boxes, the signs the rows
// play, the player's per cent and the value ratios, three columns each.
constexpr int kCaptionTop = 420;
constexpr int kSignHeaderTop = 660;
constexpr int kBoxTop = 900;
constexpr int kBoxLine = 285;
constexpr int kBoxHeight = 270;
constexpr int kNumberWidth = 270;
// Three columns, one for each sign code from 0 to 2. The column of a code starts at left + code *
// step, and step less width is the gap to the next one: for the public's boxes, code 1 starts at
// 420 + 570 = 990 and ends at 1530, and code 2 starts at 1560.
struct BoxColumns {
    int left;
    int step;
    int width;
};
constexpr BoxColumns kPublicColumns {420, 570, 540};
constexpr BoxColumns kRowSignColumns {2250, 510, 480};
constexpr BoxColumns kOwnColumns {3870, 510, 480};
// Wider than the other groups, since a ratio can have four digits before the comma and a mark
// after it.
constexpr BoxColumns kRatioColumns {5490, 820, 790};
// Measured from the left margin to the right edge of the last ratio column, so the gap after that
// column is not counted: 5490 + 2 * 820 + 790 - 90 = 7830. The notes under the grid take this
// width and the right column starts 120 after it, so a wider grid narrows that column.
constexpr int kGridWidth = kRatioColumns.left + 2 * kRatioColumns.step + kRatioColumns.width - kLeft;
constexpr int kGridButtonsTop = kBoxTop + kMatchCount * kBoxLine + 90;
constexpr int kButtonHeight = 390;
constexpr int kGridButtonWidth = 2250;
constexpr int kPastePublicLeft = kLeft + kGridButtonWidth + 90;
constexpr int kPastePublicWidth = 2430;
// The three buttons stand side by side: 90 to 2340, 2430 to 4860 and 4950 to 7200, within the
// grid's right edge at 7920.
constexpr int kOddsLeft = kPastePublicLeft + kPastePublicWidth + 90;
constexpr int kOddsNoteTop = kGridButtonsTop + kButtonHeight + 45;
// Under the grid, the notes on what the ratios and the figures mean.
constexpr int kRatioNoteTop = kOddsNoteTop + kLabelHeight + kNoteGap;
constexpr int kRatioNoteLines = 3;
constexpr int kPlanTop = kRatioNoteTop + noteHeight(kRatioNoteLines) + kNoteGap;
constexpr int kAssumptionTop = kPlanTop + noteHeight(2) + kNoteGap;
constexpr int kChancesTop = kAssumptionTop + noteHeight(2) + kNoteGap;
constexpr int kKeepNoteTop = kChancesTop + noteHeight(2) + kNoteGap;
// The lower of the two parts decides where the picture starts. The notes set it here, and an
// assert below checks that the right column ends no lower.
constexpr int kNotesBottom = kKeepNoteTop + noteHeight(2);
// The column beside the grid: the kronor boxes, then the figures, each its
// caption over its values before and during the round.
constexpr int kRightLeft = kLeft + kGridWidth + 120;
// What the grid leaves over: 10890 - 8040 - 90 = 2760. Two value columns of 1350 with 30 between
// them need 2730, so widening the grid by more than 30 breaks the assert on kBeforeLeft unless the
// window grows too.
constexpr int kRightWidth = kClientWidth - kRightLeft - kLeft;
constexpr int kKronorCaptionWidth = 1110;
constexpr int kKronorBoxLeft = kRightLeft + kKronorCaptionWidth + 30;
constexpr int kKronorUnitWidth = 300;
// The box takes what remains between its caption and the unit "kr": 10890 - 90 - 300 - 60 - 9180 =
// 1260.
constexpr int kKronorBoxWidth = kClientWidth - kLeft - kKronorUnitWidth - 60 - kKronorBoxLeft;
constexpr int kLeftOutTop = 90;
constexpr int kTurnoverTop = kLeftOutTop + noteHeight(2) + 90;
constexpr int kJackpotTop = kTurnoverTop + 360;
constexpr int kFiguresHeaderTop = kJackpotTop + 390;
constexpr int kFiguresTop = kFiguresHeaderTop + kLabelHeight + 30;
constexpr int kFigureLine = 240;
// A caption line, a value line and 15 of air, 495 in all.
constexpr int kFigureBlock = 2 * kFigureLine + 15;
// The figures, then the stake and the net under them.
constexpr int kFigureLines = kValueFigureCount + 2;
constexpr int kValueWidth = 1350;
constexpr int kDuringLeft = kClientWidth - kLeft - kValueWidth;
constexpr int kBeforeLeft = kDuringLeft - 30 - kValueWidth;
constexpr int kDuringHeadingTop = kFiguresTop + kFigureLines * kFigureBlock + 45;
static_assert(kBeforeLeft >= kRightLeft);
// Limits how many figures the column can take. With eleven blocks the heading under them ends at
// 1620 + 11 * 495 + 45 + 420 = 7530, above the notes' bottom at 7950; a twelfth would end at 8025
// and stop the build.
static_assert(kDuringHeadingTop + noteHeight(2) <= kNotesBottom);
// Under both, the picture on the left and the rows by value on the right.
constexpr int kPictureCaptionTop = kNotesBottom + 90;
constexpr int kPictureTop = kPictureCaptionTop + kLabelHeight + 30;
constexpr int kPictureWidth = 6600;
constexpr int kPictureHeight = 1620;
constexpr int kRowListLeft = kLeft + kPictureWidth + 120;
constexpr int kRowListWidth = kClientWidth - kLeft - kRowListLeft;
constexpr int kRowListHeight = 900;
// The row list is shorter than the picture, 900 against 1620, to leave room under it for the keep
// controls and their note, which end at 9690 + 240 = 9930, above the buttons at 10020.
constexpr int kKeepTop = kPictureTop + kRowListHeight + 60;
constexpr int kKeepBoxLeft = kRowListLeft + 1410;
constexpr int kKeepBoxWidth = 900;
constexpr int kKeepButtonLeft = kKeepBoxLeft + kKeepBoxWidth + 120;
constexpr int kKeptTop = kKeepTop + kButtonHeight + 30;
constexpr int kButtonsTop = kPictureTop + kPictureHeight + 90;
// An equality and not a limit, so that a change of any height above also has to be made in
// kClientHeight, and the window gets neither a cut-off button row nor an empty strip.
static_assert(kButtonsTop + kButtonHeight + 90 == kClientHeight);
static_assert(kKeptTop + kLabelHeight <= kButtonsTop);

// No pot holds a milliard: the turnover and the jackpot have their limits.
const QString kLongestKronor = QStringLiteral("999\u00A0999\u00A0999,99 kr");
const QString kLongestChance = QStringLiteral("100,00 %");
// The most the rows can win, over a stake of one row.
const QString kLongestReturn = QStringLiteral("69800000000,00 %");
// A value ratio above 1 carries the mark, and a net below 0 its sign.
const QString kLongestRatio = QStringLiteral("2001,00 ") + kRatioAboveOneMark;
const QString kLongestNet = QStringLiteral("-999\u00A0999\u00A0999,99 kr");

// The line count sets both the height and the wrapping: a note of one line does not wrap, as a
// second line would have no room. The note starts empty, and its text is set by the caller or
// later.
QLabel* makeNote(QWidget* parent, const char* name, int left, int top, int width, int lines = 1)
{
    QLabel* note = ui::makeLabel(parent, name, QString(), left, top, width, noteHeight(lines));
    note->setWordWrap(lines > 1);
    return note;
}

// A value without a border, set to the right so that the digits of a column line up. The longest
// argument is the widest text the label is to hold; a new kind of value needs its own.
QLabel* makeRightValue(QWidget* parent, const QString& objectName, const QString& valueName,
    const QString& longest, int left, int top, int width)
{
    QLabel* value = ui::makeValueLabel(
        parent, objectName, valueName, longest, left, top, width, kLabelHeight, ui::ValueBorder::None);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return value;
}

}  // namespace

// The create functions may not be moved after giveToolTips or orderTabs, which go through the
// stored pointers of the boxes, labels and buttons they make.
ValueForm::ValueForm()
    : ui::Form(
        QStringLiteral("Varde"), QStringLiteral("Värde"), kClientWidth, kClientHeight, ui::MenuBar::None)
{
    createNotes();
    createPublicBoxes();
    createKronorBoxes();
    createFigures();
    createPictureAndRows();
    createButtons();
    giveToolTips();
    orderTabs();
    // The picture, the rows by value and the keeping of the best wait for
    // the rows' own values.
    pictureCaption->hide();
    winCurve->hide();
    rowListCaption->hide();
    rowsByValue->hide();
    // Has to come after createPictureAndRows, which makes the four controls it goes through.
    setKeepShown(false, false);
}

// The left-out note on the right has two lines and is sized for the largest count of rows; the row
// note and the left-out note get their text later. The other four have fixed texts, which are also
// given as their accessible names.
void ValueForm::createNotes()
{
    QWidget* c = client();
    rowsNote = makeNote(c, "vilka_rader", kLeft, 90, kNoteWidth);
    leftOutNote = makeNote(c, "utelamnade", kRightLeft, kLeftOutTop, kRightWidth, 2);
    ui::setLongestText(leftOutNote, leftOutLine(kRaderCapacity));
    planNote = makeNote(c, "vinstplan", kLeft, kPlanTop, kGridWidth, 2);
    planNote->setText(vinstplanText());
    planNote->setAccessibleName(planNote->text());
    assumptionNote = makeNote(c, "antagande", kLeft, kAssumptionTop, kGridWidth, 2);
    assumptionNote->setText(kValueAssumption);
    assumptionNote->setAccessibleName(kValueAssumption);
    chancesNote = makeNote(c, "om_chanser", kLeft, kChancesTop, kGridWidth, 2);
    chancesNote->setText(kChancesNote);
    chancesNote->setAccessibleName(kChancesNote);
    keepNote = makeNote(c, "om_behall", kLeft, kKeepNoteTop, kGridWidth, 2);
    keepNote->setText(kKeepBestNote);
    keepNote->setAccessibleName(kKeepBestNote);
}

// Over each group of three columns its caption, and the signs 1, X and 2.
void ValueForm::createGridHeadings()
{
    QWidget* c = client();
    // The ampersand marks the Alt key letter and would be part of the spoken name, so the name is
    // set again without it. The caption gets its buddy in createPublicBoxes, since no box exists
    // yet.
    publicCaption = ui::makeLabel(c, "rubrik_folket", QStringLiteral("Svenska &folkets procent"), kLeft,
        kCaptionTop, kPublicColumns.left + 3 * kPublicColumns.step - kLeft, kLabelHeight);
    publicCaption->setAccessibleName(QStringLiteral("Svenska folkets procent"));
    ui::makeLabel(c, "rubrik_rader", QStringLiteral("Dina rader"), kRowSignColumns.left, kCaptionTop,
        3 * kRowSignColumns.step, kLabelHeight);
    ui::makeLabel(c, "rubrik_dina", QStringLiteral("Dina procent"), kOwnColumns.left, kCaptionTop,
        3 * kOwnColumns.step, kLabelHeight);
    ui::makeLabel(c, "rubrik_kvot", QStringLiteral("Värdekvot"), kRatioColumns.left, kCaptionTop,
        3 * kRatioColumns.step, kLabelHeight);
    for (const BoxColumns& columns : {kPublicColumns, kRowSignColumns, kOwnColumns, kRatioColumns}) {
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
    // Comes first because the end of this function sets the buddy of publicCaption, which the
    // headings make.
    createGridHeadings();
    for (int i = 0; i < kMatchCount; ++i) {
        const int top = kBoxTop + i * kBoxLine;
        const QString match = QString::number(i + 1);
        // A label is 240 high and a box 270, so 15 further down puts the two on the same middle
        // line. The value labels of the row are shifted in the same way.
        QLabel* number = ui::makeLabel(c, "", match, kLeft, top + 15, kNumberWidth, kLabelHeight);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int code = 0; code < kSignCount; ++code) {
            const QString sign = signFromCode(code);
            // Both places are filled in one call, so a sign such as "1" put in for one of them is
            // not taken for part of the other. Match 3 and sign X give the object name
            // "folket_3_X".
            QDoubleSpinBox* box = makePerCentBox(c, QStringLiteral("folket_%1_%2").arg(match, sign),
                QStringLiteral("Svenska folket match %1 %2").arg(match, sign));
            ui::place(
                box, kPublicColumns.left + code * kPublicColumns.step, top, kPublicColumns.width, kBoxHeight);
            publicBoxes[i][code] = box;
            rowSigns[i][code] = makeRightValue(c, QStringLiteral("rader_%1_%2").arg(match, sign),
                QStringLiteral("Dina rader match %1 %2").arg(match, sign), QStringLiteral("100,0"),
                kRowSignColumns.left + code * kRowSignColumns.step, top + 15, kRowSignColumns.width);
            ownPerCent[i][code] = makeRightValue(c, QStringLiteral("dina_%1_%2").arg(match, sign),
                QStringLiteral("Dina procent match %1 %2").arg(match, sign), QStringLiteral("100,0"),
                kOwnColumns.left + code * kOwnColumns.step, top + 15, kOwnColumns.width);
            ratios[i][code] = makeRightValue(c, QStringLiteral("kvot_%1_%2").arg(match, sign),
                QStringLiteral("Värdekvot match %1 %2").arg(match, sign), kLongestRatio,
                kRatioColumns.left + code * kRatioColumns.step, top + 15, kRatioColumns.width);
        }
    }
    std::vector<QWidget*> boxes;
    for (const auto& match : publicBoxes)
        boxes.insert(boxes.end(), match.begin(), match.end());
    // The list runs match by match, three boxes to each, and kSignCount tells where a line ends.
    // Boxes added in another order would make the arrow keys jump wrongly.
    ui::makeOneTabStop(boxes, kSignCount);
    // Alt with the caption's letter moves the focus to the first box, that of match 1 and the
    // first sign.
    publicCaption->setBuddy(publicBoxes[0][0]);
    evenPublicButton = ui::makeButton(c, "jamna_folket", QStringLiteral("Jä&mna folkets procent"), kLeft,
        kGridButtonsTop, kGridButtonWidth, kButtonHeight);
    pastePublicButton = ui::makeButton(c, "klistra_folket", QStringLiteral("Klistra &in folkets procent"),
        kPastePublicLeft, kGridButtonsTop, kPastePublicWidth, kButtonHeight);
    pasteOddsButton = ui::makeButton(c, "klistra_odds", QStringLiteral("Klistra in o&dds"), kOddsLeft,
        kGridButtonsTop, kGridButtonWidth, kButtonHeight);
    oddsNote = makeNote(c, "odds_klart", kLeft, kOddsNoteTop, kGridWidth);
    ui::setLongestText(oddsNote, kOddsTakenNote);
    ratioNote = makeNote(c, "om_kvot", kLeft, kRatioNoteTop, kGridWidth, kRatioNoteLines);
    ratioNote->setText(kValueRatioNote + u' ' + kRatioAboveOneNote);
    ratioNote->setAccessibleName(ratioNote->text());
}

// The two boxes are alike, so one lambda builds the caption, the box and its unit. The box is 300
// high and the labels 240, hence their shift of 30.
void ValueForm::createKronorBoxes()
{
    QWidget* c = client();
    const auto kronorBox = [&](const char* name, const QString& caption, int top) {
        QLabel* label
            = ui::makeLabel(c, "", caption, kRightLeft, top + 30, kKronorCaptionWidth, kLabelHeight);
        // The client area is the parent and deletes the box; the members of the form only point to
        // it.
        auto box = new QLineEdit(c);
        box->setObjectName(QLatin1String(name));
        // The caption is copied before the ampersand is removed, as it is a const reference.
        // "Ja&ckpott" is then spoken as "Jackpott".
        box->setAccessibleName(QString(caption).remove(u'&'));
        label->setAccessibleName(box->accessibleName());
        box->setAlignment(Qt::AlignRight);
        ui::place(box, kKronorBoxLeft, top, kKronorBoxWidth, 300);
        label->setBuddy(box);
        ui::makeLabel(c, "", QStringLiteral("kr"), kKronorBoxLeft + kKronorBoxWidth + 60, top + 30,
            kKronorUnitWidth, kLabelHeight);
        return box;
    };
    turnoverBox = kronorBox("omsattning", QStringLiteral("&Omsättning"), kTurnoverTop);
    jackpotBox = kronorBox("jackpott", QStringLiteral("Ja&ckpott"), kJackpotTop);
}

// Each figure is its caption on a line of its own, the whole width of the
// column, over its value before the round and its value so far.
void ValueForm::createFigures()
{
    QWidget* c = client();
    beforeHeader = ui::makeLabel(
        c, "", QStringLiteral("Före omgången"), kBeforeLeft, kFiguresHeaderTop, kValueWidth, kLabelHeight);
    duringHeader = ui::makeLabel(
        c, "", QStringLiteral("Hittills"), kDuringLeft, kFiguresHeaderTop, kValueWidth, kLabelHeight);
    for (QLabel* header : {beforeHeader, duringHeader})
        header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto caption = [&](const QString& name, int top) {
        return ui::makeLabel(c, "", name, kRightLeft, top, kRightWidth, kFigureLine);
    };
    for (int figure = 0; figure < kValueFigureCount; ++figure) {
        const int top = kFiguresTop + figure * kFigureBlock;
        const QString name = valueFigureName(figure);
        // The figures are told apart by position, counted from 0: 5 is a return in per cent, 6 and
        // 7 are chances and the rest are kronor. If the order behind valueFigureName changes, this
        // has to change with it. The object names count from 1, so figure 5 is "fore_6" and
        // "hittills_6".
        const QString longest = figure == 5 ? kLongestReturn
            : figure == 6 || figure == 7    ? kLongestChance
                                            : kLongestKronor;
        figureCaptions[figure] = caption(name, top);
        before[figure] = makeRightValue(c, QStringLiteral("fore_%1").arg(figure + 1), name, longest,
            kBeforeLeft, top + kFigureLine, kValueWidth);
        // The value during the round has the same figure name as the one before it, so the heading
        // is put in front to let a screen reader tell the two columns apart.
        during[figure] = makeRightValue(c, QStringLiteral("hittills_%1").arg(figure + 1),
            duringTheRoundHeading(0) + QStringLiteral(", ") + name, longest, kDuringLeft, top + kFigureLine,
            kValueWidth);
    }
    // The stake and the net follow as two further blocks after the last figure, which is the 2
    // added in kFigureLines. The stake has a value in the left column only.
    const int stakeTop = kFiguresTop + kValueFigureCount * kFigureBlock;
    stakeCaption = caption(kStakeName, stakeTop);
    stake = makeRightValue(c, QStringLiteral("insats"), kStakeName, kLongestKronor, kBeforeLeft,
        stakeTop + kFigureLine, kValueWidth);
    const int netTop = stakeTop + kFigureBlock;
    netCaption = caption(kExpectedNetName, netTop);
    netBefore = makeRightValue(c, QStringLiteral("netto"), kExpectedNetName, kLongestNet, kBeforeLeft,
        netTop + kFigureLine, kValueWidth);
    netDuring = makeRightValue(c, QStringLiteral("netto_hittills"),
        duringTheRoundHeading(0) + QStringLiteral(", ") + kExpectedNetName, kLongestNet, kDuringLeft,
        netTop + kFigureLine, kValueWidth);
    duringHeading = makeNote(c, "hittills", kRightLeft, kDuringHeadingTop, kRightWidth, 2);
    ui::setLongestText(duringHeading, duringTheRoundHeading(kMatchCount));
    // Takes the same place as the first figures. The two may never show together, which
    // setFiguresShown sees to.
    waitNote = makeNote(c, "vanta", kRightLeft, kFiguresTop, kRightWidth, 3);
    ui::setLongestText(waitNote, turnoverUnderStakeMessage(kRaderCapacity));
}

// Under the notes: the chance of winning at least so much, and beside it
// the rows by their value with the box and the button that keep the best.
void ValueForm::createPictureAndRows()
{
    QWidget* c = client();
    pictureCaption = ui::makeLabel(
        c, "rubrik_bild", kWinCurveCaption, kLeft, kPictureCaptionTop, kPictureWidth, kLabelHeight);
    winCurve = new ui::WinCurveChart(c);
    winCurve->setObjectName(QStringLiteral("bild"));
    winCurve->setAccessibleName(kWinCurveCaption);
    ui::place(winCurve, kLeft, kPictureTop, kPictureWidth, kPictureHeight);

    rowListCaption = ui::makeLabel(c, "rubrik_raderna", kRowsByValueCaption, kRowListLeft, kPictureCaptionTop,
        kRowListWidth, kLabelHeight);
    rowsByValue = new ui::RowList(c);
    rowsByValue->setObjectName(QStringLiteral("raderna"));
    rowsByValue->setAccessibleName(kRowsByValueCaption);
    ui::place(rowsByValue, kRowListLeft, kPictureTop, kRowListWidth, kRowListHeight);
    rowListCaption->setBuddy(rowsByValue);

    // The button is 390 high, the box 300 and the caption 240; the shifts of 45 and 75 put all
    // three on one middle line.
    keepCaption = ui::makeLabel(c, "rubrik_behall", QStringLiteral("Be&håll de bästa"), kRowListLeft,
        kKeepTop + 75, kKeepBoxLeft - kRowListLeft, kLabelHeight);
    keepCaption->setAccessibleName(QStringLiteral("Behåll de bästa"));
    keepBox = new QSpinBox(c);
    keepBox->setObjectName(QStringLiteral("behall_antal"));
    keepBox->setAccessibleName(QStringLiteral("Behåll de bästa"));
    keepBox->setAlignment(Qt::AlignRight);
    ui::place(keepBox, kKeepBoxLeft, kKeepTop + 45, kKeepBoxWidth, 300);
    keepCaption->setBuddy(keepBox);
    keepButton = ui::makeButton(c, "behall", QStringLiteral("Behåll &raderna"), kKeepButtonLeft, kKeepTop,
        kClientWidth - kLeft - kKeepButtonLeft, kButtonHeight);
    keptNote = makeNote(c, "behollna", kRowListLeft, kKeptTop, kRowListWidth);
    // Sized with the largest counts the message can be given here, so that both numbers have their
    // full number of digits.
    ui::setLongestText(keptNote, keptRowsMessage(kMaxRequestedRows - 1, kMaxRequestedRows));
}

// The Alt letters written out in this form are f, m, i, d, o, c, h, r, k and t, each used once. A
// new caption needs another letter, since Qt does not press a button whose key is shared but only
// moves between the controls that have it.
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

// One sentence a control on what it is for; a screen reader hears it as the
// control's description.
void ValueForm::giveToolTips()
{
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code) {
            publicBoxes[i][code]->setToolTip(QStringLiteral(
                "Svenska folkets procent för %1 i match %2; piltangenterna går mellan rutorna.")
                                                 .arg(signFromCode(code))
                                                 .arg(i + 1));
            rowSigns[i][code]->setToolTip(
                QStringLiteral("Hur många procent av dina rader som spelar %1 i match %2.")
                    .arg(signFromCode(code))
                    .arg(i + 1));
            ratios[i][code]->setToolTip(figureExplanation(QStringLiteral("Värdekvot")));
        }
    }
    evenPublicButton->setToolTip(
        QStringLiteral("Ger Svenska folket en tredjedel av varje tecken i varje match."));
    pastePublicButton->setToolTip(
        QStringLiteral("Läser Svenska folkets 39 procenttal från urklipp, 1, X och 2 för match 1 till 13."));
    pasteOddsButton->setToolTip(
        QStringLiteral("Räknar dina procent från 39 odds i urklipp, 1, X och 2 för match 1 till 13."));
    turnoverBox->setToolTip(QStringLiteral("Omgångens omsättning i hela kronor, dina rader inräknade."));
    jackpotBox->setToolTip(QStringLiteral("Jackpotten i hela kronor som läggs till potten för 13 rätt."));
    winCurve->setToolTip(QStringLiteral(
        "Visar chansen att raderna vinner minst så många kronor, på en logaritmisk kronaxel."));
    rowsByValue->setToolTip(QStringLiteral("Dina rader med den väntade vinsten för var och en, bäst först."));
    // A list's accessible object does not fall back on the tooltip.
    rowsByValue->setAccessibleDescription(rowsByValue->toolTip());
    keepBox->setToolTip(QStringLiteral("Hur många av raderna med högst värde som ska behållas."));
    keepButton->setToolTip(
        QStringLiteral("Behåller de bästa raderna i huvudfönstret och tar bort resten; Ctrl+Z ångrar."));
    copyButton->setToolTip(QStringLiteral("Lägger alla siffror i Vinstchans och Värde i urklipp som text."));
    backButton->setToolTip(QStringLiteral("Stänger Värde och går tillbaka till Vinstchans."));
    for (int figure = 0; figure < kValueFigureCount; ++figure) {
        const QString explanation = figureExplanation(valueFigureName(figure));
        // The caption and both values share one explanation, so it is found wherever the pointer
        // rests on the figure.
        for (QLabel* label : {figureCaptions[figure], before[figure], during[figure]})
            label->setToolTip(explanation);
    }
}

// A dozen stops at most: the boxes of the public's per cent are one.
void ValueForm::orderTabs()
{
    std::vector<QWidget*> order;
    for (const auto& match : publicBoxes)
        order.insert(order.end(), match.begin(), match.end());
    // With the grid as one stop this makes eleven. Controls that are hidden or disabled keep their
    // place in the order and are passed over by Tab until they can be used.
    order.insert(order.end(),
        {evenPublicButton, pastePublicButton, pasteOddsButton, turnoverBox, jackpotBox, rowsByValue, keepBox,
            keepButton, copyButton, backButton});
    ui::setTabOrder(order);
}

// Without rows everything here is hidden, whatever the other two say. With rows but no figures
// only the wait note shows; with figures the left column replaces it, and duringShown adds the
// right column and its heading. The constructor does not call this, so it has to be called before
// the form is seen, or the wait note and the figures would lie on top of each other.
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
    for (QWidget* w : {stakeCaption, stake, netCaption, netBefore})
        w->setVisible(rowsShown && figuresShown);
    netDuring->setVisible(rowsShown && figuresShown && duringShown);
    duringHeading->setVisible(rowsShown && figuresShown && duringShown);
}

// Shown and enabled are separate, so the controls can stay in view but greyed. The kept note is
// left out of the enabling, so its message stays readable while the box and the button are off.
void ValueForm::setKeepShown(bool shown, bool enabled)
{
    // The casts are needed because a braced list in a range loop must have elements of one type,
    // and these are labels, a spin box and a button.
    for (QWidget* w : {static_cast<QWidget*>(keepCaption), static_cast<QWidget*>(keepBox),
             static_cast<QWidget*>(keepButton), static_cast<QWidget*>(keptNote)})
        w->setVisible(shown);
    for (QWidget* w : {static_cast<QWidget*>(keepCaption), static_cast<QWidget*>(keepBox),
             static_cast<QWidget*>(keepButton)})
        w->setEnabled(enabled);
}

}  // namespace brolvax
