#include "ui/selector.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace brolvax::ui {

namespace {

// What assistive technology sees of a selector: a scroll bar whose value text
// is the value's meaning ("X", not "1").
class SelectorAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SelectorAccessible(Selector* selector)
        : QAccessibleWidget(selector, QAccessible::ScrollBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return selector()->valueText();
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return selector()->value(); }
    void setCurrentValue(const QVariant& value) override { selector()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return selector()->maximum(); }
    QVariant minimumValue() const override { return selector()->minimum(); }
    QVariant minimumStepSize() const override { return selector()->singleStep(); }

private:
    Selector* selector() const { return static_cast<Selector*>(widget()); }
};

QAccessibleInterface* selectorAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Selector::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new SelectorAccessible(static_cast<Selector*>(object));
    return nullptr;
}

}  // namespace

Selector::Selector(const QString& objectName, int maximum, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(selectorAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(objectName);
    setRange(0, maximum);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    describeValue();
}

void Selector::setValueTexts(const QStringList& texts)
{
    valueTexts_ = texts;
    describeValue();
}

void Selector::setValueNote(const QString& note)
{
    valueNote_ = note;
    describeValue();
}

void Selector::describeValue()
{
    const QString description
        = valueNote_.isEmpty() ? valueText() : valueText() + QStringLiteral(", ") + valueNote_;
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

QString Selector::valueText() const
{
    if (value() < valueTexts_.size())
        return valueTexts_[value()];
    return QString::number(value());
}

// Qt's AT-SPI bridge passes on a scroll bar's number but not its value text,
// so the meaning travels in the description as well, kept current here
// (setting it tells the bridge it changed).
void Selector::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    if (change == SliderValueChange)
        describeValue();
}

int Selector::valueOfTypedText(const QString& typed) const
{
    if (typed.isEmpty())
        return -1;
    for (int v = 0; v < valueTexts_.size(); ++v) {
        if (valueTexts_[v].compare(typed, Qt::CaseInsensitive) == 0)
            return v;
    }
    return -1;
}

void Selector::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit returnPressed();
        break;
    default: {
        // Keys held with Ctrl, Alt or Meta belong to the menu and the shortcuts.
        const bool commandKey
            = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const int typed = commandKey ? -1 : valueOfTypedText(event->text());
        if (typed < 0) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        // The same path as an arrow key: the position moves, then the value
        // follows and the change rule runs before the focus moves on.
        setSliderPosition(typed);
        triggerAction(SliderMove);
        emit valueTyped();
        break;
    }
    }
    event->accept();
}

}  // namespace brolvax::ui
