#pragma once

#include <QString>

#include <ostream>

// Failures show texts and lists of texts as text, not as arrays of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
