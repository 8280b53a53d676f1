#include "windows/correction_window.h"

#include "correction/correction_command.h"
#include "correction/correction_run.h"
#include "correction/result_entry.h"
#include "correction/result_file.h"
#include "correction/saved_files.h"
#include "files/save_journal.h"
#include "files/saved_dates.h"
#include "ui/appearance.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "ui/selector.h"
#include "ui/spoken_value.h"
#include "windows/correction_form.h"
#include "windows/navigator.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <functional>

namespace brolvax {

namespace {

// Down or Alt+Down in the date box opens the list of saved days. Once the
// list is open it takes the keys itself, so Down moves within it.
class DownOpensList : public QObject {
public:
    DownOpensList(QObject* parent, std::function<void()> open)
        : QObject(parent)
        , open_(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier);
            if (key->key() == Qt::Key_Down && others == Qt::NoModifier) {
                open_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> open_;
};

}  // namespace

CorrectionWindow::CorrectionWindow(Navigator& navigator)
    : navigator_(navigator)
    , today_(systemToday)
{
}

CorrectionWindow::~CorrectionWindow() = default;

const Signs& CorrectionWindow::loadedBaseRow() const
{
    static const Signs kNone;
    return loaded_ ? loaded_->grundrad : kNone;
}

void CorrectionWindow::connectForm()
{
    CorrectionForm* c = controls();
    QObject::connect(c->backButton, &QPushButton::clicked, c, [this] { navigator_.showStart(); });
    ui::pressOnEscape(c->backButton);
    QObject::connect(c->loadBaseRowButton, &QPushButton::clicked, c, [this] { loadBaseRow(); });
    QObject::connect(c->dateEdit, &QLineEdit::returnPressed, c->loadBaseRowButton, &QPushButton::click);
    c->dateEdit->installEventFilter(new DownOpensList(c->dateEdit, [this] { openSavedDays(); }));
    QObject::connect(c->correctButton, &QPushButton::clicked, c, [this] { correct(); });
    // Alt+S shows the statistics over this window, the last correction among them.
    // Each is named by the action it takes, as the main window's menu names it.
    auto statistics = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), c);
    statistics->setWhatsThis(QStringLiteral("Statistik"));
    QObject::connect(statistics, &QShortcut::activated, c, [this] { navigator_.showStatistics(); });
    // Alt+V opens Vinstchans over the window, with the last correction's rows.
    auto chance = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_V), c);
    chance->setWhatsThis(QStringLiteral("Vinstchans"));
    QObject::connect(chance, &QShortcut::activated, c, [this] { navigator_.showChance(); });
    for (int k = 1; k <= kMatchCount; ++k) {
        ui::Selector* selector = c->resultSelectors[k - 1];
        QObject::connect(selector, &QScrollBar::valueChanged, c, [this, k] { resultSelectorChanged(k); });
        // Return on any result runs the correction once it is offered.
        QObject::connect(selector, &ui::Selector::returnPressed, c, [c] {
            if (c->correctButton->isVisibleTo(c))
                c->correctButton->click();
        });
        // A typed result moves on to the next match, after the last to the correction.
        QObject::connect(selector, &ui::Selector::valueTyped, c, [c, k] {
            QWidget* next = k < kMatchCount ? static_cast<QWidget*>(c->resultSelectors[k]) : c->correctButton;
            if (next->isVisibleTo(c))
                next->setFocus(Qt::TabFocusReason);
        });
    }
}

void CorrectionWindow::focusAtOpening()
{
    focusDate();
}

void CorrectionWindow::focusDate()
{
    QLineEdit* dateEdit = controls()->dateEdit;
    dateEdit->setFocus(Qt::OtherFocusReason);
    dateEdit->selectAll();
}

void CorrectionWindow::load()
{
    CorrectionForm* c = controls();
    // The selectors already stand at 0, so no change rule runs here.
    for (QScrollBar* selector : c->resultSelectors)
        selector->setValue(0);
    for (int i = 0; i < kMatchCount; ++i) {
        ui::showValue(c->resultLabels[i], kUnfinished);
        c->showResultColour(i, ResultColour::ButtonFace);
    }
    offerSavedDates();
}

void CorrectionWindow::offerSavedDates()
{
    // The folder by the current directory, not by its shown name, which
    // holds a replacement character where the name's bytes are no text.
    CorrectionForm* c = controls();
    const SavedDates saved = rowFileDateTexts();
    savedDaysRead_ = saved.folderRead;
    c->savedDays->setDays(saved.dateTexts);
}

void CorrectionWindow::openSavedDays()
{
    // A folder that could not be read to its end offers what was read, and
    // says that days may be missing.
    if (savedDaysRead_.error)
        ui::showMessage(savedDaysRead_.error->message(), ui::MessageKind::Warning);
    controls()->savedDays->open();
}

namespace {

// A read of a day first finishes or undoes a save that another run left
// half-way; the player hears of it before the read's own messages.
void showRecoveryNotices()
{
    for (const RecoveryNotice& notice : takeRecoveryNotices())
        ui::showMessage(
            notice.text, notice.setAside ? ui::MessageKind::Warning : ui::MessageKind::Information);
}

}  // namespace

void CorrectionWindow::loadBaseRow()
{
    CorrectionForm* c = controls();
    const QString dateText = c->dateEdit->text();
    // A date that cannot name a file here is refused before anything shows.
    if (!savedFileName(u'g', dateText)) {
        ui::showMessage(refusedDateMessage(dateText), ui::MessageKind::Warning);
        focusDate();
        return;
    }

    c->showBaseLabels();
    Result<LoadedBaseRow> load = loadBaseRowWithProof(dateText);
    showRecoveryNotices();
    if (load.error) {
        // The base labels and the loaded grundrad stay as they were; the
        // date is ready to be typed over.
        ui::showMessage(load.error->message(), ui::MessageKind::Warning);
        focusDate();
        return;
    }
    loaded_ = std::move(load.content);

    c->showResultEntry();
    for (int i = 0; i < kMatchCount; ++i)
        ui::showValue(c->baseLabels[i], loaded_->grundrad[i]);
    for (int i = 0; i < kMatchCount; ++i)
        c->showResultColour(i, colourOnBaseRowLoad(c->resultLabels[i]->text(), c->baseLabels[i]->text()));
    // The results come next, from match 1.
    c->resultSelectors[0]->setFocus(Qt::OtherFocusReason);
}

void CorrectionWindow::resultSelectorChanged(int match)
{
    CorrectionForm* c = controls();
    QLabel* result = c->resultLabels[match - 1];
    ui::showValue(result, resultSignOfValue(c->resultSelectors[match - 1]->value()));
    c->showResultColour(match - 1, colourOnChange(result->text(), c->baseLabels[match - 1]->text()));
}

Signs CorrectionWindow::resultRow() const
{
    Signs row;
    for (int i = 0; i < kMatchCount; ++i)
        row[i] = controls()->resultLabels[i]->text();
    return row;
}

void CorrectionWindow::correct()
{
    CorrectionForm* c = controls();
    c->correctedList->clear();
    c->showRunResults();

    const Signs result = resultRow();
    rowTexts_.clear();

    Signs baseTexts;
    for (int i = 0; i < kMatchCount; ++i)
        baseTexts[i] = c->baseLabels[i]->text();
    const CorrectionInput input {c->dateEdit->text(), baseTexts, result, loaded_ ? &*loaded_ : nullptr};
    CorrectionCommandOutcome command = correctSavedRows(input, today_);
    showRecoveryNotices();
    // A refused date, a missing or unreadable file, a missing stamp and a
    // day changed since its base row was loaded all end the run here: the
    // shown controls keep their texts and no result file is written.
    if (command.rows.error) {
        ui::showMessage(command.rows.error->message(), ui::MessageKind::Warning);
        return;
    }
    rowTexts_ = std::move(command.rows.content.rowTexts);
    lastCorrection_
        = CorrectionSummary {c->dateEdit->text(), result, command.outcome.counts, rowTexts_, loadedBaseRow()};
    showOutcome(command.outcome);

    // A result file that cannot be written is reported the same way; what
    // the run showed stays. A screen reader reads the counts now shown with
    // the message.
    ui::showMessage(command.resultFile.message,
        command.resultFile.written.error ? ui::MessageKind::Warning : ui::MessageKind::Information,
        c->spokenRunValues());
    if (command.rows.content.rowsLeftOut > 0)
        ui::showMessage(rowsLeftOutMessage(command.rows.content.rowsLeftOut), ui::MessageKind::Warning);
}

void CorrectionWindow::showOutcome(const CorrectionOutcome& outcome)
{
    CorrectionForm* c = controls();
    ui::showValue(c->rowCountLabel, outcome.rowCountText);
    ui::showValue(c->baseCorrectLabel, outcome.baseCorrectText);
    ui::showValue(c->unfinishedLabel, outcome.unfinishedText);
    c->bestCaption->setText(outcome.bestCaption);
    ui::setValueName(c->bestLabel, outcome.bestCaption);
    if (outcome.reachableShown) {
        c->reachableCaption->setText(outcome.reachableCaption);
        ui::setValueName(c->reachableLabel, outcome.reachableCaption);
    }
    c->reachableCaption->setVisible(outcome.reachableShown);
    c->reachableLabel->setVisible(outcome.reachableShown);
    // A line is made from its row's count when the list shows it.
    c->correctedList->showLines(outcome.rowCount,
        [counts = outcome.counts](int i) { return talongLine(i + 1, counts[std::size_t(i)]); });
    ui::showValue(c->bestLabel, outcome.bestText);
    ui::showValue(c->reachableLabel, outcome.reachableText);
    ui::showValue(c->bestRowLabel, outcome.bestRowText);
}

}  // namespace brolvax
