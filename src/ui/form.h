#pragma once

#include <QWidget>

#include <functional>

class QMenuBar;

namespace brolvax::ui {

// The top-level widget of an open window: a fixed client area in twips, an
// optional menu bar above it, and a hook for the window system's close control.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& objectName, const QString& title, int clientWidthTwips, int clientHeightTwips,
        bool withMenuBar);

    // Controls are placed on the client area, in twips.
    QWidget* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }

    // Called when the user closes the window with the window system's close control.
    void setOnCloseControl(std::function<void()> handler) { onCloseControl_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::function<void()> onCloseControl_;
};

}  // namespace brolvax::ui
