#include "ui/dialog_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace brolvax::ui {

namespace {

const char* const kDialogProperty = "brolvaxDialog";

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Client)
    {
    }

    QAccessible::Role role() const override
    {
        return dialog() ? QAccessible::Dialog : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (dialog())
            state.modal = true;
        return state;
    }

private:
    bool dialog() const { return widget()->property(kDialogProperty).toBool() && widget()->isModal(); }
};

// Every form is a top-level window; the class name is the form base's, which
// Qt asks for on the way from the form's own class to QWidget.
QAccessibleInterface* formFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("brolvax::ui::Form") || !object || !object->isWidgetType())
        return nullptr;
    return new FormAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void installDialogAccessibility()
{
    QAccessible::installFactory(formFactory);
}

void markAsDialog(QWidget* form)
{
    form->setProperty(kDialogProperty, true);
}

}  // namespace brolvax::ui
