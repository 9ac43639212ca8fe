#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The font file named on the editor's command line (dravik-font-editor [FONT.DAT]), given the
// arguments after the program's name. Qt's own options never reach Qt and change nothing: they
// are passed over here with the values of those that take one, as are options of any other kind.
// After "--" every argument is a name. Only the first name counts.
std::optional<QString> fontFileArgument(const QStringList& arguments);
