#pragma once

#include <QFont>

// The report font, 12 pt regular: DejaVu Sans, whose widths the page
// description measures with, kerning off so that what was measured is what is
// drawn. Its text is set letter for letter, without ligatures, so that the
// words read back from a PDF as printed. Needs a running QGuiApplication.
QFont ReportFont();

// Whether font draws the report's letters and digits rather than empty boxes,
// as happens when no font at all is installed.
bool ReportFontUsable(const QFont& font);
