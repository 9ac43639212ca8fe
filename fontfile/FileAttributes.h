#pragma once

#include "fontfile/SaveTarget.h"

#include <QString>

#include <optional>

// Gives the new file exactly what the old one had: owner and group, extended attributes (the
// POSIX ACL among them) and the whole mode, setuid and setgid included, in the order in which no
// step undoes an earlier one. A reason comes back when one of them cannot be carried over, for
// instance an ordinary user's file that is not that user's own; the file then has to be
// rewritten in place instead.
std::optional<QString> carryOverAttributes(const SaveTarget& target, int newFile);
