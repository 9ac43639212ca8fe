#pragma once

#include <QColor>
#include <QWidget>

struct DeviceAxis;

#include <array>
#include <functional>
#include <optional>
#include <vector>

// A grid of LED-style indicators that the program switches on and off and that reports the mouse
// by cell. It never changes an indicator by itself.
class TiLedMatrix : public QWidget {
    Q_OBJECT

public:
    struct Cell {
        int Row = 0;
        int Col = 0;
        bool operator==(const Cell&) const = default;
    };

    using MouseEvent = std::function<void(TiLedMatrix* Sender, Qt::MouseButton Button,
                                          Qt::KeyboardModifiers Shift, int X, int Y)>;
    using ClickIndicatorEvent = std::function<void(int Row, int Col)>;

    explicit TiLedMatrix(QWidget* parent = nullptr);

    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int IndicatorWidth() const { return indicatorWidth_; }
    void SetIndicatorWidth(int width);
    int IndicatorHeight() const { return indicatorHeight_; }
    void SetIndicatorHeight(int height);
    int SpacingHorizontal() const { return spacingHorizontal_; }
    void SetSpacingHorizontal(int spacing);
    int SpacingVertical() const { return spacingVertical_; }
    void SetSpacingVertical(int spacing);
    int OuterMargin() const { return outerMargin_; }
    void SetOuterMargin(int margin);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    QColor IndicatorActiveColor() const { return activeColor_; }
    void SetIndicatorActiveColor(const QColor& color);
    // An unlit indicator is the lit colour with each channel divided by 3.
    QColor IndicatorInactiveColor() const;
    QColor BackGroundColor() const { return backgroundColor_; }
    void SetBackGroundColor(const QColor& color);

    // Row first. An index outside the matrix throws std::out_of_range("Index out of bounds").
    // Only asks for a repaint of the cell; fires no event.
    void SetIndicatorActive(int Row, int Col, bool Value);
    bool GetIndicatorActive(int Row, int Col) const;

    // The indicator under a position in widget coordinates; none in a gap, the margin or outside.
    std::optional<Cell> indicatorAt(QPoint position) const;
    // The pixels the indicator covers, in widget coordinates (on a screen scaled by a fraction,
    // the logical pixels that cover its device pixels).
    QRect indicatorRect(int Row, int Col) const;

    QSize sizeHint() const override;

    // Fired for a press or release of any button anywhere on the control.
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    // Fired for every movement over an indicator, held button or not, before OnMouseMove.
    ClickIndicatorEvent OnMouseMoveIndicator;
    MouseEvent OnMouseMove;
    // Fired at a release over the indicator the same button was pressed on, before OnMouseUp.
    ClickIndicatorEvent OnClickIndicator;
    using NotifyEvent = std::function<void(TiLedMatrix* Sender)>;
    // Fired when a press on the control ends without its release reaching the control: a modal
    // window opens, the window is deactivated or hidden, or a move arrives without the button
    // (its release went elsewhere). No OnMouseUp or click follows for that press.
    NotifyEvent OnPressLost;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutChanged();
    QPoint firstIndicatorOrigin() const;
    // The indicators' layout in the screen's device pixels, whole pixels each.
    DeviceAxis columnAxis(qreal ratio) const;
    DeviceAxis rowAxis(qreal ratio) const;
    static QRect deviceIndicatorRect(const DeviceAxis& columns, const DeviceAxis& rows, int Row, int Col);
    std::optional<Cell> indicatorUnder(QPointF position) const;
    void checkIndex(int Row, int Col) const;
    void pressLost();

    int rowCount_ = 16;
    int colCount_ = 16;
    int indicatorWidth_ = 10;
    int indicatorHeight_ = 10;
    int spacingHorizontal_ = 1;
    int spacingVertical_ = 1;
    int outerMargin_ = 5;
    bool autoSize_ = true;
    QColor activeColor_{0, 255, 0};
    QColor backgroundColor_{0xF0, 0xF0, 0xF0};
    std::vector<bool> active_;
    // The indicator each button went down on, for the click at its release.
    std::array<std::optional<Cell>, 3> pressedCell_;
    // The buttons pressed on the control whose release it has not had yet.
    Qt::MouseButtons heldButtons_;
    // The cells changed since the last paint, as one box.
    QRect dirtyCells_;
};
