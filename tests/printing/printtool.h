#pragma once

#include <QString>
#include <QStringList>

// Runs one of the print system's command-line tools (lpstat, cupsreject,
// pdftoppm, ...) against the tests' own cupsd, which CUPS_SERVER names, and
// returns what it wrote. Throws std::runtime_error when it fails or does not
// finish within 20 s.
QString runPrintTool(const QString& program, const QStringList& arguments);
