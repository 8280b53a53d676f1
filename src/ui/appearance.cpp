#include "ui/appearance.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>

// The compiled-in images live in this static library; make sure they are registered.
static void initUiResources()
{
    Q_INIT_RESOURCE(ui);
}

namespace brolvax::ui {

void applyAppearance()
{
    initUiResources();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brolvax/brolvax.png")));
}

void giveSingleBorder(QLabel* label)
{
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
}

void setBackground(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

}  // namespace brolvax::ui
