#include "WindowFonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

struct Face {
    const char* wanted;
    // What stands in for it where it is not installed.
    const char* shown;
};

// The faces the window asks for, and one with no stand-in, which is left to Qt's own fallback.
const Face faces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", "Liberation Mono"},
    {"DejaVu Sans", "DejaVu Sans"},
    {"No Such Face", "No Such Face"},
};

TEST(WindowFonts, AFaceThatIsNotInstalledIsAskedForByItsStandInsName)
{
    for (const Face& face : faces) {
        SCOPED_TRACE(face.wanted);
        const QString wanted = QString::fromLatin1(face.wanted);
        // A machine that has the face itself shows it.
        const QString expected =
            QFontDatabase::families().contains(wanted, Qt::CaseInsensitive) ? wanted : QString::fromLatin1(face.shown);
        const QFont font = windowFont(wanted, 11, true);
        EXPECT_EQ(font.family().toStdString(), expected.toStdString());
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_TRUE(font.bold());
        if (QFontDatabase::families().contains(expected)) {
            EXPECT_EQ(QFontInfo(font).family().toStdString(), expected.toStdString());
        }
    }
}

} // namespace
