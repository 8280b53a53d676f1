/*
 * Fills the form with what a set of rows is worth and keeps it in step with the player's per cent.
 * load() reads the last run and the last correction, offers each as a set and picks one;
 * showRows() builds the chosen set's chances, lays out the table and ends in showPerCentFigures(),
 * which writes the figures that depend on the per cent. A change of per cent takes just that last
 * step, without rebuilding the set. The per cent live in the navigator's round, so Värde can
 * change them while it is open, and showRound() catches up afterwards.
 */
#include "windows/chance_window.h"

#include "chance/outcomes.h"
#include "core/run_limits.h"
#include "correction/correction_run.h"
#include "statistics/statistics_text.h"
#include "ui/controls.h"
#include "ui/message.h"
#include "ui/spoken_value.h"
#include "windows/chance_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/per_cent_box.h"
#include "windows/start_window.h"
#include "windows/value_window.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

namespace brolvax {

namespace {

const QString kNothingToShow = QStringLiteral("Inga rader har skapats och ingen rättning har gjorts ännu.");

// The choice of rows shows the chosen set; neither is chosen while there is
// nothing to choose. A choice of two cannot be left with neither by itself.
void showChoice(QRadioButton* choice, bool chosen)
{
    // Checking a button unchecks its neighbour through auto-exclusion, and a button that is
    // already unchecked needs no special care; only unchecking a checked button goes on to the
    // steps below.
    if (chosen || !choice->isChecked()) {
        choice->setChecked(chosen);
        return;
    }
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so exclusion
    // is lifted for that one call and put back for the player's clicks.
    choice->setAutoExclusive(false);
    choice->setChecked(false);
    choice->setAutoExclusive(true);
}

// A button says what it did on itself, where the focus is: a screen reader
// says a change of the focused control's description at once. The same words
// again are a change too. A button pressed by its Alt key does not take the
// focus by itself, so it takes it here: the player who pressed Alt+K in the
// per-cent boxes hears what was done, on the button that did it.
void announce(QPushButton* button, const QString& done)
{
    button->setAccessibleDescription(QString());
    button->setAccessibleDescription(done);
    button->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace

ChanceWindow::ChanceWindow(Navigator& navigator)
    : navigator_(navigator)
{
}

ChanceWindow::~ChanceWindow()
{
    disconnectControls();
}

const PerCent& ChanceWindow::perCent() const
{
    // A reference into the live round: whoever needs the per cent as they were must copy them
    // before writing to the round.
    return navigator_.round().ownPerCent;
}

void ChanceWindow::valueOpening()
{
    perCentBeforeValue_ = perCent();
    if (ChanceForm* c = controls())
        c->setButtonsShown(false);
}

void ChanceWindow::showRound()
{
    ChanceForm* c = controls();
    if (!c)
        return;
    // The kept step would put back per cent from before Värde's change, so it is dropped when they
    // differ. If Värde left them alone, Ctrl+Z still works.
    if (perCent() != perCentBeforeValue_)
        undo_->forget();
    // The buttons are shown before one gets the focus, since a hidden button cannot hold it.
    c->setButtonsShown(true);
    c->valueButton->setFocus(Qt::OtherFocusReason);
    clearDone();
    showPerCentBoxes();
    showPerCentFigures();
}

void ChanceWindow::rowsChanged()
{
    if (!controls())
        return;
    clearDone();
    // The rows chosen stay chosen: opening picks a set afresh.
    const Rows chosen = chosen_;
    // load() picks a set by its own rule. Say both sets exist, the window was opened from the main
    // window and the player had chosen the corrected rows: load() sets Created, and the lines
    // below choose Corrected again. If the earlier set is gone, load()'s pick stands.
    load();
    if (chosen != chosen_ && (chosen == Rows::Created ? created_.has_value() : corrected_.has_value()))
        chooseRows(chosen);
}

void ChanceWindow::connectForm()
{
    ChanceForm* c = controls();
    // clicked comes from the player and not from setChecked(), so showChoice() can set the buttons
    // without calling chooseRows() again.
    QObject::connect(c->createdChoice, &QRadioButton::clicked, c, [this] { chooseRows(Rows::Created); });
    QObject::connect(c->correctedChoice, &QRadioButton::clicked, c, [this] { chooseRows(Rows::Corrected); });
    // i counts from 0 for the array of boxes, while the handlers take the match number from 1: the
    // boxes at index 0 report match 1.
    for (int i = 0; i < kMatchCount; ++i) {
        for (QDoubleSpinBox* box : c->perCentBoxes[i]) {
            QObject::connect(box, &QDoubleSpinBox::valueChanged, c, [this, i] { perCentChanged(i + 1); });
            QObject::connect(box, &QDoubleSpinBox::editingFinished, c, [this, i] { perCentLeft(i + 1); });
        }
    }
    // Made anew for each form that is connected; the QPointer turns null when the step is
    // destroyed, so undo_ does not dangle.
    undo_ = new UndoStep(c);
    QObject::connect(c->evenButton, &QPushButton::clicked, c, [this] { evenPerCent(); });
    QObject::connect(c->pasteButton, &QPushButton::clicked, c, [this] { pastePerCent(); });
    QObject::connect(c->copyButton, &QPushButton::clicked, c, [this] { copyAsText(); });
    QObject::connect(c->valueButton, &QPushButton::clicked, c, [this] { navigator_.showValue(); });
    QObject::connect(c->backButton, &QPushButton::clicked, c, [this] { navigator_.closeOver(); });
    ui::pressOnEscape(c->backButton);
}

void ChanceWindow::focusAtOpening()
{
    ChanceForm* c = controls();
    // The chosen set of rows; failing that, whichever can be chosen.
    QWidget* first = c->backButton;
    // Corrected is tried first and serves as the fallback; a later choice replaces it only if
    // checked. With both enabled and Created checked, first goes from the back button to Corrected
    // and then to Created. With neither enabled, the back button gets the focus.
    for (QRadioButton* choice : {c->correctedChoice, c->createdChoice}) {
        if (choice->isEnabled() && (choice->isChecked() || first == c->backButton))
            first = choice;
    }
    first->setFocus(Qt::OtherFocusReason);
}

void ChanceWindow::load()
{
    const StartWindow& start = navigator_.startWindow();
    const std::optional<GenerationSummary>& run = start.lastRun();
    const std::vector<QString>& rader = start.rowArrays().rader;
    // The run's count is held between 0 and the length of the array: -1 gives 0 and 5 with three
    // texts gives 3. The lower bound must come before the conversion to size_t, where a negative
    // number would become a huge one.
    const std::size_t k = run ? std::min<std::size_t>(std::max(run->klaraRader, 0), rader.size()) : 0;
    // True only when there is a run but no usable row from it, which showRows() tells apart from
    // no run at all.
    runMadeNoRows_ = run && k == 0;
    if (k > 0)
        offerRows(created_, chanceRowsOfTipsrader(std::span(rader).first(k)), run->grundrad);
    else
        created_.reset();
    if (const std::optional<CorrectionSummary>& summary = navigator_.correctionWindow().lastCorrection()) {
        offerRows(corrected_, chanceRowsOfRowTexts(summary->rowTexts), summary->loadedBaseRow);
        correctedDate_ = summary->rowFileDate;
        resultRow_ = summary->resultRow;
        correctedBase_ = summary->loadedBaseRow;
        unfinished_ = unfinishedCount(resultRow_);
    } else {
        corrected_.reset();
    }
    // Corrected needs a correction, and either an opening from that window or no created rows.
    // Otherwise it is Created, even when neither set exists; showRows() then explains why nothing
    // shows.
    chosen_ = corrected_ && (fromCorrection_ || !created_) ? Rows::Corrected : Rows::Created;

    ChanceForm* c = controls();
    c->createdChoice->setEnabled(created_.has_value());
    c->correctedChoice->setEnabled(corrected_.has_value());
    showPerCentBoxes();
    showRows();
}

void ChanceWindow::offerRows(std::optional<ShownRows>& set, ChanceRows rows, const Signs& baseRow)
{
    // The same row codes in the same order, the same number left out and the same base row keep
    // the set with its built chances. Any difference replaces it with an unbuilt one, so stale
    // chances cannot remain.
    if (set && set->rows.codes == rows.codes && set->rows.leftOut == rows.leftOut && set->baseRow == baseRow)
        return;
    set.emplace(ShownRows {std::move(rows), baseRow, std::nullopt});
}

void ChanceWindow::buildChosenSet()
{
    // Only the chosen set is built, and only once; the other waits until it is chosen.
    std::optional<ShownRows>& set = chosen_ == Rows::Created ? created_ : corrected_;
    if (set && !set->built)
        set->built.emplace(set->rows, set->baseRow);
}

const RowSetChances* ChanceWindow::chosenSet() const
{
    // Null when there is no such set or it is not built yet, so buildChosenSet() must have run
    // first. The pointer leads into the optional and is good only until load() replaces or resets
    // the set.
    const std::optional<ShownRows>& set = chosen_ == Rows::Created ? created_ : corrected_;
    return set && set->built ? &*set->built : nullptr;
}

void ChanceWindow::chooseRows(Rows rows)
{
    chosen_ = rows;
    clearDone();
    showRows();
}

void ChanceWindow::showRows()
{
    // Must come before chosenSet(), which does not build anything itself.
    buildChosenSet();
    ChanceForm* c = controls();
    showChoice(c->createdChoice, chosen_ == Rows::Created && created_);
    showChoice(c->correctedChoice, chosen_ == Rows::Corrected && corrected_);
    const RowSetChances* set = chosenSet();
    if (!set) {
        // The order of the tests matters: a run that made no rows, with no correction, would also
        // pass the second test and be told that nothing had been created.
        c->rowsNote->setText(runMadeNoRows_ && !corrected_ ? kRunMadeNoRows
                : !created_ && !corrected_                 ? kNothingToShow
                : chosen_ == Rows::Created                 ? kNoRunYet
                                                           : kNoCorrectionYet);
        c->detailNote->clear();
    } else if (chosen_ == Rows::Created) {
        c->rowsNote->setText(QStringLiteral("De skapade raderna: %1 rader").arg(set->rowCount()));
        // lastRun() can be dereferenced because created_ is filled in load() only from a run that
        // exists.
        c->detailNote->setText(
            QStringLiteral("Grundrad ") + signsText(navigator_.startWindow().lastRun()->grundrad));
    } else {
        c->rowsNote->setText(
            QStringLiteral("De rättade raderna från %1: %2 rader").arg(correctedDate_).arg(set->rowCount()));
        c->detailNote->setText(
            QStringLiteral("Grundrad %1, resultat %2").arg(signsText(correctedBase_), signsText(resultRow_)));
    }
    c->leftOutNote->setText(set && set->rows().leftOut > 0 ? leftOutLine(set->rows().leftOut) : QString());
    c->leftOutNote->setAccessibleName(c->leftOutNote->text());
    c->rowsNote->setAccessibleName(c->rowsNote->text());
    c->detailNote->setAccessibleName(c->detailNote->text());

    // A set can exist and still count no rows. That case differs from having no set: the notes on
    // the rows are shown, but the figures are not.
    const bool rowsShown = set && set->rowCount() > 0;
    const bool duringShown = chosen_ == Rows::Corrected && unfinished_ > 0;
    c->setFiguresShown(rowsShown, rowsShown && set->wrongMatches().has_value(), duringShown);
    // In the table's place, why there is none.
    const QString noTable = !set ? QString() : set->rowCount() == 0 ? kNoRowsToCount : kNoBaseRowTable;
    // The text is filled in even when the table shows; the visibility set below decides whether it
    // is seen.
    c->noTableNote->setText(noTable);
    c->noTableNote->setAccessibleName(noTable);
    c->noTableNote->setVisible(set && (set->rowCount() == 0 || !set->wrongMatches()));
    // The table's cells are created here and get their text in showPerCentFigures(), so the two
    // calls must keep this order.
    if (rowsShown)
        showTable(*set);
    showPerCentFigures();
}

void ChanceWindow::showTable(const RowSetChances& set)
{
    ChanceForm* c = controls();
    // Handed over before the return below, so that the chart also learns when there is no table.
    c->wrongChart->setTable(set.wrongMatches());
    if (!set.wrongMatches())
        return;
    for (const WrongMatchLine& line : *set.wrongMatches()) {
        for (int column = 0; column < c->wrongTable->columnCount(); ++column) {
            // The items start without text. The table takes ownership in setItem() and deletes the
            // item that was in the cell, so showing a set again does not pile them up.
            auto item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Seven wrong: where the rows can have 13 right.
            if (line.wrong == kChangeCount) {
                QFont font = c->wrongTable->font();
                font.setBold(true);
                item->setFont(font);
            }
            c->wrongTable->setItem(line.wrong, column, item);
        }
    }
    // The table's keyboard place starts on the line of seven wrong.
    c->wrongTable->setCurrentCell(kChangeCount, 0);
}

// The cells and the words of the table's lines; the chances of the base
// row's wrong matches follow the per cent.
void ChanceWindow::showTableFigures(const PerCentFigures& figures)
{
    ChanceForm* c = controls();
    const RowSetChances* set = chosenSet();
    if (!set || !set->wrongMatches() || !figures.baseRowWrong)
        return;
    QStringList lines;
    for (const WrongMatchLine& line : *set->wrongMatches()) {
        // The number of wrong matches is the index here and also the table row: the chance of
        // exactly 7 wrong is at [7] and goes on row 7.
        const double wrong = (*figures.baseRowWrong)[line.wrong];
        const QStringList cells = wrongTableCells(line, wrong);
        for (int column = 0; column < cells.size(); ++column) {
            if (QTableWidgetItem* item = c->wrongTable->item(line.wrong, column))
                item->setText(cells[column]);
        }
        lines.append(wrongTableLineDescription(line, wrong));
    }
    // Table and chart get the same description, one text line for each line of the table.
    c->wrongTable->setAccessibleDescription(lines.join(u'\n'));
    c->wrongChart->setAccessibleDescription(lines.join(u'\n'));
}

void ChanceWindow::showPerCentBoxes()
{
    showPerCent(controls()->perCentBoxes, perCent());
}

std::optional<ChanceTextInput> ChanceWindow::shownFigures() const
{
    const RowSetChances* set = chosenSet();
    if (!set)
        return std::nullopt;
    ChanceTextInput input;
    // Points to the window's own set without owning it; the result must be used before the next
    // load().
    input.rows = set;
    const SignChances chances = signChances(perCent());
    input.perCent = set->perCentFigures(chances);
    if (chosen_ == Rows::Corrected) {
        input.correctedDate = correctedDate_;
        input.unfinished = unfinished_;
        // With all matches finished, or with created rows, duringTheRound stays as constructed;
        // showPerCentFigures() still writes it, but showRows() has hidden those columns.
        if (unfinished_ > 0)
            input.duringTheRound = set->duringTheRound(chances, resultRow_);
    }
    return input;
}

void ChanceWindow::showPerCentFigures()
{
    ChanceForm* c = controls();
    const std::optional<ChanceTextInput> figures = shownFigures();
    if (!figures || figures->rows->rowCount() == 0)
        return;
    showTableFigures(figures->perCent);
    const QString heading = duringTheRoundHeading(figures->unfinished);
    const PerCentFigures& during = figures->duringTheRound;
    for (int level = 0; level < kChanceLevelCount; ++level) {
        ui::showValue(c->chances[level], shownChanceText(figures->perCent.chances[level]));
        ui::showValue(c->expected[level], expectedRowsText(figures->perCent.expected[level]));
        // The heading depends on the number of unfinished matches, so the spoken names are set at
        // each showing and not once when the form is made.
        ui::setValueName(c->during[level], heading + QStringLiteral(", ") + chanceName(level));
        ui::showValue(c->during[level], shownChanceText(during.chances[level]));
        ui::setValueName(c->duringExpected[level], heading + QStringLiteral(", ") + expectedRowsName(level));
        ui::showValue(c->duringExpected[level], expectedRowsText(during.expected[level]));
    }
    c->duringHeading->setText(heading);
    c->duringHeading->setAccessibleName(c->duringHeading->text());
}

void ChanceWindow::perCentChanged(int match)
{
    // The typed number goes straight into the round; when it is not taken, the figures and the
    // done notes stay as they are.
    if (!takeTypedMatch(navigator_.round().ownPerCent, controls()->perCentBoxes, match))
        return;
    clearDone();
    showPerCentFigures();
}

void ChanceWindow::perCentLeft(int match)
{
    // editingFinished also comes when a box loses the focus, so this one tolerates that there is
    // no form.
    if (ChanceForm* c = controls())
        leaveTypedMatch(perCent(), c->perCentBoxes, match);
}

void ChanceWindow::keepStep(const PerCent& before)
{
    // before is captured by value: evenPerCent() passes a reference to the live per cent, which it
    // overwrites right after. Taking the step back restores the round first, then the boxes and
    // figures that read from it.
    undo_->keep([this, before] {
        navigator_.round().ownPerCent = before;
        clearDone();
        showPerCentBoxes();
        showPerCentFigures();
    });
}

bool ChanceWindow::takeBackStepForTesting()
{
    return undo_ && undo_->takeBack();
}

void ChanceWindow::evenPerCent()
{
    // The step must be kept before the round is overwritten, or it would restore the even per
    // cent.
    keepStep(perCent());
    // The qualified name picks the free function; without it the member of the same name would be
    // found.
    navigator_.round().ownPerCent = brolvax::evenPerCent();
    clearDone();
    showPerCentBoxes();
    showPerCentFigures();
    announce(controls()->evenButton, kEvenPerCentNote);
}

void ChanceWindow::pastePerCent()
{
    // A real copy, since the paste writes into the round. The step is kept only after a paste that
    // succeeded, so a refused one leaves the earlier step to Ctrl+Z.
    const PerCent before = perCent();
    if (!brolvax::pastePerCent(
            navigator_.round().ownPerCent, controls()->perCentBoxes, QGuiApplication::clipboard()->text()))
        return;
    keepStep(before);
    clearDone();
    showPerCentFigures();
    announce(controls()->pasteButton, kPastedPerCentNote);
}

void ChanceWindow::copyAsText()
{
    ChanceForm* c = controls();
    // Without a set, the copied text is the note saying why no rows show. A set with no rows still
    // takes the first branch.
    if (const std::optional<ChanceTextInput> figures = shownFigures())
        QGuiApplication::clipboard()->setText(chanceAndValueText(
            *figures, RowSetValue(figures->rows->rows().codes), resultRow_, navigator_.round()));
    else
        QGuiApplication::clipboard()->setText(c->rowsNote->text() + u'\n');
    // Must come before the new note and announce(), since it empties both the label and the
    // buttons' descriptions.
    clearDone();
    c->copiedNote->setText(kChanceCopiedNote);
    c->copiedNote->setAccessibleName(kChanceCopiedNote);
    announce(c->copyButton, kChanceCopiedNote);
}

// What a button said it did no longer holds once anything changes.
void ChanceWindow::clearDone()
{
    // Needs the form to exist; callers that may run without one check controls() first.
    ChanceForm* c = controls();
    c->copiedNote->clear();
    for (QPushButton* button : {c->copyButton, c->evenButton, c->pasteButton})
        button->setAccessibleDescription(QString());
}

}  // namespace brolvax
