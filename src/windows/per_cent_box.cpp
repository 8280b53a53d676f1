#include "windows/per_cent_box.h"

#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalBlocker>

namespace brolvax {

QDoubleSpinBox* makePerCentBox(QWidget* parent, const QString& objectName, const QString& accessibleName)
{
    auto box = new QDoubleSpinBox(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
    box->setDecimals(1);
    box->setRange(0, kMostPerCent);
    box->setSingleStep(1);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    // The figures follow a box once its number is typed in whole.
    box->setKeyboardTracking(false);
    return box;
}

MatchPerCent boxesPerCent(const std::array<QDoubleSpinBox*, kSignCount>& boxes)
{
    MatchPerCent perCent {};
    for (int code = 0; code < kSignCount; ++code)
        perCent[code] = boxes[code]->value();
    return perCent;
}

void showPerCent(const PerCentBoxes& boxes, const PerCent& perCent)
{
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code) {
            QDoubleSpinBox* box = boxes[i][code];
            const QSignalBlocker blocker(box);
            box->setValue(perCent[i][code]);
        }
    }
}

bool takeTypedMatch(PerCent& perCent, const PerCentBoxes& boxes, int match)
{
    const MatchPerCent typed = boxesPerCent(boxes[match - 1]);
    if (!matchChances(typed)) {
        ui::showMessage(zeroMatchMessage(match), ui::MessageKind::Warning);
        showPerCent(boxes, perCent);
        return false;
    }
    perCent[match - 1] = typed;
    return true;
}

bool pastePerCent(PerCent& perCent, const PerCentBoxes& boxes, const QString& text)
{
    const auto pasted = pastedPerCent(text);
    if (const QString* error = std::get_if<QString>(&pasted)) {
        ui::showMessage(*error, ui::MessageKind::Warning);
        return false;
    }
    const PastedPerCent& numbers = std::get<PastedPerCent>(pasted);
    takePasted(perCent, numbers);
    for (const int match : numbers.zeroMatches)
        ui::showMessage(zeroMatchMessage(match), ui::MessageKind::Warning);
    showPerCent(boxes, perCent);
    return true;
}

}  // namespace brolvax
