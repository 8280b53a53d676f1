#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>

#include <functional>

class QMenuBar;
class QScrollArea;

namespace brolvax::ui {

// How a window of a fixed client area is fitted into the room a screen
// leaves it: the client area's own size where it fits, else as much as fits
// with scroll bars for the rest.
struct FormFit {
    QSize viewport;  // the part of the client area on view
    bool scrollsAcross = false;
    bool scrollsDown = false;
};
FormFit fitClientArea(QSize client, QSize room, int scrollBarExtent);

// Whether a window has a menu bar of commands above its client area.
enum class MenuBar { None, Shown };

// The top-level widget of an open window: a fixed client area in twips, an
// optional menu bar above it, and a hook for the window system's close control.
// The window has a fixed size and no maximise button. When it would not fit
// the screen's free area at the present layout scale, the client area keeps
// its size and scrolls inside a window that fits; a control that takes the
// focus other than by a click is scrolled into view.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& objectName, const QString& title, int clientWidthTwips, int clientHeightTwips,
        MenuBar menu);

    // Controls are placed on the client area, in twips.
    QWidget* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QScrollArea* scrollAreaForTesting() const { return scrollArea_; }

    // Called when the user closes the window with the window system's close control.
    void setOnCloseControl(std::function<void()> handler) { onCloseControl_ = std::move(handler); }

    // Sizes the window to fit its screen's free area, frame included.
    void fitToScreen();

    // Shows the client area from its top left, where its reading starts.
    // The control with the focus stays where it is if it is in view there;
    // else the focus goes to the first control there in reading order.
    void showFromTopLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The frame around this window, or while it has none yet the last one
    // the window manager put around a window of the program.
    QMargins expectedFrame() const;
    void scrollControlIntoView(QWidget* control);
    bool isInView(const QWidget* control) const;

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QMargins fittedFrame_;
    std::function<void()> onCloseControl_;
};

}  // namespace brolvax::ui
