/*
 * Keeps one window at the bottom, at most one over it, and Värde on top of Vinstchans, and moves
 * between them. current_ and over_ point to the first two; Värde has no pointer of its own and is
 * asked whether it is open. Closing runs from the top down: a move or the program's end calls
 * closeOver, which calls closeValue first. Every opening ends with addEndShortcut, which needs the
 * window's form.
 */
#include "windows/navigator.h"

#include "files/folder_lock.h"
#include "ui/busy_cursor.h"
#include "ui/layout.h"
#include "windows/chance_window.h"
#include "windows/correction_window.h"
#include "windows/info_window.h"
#include "windows/start_window.h"
#include "windows/statistics_window.h"
#include "windows/value_window.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace brolvax {

// round_, current_ and over_ are declared after the windows and so are not set up yet while these
// are built: a window's constructor may keep the reference but must not read them through it.
Navigator::Navigator(std::function<void()> end)
    : endProgram_(std::move(end))
    , start_(std::make_unique<StartWindow>(*this))
    , info_(std::make_unique<InfoWindow>(*this))
    , correction_(std::make_unique<CorrectionWindow>(*this))
    , statistics_(std::make_unique<StatisticsWindow>(*this))
    , chance_(std::make_unique<ChanceWindow>(*this))
    , value_(std::make_unique<ValueWindow>(*this))
{
    if (!endProgram_)
        endProgram_ = [] { QCoreApplication::exit(0); };
    // A save or a read that waits for another program's lock shows it.
    setLockWaitSignal(ui::showBusyCursor);
    for (Window* window : {static_cast<Window*>(start_.get()), static_cast<Window*>(info_.get()),
             static_cast<Window*>(correction_.get())})
        window->setOnCloseControl([this] { endProgram(); });
    // The window system's close control on a window over another closes
    // only that one, as "Tillbaka" does: the program goes on below it.
    statistics_->setOnCloseControl([this] { closeOver(); });
    chance_->setOnCloseControl([this] { closeOver(); });
    // Värde closes alone here; closeOver would take Vinstchans with it.
    value_->setOnCloseControl([this] { closeValue(); });
}

Navigator::~Navigator()
{
    setLockWaitSignal({});
}

void Navigator::showStart()
{
    moveTo(*start_);
}

void Navigator::showInformation()
{
    moveTo(*info_);
}

void Navigator::showCorrection()
{
    moveTo(*correction_);
}

void Navigator::showStatistics()
{
    openOver(*statistics_);
}

void Navigator::openOver(Window& window)
{
    if (!current_ || over_)
        return;
    over_ = &window;
    window.openOver(*current_);
    addEndShortcut(window);
}

void Navigator::closeOver()
{
    if (!over_)
        return;
    // Värde goes first, because closeValue still has Vinstchans show the round and activates its
    // form.
    closeValue();
    // over_ is emptied before close runs, so a closeOver called from within it returns at once.
    std::exchange(over_, nullptr)->close();
    if (current_ && current_->form())
        current_->form()->activateWindow();
}

void Navigator::showChance()
{
    chance_->setOpenedFromCorrection(current_ == correction_.get());
    openOver(*chance_);
}

// Värde opens over Vinstchans only, and returns to it.
void Navigator::showValue()
{
    if (over_ != chance_.get() || value_->isOpen())
        return;
    chance_->valueOpening();
    value_->openOver(*chance_);
    addEndShortcut(*value_);
}

void Navigator::closeValue()
{
    if (!value_->isOpen())
        return;
    value_->close();
    // Värde may have set the player's per cent from odds.
    chance_->showRound();
    if (chance_->form())
        chance_->form()->activateWindow();
}

void Navigator::endProgram()
{
    // Nothing is asked and nothing is written: the open windows just go.
    closeOver();
    if (current_)
        current_->close();
    current_ = nullptr;
    endProgram_();
}

double Navigator::neededLayoutScale()
{
    double needed = 1.0;
    for (Window* window : windows()) {
        const std::unique_ptr<ui::Form> form = window->buildForm();
        // The largest need wins and 1.0 is the floor: needs of 0.9 and 1.2 give 1.2.
        needed = std::max(needed, ui::scaleNeededFor(form.get()));
    }
    return needed;
}

std::array<Window*, 6> Navigator::windows() const
{
    return {start_.get(), info_.get(), correction_.get(), statistics_.get(), chance_.get(), value_.get()};
}

void Navigator::moveTo(Window& target)
{
    closeOver();
    if (current_)
        current_->close();
    current_ = &target;
    target.open();
    addEndShortcut(target);
}

void Navigator::addEndShortcut(Window& window)
{
    // The form is the shortcut's parent and takes it along when deleted, so a newly built form
    // needs a new one.
    auto quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window.form());
    QObject::connect(quit, &QShortcut::activated, window.form(), [this] { endProgram(); });
}

}  // namespace brolvax
