/*
 * Sets up the window beside its model and plays the actions on both. SetUp measures the shown
 * window and builds the model and the generator's geometry from it, so all share one set of
 * coordinates. perform() hands an action to the method for its kind, which sends the Qt events and
 * then makes the matching model calls. These methods report what goes wrong on the way, while the
 * full comparison of window and model is left to the caller.
 */
#include "SoakFixture.h"

#include "TForm1.h"
#include "Texts.h"
#include "TiLedMatrix.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace {

// The position is in the window's coordinates, as the generated points are. mapTo needs the window
// to be an ancestor of the widget.
QRect rectInWindow(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The table is indexed by the operation's value, so its order must follow the enum; a swapped pair
// would choose the wrong entry while the model does the right one.
QString menuText(GlyphOperation operation)
{
    const std::array<QString, GlyphOperationCount> texts{
        Texts::CopyGlyph,      Texts::PasteGlyph,     Texts::ClearGlyph,     Texts::InvertGlyph,
        Texts::ShiftGlyphUp,   Texts::ShiftGlyphDown, Texts::ShiftGlyphLeft, Texts::ShiftGlyphRight,
        Texts::FlipGlyphHorizontally, Texts::FlipGlyphVertically};
    return texts[std::size_t(operation)];
}

} // namespace

// The order matters: the window must exist before it is measured, and the model needs these
// measurements before the first action.
void Soak::SetUp()
{
    WindowFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone. Without this check the
    // lines below would go on to use a window that may not be there.
    ASSERT_FALSE(HasFatalFailure());
    // Nothing left on the clipboard: pasting starts with nothing to paste.
    QGuiApplication::clipboard()->clear();
    guard.emplace();
    // The model's cell geometry and drag scale are those of the shown window.
    TiLedMatrix* matrix = window->iLedMatrix;
    // The three sizes pin down the grid: cells of 10 pixels start 11 apart from 6, so the last one
    // starts at 6 + 15 * 11 = 171.
    ASSERT_EQ(matrix->size(), QSize(186, 186));
    ASSERT_EQ(matrix->indicatorRect(0, 0), QRect(6, 6, 10, 10));
    ASSERT_EQ(matrix->indicatorRect(15, 15), QRect(171, 171, 10, 10));
    ASSERT_GT(window->iSlider->pixelsPerUnit(), 0.0);
    // The placement carries a single drag scale, taken from the width slider, so the height slider
    // must have the same one.
    ASSERT_EQ(window->iSlider->pixelsPerUnit(), window->iSliderY->pixelsPerUnit());

    TForm1* form = window;
    const Placement placement{matrix->mapTo(form, QPoint(0, 0)), window->iSlider->mapTo(form, QPoint(0, 0)),
                              window->iSliderY->mapTo(form, QPoint(0, 0)), window->iSlider->pixelsPerUnit()};
    model.emplace(placement, window->Editor.font().WorkingDir());
    // Children on which a press means nothing to the model. They are named one by one so that a
    // widget not listed is not taken for harmless background.
    const std::array<const QWidget*, 8> inert{window->Panel1, window->Panel2, window->Panel3, window->Panel4,
                                              window->Panel5, window->Label2, window->Label3, window->imgLetter};
    geometry = WindowGeometry{
        rectInWindow(matrix, form),
        rectInWindow(window->iSlider, form),
        rectInWindow(window->iSliderY, form),
        rectInWindow(window->FontMatrixList->viewport(), form),
        QRect(-80, -80, form->width() + 80, form->height() + 80),
        [this, inert](QPoint at) -> std::optional<Target> {
            // childAt gives null where no child lies, both on the bare form and outside it, and
            // that counts as inert. A widget that is neither a control of the model nor in the
            // list gives no target at all.
            const QWidget* under = window->childAt(at);
            if (under == window->iLedMatrix)
                return Target::Matrix;
            if (under == window->iSlider)
                return Target::WidthSlider;
            if (under == window->iSliderY)
                return Target::HeightSlider;
            if (!under || std::find(inert.begin(), inert.end(), under) != inert.end())
                return Target::Inert;
            return std::nullopt;
        }};
}

// The window itself takes the keys while none of its widgets has the focus, so shortcuts can be
// typed from the start.
QWidget* Soak::keyTarget() const
{
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

// The guard is asked after each action, even a failed one, so a dialog it closed is charged to the
// action that opened it.
std::string Soak::perform(const Action& action)
{
    std::string problem = performOnly(action);
    // The closed dialog leads the message because the other problem may be just its consequence.
    if (const QStringList closed = guard->takeClosed(); !closed.isEmpty())
        problem = "nothing answered a dialog captioned '" + closed.join(QStringLiteral("', '")).toStdString()
                  + "', so it was closed" + (problem.empty() ? "" : "; then: " + problem);
    return problem;
}

std::string Soak::performOnly(const Action& action)
{
    switch (action.kind) {
    case Action::Kind::Press:
    case Action::Kind::Move:
    case Action::Kind::Release:
    case Action::Kind::DoubleClick:
    case Action::Kind::ListClick:
    case Action::Kind::ListWheel:
    case Action::Kind::SliderKey:
    case Action::Kind::SliderWheel:
        return mouse(action);
    case Action::Kind::ListKey:
        return listKey(action.key);
    case Action::Kind::Undo:
    case Action::Kind::Redo:
    case Action::Kind::GlyphKey:
        return keys(action);
    case Action::Kind::GlyphMenu:
        return glyphMenu(action);
    case Action::Kind::Load:
        return load(action);
    case Action::Kind::Save:
        return save(action);
    }
    return {};
}

// Presses, moves and clicks go to the native window, so Qt itself finds the widget and keeps a
// drag with the one that was pressed. The model gets the same point and the target the action
// names.
std::string Soak::mouse(const Action& action)
{
    QWindow* const handle = window->windowHandle();
    switch (action.kind) {
    case Action::Kind::Press:
        QTest::mousePress(handle, action.button, {}, action.at);
        model->press(action.target, action.button, action.at);
        break;
    case Action::Kind::Move:
        QTest::mouseMove(handle, action.at);
        model->move(action.target, action.at);
        break;
    case Action::Kind::Release:
        QTest::mouseRelease(handle, action.button, {}, action.at);
        model->release(action.button, action.at);
        break;
    case Action::Kind::DoubleClick:
        QTest::mouseDClick(handle, action.button, {}, action.at);
        // The model knows no double click, so it takes two full clicks at the same point.
        for (int click = 0; click < 2; ++click) {
            model->press(action.target, action.button, action.at);
            model->release(action.button, action.at);
        }
        break;
    case Action::Kind::ListClick: {
        const QWidget* viewport = window->FontMatrixList->viewport();
        // The row is looked up before the click, because making a row current can scroll the list
        // and put another row under the same point.
        const QModelIndex index = window->FontMatrixList->indexAt(viewport->mapFrom(window, action.at));
        QTest::mouseClick(handle, Qt::LeftButton, {}, action.at);
        // The list is no control of the model's: only the row it makes current counts.
        model->press(Target::Inert, Qt::LeftButton, action.at);
        model->release(Qt::LeftButton, action.at);
        model->selectRow(index.isValid() ? index.row() : -1);
        break;
    }
    case Action::Kind::ListWheel: {
        // The model is told nothing of this wheel: it may scroll the list, but a changed current
        // row would show up in the comparison.
        QWidget* viewport = window->FontMatrixList->viewport();
        const QPointF centre = viewport->rect().center();
        QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, action.wheel, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        break;
    }
    case Action::Kind::SliderKey: {
        // A click on a slider can change its value, so it is made, and told to the model, just
        // when the focus is elsewhere.
        TiSlider* target = slider(action.target);
        // The keys reach a slider that the user has clicked on first.
        if (!target->hasFocus()) {
            QTest::mouseClick(handle, Qt::LeftButton, {}, action.at);
            model->press(action.target, Qt::LeftButton, action.at);
            model->release(Qt::LeftButton, action.at);
        }
        QTest::keyClick(target, Qt::Key(action.key));
        model->sliderKey(action.target, action.key);
        break;
    }
    case Action::Kind::SliderWheel: {
        // The event goes straight to the slider, with the same delta and inversion flag that the
        // model receives.
        TiSlider* target = slider(action.target);
        const QPointF centre = target->rect().center();
        QWheelEvent wheel(centre, target->mapToGlobal(centre), {}, action.wheel, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, action.inverted);
        QApplication::sendEvent(target, &wheel);
        model->sliderWheel(action.target, action.wheel, action.inverted);
        break;
    }
    default:
        break;
    }
    return {};
}

// Works out the row from the model's selection instead of reading it from the list, so a wrong
// step is found. The page keys are the exception.
std::string Soak::listKey(int key)
{
    QListWidget* list = window->FontMatrixList;
    const int before = model->selected();
    QTest::keyClick(list, Qt::Key(key));
    // Without rows no key can select anything, so the model stays as it is.
    if (list->count() == 0)
        return {};
    const int last = GlyphCount - 1;
    // With no row current, before is -1, and both Up and Down then expect row 0.
    int expected = before;
    switch (key) {
    case Qt::Key_Up:
        expected = std::max(0, before - 1);
        break;
    case Qt::Key_Down:
        expected = std::min(last, before + 1);
        break;
    case Qt::Key_Home:
        expected = 0;
        break;
    case Qt::Key_End:
        expected = last;
        break;
    default: {
        // How far a page goes is the view's business: it must go the right way by at most a page.
        const int after = list->currentRow();
        // Allows one row more than fit in full: a view of 200 pixels with rows of 17 gives 200 /
        // 17 + 1 = 12. The inner max keeps an unknown row height from dividing by zero or less.
        const int page = list->viewport()->height() / std::max(1, list->sizeHintForRow(0)) + 1;
        const bool down = key == Qt::Key_PageDown;
        // From the last row Page Down must stay put, and so must Page Up from the first; elsewhere
        // a page key has to move.
        const bool atEnd = before == (down ? last : 0);
        const bool plausible = atEnd ? after == before
                                     : (down ? after > before && after <= before + page
                                             : after < before && after >= before - page);
        if (!plausible)
            return "a page key moved the list from row " + std::to_string(before) + " to " + std::to_string(after);
        // The list's own row is taken over once it has proved plausible, so the model follows the
        // view here.
        expected = after;
    }
    }
    model->selectRow(expected);
    return {};
}

std::string Soak::keys(const Action& action)
{
    // Window-wide keys, typed wherever the focus is.
    QTest::keyClick(keyTarget(), Qt::Key(action.key), action.modifiers);
    // performOnly sends three kinds here, so what is neither undo nor redo is a glyph key.
    if (action.kind == Action::Kind::Undo)
        model->undo();
    else if (action.kind == Action::Kind::Redo)
        model->redo();
    else
        model->operate(action.operation);
    return {};
}

// Opens the menu with a right click on the matrix or the list, then picks an entry or dismisses
// it. The model has to hear of the click before the operation, since on the list the click decides
// which glyph is current.
std::string Soak::glyphMenu(const Action& action)
{
    QWindow* const handle = window->windowHandle();
    const bool onMatrix = action.target == Target::Matrix;
    // Control sets the menu click on the matrix apart from a plain right press, which mouse()
    // passes to the model as a press on the matrix.
    const Qt::KeyboardModifiers modifiers = onMatrix ? Qt::ControlModifier : Qt::NoModifier;
    QListWidget* list = window->FontMatrixList;
    QPoint at = action.at;
    if (!onMatrix) {
        // The scroll bar that a filled list shows has a menu of its own: the user aims beside it.
        const QRect viewport = QRect(list->viewport()->mapTo(window, QPoint(0, 0)), list->viewport()->size());
        at.setX(std::min(at.x(), viewport.right()));
    }
    // Looked up before the press for the same reason as for a left click, and after the point was
    // moved off the scroll bar.
    const QModelIndex index = list->indexAt(list->viewport()->mapFrom(window, at));
    QTest::mousePress(handle, Qt::RightButton, modifiers, at);
    QTest::mouseRelease(handle, Qt::RightButton, modifiers, at);
    if (onMatrix) {
        // The press opens the menu and never reaches the matrix.
        model->move(Target::Matrix, at);
    } else {
        // A right press on the list makes the row under it current, as a left one does.
        model->press(Target::Inert, Qt::RightButton, at);
        model->release(Qt::RightButton, at);
        model->selectRow(index.isValid() ? index.row() : -1);
    }
    QMenu* menu = window->GlyphMenu;
    if (!menu->isVisible())
        return "no glyph menu came up";
    if (action.dismissed) {
        QTest::keyClick(menu, Qt::Key_Escape);
    } else {
        const QList<QAction*> entries = menu->actions();
        // The entry is found by its text, so the order of the menu and any separators do not
        // matter.
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const QAction* a) { return a->text() == menuText(action.operation); });
        if (entry == entries.end())
            return "the glyph menu has no entry " + menuText(action.operation).toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*entry).center());
        // A dismissed menu must change nothing, so the model is given an operation just for a
        // chosen entry.
        model->operate(action.operation);
    }
    // Needed after both endings: the menu had the pointer, so the model must not go on from the
    // place of the click.
    model->pointerLeft();
    if (menu->isVisible())
        return "the glyph menu stayed open";
    return {};
}
