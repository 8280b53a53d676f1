/*
 * Builds the correction form with its back button and wires that button to the navigator's start
 * view. The two methods meet only through the object name C_tillbaka, so the form must be built
 * before connectForm looks the button up.
 */
#include "correction/correction_window.h"

#include "main_window/navigator.h"
#include "ui/layout.h"

#include <QPushButton>

namespace brolvax {

CorrectionWindow::CorrectionWindow(Navigator& navigator)
    : navigator_(navigator)
{
}

CorrectionWindow::~CorrectionWindow() = default;

std::unique_ptr<ui::Form> CorrectionWindow::buildForm()
{
    auto form = std::make_unique<ui::Form>(QStringLiteral("M_ratta"),
                                           QStringLiteral("Rätta dina rader utifrån sparad fil"), 8280, 4845, false);
    auto back = new QPushButton(QStringLiteral("Tillbaka"), form->client());
    back->setObjectName(QStringLiteral("C_tillbaka"));
    ui::place(back, 3240, 4320, 3255, 375);
    return form;
}

void CorrectionWindow::connectForm()
{
    auto back = form()->findChild<QPushButton*>(QStringLiteral("C_tillbaka"));
    // With the form as context object, Qt drops the connection when the form is destroyed.
    QObject::connect(back, &QPushButton::clicked, form(), [this] { navigator_.showStart(); });
}

}  // namespace brolvax
