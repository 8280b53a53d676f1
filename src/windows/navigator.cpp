#include "windows/navigator.h"

#include "ui/layout.h"
#include "windows/chance_window.h"
#include "windows/correction_window.h"
#include "windows/info_window.h"
#include "windows/start_window.h"
#include "windows/statistics_window.h"

#include <QCoreApplication>
#include <QShortcut>

namespace brolvax {

Navigator::Navigator(std::function<void()> end)
    : endProgram_(std::move(end))
    , start_(std::make_unique<StartWindow>(*this))
    , info_(std::make_unique<InfoWindow>(*this))
    , correction_(std::make_unique<CorrectionWindow>(*this))
    , statistics_(std::make_unique<StatisticsWindow>(*this))
    , chance_(std::make_unique<ChanceWindow>(*this))
{
    if (!endProgram_)
        endProgram_ = [] { QCoreApplication::exit(0); };
    for (Window* window : windows())
        window->setOnCloseControl([this] { endProgram(); });
}

Navigator::~Navigator() = default;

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
    moveTo(*statistics_);
}

void Navigator::showChance()
{
    chance_->setOpenedFromCorrection(current_ == correction_.get());
    moveTo(*chance_);
}

void Navigator::endProgram()
{
    // Nothing is asked and nothing is written: the open window just goes.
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
        needed = std::max(needed, ui::scaleNeededFor(form.get()));
    }
    return needed;
}

std::array<Window*, 5> Navigator::windows() const
{
    return {start_.get(), info_.get(), correction_.get(), statistics_.get(), chance_.get()};
}

void Navigator::moveTo(Window& target)
{
    if (current_)
        current_->close();
    current_ = &target;
    target.open();
    // Ctrl+Q ends the program from whichever window is open, as "Avsluta" does.
    auto quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), target.form());
    QObject::connect(quit, &QShortcut::activated, target.form(), [this] { endProgram(); });
}

}  // namespace brolvax
