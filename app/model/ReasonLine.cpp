/*
 * Gives an error's own message as a log line, except for running out of memory, which has a text
 * in Texts.
 */
#include "ReasonLine.h"

#include "Texts.h"

QString reasonLine(const Error& error)
{
    if (error.kind == ErrorKind::OutOfMemory)
        return Texts::OutOfMemory;
    return QString::fromStdString(error.message);
}
