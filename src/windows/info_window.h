#pragma once

#include "windows/window.h"

#include <QUrl>

#include <functional>

namespace brolvax {

class InfoForm;
class Navigator;

// The information window "m_visa": what the program does, how the rows are
// handed in, and what the saved files are called; below them, the working
// folder where the files are, in full, and a button that opens it in the
// file manager. It holds no data.
class InfoWindow final : public FormWindow<InfoForm> {
public:
    using FolderOpener = std::function<bool(const QUrl&)>;

    explicit InfoWindow(Navigator& navigator);
    ~InfoWindow() override;

    // "Öppna mappen": the working folder in the desktop's file manager, or a
    // message when there is none to open it.
    void openFolder();

    // Use only for testing: what opens the folder instead of the desktop.
    void setFolderOpenerForTesting(FolderOpener open) { openFolder_ = std::move(open); }

protected:
    void connectForm() override;
    void focusAtOpening() override;

private:
    Navigator& navigator_;
    FolderOpener openFolder_;
};

}  // namespace brolvax
