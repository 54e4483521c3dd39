#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {
namespace {

// The role and texts of a described control, a child of the control, so that they go with it.
class DescribedTexts : public QObject {
    Q_OBJECT
public:
    DescribedTexts(QWidget* widget, QAccessible::Role role, AccessibleText name, AccessibleText description)
        : QObject(widget), role(role), name(std::move(name)), description(std::move(description))
    {
    }
    const QAccessible::Role role;
    const AccessibleText name;
    const AccessibleText description;
};

DescribedTexts* TextsOf(const QObject* object)
{
    return object ? object->findChild<DescribedTexts*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

class DescribedWidget : public QAccessibleWidget {
public:
    DescribedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (const DescribedTexts* texts = TextsOf(object())) {
            if (kind == QAccessible::Name && texts->name)
                return texts->name();
            if (kind == QAccessible::Description)
                return texts->description ? texts->description() : QString();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    const DescribedTexts* texts = object && object->isWidgetType() ? TextsOf(object) : nullptr;
    return texts ? new DescribedWidget(static_cast<QWidget*>(object), texts->role) : nullptr;
}

} // namespace

void SetAccessibleText(QWidget* widget, QAccessible::Role role, AccessibleText name, AccessibleText description)
{
    delete TextsOf(widget);
    new DescribedTexts(widget, role, std::move(name), std::move(description));
    // A label asks for its interface as soon as its caption is set, before it is described here:
    // that interface is dropped, so that the next question makes the described one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<DescribedWidget*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void DescribeControls() { QAccessible::installFactory(Factory); }

void AccessibleTextChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform

#include "accessible.moc"
