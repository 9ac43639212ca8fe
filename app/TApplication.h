#pragma once

#include <QApplication>

// The application object: it reports any exception that escapes an event handler in an error box
// and lets the event loop go on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // A modal error box captioned with the application title of the moment.
    static void ShowException(const QString& message);
};
