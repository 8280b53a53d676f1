/*
 * Fills the statistics window from the last generation run and the last correction, and takes in
 * the prizes the player types. load() works out rows_ and correction_ once at opening, and either
 * can be empty; the show functions and the copied text all read these two. Prizes are kept in the
 * round that the navigator holds, not in the controls. Typing updates the round first and then the
 * marks and winnings, which are derived from it.
 */
#include "windows/statistics_window.h"

#include "core/kronor_text.h"
#include "core/signs.h"
#include "statistics/statistics_text.h"
#include "ui/bar_chart.h"
#include "ui/controls.h"
#include "ui/input_mark.h"
#include "ui/match_signs_chart.h"
#include "ui/spoken_value.h"
#include "ui/spread_chart.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_window.h"
#include "windows/statistics_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <span>

namespace brolvax {

namespace {

// Shows the figures in the first of the labels, as many as there are figures.
void showFigures(std::span<const FigureLabels> labels, const Figures& figures)
{
    // Labels beyond the last figure keep what they had, so the caller must hide them. The check
    // exists in debug builds only.
    Q_ASSERT(size_t(figures.size()) <= labels.size());
    for (int i = 0; i < figures.size(); ++i) {
        labels[i].caption->setText(figures[i].name);
        // The value label speaks its name as well, so it has to follow the caption when a figure
        // changes its name.
        ui::setValueName(labels[i].value, figures[i].name);
        ui::showValue(labels[i].value, figures[i].value);
    }
}

QString figureLines(const Figures& figures)
{
    QStringList out;
    for (const Figure& figure : figures)
        out.append(figure.line());
    return out.join(u'\n');
}

}  // namespace

StatisticsWindow::StatisticsWindow(Navigator& navigator)
    : navigator_(navigator)
{
}

StatisticsWindow::~StatisticsWindow() = default;

Round& StatisticsWindow::round()
{
    return navigator_.round();
}

// textEdited comes only from the user's own editing, so the setText() calls in showPrizes() do not
// come back through prizeTyped().
void StatisticsWindow::connectForm()
{
    StatisticsForm* c = controls();
    QObject::connect(c->backButton, &QPushButton::clicked, c, [this] { navigator_.closeOver(); });
    QObject::connect(c->copyButton, &QPushButton::clicked, c, [this] { copyAsText(); });
    for (int level = 0; level < kPrizeLevelCount - 1; ++level)
        QObject::connect(
            c->prizeBoxes[level], &QLineEdit::textEdited, c, [this, level] { prizeTyped(level); });
    ui::pressOnEscape(c->backButton);
}

void StatisticsWindow::focusAtOpening()
{
    // After a round with every match finished the prizes are what is left
    // to type; else the button at the start of the window, so that a window
    // scrolled on a small screen opens at its start.
    StatisticsForm* c = controls();
    // Relies on load() having set correction_ for this opening.
    if (correction_ && correction_->rowCount > 0 && correction_->unfinished == 0)
        c->prizeBoxes[0]->setFocus(Qt::OtherFocusReason);
    else
        c->copyButton->setFocus(Qt::OtherFocusReason);
}

// Both results are emptied first, so that nothing from an earlier opening remains when there is no
// run or correction. The whole row array is passed on; the summary's count tells how much of it
// belongs to the run, and that count follows when rows are kept or restored.
void StatisticsWindow::load()
{
    const StartWindow& start = navigator_.startWindow();
    rows_.reset();
    if (const std::optional<GenerationSummary>& run = start.lastRun())
        rows_ = rowFigures(*run, start.rowArrays().rader);
    correction_.reset();
    if (const std::optional<CorrectionSummary>& summary = navigator_.correctionWindow().lastCorrection())
        correction_ = correctionFigures(*summary);
    showRows();
    showCorrection();
}

void StatisticsWindow::showRows()
{
    StatisticsForm* c = controls();
    // The second test reads rows_ only if it holds a value.
    c->setRowsShown(rows_.has_value(), rows_ && rows_->rowCount > 0);
    if (!rows_)
        return;
    showFigures(c->runFigures, runFigures(*rows_));
    // Leaves the charts alone and keeps countWithShare() from getting zero as the whole.
    if (rows_->rowCount == 0)
        return;

    std::array<ui::MatchSignsLine, kMatchCount> lines {};
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchFigures& m = rows_->matches[i];
        lines[i].rows = m.rows;
        for (int code = 0; code < kSignCount; ++code)
            lines[i].texts[code] = countWithShare(m.rows[code], rows_->rowCount);
        lines[i].baseCode = m.baseCode;
        lines[i].locked = m.locked;
    }
    c->matchChart->setLines(lines);
    // The chart is a picture, so the same figures are given as text for a screen reader, one line
    // each.
    c->matchChart->setAccessibleDescription(figureLines(matchFigures(*rows_)));
    c->spreadChart->setSpread(rows_->spread);
    c->spreadChart->setAccessibleDescription(figureLines(spreadFigures(*rows_)));
}

void StatisticsWindow::showCorrection()
{
    StatisticsForm* c = controls();
    c->setCorrectionShown(correction_.has_value(), correction_ && correction_->rowCount > 0);
    if (!correction_)
        return;
    showFigures(c->correctionFigures, correctionFigureList(*correction_));
    if (correction_->rowCount == 0)
        return;

    const Figures best = bestFigures(*correction_);
    showFigures(c->bestFigures, best);
    // setCorrectionShown() has just shown all the best figures. If only one comes back, those at
    // index 1 and 2 are hidden again.
    for (int i = int(best.size()); i < kMostBestFigures; ++i)
        c->bestFigures[i].setVisible(false);
    const Figures levels = prizeFigures(*correction_);
    QList<ui::Bar> bars;
    // The names and prizeLevels share one order, so index i means the same level in both; the
    // chart needs the count as a number, not as the figure's text.
    for (int i = 0; i < levels.size(); ++i)
        bars.append({levels[i].name, correction_->prizeLevels[i]});
    c->prizeChart->setBars(bars);
    c->prizeChart->setAccessibleDescription(figureLines(levels));
    showPrizes();
    showWinnings();
}

void StatisticsWindow::showPrizes()
{
    StatisticsForm* c = controls();
    for (int level = 0; level < kPrizeLevelCount - 1; ++level)
        c->prizeBoxes[level]->setText(round().prizeTexts[level]);
    showPrizeMarks();
}

// A box whose text is not kronor keeps it, is marked, and the line under
// the boxes says how to write kronor; a screen reader hears that on the box.
void StatisticsWindow::showPrizeMarks()
{
    StatisticsForm* c = controls();
    for (int level = 0; level < kPrizeLevelCount - 1; ++level)
        ui::markWrongInput(c->prizeBoxes[level], round().prizes.notKronor[level] ? kKronorHint : QString());
    c->prizeHint->setVisible(!round().prizes.allKronor());
}

void StatisticsWindow::showWinnings()
{
    StatisticsForm* c = controls();
    // Reads correction_ without a test, so callers must make sure that it holds a value.
    const std::optional<Winnings> won = winnings(*correction_, round().prizes);
    c->setWinningsShown(won.has_value());
    if (!won) {
        // If a match is unfinished and a prize is wrong too, the unfinished match is the reason
        // given; the wrong box has its own mark and hint.
        c->winningsNote->setText(
            correction_->unfinished > 0 ? kWinningsWhileUnfinished : kWinningsWhilePrizeNotKronor);
        c->winningsNote->setAccessibleName(c->winningsNote->text());
        return;
    }
    ui::showValue(c->vinstFigure.value, kronorText(won->vinst));
    ui::showValue(c->nettoFigure.value, kronorText(won->netto));
}

void StatisticsWindow::prizeTyped(int level)
{
    StatisticsForm* c = controls();
    round().prizeTexts[level] = c->prizeBoxes[level]->text();
    const std::optional<long long> ore = prizeOfText(round().prizeTexts[level]);
    // A text that cannot be read stores 0, and notKronor tells it apart from a prize really typed
    // as zero. Both must be set together.
    round().prizes.ore[level] = ore.value_or(0);
    round().prizes.notKronor[level] = !ore;
    showPrizeMarks();
    // What is on the clipboard may no longer agree with the window once a prize is edited.
    c->copiedNote->clear();
    if (correction_)
        showWinnings();
}

void StatisticsWindow::copyAsText()
{
    // Made from the same data as the window shows, so the text agrees with it; rows_ and
    // correction_ are passed on even when empty.
    QGuiApplication::clipboard()->setText(statisticsText(rows_, correction_, round().prizes));
    StatisticsForm* c = controls();
    c->copiedNote->setText(kCopiedNote);
    // The focus is on the button just pressed: a screen reader says a change
    // of its description at once, where the note beside it would go unheard.
    c->copyButton->setAccessibleDescription(kCopiedNote);
}

}  // namespace brolvax
