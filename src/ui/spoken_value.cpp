#include "ui/spoken_value.h"

#include <QLabel>
#include <QVariant>

namespace brolvax::ui {

namespace {

const char* const kValueNameProperty = "brolvaxValueName";

void sayValue(QLabel* label)
{
    const QString name = label->property(kValueNameProperty).toString();
    // A count shown in signed form (" 4") is said without its blank.
    const QString value = label->text().trimmed();
    label->setAccessibleName(value.isEmpty() ? name : name + QStringLiteral(": ") + value);
}

}  // namespace

void setValueName(QLabel* label, const QString& name)
{
    label->setProperty(kValueNameProperty, name);
    sayValue(label);
}

void showValue(QLabel* label, const QString& value)
{
    label->setText(value);
    sayValue(label);
}

}  // namespace brolvax::ui
