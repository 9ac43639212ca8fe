/*
 * Posts an event to an object whose handler throws, once a std::runtime_error and once a plain
 * int, and checks the message box that follows. The box must carry the display name set just
 * before and the exception's message. The wait runs the event loop, so the second round also shows
 * that the loop survived the first failure.
 */
#include "TApplication.h"
#include "DialogDriver.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <stdexcept>

namespace {

// An object whose event handler fails, as a handler of the window might.
class FailingHandler : public QObject {
public:
    explicit FailingHandler(bool withMessage) : withMessage_(withMessage) {}
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (withMessage_)
            throw std::runtime_error("broken handler");
        // An int carries no message, so this case expects a box with an empty text.
        throw 42;
    }

private:
    bool withMessage_;
};

using StartupShutdown = WindowFixture;

TEST_F(StartupShutdown, HandlerFailuresAreReportedWithTheTitleOfTheMomentAndTheLoopGoesOn)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("{FONT.DAT}"));
    struct Case {
        bool withMessage;
        QString text;
    };
    for (const Case& c : {Case{true, QStringLiteral("broken handler")}, Case{false, QString()}}) {
        FailingHandler handler(c.withMessage);
        // Read while it is up, then dismissed as the user would.
        const auto shown = answerNextMessageBox();
        QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown->seen; }));
        EXPECT_EQ(shown->title, QStringLiteral("{FONT.DAT}"));
        EXPECT_EQ(shown->text, c.text);
    }
}

} // namespace
