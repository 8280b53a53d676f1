#pragma once

#include "statistics/correction_figures.h"
#include "statistics/row_figures.h"
#include "statistics/winnings.h"
#include "windows/round.h"
#include "windows/window.h"

#include <optional>

namespace brolvax {

class Navigator;
class StatisticsForm;

// The statistics window "Statistik": what the created rows hold and how the
// corrected rows did, as figures and pictures. It holds no rows: on opening
// it reads the rows and the last run's settings that the main window object
// holds, and the summary of the last correction run that the correction
// window object keeps. It opens over the main or the correction window and
// leaves that window as it was; "Tillbaka", Escape and the window's close
// control return to it.
class StatisticsWindow final : public FormWindow<StatisticsForm> {
public:
    explicit StatisticsWindow(Navigator& navigator);
    ~StatisticsWindow() override;

    // The operations of the window, as its controls trigger them.
    void copyAsText();
    void prizeTyped(int level);

protected:
    void connectForm() override;
    void load() override;
    void focusAtOpening() override;

private:
    void showRows();
    void showCorrection();
    void showPrizes();
    void showPrizeMarks();
    void showWinnings();
    Round& round();

    Navigator& navigator_;
    // The figures of the opening, for the copied text; dropped on closing.
    std::optional<RowFigures> rows_;
    std::optional<CorrectionFigures> correction_;
};

}  // namespace brolvax
