#include "support/exposedaswindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QWidget>

testing::AssertionResult exposedAsWindow(QWidget* window, const QString& caption) {
    if (window == nullptr) return testing::AssertionFailure() << "no window";
    QAccessibleInterface* exposed = QAccessible::queryAccessibleInterface(window);
    if (exposed == nullptr) {
        return testing::AssertionFailure() << "screen readers cannot see the window at all";
    }
    const QAccessible::Role role = exposed->role();
    if (role != QAccessible::Window && role != QAccessible::Dialog) {
        return testing::AssertionFailure()
               << "exposed as " << QMetaEnum::fromType<QAccessible::Role>().valueToKey(role)
               << ", not as a window or dialog";
    }
    const QString name = exposed->text(QAccessible::Name);
    if (name != caption) {
        return testing::AssertionFailure()
               << "named \"" << name.toStdString() << "\", not \"" << caption.toStdString() << '"';
    }
    return testing::AssertionSuccess();
}
