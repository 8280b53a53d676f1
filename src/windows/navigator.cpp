#include "windows/navigator.h"

#include "ui/layout.h"
#include "windows/correction_window.h"
#include "windows/info_window.h"
#include "windows/start_window.h"

#include <QCoreApplication>

namespace brolvax {

Navigator::Navigator(std::function<void()> end)
    : endProgram_(std::move(end))
    , start_(std::make_unique<StartWindow>(*this))
    , info_(std::make_unique<InfoWindow>(*this))
    , correction_(std::make_unique<CorrectionWindow>(*this))
{
    if (!endProgram_)
        endProgram_ = [] { QCoreApplication::exit(0); };
    for (Window* window : {static_cast<Window*>(start_.get()), static_cast<Window*>(info_.get()),
             static_cast<Window*>(correction_.get())})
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
    for (Window* window : {static_cast<Window*>(start_.get()), static_cast<Window*>(info_.get()),
             static_cast<Window*>(correction_.get())}) {
        const std::unique_ptr<ui::Form> form = window->buildForm();
        needed = std::max(needed, ui::scaleNeededFor(form.get()));
    }
    return needed;
}

void Navigator::moveTo(Window& target)
{
    if (current_)
        current_->close();
    current_ = &target;
    target.open();
}

}  // namespace brolvax
