#pragma once

#include <QFont>

// The report font, 12 pt regular: Verdana where installed, otherwise DejaVu
// Sans, which descends from Bitstream Vera and shares Verdana's wide letters so
// the lines keep their length. Needs a running QGuiApplication.
QFont ReportFont();
