#pragma once

#include "windows/window.h"

#include <QUrl>

#include <functional>

class QPushButton;

namespace brolvax {

class Navigator;

// The information window "m_visa": what the program does, how the rows are
// handed in, and what the saved files are called; below them, the working
// folder where the files are, in full, and a button that opens it in the
// file manager. It holds no data.
class InfoWindow final : public Window {
public:
    using FolderOpener = std::function<bool(const QUrl&)>;

    explicit InfoWindow(Navigator& navigator);

    std::unique_ptr<ui::Form> buildForm() override;

    // "Öppna mappen": the working folder in the desktop's file manager, or a
    // message when there is none to open it.
    void openFolder();

    // Use only for testing: what opens the folder instead of the desktop.
    void setFolderOpenerForTesting(FolderOpener open) { openFolder_ = std::move(open); }

protected:
    void connectForm() override;
    void focusAtOpening() override;

private:
    QPushButton* backButton() const;

    Navigator& navigator_;
    FolderOpener openFolder_;
};

}  // namespace brolvax
