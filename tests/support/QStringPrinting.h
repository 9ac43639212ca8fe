#pragma once

#include <QString>

#include <ostream>

// A failed check shows Qt's strings as their text, not as their bytes; a list of them shows each so.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
