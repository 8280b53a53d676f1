#include "windows/value_window.h"

#include "chance/outcomes.h"
#include "core/number_text.h"
#include "ui/controls.h"
#include "ui/input_mark.h"
#include "ui/message.h"
#include "ui/spoken_value.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/navigator.h"
#include "windows/per_cent_box.h"
#include "windows/value_form.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace brolvax {

namespace {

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
    destroyForm();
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
    QObject::connect(c->backButton, &QPushButton::clicked, c, [this] { navigator_.closeValue(); });
    ui::pressOnEscape(c->backButton);
}

void ValueWindow::load()
{
    const ChanceWindow& chance = navigator_.chanceWindow();
    shown_ = chance.shownFigures();
    resultRow_ = chance.correctedResult();
    value_.reset();
    if (shown_)
        value_.emplace(shown_->rows->rows().codes);
    showRows();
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
            ui::showValue(c->ratios[i][code], valueRatioText(own[i][code], shares[i][code]));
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
    c->duringHeading->setText(heading);
    c->duringHeading->setAccessibleName(heading);
}

void ValueWindow::perCentChanged()
{
    ValueForm* c = controls();
    c->copiedNote->clear();
    c->oddsNote->clear();
    c->oddsNote->setAccessibleName(QString());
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

void ValueWindow::kronorTyped()
{
    ValueForm* c = controls();
    round().turnoverText = c->turnoverBox->text();
    round().jackpotText = c->jackpotBox->text();
    showKronorMarks();
    c->copiedNote->clear();
    showFigures();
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
}

}  // namespace brolvax
