#include "ui/form.h"

#include "ui/layout.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace brolvax::ui {

Form::Form(const QString& objectName, const QString& title, int clientWidthTwips, int clientHeightTwips,
    bool withMenuBar)
{
    setObjectName(objectName);
    setWindowTitle(title);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (withMenuBar) {
        menuBar_ = new QMenuBar(this);
        // A menu bar of direct commands; it never moves into a global menu.
        menuBar_->setNativeMenuBar(false);
        layout->setMenuBar(menuBar_);
    }
    client_ = new QWidget(this);
    client_->setObjectName(objectName + QStringLiteral("_client"));
    client_->setFixedSize(px(clientWidthTwips), px(clientHeightTwips));
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A copy: the handler ends the program and may clear the hook meanwhile.
    const std::function<void()> handler = onCloseControl_;
    if (handler)
        handler();
}

}  // namespace brolvax::ui
