#pragma once

#include "windows/window.h"

class QPushButton;

namespace brolvax {

class Navigator;

// The information window "m_visa": what the program does, how the rows are
// handed in, and what the saved files are called. It holds no data.
class InfoWindow final : public Window {
public:
    explicit InfoWindow(Navigator& navigator);

    std::unique_ptr<ui::Form> buildForm() override;

protected:
    void connectForm() override;
    void focusAtOpening() override;

private:
    QPushButton* backButton() const;

    Navigator& navigator_;
};

}  // namespace brolvax
