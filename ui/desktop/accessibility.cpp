/*
 * Stores the role as a dynamic property on the widget, where a factory reads it when Qt asks for
 * an accessible interface.
 */
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char RoleProperty[] = "radixAccessibleRole";

QAccessibleInterface* WidgetInItsRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    // Null leaves widgets without a stored role to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    // The static's initialiser runs once, so later calls install no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(WidgetInItsRole);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, static_cast<int>(role));
}
