#include "SteadyItemView.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <optional>
#include <utility>

namespace {

// The states a style may draw a view differently in while its window is the active one.
constexpr QStyle::State ActiveStates = QStyle::State_Active | QStyle::State_HasFocus;

// What leaving the window changes in the view, as its style and palette draw it.
enum class Change { Nothing, CurrentLine, More };

// Draws the view's frame, its current line and another line with the active window and the
// keyboard and without them, and tells what came out different.
Change changeWhenLeft(const QAbstractItemView& view)
{
    const auto alike = [](QSize size, const auto& draw) {
        QImage active(size, QImage::Format_ARGB32_Premultiplied);
        QImage left(size, QImage::Format_ARGB32_Premultiplied);
        for (auto [image, state] : {std::pair{&active, ActiveStates}, std::pair{&left, QStyle::State(QStyle::State_None)}}) {
            image->fill(Qt::transparent);
            QPainter painter(image);
            draw(painter, state);
        }
        return active == left;
    };
    // A frame corner's worth of the frame shows how it is drawn.
    const QSize frameProbe = view.size().boundedTo(QSize(40, 40));
    QStyleOptionFrame frame;
    frame.initFrom(&view);
    frame.rect = QRect(QPoint(), frameProbe);
    frame.frameShape = view.frameShape();
    frame.lineWidth = view.lineWidth();
    frame.midLineWidth = view.midLineWidth();
    if (view.frameShadow() == QFrame::Sunken)
        frame.state |= QStyle::State_Sunken;
    else if (view.frameShadow() == QFrame::Raised)
        frame.state |= QStyle::State_Raised;
    if (!alike(frameProbe, [&](QPainter& painter, QStyle::State state) {
            QStyleOptionFrame option = frame;
            option.state = (option.state & ~ActiveStates) | state;
            view.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &view);
        }))
        return Change::More;

    Change change = Change::Nothing;
    const QAbstractItemModel* model = view.model();
    const QModelIndex current = view.currentIndex();
    QModelIndexList lines{current};
    if (model && model->rowCount(view.rootIndex()) > 1)
        lines << model->index(current.row() == 0 ? 1 : 0, 0, view.rootIndex());
    for (const QModelIndex& line : lines) {
        QAbstractItemDelegate* delegate = line.isValid() ? view.itemDelegateForIndex(line) : nullptr;
        const QRect rect = view.visualRect(line);
        if (!delegate || rect.isEmpty())
            continue;
        QStyleOptionViewItem item;
        item.initFrom(view.viewport());
        item.font = view.font();
        item.rect = QRect(QPoint(), rect.size());
        item.showDecorationSelected = view.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &view);
        item.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
        if (view.selectionModel() && view.selectionModel()->isSelected(line))
            item.state |= QStyle::State_Selected;
        // Only the current line has the keyboard.
        const QStyle::State kept = line == current ? ActiveStates : QStyle::State(QStyle::State_Active);
        // Qt's own delegate draws a line's text in the colours of the palette, the same in either
        // state, and the rest as the style draws an empty line; another delegate draws the line.
        const bool ownDelegate = delegate->metaObject() == &QStyledItemDelegate::staticMetaObject;
        if (!alike(rect.size(), [&](QPainter& painter, QStyle::State state) {
                QStyleOptionViewItem option = item;
                option.state = (option.state & ~ActiveStates) | (state & kept);
                if (ownDelegate)
                    view.style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &view);
                else
                    delegate->paint(&painter, option, line);
            })) {
            if (line != current)
                return Change::More;
            change = Change::CurrentLine;
        }
    }
    return change;
}

class SteadyItemView : public QObject {
public:
    explicit SteadyItemView(QAbstractItemView& view) : QObject(&view), view_(view)
    {
        view.installEventFilter(this);
        view.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool windowLeft = watched == view_.viewport() && event->type() == QEvent::WindowDeactivate;
        const bool keyboardLeft = watched == &view_ && event->type() == QEvent::FocusOut
                                  && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
        if (!windowLeft && !keyboardLeft)
            return false;
        switch (changeOnLeaving()) {
        case Change::Nothing:
            return true;
        case Change::CurrentLine:
            // Only the current line is drawn anew; and the line under the pointer, whose hover
            // the probes do not draw.
            view_.viewport()->update(view_.visualRect(view_.currentIndex()));
            if (view_.viewport()->underMouse())
                view_.viewport()->update(view_.visualRect(view_.indexAt(view_.viewport()->mapFromGlobal(QCursor::pos()))));
            return true;
        case Change::More:
            break;
        }
        return false;
    }

private:
    // What the verdict was drawn for: it is asked again once any of this changes.
    struct Look {
        const QStyle* style;
        qint64 palette;
        QFont font;
        QStyle::State keyboardFocusChange;
        bool currentSelected;
        QSize size;
        bool operator==(const Look&) const = default;
    };

    Change changeOnLeaving()
    {
        // An editor open in the view has focus events of its own to take.
        if (!view_.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            return Change::More;
        const QPalette& palette = view_.palette();
        if (!palette.isEqual(QPalette::Active, QPalette::Inactive) || !view_.viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive))
            return Change::More;
        QStyleOption probe;
        probe.initFrom(&view_);
        const QModelIndex current = view_.currentIndex();
        const Look look{view_.style(), palette.cacheKey(), view_.font(), probe.state & QStyle::State_KeyboardFocusChange,
                        current.isValid() && view_.selectionModel() && view_.selectionModel()->isSelected(current), view_.size()};
        if (!judged_ || judged_->first != look)
            judged_.emplace(look, changeWhenLeft(view_));
        return judged_->second;
    }

    QAbstractItemView& view_;
    std::optional<std::pair<Look, Change>> judged_;
};

} // namespace

void skipRepaintsThatChangeNothing(QAbstractItemView& view)
{
    new SteadyItemView(view);
}
