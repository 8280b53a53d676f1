#include "windows/per_cent_box.h"

#include <QDoubleSpinBox>
#include <QLocale>

namespace brolvax {

namespace {

// A box that reads a typed decimal point as the decimal comma, as a paste
// of per cent does: "1.5" is 1,5, never 15,0.
class PerCentBox final : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& input, int& pos) const override
    {
        input.replace(u'.', locale().decimalPoint());
        return QDoubleSpinBox::validate(input, pos);
    }
    double valueFromText(const QString& text) const override
    {
        return QDoubleSpinBox::valueFromText(QString(text).replace(u'.', locale().decimalPoint()));
    }
};

}  // namespace

QDoubleSpinBox* makePerCentBox(QWidget* parent, const QString& objectName, const QString& accessibleName)
{
    auto box = new PerCentBox(parent);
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

}  // namespace brolvax
