#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <string>
#include <utility>

// A text of the interface: its Russian source, said in the interface's language at the moment it
// is used, through the translator the running editor installed at start; a constant of it holds
// only the source, so that nothing is translated before that translator is there. Its sources are
// written QT_TRANSLATE_NOOP("Texts", "...") so that lupdate finds them.
class InterfaceText {
public:
    // The context of every such text in the translations.
    static constexpr const char* Context = "Texts";

    explicit constexpr InterfaceText(const char* source) : Source_(source) {}

    QString text() const { return QCoreApplication::translate(Context, Source_); }
    operator QString() const { return text(); }
    template <class... Values>
    QString arg(Values&&... values) const
    {
        return text().arg(std::forward<Values>(values)...);
    }
    std::string toStdString() const { return text().toStdString(); }
    // The Russian text, in UTF-8, whatever the interface speaks.
    const char* source() const { return Source_; }

private:
    const char* Source_;
};
