#pragma once

#include <QStringList>

// Which font set-up this test process runs under, as ctest says in
// STACKWRIGHT_EXPECT_FONTS (see tests/fonts/CMakeLists.txt): true for
// "offered", where the screen and the printer offer the three report fonts,
// false for "missing", where they offer none of them. Throws
// std::runtime_error for anything else, such as a run by hand without ctest's
// environment, so that no test passes against the wrong fonts.
bool fontsOffered();

// "Arial", "Bookman Old Style" and "Britannic Bold", the names the graphical
// report looks for.
QStringList reportFontFamilies();
