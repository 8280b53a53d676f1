#pragma once

#include "windows/round.h"

#include <array>
#include <functional>
#include <memory>

namespace brolvax {

class ChanceWindow;
class CorrectionWindow;
class InfoWindow;
class StartWindow;
class StatisticsWindow;
class ValueWindow;
class Window;

// Owns the window objects and makes the moves between them: close the window
// that is open, then open the target. Exactly one of the main, correction
// and information windows is open. A window of the program's own (the
// statistics window or Vinstchans) opens over it instead, and closing that
// one returns to the window under it exactly as it was.
class Navigator {
public:
    // end ends the program at once; by default it quits the application.
    explicit Navigator(std::function<void()> end = {});
    ~Navigator();

    // Opens the main window: at start-up, and from the other windows.
    void showStart();
    void showInformation();
    void showCorrection();
    // Open the statistics window and Vinstchans over the open window.
    void showStatistics();
    void showChance();
    // Opens the window "Värde" over Vinstchans, and closes it again.
    void showValue();
    void closeValue();
    void endProgram();

    // Opens a window of the program's own over the open window, which stays
    // as it is and takes no input meanwhile; does nothing while one is open.
    void openOver(Window& window);
    // Closes it: the window under it is active again, with the focus where it was.
    void closeOver();

    StartWindow& startWindow() { return *start_; }
    InfoWindow& infoWindowForTesting() { return *info_; }
    CorrectionWindow& correctionWindow() { return *correction_; }
    StatisticsWindow& statisticsWindowForTesting() { return *statistics_; }
    ChanceWindow& chanceWindow() { return *chance_; }
    ValueWindow& valueWindowForTesting() { return *value_; }
    // What the player typed for the round, for the whole run.
    Round& round() { return round_; }
    // The open window among the main, correction and information windows.
    Window* currentForTesting() const { return current_; }
    // The window of the program's own open over it, if any.
    Window* overForTesting() const { return over_; }

    // The layout scale at which every text of the five windows fits the
    // platform's default font.
    double neededLayoutScale();

private:
    void moveTo(Window& target);
    // Ctrl+Q ends the program from the window, as "Avsluta" does.
    void addEndShortcut(Window& window);
    // Every window object, the main window first.
    std::array<Window*, 6> windows() const;

    std::function<void()> endProgram_;
    std::unique_ptr<StartWindow> start_;
    std::unique_ptr<InfoWindow> info_;
    std::unique_ptr<CorrectionWindow> correction_;
    std::unique_ptr<StatisticsWindow> statistics_;
    std::unique_ptr<ChanceWindow> chance_;
    std::unique_ptr<ValueWindow> value_;
    Round round_;
    Window* current_ = nullptr;
    Window* over_ = nullptr;
};

}  // namespace brolvax
