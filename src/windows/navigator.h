#pragma once

#include <array>
#include <functional>
#include <memory>

namespace brolvax {

class ChanceWindow;
class CorrectionWindow;
class InfoWindow;
class StartWindow;
class StatisticsWindow;
class Window;

// Owns the four window objects and makes the moves between them: close the
// window that is open, then open the target. Exactly one window is open.
class Navigator {
public:
    // end ends the program at once; by default it quits the application.
    explicit Navigator(std::function<void()> end = {});
    ~Navigator();

    // Opens the main window: at start-up, and from the other windows.
    void showStart();
    void showInformation();
    void showCorrection();
    void showStatistics();
    void showChance();
    void endProgram();

    StartWindow& startWindow() { return *start_; }
    InfoWindow& infoWindow() { return *info_; }
    CorrectionWindow& correctionWindow() { return *correction_; }
    StatisticsWindow& statisticsWindow() { return *statistics_; }
    ChanceWindow& chanceWindow() { return *chance_; }
    Window* current() const { return current_; }

    // The layout scale at which every text of the four windows fits the
    // platform's default font.
    double neededLayoutScale();

private:
    void moveTo(Window& target);
    // Every window object, the main window first.
    std::array<Window*, 5> windows() const;

    std::function<void()> endProgram_;
    std::unique_ptr<StartWindow> start_;
    std::unique_ptr<InfoWindow> info_;
    std::unique_ptr<CorrectionWindow> correction_;
    std::unique_ptr<StatisticsWindow> statistics_;
    std::unique_ptr<ChanceWindow> chance_;
    Window* current_ = nullptr;
};

}  // namespace brolvax
