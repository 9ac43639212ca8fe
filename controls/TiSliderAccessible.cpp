#include "TiSliderAccessible.h"

#include "TiSlider.h"

TiSliderAccessible::TiSliderAccessible(TiSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
}

void* TiSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TiSliderAccessible::currentValue() const
{
    return slider()->Position();
}

void TiSliderAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const double position = value.toDouble(&ok);
    // Through SetPosition, so the range clamps it and the handler hears of it as of a user's move.
    if (ok)
        slider()->SetPosition(position);
}

QVariant TiSliderAccessible::maximumValue() const
{
    return slider()->PositionMax();
}

QVariant TiSliderAccessible::minimumValue() const
{
    return slider()->PositionMin();
}

QVariant TiSliderAccessible::minimumStepSize() const
{
    return slider()->KeyArrowStepSize();
}

QAccessibleInterface* TiSliderAccessible::factory(const QString& key, QObject* object)
{
    // Qt asks once per class in the object's ancestry; answering only for our own class name
    // leaves subclasses free to install their own.
    if (key != QLatin1String(TiSlider::staticMetaObject.className()))
        return nullptr;
    if (auto* slider = qobject_cast<TiSlider*>(object))
        return new TiSliderAccessible(slider);
    return nullptr;
}

TiSlider* TiSliderAccessible::slider() const
{
    return static_cast<TiSlider*>(widget());
}
