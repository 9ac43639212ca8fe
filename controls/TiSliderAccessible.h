#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TiSlider;

// Lets assistive technology read the slider's position and set it as the user would.
class TiSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TiSliderAccessible(TiSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* factory(const QString& key, QObject* object);

private:
    TiSlider* slider() const;
};
