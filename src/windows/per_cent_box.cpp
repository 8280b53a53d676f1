#include "windows/per_cent_box.h"

#include "ui/input_mark.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>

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
    box->setKeyboardTracking(true);
    // The box's own text: the box itself tells of a change only once its text is a number.
    QObject::connect(box->findChild<QLineEdit*>(), &QLineEdit::textChanged, box, [box](const QString& text) {
        QString typed = text;
        int position = 0;
        const bool aNumber = box->validate(typed, position) == QValidator::Acceptable;
        ui::markWrongInput(box, aNumber ? QString() : kNoPerCentYet);
    });
    return box;
}

MatchPerCent boxesPerCent(const std::array<QDoubleSpinBox*, kSignCount>& boxes)
{
    MatchPerCent perCent {};
    for (int code = 0; code < kSignCount; ++code)
        perCent[code] = boxes[code]->value();
    return perCent;
}

}  // namespace brolvax
