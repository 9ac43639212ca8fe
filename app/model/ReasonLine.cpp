#include "ReasonLine.h"

#include "Texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

namespace {

// The context lupdate files the reasons' templates under (Reason.h).
constexpr const char* ReasonContext = "Reason";

// The values put into their places in one pass, as QString::arg does: a value holding "%2" stays so.
template <std::size_t... Index>
QString filled(const QString& pattern, const QStringList& values, std::index_sequence<Index...>)
{
    return pattern.arg(values[qsizetype(Index)]...);
}

QString filled(const QString& pattern, const QStringList& values)
{
    switch (values.size()) {
    case 0: return pattern;
    case 1: return filled(pattern, values, std::make_index_sequence<1>());
    case 2: return filled(pattern, values, std::make_index_sequence<2>());
    case 3: return filled(pattern, values, std::make_index_sequence<3>());
    case 4: return filled(pattern, values, std::make_index_sequence<4>());
    case 5: return filled(pattern, values, std::make_index_sequence<5>());
    case 6: return filled(pattern, values, std::make_index_sequence<6>());
    case 7: return filled(pattern, values, std::make_index_sequence<7>());
    case 8: return filled(pattern, values, std::make_index_sequence<8>());
    default: return filled(pattern, values, std::make_index_sequence<9>());
    }
}

} // namespace

QString said(const Reason& reason)
{
    if (reason.Literal)
        return QString::fromStdString(reason.Template);
    QStringList values;
    for (const Reason& value : reason.Values)
        values << said(value);
    return filled(QCoreApplication::translate(ReasonContext, reason.Template.c_str()), values);
}

QString reasonLine(const Error& error)
{
    if (error.kind == ErrorKind::OutOfMemory)
        return Texts::OutOfMemory;
    return said(error.reason);
}
