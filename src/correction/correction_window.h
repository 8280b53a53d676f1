/*
 * Declares a window that keeps its navigator by reference and does not own it, so the navigator
 * must outlive it.
 */
#pragma once

#include "main_window/window.h"

namespace brolvax {

class Navigator;

// The correction window "M_ratta".
class CorrectionWindow final : public Window {
public:
    explicit CorrectionWindow(Navigator& navigator);
    ~CorrectionWindow() override;

    std::unique_ptr<ui::Form> buildForm() override;

protected:
    void connectForm() override;

private:
    Navigator& navigator_;
};

}  // namespace brolvax
