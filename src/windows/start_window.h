#pragma once

#include "core/count_limits.h"
#include "core/row_arrays.h"
#include "files/date_stamp.h"
#include "statistics/row_figures.h"
#include "windows/window.h"

#include <memory>
#include <optional>

namespace brolvax {

class Navigator;
class RandomSource;
class StartForm;
struct RowCountAnswer;

// The main window "Start": base-row entry, the generation settings, the
// generation run and the save command. The row data lives in the object and
// survives closing and reopening the window.
class StartWindow final : public FormWindow<StartForm> {
public:
    explicit StartWindow(Navigator& navigator);
    ~StartWindow() override;

    const RowArrays& rowArrays() const { return arrays_; }
    int klaraRaderForTesting() const { return klaraRader_; }
    // What the last generation run since the program started was made with
    // and made (its rows are rader(0 .. K - 1)); nothing before one.
    const std::optional<GenerationSummary>& lastRun() const { return lastRun_; }

    // Use only for testing: a scripted random source, and a fixed clock.
    void setRandomSourceForTesting(std::unique_ptr<RandomSource> random);
    void setClockForTesting(Clock today) { today_ = std::move(today); }

    // The operations of the window, as its controls trigger them.
    void signSelectorChanged(int match);
    void grundradOk();
    void countSelectorChanged(int index);
    void createRows();
    void saveRows();

protected:
    void connectForm() override;
    void load() override;
    void focusAtOpening() override;

private:
    void focusRowCount();
    void showCountMessages(const RowCountAnswer& answer);

    // The six count settings as the count labels show them.
    CountLimits countLimits() const;

    Navigator& navigator_;
    RowArrays arrays_;
    int klaraRader_ = 0;
    std::optional<GenerationSummary> lastRun_;
    std::unique_ptr<RandomSource> random_;
    Clock today_;
};

}  // namespace brolvax
