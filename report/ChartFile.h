#pragma once

#include "calculation/DeflectionChart.h"
#include "calculation/Result.h"
#include "report/ChartDrawing.h"

#include <QString>

#include <optional>

// The formats a chart file is written in, chosen by the file name's ending.
enum class ChartFormat
{
    Svg,
    Png,  // 1600 x 1000 pixels
    Pdf,  // one page, 10 x 6.25 in
};

// The format named by path's ending (.svg, .png, .pdf, in any case); nothing
// for any other.
std::optional<ChartFormat> ChartFormatOf(const QString& path);

// Draws the chart (DrawDeflectionChart) in the report font and writes it to
// the file at path whole or not at all: a failure leaves a file already there
// as it was and gives the message, naming the file and the reason. A
// QGuiApplication must exist for the fonts (the offscreen platform will do).
Result<void, QString> WriteChartFile(const DeflectionChart& chart, const QString& path, ChartFormat format,
                                     const QString& decimalSeparator);

// Any chart laid out by chart for the file's size, written as above; a PDF
// is titled title.
Result<void, QString> WriteChartFile(const ChartLayout& chart, const QString& path, ChartFormat format,
                                     const QString& title);
