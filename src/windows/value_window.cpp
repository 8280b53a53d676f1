#include "windows/value_window.h"

#include "chance/outcomes.h"
#include "core/number_text.h"
#include "ui/controls.h"
#include "ui/input_mark.h"
#include "ui/message.h"
#include "ui/row_list.h"
#include "ui/spoken_value.h"
#include "ui/win_curve_chart.h"
#include "value/own_row_shares.h"
#include "value/row_ranking.h"
#include "value/value_notes.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/navigator.h"
#include "windows/per_cent_box.h"
#include "windows/value_form.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace brolvax {

namespace {

// A button says what it did on itself, where the focus is, as in
// Vinstchans: a screen reader says a change of the focused control's
// description at once, and the same words again are a change too.
void announce(QPushButton* button, const QString& done)
{
    button->setAccessibleDescription(QString());
    button->setAccessibleDescription(done);
    button->setFocus(Qt::ShortcutFocusReason);
}

QString perCentBoxText(double perCent)
{
    return decimalCommaText(perCent, 1);
}

}  // namespace

ValueWindow::ValueWindow(Navigator& navigator)
    : navigator_(navigator)
{
}

ValueWindow::~ValueWindow()
{
    disconnectControls();
}

Round& ValueWindow::round()
{
    return navigator_.round();
}

void ValueWindow::connectForm()
{
    ValueForm* c = controls();
    for (int i = 0; i < kMatchCount; ++i) {
        for (QDoubleSpinBox* box : c->publicBoxes[i]) {
            QObject::connect(
                box, &QDoubleSpinBox::valueChanged, c, [this, i] { publicPerCentChanged(i + 1); });
            QObject::connect(
                box, &QDoubleSpinBox::editingFinished, c, [this, i] { publicPerCentLeft(i + 1); });
        }
    }
    undo_ = new UndoStep(c);
    QObject::connect(c->evenPublicButton, &QPushButton::clicked, c, [this] { evenPublicPerCent(); });
    QObject::connect(c->pastePublicButton, &QPushButton::clicked, c, [this] { pastePublicPerCent(); });
    QObject::connect(c->pasteOddsButton, &QPushButton::clicked, c, [this] { pasteOdds(); });
    // The figures follow a kronor box as it is typed, while it holds whole
    // kronor; once it is left, or Return is pressed in it, whatever it holds.
    for (QLineEdit* box : {c->turnoverBox, c->jackpotBox}) {
        QObject::connect(box, &QLineEdit::textEdited, c, [this] { kronorEdited(); });
        QObject::connect(box, &QLineEdit::editingFinished, c, [this] { kronorTyped(); });
    }
    QObject::connect(c->copyButton, &QPushButton::clicked, c, [this] { copyAsText(); });
    QObject::connect(c->keepButton, &QPushButton::clicked, c, [this] { keepBestRows(); });
    QObject::connect(c->backButton, &QPushButton::clicked, c, [this] { navigator_.closeValue(); });
    ui::pressOnEscape(c->backButton);
}

void ValueWindow::load()
{
    readRows();
}

// The rows Vinstchans shows, and everything of them.
void ValueWindow::readRows()
{
    keepBoxRows_ = -1;
    const ChanceWindow& chance = navigator_.chanceWindow();
    shown_ = chance.shownFigures();
    resultRow_ = chance.correctedResult();
    value_.reset();
    if (shown_)
        value_.emplace(shown_->rows->rows().codes);
    showRows();
    showRowSigns();
    showPublicBoxes();
    showKronorBoxes();
    showPerCent();
    showFigures();
}

void ValueWindow::focusAtOpening()
{
    ValueForm* c = controls();
    // The turnover first while it is missing: nothing is shown without it.
    QWidget* first = !value_ || value_->rowCount() == 0 ? static_cast<QWidget*>(c->backButton)
        : !round().turnoverText.isEmpty()               ? static_cast<QWidget*>(c->publicBoxes[0][0])
                                                        : static_cast<QWidget*>(c->turnoverBox);
    first->setFocus(Qt::OtherFocusReason);
}

void ValueWindow::showRows()
{
    ValueForm* c = controls();
    QString rows;
    if (!shown_)
        rows = navigator_.chanceWindow().controls()->rowsNote->text();
    else if (shown_->rows->rowCount() == 0)
        rows = kNoRowsToCount;
    else
        rows = QStringLiteral("%1: %2 rader")
                   .arg(valueHeading(shown_->correctedDate))
                   .arg(shown_->rows->rowCount());
    c->rowsNote->setText(rows);
    c->rowsNote->setAccessibleName(rows);
    const int leftOut = shown_ ? shown_->rows->rows().leftOut : 0;
    c->leftOutNote->setText(leftOut > 0 ? leftOutLine(leftOut) : QString());
    c->leftOutNote->setAccessibleName(c->leftOutNote->text());
}

// The rows best first, each with its value, and the picture of the chance
// of winning at least so much; both wait with the figures.
void ValueWindow::showRowsByValue(const ShownValue& figures)
{
    ValueForm* c = controls();
    ranking_ = figures.ranking;
    const bool shown = !ranking_.empty();
    c->rowListCaption->setVisible(shown);
    c->rowsByValue->setVisible(shown);
    if (shown) {
        c->rowsByValue->showLines(int(ranking_.size()),
            [ranking = ranking_, codes = figures.text.rowCodes, values = figures.rowValues](int rank) {
                const auto at = std::size_t(ranking.at(std::size_t(rank)));
                return rankedRowLine(rank + 1, codes.at(at), values.at(at));
            });
    } else {
        c->rowsByValue->clear();
    }
    std::vector<ui::WinStep> steps;
    steps.reserve(figures.winCurve.size());
    for (const WinCurvePoint& point : figures.winCurve)
        steps.push_back({point.kronor, point.chance});
    c->winCurve->setSteps(std::move(steps));
    c->winCurve->setAccessibleDescription(winCurveDescription(figures.winCurve));
    c->pictureCaption->setVisible(shown);
    c->winCurve->setVisible(shown);
}

// The box and the button that keep the best rows: for the created rows
// only, since corrected rows may already be handed in, and only where each
// row of the list is a row of the run.
void ValueWindow::showKeep()
{
    ValueForm* c = controls();
    const bool created = shown_ && !shown_->correctedDate && shown_->rows->rows().leftOut == 0;
    const int rows = created ? shown_->rows->rowCount() : 0;
    c->setKeepShown(created && !ranking_.empty(), rows > 1);
    const QSignalBlocker blocker(c->keepBox);
    c->keepBox->setRange(1, std::max(1, rows - 1));
    // Half the rows to begin with, for rows read afresh.
    if (rows != keepBoxRows_)
        c->keepBox->setValue(std::max(1, rows / 2));
    keepBoxRows_ = rows;
}

// Beside the public's per cent, the share of the rows that play each sign.
void ValueWindow::showRowSigns()
{
    ValueForm* c = controls();
    const PerCent shares = shown_ ? ownRowShares(shown_->rows->rows().codes) : PerCent {};
    const bool rows = shown_ && shown_->rows->rowCount() > 0;
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code)
            ui::showValue(c->rowSigns[i][code], rows ? rowShareText(shares[i][code]) : QString());
    }
}

void ValueWindow::showPublicBoxes()
{
    brolvax::showPerCent(controls()->publicBoxes, round().publicPerCent);
}

void ValueWindow::showKronorBoxes()
{
    ValueForm* c = controls();
    c->turnoverBox->setText(round().turnoverText);
    c->jackpotBox->setText(round().jackpotText);
    showKronorMarks();
}

// The player's per cent as the boxes of Vinstchans hold them, and beside
// the public's boxes each sign's value ratio.
void ValueWindow::showPerCent()
{
    ValueForm* c = controls();
    const SignChances own = signChances(round().ownPerCent);
    const SignChances shares = signChances(round().publicPerCent);
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code) {
            ui::showValue(c->ownPerCent[i][code], perCentBoxText(round().ownPerCent[i][code]));
            const ShownRatio ratio = shownRatio(own[i][code], shares[i][code]);
            QFont font = c->ratios[i][code]->font();
            font.setBold(ratio.aboveOne);
            c->ratios[i][code]->setFont(font);
            ui::showValue(c->ratios[i][code], ratio.text);
        }
    }
}

std::optional<ShownValue> ValueWindow::shownFigures() const
{
    if (!shown_ || !value_)
        return std::nullopt;
    return shownValue(*shown_, *value_, resultRow_, navigator_.round());
}

void ValueWindow::showFigures()
{
    ValueForm* c = controls();
    const std::optional<ShownValue> figures = shownFigures();
    const bool rowsShown = figures && figures->text.rowCount > 0;
    const bool duringShown = rowsShown && figures->text.unfinished > 0;
    c->setFiguresShown(rowsShown, rowsShown && figures->before.has_value(), duringShown);
    showRowsByValue(figures ? *figures : ShownValue {});
    showKeep();
    if (!rowsShown)
        return;
    const ValueTextInput& text = figures->text;
    const QString wait = !text.kronorHint.isEmpty()
        ? text.kronorHint
        : valueWaitMessage(text.turnover, value_->stake()).value_or(QString());
    c->waitNote->setText(wait);
    c->waitNote->setAccessibleName(c->waitNote->text());
    const QString heading = duringTheRoundHeading(figures->text.unfinished);
    for (int figure = 0; figure < kValueFigureCount; ++figure) {
        ui::showValue(
            c->before[figure], figures->before ? valueFigureText(*figures->before, figure) : QString());
        ui::setValueName(c->during[figure], heading + QStringLiteral(", ") + valueFigureName(figure));
        ui::showValue(
            c->during[figure], figures->during ? valueFigureText(*figures->during, figure) : QString());
    }
    ui::showValue(c->stake, wholeKronorText(value_->stake()));
    const auto net = [&](const std::optional<ValueFigures>& f) {
        return f ? kronorFigureText(f->expectedNet) : QString();
    };
    ui::showValue(c->netBefore, net(figures->before));
    ui::setValueName(c->netDuring, heading + QStringLiteral(", ") + kExpectedNetName);
    ui::showValue(c->netDuring, net(figures->during));
    c->duringHeading->setText(heading);
    c->duringHeading->setAccessibleName(heading);
}

void ValueWindow::perCentChanged()
{
    clearDone();
    showPerCent();
    showFigures();
}

void ValueWindow::publicPerCentChanged(int match)
{
    if (takeTypedMatch(round().publicPerCent, controls()->publicBoxes, match))
        perCentChanged();
}

void ValueWindow::publicPerCentLeft(int match)
{
    if (ValueForm* c = controls())
        leaveTypedMatch(round().publicPerCent, c->publicBoxes, match);
}

// A change of many boxes keeps what it changed, for Ctrl+Z.
void ValueWindow::keepPublicStep(const PerCent& before)
{
    undo_->keep([this, before] {
        round().publicPerCent = before;
        showPublicBoxes();
        perCentChanged();
    });
}

void ValueWindow::keepOwnStep(const PerCent& before)
{
    undo_->keep([this, before] {
        round().ownPerCent = before;
        perCentChanged();
    });
}

bool ValueWindow::takeBackStepForTesting()
{
    return undo_ && undo_->takeBack();
}

void ValueWindow::evenPublicPerCent()
{
    keepPublicStep(round().publicPerCent);
    round().publicPerCent = evenPerCent();
    showPublicBoxes();
    perCentChanged();
}

void ValueWindow::pastePublicPerCent()
{
    const PerCent before = round().publicPerCent;
    if (!pastePerCent(round().publicPerCent, controls()->publicBoxes, QGuiApplication::clipboard()->text()))
        return;
    keepPublicStep(before);
    perCentChanged();
}

void ValueWindow::pasteOdds()
{
    const auto pasted = perCentOfOdds(QGuiApplication::clipboard()->text());
    if (const QString* error = std::get_if<QString>(&pasted)) {
        ui::showMessage(*error, ui::MessageKind::Warning);
        return;
    }
    keepOwnStep(round().ownPerCent);
    round().ownPerCent = std::get<PerCent>(pasted);
    perCentChanged();
    // Vinstchans's per cent have changed without a word there: the line
    // says so, and the button it was pressed by says it to a screen reader.
    ValueForm* c = controls();
    c->oddsNote->setText(kOddsTakenNote);
    c->oddsNote->setAccessibleName(kOddsTakenNote);
    c->pasteOddsButton->setAccessibleDescription(QString());
    c->pasteOddsButton->setAccessibleDescription(kOddsTakenNote);
    c->pasteOddsButton->setFocus(Qt::ShortcutFocusReason);
}

// A box that holds no whole kronor keeps its text and is marked; the
// figures wait, and say how to write it.
void ValueWindow::showKronorMarks()
{
    ValueForm* c = controls();
    const KronorBoxes kronor = kronorOfBoxes(round().turnoverText, round().jackpotText);
    ui::markWrongInput(c->turnoverBox, kronor.turnoverHint);
    ui::markWrongInput(c->jackpotBox, kronor.jackpotHint);
}

// While a box does not hold whole kronor it is marked and the figures stay
// as they were; the round takes its text once it does.
void ValueWindow::kronorEdited()
{
    ValueForm* c = controls();
    const KronorBoxes kronor = kronorOfBoxes(c->turnoverBox->text(), c->jackpotBox->text());
    ui::markWrongInput(c->turnoverBox, kronor.turnoverHint);
    ui::markWrongInput(c->jackpotBox, kronor.jackpotHint);
    if (!kronor.turnoverHint.isEmpty() || !kronor.jackpotHint.isEmpty())
        return;
    kronorTyped();
}

// Leaving a box unchanged changes nothing: the line that a button's action
// left stays, as when the focus leaves Omsättning for "Klistra in odds".
void ValueWindow::kronorTyped()
{
    ValueForm* c = controls();
    const bool changed
        = round().turnoverText != c->turnoverBox->text() || round().jackpotText != c->jackpotBox->text();
    round().turnoverText = c->turnoverBox->text();
    round().jackpotText = c->jackpotBox->text();
    showKronorMarks();
    if (!changed)
        return;
    clearDone();
    showFigures();
}

// What a button said it did no longer holds once anything changes; it is
// again described by its tooltip.
void ValueWindow::clearDone()
{
    ValueForm* c = controls();
    c->copiedNote->clear();
    c->oddsNote->clear();
    c->oddsNote->setAccessibleName(QString());
    c->keptNote->clear();
    c->keptNote->setAccessibleName(QString());
    for (QPushButton* button : {c->copyButton, c->keepButton, c->pasteOddsButton})
        button->setAccessibleDescription(QString());
}

// Keeps the first rows of Raderna efter värde in the main window, in their
// created order, and shows them from then on here, in Vinstchans and in
// Statistik; Ctrl+Z brings back the rows as they were.
void ValueWindow::keepBestRows()
{
    ValueForm* c = controls();
    const int rows = int(ranking_.size());
    const int keep = c->keepBox->value();
    if (keep < 1 || keep >= rows)
        return;
    const std::vector<int> kept = bestRows(ranking_, keep);
    const RowsBeforeKeeping before = navigator_.startWindow().keepRows(kept);
    undo_->keep([this, before] {
        navigator_.startWindow().restoreRows(before);
        navigator_.chanceWindow().rowsChanged();
        clearDone();
        readRows();
    });
    navigator_.chanceWindow().rowsChanged();
    readRows();
    const QString line = keptRowsMessage(keep, rows);
    c->keptNote->setText(line);
    c->keptNote->setAccessibleName(line);
    announce(c->keepButton->isEnabled() ? c->keepButton : c->copyButton, line);
}

void ValueWindow::copyAsText()
{
    ValueForm* c = controls();
    // Vinstchans's figures as it shows them now, then the value lines.
    const std::optional<ChanceTextInput> chance = navigator_.chanceWindow().shownFigures();
    if (chance && value_)
        QGuiApplication::clipboard()->setText(chanceAndValueText(*chance, *value_, resultRow_, round()));
    else
        QGuiApplication::clipboard()->setText(c->rowsNote->text() + u'\n');
    c->copiedNote->setText(kChanceCopiedNote);
    c->copiedNote->setAccessibleName(kChanceCopiedNote);
    announce(c->copyButton, kChanceCopiedNote);
}

}  // namespace brolvax
