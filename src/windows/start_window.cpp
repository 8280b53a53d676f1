/*
 * Runs the main window from base-row entry through generation to saving. A changed sign takes back
 * everything that follows it; grundradOk() then sets the default limits, checks the row count and
 * copies the base row from the labels into arrays_, and createRows() checks the count again and
 * runs the generation. klaraRader_ says how many leading entries of arrays_.rader are valid, so it
 * must change together with the rows, with listRows_ and with the count in lastRun_. The data
 * lives in this object, while controls() may be null when the window is closed.
 */
#include "windows/start_window.h"

#include "core/number_text.h"
#include "core/tipsrad.h"
#include "files/save_command.h"
#include "generation/generation_run.h"
#include "generation/random_source.h"
#include "generation/row_count.h"
#include "ui/message.h"
#include "ui/selector.h"
#include "ui/spoken_value.h"
#include "windows/navigator.h"
#include "windows/start_form.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace brolvax {

namespace {
// Defaults of the count selectors, set in this order by "Grundrad OK".
constexpr int kCountDefaults[CountLimits::kSettingCount] = {6, 3, 4, 6, 3, 4};
}  // namespace

StartWindow::StartWindow(Navigator& navigator)
    : navigator_(navigator)
    , random_(std::make_unique<EngineRandomSource>())
    , today_(systemToday)
{
}

// Defined here because the header only declares RandomSource, and the unique_ptr needs the
// complete type to delete it.
StartWindow::~StartWindow() = default;

// Takes ownership and destroys the source held before. load() seeds whatever source is in place,
// so one set before opening gets seeded too.
void StartWindow::setRandomSourceForTesting(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

// The form is the context object of each connection, so the connections end with the form although
// this object lives on and can be connected to a new one.
void StartWindow::connectForm()
{
    StartForm* c = controls();
    QObject::connect(c->endAction, &QAction::triggered, c, [this] { navigator_.endProgram(); });
    QObject::connect(c->correctionAction, &QAction::triggered, c, [this] { navigator_.showCorrection(); });
    QObject::connect(c->informationAction, &QAction::triggered, c, [this] { navigator_.showInformation(); });
    QObject::connect(c->statisticsAction, &QAction::triggered, c, [this] { navigator_.showStatistics(); });
    QObject::connect(c->chanceAction, &QAction::triggered, c, [this] { navigator_.showChance(); });
    // k is the match number, counted from 1, so signSelectors[k] is already the selector of the
    // following match. For the last match that index would lie past the array, hence the button
    // instead.
    for (int k = 1; k <= kMatchCount; ++k) {
        ui::Selector* selector = c->signSelectors[k - 1];
        QObject::connect(selector, &QScrollBar::valueChanged, c, [this, k] { signSelectorChanged(k); });
        // A typed sign moves on to the next match, after the last to "Grundrad OK".
        QWidget* next = k < kMatchCount ? static_cast<QWidget*>(c->signSelectors[k]) : c->grundradOkButton;
        QObject::connect(
            selector, &ui::Selector::valueTyped, c, [next] { next->setFocus(Qt::TabFocusReason); });
    }
    for (int i = 0; i < CountLimits::kSettingCount; ++i)
        QObject::connect(
            c->countSelectors[i], &QScrollBar::valueChanged, c, [this, i] { countSelectorChanged(i); });
    QObject::connect(c->grundradOkButton, &QPushButton::clicked, c, [this] { grundradOk(); });
    // Return in the row count starts the run once "Skapa  rader" is offered.
    QObject::connect(c->countEdit, &QLineEdit::returnPressed, c, [c] {
        // click() works on a hidden button too, so without this test Return could start a run
        // before a base row has been accepted.
        if (c->createRowsButton->isVisibleTo(c))
            c->createRowsButton->click();
    });
    QObject::connect(c->createRowsButton, &QPushButton::clicked, c, [this] { createRows(); });
    QObject::connect(c->saveRowsButton, &QPushButton::clicked, c, [this] { saveRows(); });
}

void StartWindow::load()
{
    StartForm* c = controls();
    // grundradOk() reads the base row from these labels, so each needs its text even if its
    // selector is never moved.
    for (QLabel* label : c->signLabels)
        ui::showValue(label, QStringLiteral("1"));
    random_->seed(seedFromTimeOfDay());
    c->countEdit->setText(QStringLiteral("28"));
    // The sign selectors already stand at 0, so no change rule runs here.
}

void StartWindow::focusAtOpening()
{
    controls()->signSelectors[0]->setFocus(Qt::OtherFocusReason);
}

void StartWindow::focusRowCount()
{
    QLineEdit* countEdit = controls()->countEdit;
    countEdit->setFocus(Qt::OtherFocusReason);
    countEdit->selectAll();
}

// match counts from 1. The new sign reaches arrays_.grundrad only at the next grundradOk(), so the
// settings, the create button and the results are hidden until then. All locks are cleared, not
// just the one of the changed match. The rows and lastRun_ stay as they were.
void StartWindow::signSelectorChanged(int match)
{
    StartForm* c = controls();
    ui::showValue(c->signLabels[match - 1], signFromCode(c->signSelectors[match - 1]->value()));
    c->setSettingsGroupVisible(false);
    c->createRowsButton->hide();
    c->setResultGroupVisible(false);
    for (QCheckBox* box : c->lockBoxes)
        box->setChecked(false);
}

void StartWindow::grundradOk()
{
    StartForm* c = controls();
    c->setSettingsGroupVisible(true);
    // Each change runs the selector's change rule at once, before the next is set.
    for (int i = 0; i < CountLimits::kSettingCount; ++i)
        c->countSelectors[i]->setValue(kCountDefaults[i]);

    const RowCountAnswer answer = grundradOkAnswer(c->countEdit->text());
    showCountMessages(answer);
    // The row count comes next, typed over, whether it was taken or must be changed.
    focusRowCount();
    // A refused count leaves arrays_.grundrad as it was, so a later run cannot pick up a base row
    // that was never accepted.
    if (!answer.taken)
        return;
    c->createRowsButton->show();
    for (int k = 0; k < kMatchCount; ++k)
        arrays_.grundrad[k] = c->signLabels[k]->text();
}

void StartWindow::showCountMessages(const RowCountAnswer& answer)
{
    // A refused count is a warning; a taken one only tells how long the run may take.
    const ui::MessageKind kind = answer.taken ? ui::MessageKind::Information : ui::MessageKind::Warning;
    for (const QString& message : answer.messages)
        ui::showMessage(message, kind);
}

// index follows the order of countSelectors: 0 to 2 are the minimums, 3 to 5 the maximums. The
// results are hidden because the listed rows were made under the former limits.
void StartWindow::countSelectorChanged(int index)
{
    StartForm* c = controls();
    c->setResultGroupVisible(false);
    ui::showValue(c->countLabels[index], QString::number(c->countSelectors[index]->value()));
}

// Reads the labels, not the selectors, so a changed limit counts only after countSelectorChanged()
// has written it.
CountLimits StartWindow::countLimits() const
{
    CountLimits limits;
    for (int i = 0; i < CountLimits::kSettingCount; ++i)
        limits[i] = int(leadingNumber(controls()->countLabels[i]->text()));
    return limits;
}

void StartWindow::createRows()
{
    StartForm* c = controls();
    GenerationInput input;
    input.countText = c->countEdit->text();
    for (int k = 0; k < kMatchCount; ++k)
        input.locked[k] = c->lockBoxes[k]->isChecked();
    input.limits = countLimits();

    // The count is checked again because its text can have been edited since grundradOk() took it.
    // A refusal returns before anything is cleared, so the earlier rows and lastRun_ stay valid.
    const RowCountAnswer answer = createRowsAnswer(input.countText);
    showCountMessages(answer);
    if (!answer.taken) {
        focusRowCount();
        return;
    }

    c->rowsHeading->show();
    c->rowCountCaption->show();
    c->rowList->show();
    c->rowCountLabel->show();
    c->saveRowsButton->show();
    // Emptied before the run, so that messages about an early stop do not appear beside the rows
    // of an earlier run.
    c->rowList->clear();

    const GenerationOutcome outcome = runGeneration(arrays_, input, *random_);
    klaraRader_ = outcome.klaraRader;
    // Records the locks and limits the run was given, so the statistics still describe that run
    // after the controls have been changed.
    lastRun_ = GenerationSummary {arrays_.grundrad, input.locked, input.limits, klaraRader_};
    // A run that stopped early could not make every row it was asked for.
    for (const QString& message : outcome.stopMessages)
        ui::showMessage(message, ui::MessageKind::Warning);
    // The list shares the row strings of the run; a line is drawn from them when shown.
    listRows_ = outcome.listRows;
    // The function holds its own copy of the list, so the lines stay valid when listRows_ is
    // replaced; the control must be given new lines to show the change.
    c->rowList->showLines(int(listRows_.size()), [rows = listRows_](int r) { return rows.at(r); });
    ui::showValue(c->rowCountLabel, outcome.rowCountText);
    if (klaraRader_ > 0)
        c->saveRowsButton->setFocus(Qt::OtherFocusReason);
}

void StartWindow::saveRows()
{
    SaveInput input;
    input.grundrad = arrays_.grundrad;
    // Only the first klaraRader_ entries belong to the run. The span points into arrays_, which
    // must not change during the save.
    input.rader = std::span<const QString>(arrays_.rader).first(std::size_t(klaraRader_));
    input.limits = countLimits();
    // Qualified because the member function of the same name hides the free one.
    brolvax::saveRows(input, today_, [](const QString& text, SaveReport report) {
        ui::showMessage(
            text, report == SaveReport::Failed ? ui::MessageKind::Warning : ui::MessageKind::Information);
    });
}

// Takes the snapshot first, then gathers the kept rows before writing any back. With five rows and
// kept {1, 3}, rows 1 and 3 move to places 0 and 1 and klaraRader_ becomes 2; the old entries from
// place 2 on remain but no longer count.
RowsBeforeKeeping StartWindow::keepRows(std::span<const int> kept)
{
    RowsBeforeKeeping before;
    before.klaraRader = klaraRader_;
    before.rader.assign(arrays_.rader.begin(), arrays_.rader.begin() + klaraRader_);
    before.listRows = listRows_;
    if (StartForm* c = controls())
        before.rowCountText = c->rowCountLabel->text();
    std::vector<QString> rows;
    rows.reserve(kept.size());
    // at() throws for an index outside the run's rows, and at this point nothing has been changed
    // yet.
    for (const int index : kept)
        rows.push_back(before.rader.at(std::size_t(index)));
    std::copy(rows.begin(), rows.end(), arrays_.rader.begin());
    klaraRader_ = int(rows.size());
    if (lastRun_)
        lastRun_->klaraRader = klaraRader_;
    listRows_ = QStringList(rows.begin(), rows.end());
    if (StartForm* c = controls()) {
        c->rowList->showLines(int(listRows_.size()), [lines = listRows_](int r) { return lines.at(r); });
        ui::showValue(c->rowCountLabel, QString::number(klaraRader_));
    }
    return before;
}

// The snapshot must come from the same run: it holds neither the base row nor the limits and
// locks, and only the count in lastRun_ is put back.
void StartWindow::restoreRows(const RowsBeforeKeeping& before)
{
    std::copy(before.rader.begin(), before.rader.end(), arrays_.rader.begin());
    klaraRader_ = before.klaraRader;
    if (lastRun_)
        lastRun_->klaraRader = klaraRader_;
    listRows_ = before.listRows;
    StartForm* c = controls();
    // The controls are restored only if the window is open now and was open when the rows were
    // kept; otherwise only the data is.
    if (c && before.rowCountText) {
        c->rowList->showLines(int(listRows_.size()), [lines = listRows_](int r) { return lines.at(r); });
        ui::showValue(c->rowCountLabel, *before.rowCountText);
    }
}

}  // namespace brolvax
