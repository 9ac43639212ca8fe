#include "SteadyItemView.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the paints of the list's lines.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& viewport) { viewport.installEventFilter(this); }
    int paints = 0;
    QRect painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted |= static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
};

// A window with a list of many lines, the current one selected and holding the keyboard, as the
// main window's glyph list is after a click; then another window takes the activation.
struct LeftList {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QListWidget* list = new QListWidget(window.get());
    std::unique_ptr<PaintCounter> counter;
    std::unique_ptr<QWidget> other;

    LeftList(bool steady, const QPalette* palette = nullptr)
    {
        window->resize(200, 300);
        list->setGeometry(0, 0, 150, 280);
        for (int line = 0; line < 94; ++line)
            list->addItem(QStringLiteral("Glyph %1").arg(line + 33));
        if (palette)
            list->setPalette(*palette);
        if (steady)
            skipRepaintsThatChangeNothing(*list);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
        QTest::qWait(50);
        EXPECT_EQ(list->currentRow(), 3);
        counter = std::make_unique<PaintCounter>(*list->viewport());

        other = std::make_unique<QWidget>();
        other->resize(100, 100);
        other->show();
        other->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(other.get()));
        QTest::qWait(50);
    }

    // The list as the screen shows it, and as Qt draws it now, whole.
    QImage shown() const
    {
        return window->screen()->grabWindow(window->winId(), 0, 0, list->width(), list->height()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage drawnNow() const { return list->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(SteadyItemView, LeavingTheWindowRepaintsOnlyWhatItChanges)
{
    LeftList plain(false);
    LeftList steady(true);
    // Qt itself draws the whole list again; where the style draws the current line's focus,
    // that line is all that changes.
    EXPECT_GT(plain.counter->paints, 0);
    EXPECT_EQ(plain.counter->painted, plain.list->viewport()->rect());
    EXPECT_TRUE(steady.counter->painted.isEmpty() || steady.counter->painted.height() < steady.list->viewport()->height() / 4)
        << steady.counter->painted.height();
    // What the screen shows is what a whole repaint draws.
    EXPECT_EQ(steady.shown(), steady.drawnNow());
    EXPECT_EQ(steady.shown(), plain.shown());
}

TEST(SteadyItemView, APaletteThatChangesWithTheWindowRepaintsTheWholeList)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(250, 240, 230));
    LeftList steady(true, &palette);
    EXPECT_EQ(steady.counter->painted, steady.list->viewport()->rect());
    EXPECT_EQ(steady.shown(), steady.drawnNow());
}

} // namespace
