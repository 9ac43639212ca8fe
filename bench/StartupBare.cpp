// The reference for the editor's start-up: a plain Qt window of the editor's size holding a list of
// 94 lines and a simple painted widget, without any of the editor's controls, fonts or set-up.
// The lines make it draw text, so that it pays for Qt's font database as any real window does.

#include "bench/StartupProbe.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QWidget>

namespace {

class Squares : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col)
                painter.fillRect(5 + 11 * col, 5 + 11 * row, 10, 10, (row + col) % 2 ? Qt::green : Qt::darkGreen);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const double mainMs = msSinceLaunch();
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(379, 377);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 33, 149, 277);
    for (char32_t code = 33; code < 127; ++code)
        list->addItem(QString::number(code) + QStringLiteral(" '") + QChar(code) + QLatin1Char('\''));
    auto* squares = new Squares(&window);
    squares->setGeometry(186, 68, 186, 186);
    reportFirstPaint(&window, mainMs);
    window.show();
    return application.exec();
}
