#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// An instrument-style slider with a scale of labelled ticks and an LED pointer. Its position is a
// double; a change of position from code or from the user is reported once, synchronously.
class TiSlider : public QWidget {
    Q_OBJECT

public:
    enum class TOrientation { Horizontal, Vertical };
    enum class TTickMarksSide { BottomRight, TopLeft };
    using NotifyEvent = std::function<void(TiSlider* Sender)>;

    explicit TiSlider(QWidget* parent = nullptr);

    double Position() const { return position_; }
    // Clamps to the range; on a real change stores, repaints and fires OnPositionChange before it
    // returns. Calls from inside the handler re-enter on purpose.
    void SetPosition(double position);
    // The range never inverts: a bound set past the other one takes the other along. A position
    // outside the new range is clamped through SetPosition, so a bound handler hears of it.
    double PositionMin() const { return positionMin_; }
    void SetPositionMin(double value);
    double PositionMax() const { return positionMax_; }
    void SetPositionMax(double value);

    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation orientation);
    bool ReverseScale() const { return reverseScale_; }
    void SetReverseScale(bool on);
    TTickMarksSide OrientationTickMarks() const { return tickMarksSide_; }
    void SetOrientationTickMarks(TTickMarksSide side);
    int TickMajorCount() const { return tickMajorCount_; }
    void SetTickMajorCount(int count);
    int TickMinorCount() const { return tickMinorCount_; }
    void SetTickMinorCount(int count);
    QFont TickLabelFont() const { return tickLabelFont_; }
    void SetTickLabelFont(const QFont& font);

    double KeyArrowStepSize() const { return keyArrowStep_; }
    void SetKeyArrowStepSize(double step) { keyArrowStep_ = step; }
    double KeyPageStepSize() const { return keyPageStep_; }
    void SetKeyPageStepSize(double step) { keyPageStep_ = step; }
    double MouseWheelStepSize() const { return wheelStep_; }
    void SetMouseWheelStepSize(double step) { wheelStep_ = step; }

    // Pixels along the track for one unit of position; dragging moves by distance / this.
    // 0 while the range is empty.
    double pixelsPerUnit() const;
    // The centre of the pointer for a position, in widget coordinates along the track.
    QPointF pointerCentre(double position) const;

    QSize sizeHint() const override;

    NotifyEvent OnPositionChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double position_ = 0.0;
    double positionMin_ = 0.0;
    double positionMax_ = 100.0;
    TOrientation orientation_ = TOrientation::Horizontal;
    bool reverseScale_ = false;
    TTickMarksSide tickMarksSide_ = TTickMarksSide::BottomRight;
    int tickMajorCount_ = 5;
    int tickMinorCount_ = 1;
    QFont tickLabelFont_;
    double keyArrowStep_ = 1.0;
    double keyPageStep_ = 10.0;
    double wheelStep_ = 1.0;
    bool dragging_ = false;
    // A drag is measured from the press, not from the last move: a handler that snaps the
    // position on every move would otherwise swallow each small step.
    QPointF dragStart_;
    double dragStartPosition_ = 0.0;
    // What is left of a partly turned wheel notch.
    int wheelRemainder_ = 0;

    bool horizontal() const { return orientation_ == TOrientation::Horizontal; }
    // True when the position grows with the widget coordinate along the track; a vertical scale
    // has its minimum at the bottom unless reversed.
    bool growsAlongAxis() const { return horizontal() != reverseScale_; }
    double scaleLength() const;
    double alongFor(double position) const;
    // Turns (along, across) coordinates into widget ones and back: a vertical slider swaps them.
    QPointF orient(QPointF p) const { return horizontal() ? p : p.transposed(); }
    QRect orient(const QRect& r) const
    {
        return horizontal() ? r : QRect(r.top(), r.left(), r.height(), r.width());
    }

    struct CrossLayout {
        int pointer;
        int ticks;
        int minorTicks;
        // The edge of the labels that faces the ticks.
        int labelEdge;
        int extent;
    };
    // The labels as measured for what they show and the room they have.
    struct Labels {
        // The labels' face; a narrow scale draws its digits closer together.
        QFont font;
        // The ink of each tick's label in that face, relative to its drawing origin, before orienting.
        std::vector<QRect> ink;
        CrossLayout layout{};
    };
    // Measuring the labels is the dearest part of a paint, so it is done once for each change of
    // what they show or of the room they have, when they are next needed: a slider set up through
    // a row of setters measures once, at its first paint, not once for each setter.
    Labels measureLabels() const;
    const Labels& labels() const;
    const CrossLayout& layout() const { return labels().layout; }
    // Announces a change of the labels: they are measured anew, then the size and the pixels follow.
    void labelsChanged();
    double tickValue(int index) const;

    // Empty until measured, and again after each change.
    mutable std::optional<Labels> labels_;

    void drawTrack(QPainter& painter) const;
    void drawTicks(QPainter& painter) const;
    void drawLabel(QPainter& painter, double along, int tick) const;
    void drawPointer(QPainter& painter) const;
};
