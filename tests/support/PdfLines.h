/*
 * Runs pdftohtml in XML mode on a PDF and turns each text element into a PdfLine, converting its
 * zoomed point coordinates to millimetres and gathering the characters and bold marks nested
 * inside it.
 */
#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QXmlStreamReader>

struct PdfLine
{
    QString text;
    double leftMm;
    double topMm;
    double widthMm;
    bool bold;
};

// Text lines of a PDF as poppler reads them back, letter for letter with
// spaces and weight, in millimetres from their page's top-left corner, page
// after page.
inline QList<PdfLine> ReadLines(const QString& pdfPath)
{
    // pdftohtml scales positions by this zoom and mmPerUnit divides it back out: at zoom 3, a left
    // of 300 is 100 points, about 35.28 mm.
    constexpr double zoom = 3.0;
    QProcess process;
    process.start(QStringLiteral("pdftohtml"),
                  {"-xml", "-i", "-q", "-stdout", "-zoom", QString::number(zoom), pdfPath});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdftohtml failed on %s", qPrintable(pdfPath));

    constexpr double mmPerPoint = 25.4 / 72.0;
    const double mmPerUnit = mmPerPoint / zoom;
    QList<PdfLine> lines;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
            continue;
        const auto attributes = xml.attributes();
        PdfLine line{{},
                     attributes.value("left").toDouble() * mmPerUnit,
                     attributes.value("top").toDouble() * mmPerUnit,
                     attributes.value("width").toDouble() * mmPerUnit,
                     false};
        // Reads to the matching end of text, so text in nested b elements joins the line and any b
        // marks the whole line bold.
        while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("text"))) {
            if (xml.isStartElement() && xml.name() == QLatin1String("b"))
                line.bold = true;
            if (xml.isCharacters())
                line.text += xml.text();
        }
        lines.append(line);
    }
    return lines;
}
