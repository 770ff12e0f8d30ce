#pragma once

#include <QFont>

// The report font, 12 pt regular: Verdana where installed, otherwise DejaVu
// Sans, which descends from Bitstream Vera and shares Verdana's wide letters so
// the lines keep their length. Its text is set letter for letter, without
// ligatures, so that the words read back from a PDF as printed. Needs a running
// QGuiApplication.
QFont ReportFont();

// Whether font draws the report's letters and digits rather than empty boxes,
// as happens when no font at all is installed.
bool ReportFontUsable(const QFont& font);
