/*
 * Writes a ChartDescription as SVG text, appending everything to one string. ChartSvg writes the
 * root element, a white ground, and then a group for each panel holding the title, an "inside"
 * group, the axes, the plot's frame and a legend group; later marks paint over earlier ones.
 * MarkWriter, through std::visit, picks the element for each kind of mark. Places and lengths go
 * through AppendMeasure to a hundredth, data values through AppendValue at full precision, and
 * text through AppendEscaped.
 */
#include "printout/ChartSvg.h"

#include "calculation/NumberText.h"

#include <cmath>
#include <cstdio>

namespace
{

// A place or length to a hundredth of a unit, written without the C
// library's locale: "12.5", "-3", "0.07".
void AppendMeasure(std::string& svg, double value)
{
    // Rounded to whole hundredths first, so the sign and every digit come from one integer: 12.5
    // gives 1250, "12.5"; -3.456 gives -346, "-3.46".
    long long hundredths = std::llround(value * 100);
    // The sign is written and taken off first, so / and % give positive parts and -0.07 still
    // reads "-0.07"; a value rounding to 0 gets no sign.
    if (hundredths < 0) {
        svg += '-';
        hundredths = -hundredths;
    }
    svg += std::to_string(hundredths / 100);
    const long long fraction = hundredths % 100;
    // Trailing zeros are dropped: 1250 leaves 50 and writes ".5", 1200 writes no point.
    if (fraction == 0)
        return;
    svg += '.';
    svg += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0)
        svg += static_cast<char>('0' + fraction % 10);
}

// A data value as the shortest text that reads back to the same double.
void AppendValue(std::string& svg, double value)
{
    NumberTextBuffer buffer;
    // WriteShortest fills the buffer and returns the end of what it wrote, which gives the length
    // to append.
    const char* end = NumberText::WriteShortest(value, buffer);
    svg.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void AppendAttribute(std::string& svg, const char* name, double value)
{
    svg += ' ';
    svg += name;
    svg += "=\"";
    AppendMeasure(svg, value);
    svg += '"';
}

void AppendEscaped(std::string& svg, std::string_view text)
{
    // The characters that could end the text or a double-quoted attribute are escaped; apostrophes
    // need nothing, since every attribute here is quoted with double quotes.
    for (const char c : text) {
        switch (c) {
        case '&':
            svg += "&amp;";
            break;
        case '<':
            svg += "&lt;";
            break;
        case '>':
            svg += "&gt;";
            break;
        case '"':
            svg += "&quot;";
            break;
        default:
            svg += c;
        }
    }
}

void AppendColour(std::string& svg, const char* name, const ChartColour& colour)
{
    char hex[8];
    // Eight chars hold '#', six hex digits and the terminator.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    svg += ' ';
    svg += name;
    svg += "=\"";
    svg += hex;
    svg += '"';
    // Opacity is written only for a colour that is not fully opaque: alpha 128 gives 0.50196,
    // written "0.5".
    if (colour.alpha != 255) {
        svg += ' ';
        svg += name;
        svg += "-opacity=\"";
        AppendMeasure(svg, colour.alpha / 255.0);
        svg += '"';
    }
}

void AppendStroke(std::string& svg, const ChartStroke& stroke)
{
    AppendColour(svg, "stroke", stroke.colour);
    AppendAttribute(svg, "stroke-width", stroke.width);
    // Butt caps add nothing past a line's ends, so dashes keep the lengths given.
    svg += " stroke-linecap=\"butt\" stroke-linejoin=\"round\"";
    if (stroke.dashes.empty())
        return;
    svg += " stroke-dasharray=\"";
    for (std::size_t k = 0; k < stroke.dashes.size(); ++k) {
        if (k > 0)
            svg += ' ';
        AppendMeasure(svg, stroke.dashes[k]);
    }
    svg += '"';
}

void AppendPaint(std::string& svg, const std::optional<ChartColour>& fill, const std::optional<ChartStroke>& stroke)
{
    // "none" has to be written, because SVG fills a shape black when fill is missing.
    if (fill)
        AppendColour(svg, "fill", *fill);
    else
        svg += " fill=\"none\"";
    if (stroke)
        AppendStroke(svg, *stroke);
}

const char* ClassOf(ChartRole role)
{
    switch (role) {
    // None, and any value not listed, falls through to nullptr, and AppendClass then writes no
    // class.
    case ChartRole::None:
        break;
    case ChartRole::Fits:
        return "fits";
    case ChartRole::Space:
        return "space";
    case ChartRole::Site:
        return "site";
    case ChartRole::SiteSample:
        return "site-sample";
    case ChartRole::Dot:
        return "dot";
    case ChartRole::Plot:
        return "plot";
    case ChartRole::Short:
        return "short";
    case ChartRole::NotComputed:
        return "not-computed";
    }
    return nullptr;
}

void AppendClass(std::string& svg, ChartRole role, bool hollow = false)
{
    if (const char* name = ClassOf(role)) {
        svg += " class=\"";
        svg += name;
        // A hollow mark gets a second class, as "site hollow"; a role with no class writes none at
        // all, hollow or not.
        svg += hollow ? " hollow\"" : "\"";
    }
}

void AppendLine(std::string& svg, const ChartLine& line)
{
    svg += "<line";
    AppendClass(svg, line.role);
    AppendAttribute(svg, "x1", line.from.x);
    AppendAttribute(svg, "y1", line.from.y);
    AppendAttribute(svg, "x2", line.to.x);
    AppendAttribute(svg, "y2", line.to.y);
    svg += " fill=\"none\"";
    AppendStroke(svg, line.stroke);
    svg += "/>\n";
}

struct MarkWriter
{
    std::string& svg;

    void operator()(const ChartLine& line) const { AppendLine(svg, line); }

    void operator()(const ChartPolyline& line) const
    {
        // A polyline carries its series' index and no class; its points are "x,y" pairs separated
        // by spaces.
        svg += "<polyline data-series=\"" + std::to_string(line.series) + "\" points=\"";
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            if (k > 0)
                svg += ' ';
            AppendMeasure(svg, line.points[k].x);
            svg += ',';
            AppendMeasure(svg, line.points[k].y);
        }
        svg += "\" fill=\"none\"";
        AppendStroke(svg, line.stroke);
        svg += "/>\n";
    }

    void operator()(const ChartRectangle& box) const
    {
        svg += "<rect";
        AppendClass(svg, box.role);
        AppendAttribute(svg, "x", box.x);
        AppendAttribute(svg, "y", box.y);
        AppendAttribute(svg, "width", box.width);
        AppendAttribute(svg, "height", box.height);
        AppendPaint(svg, box.fill, box.stroke);
        svg += "/>\n";
    }

    void operator()(const ChartCircle& circle) const
    {
        svg += "<circle";
        AppendClass(svg, circle.role, circle.hollow);
        if (circle.series)
            svg += " data-series=\"" + std::to_string(*circle.series) + '"';
        AppendAttribute(svg, "cx", circle.centre.x);
        AppendAttribute(svg, "cy", circle.centre.y);
        AppendAttribute(svg, "r", circle.radius);
        AppendPaint(svg, circle.fill, circle.stroke);
        svg += "/>\n";
    }

    void operator()(const ChartText& text) const
    {
        svg += "<text";
        // The transform comes first, so x and y are read in the turned frame about turnedAbout, as
        // ChartFrame::axes lays out y's title.
        if (text.turnedAbout) {
            svg += " transform=\"translate(";
            AppendMeasure(svg, text.turnedAbout->x);
            svg += ' ';
            AppendMeasure(svg, text.turnedAbout->y);
            svg += ") rotate(-90)\"";
        }
        AppendAttribute(svg, "x", text.x);
        AppendAttribute(svg, "y", text.baseline);
        AppendAttribute(svg, "font-size", text.size);
        if (text.bold)
            svg += " font-weight=\"bold\"";
        svg += '>';
        AppendEscaped(svg, text.text);
        svg += "</text>\n";
    }

    void operator()(const ChartHatching& hatching) const
    {
        // The span is written as data values at full precision, so a reader can compare them with
        // the axes' spans on the plot's frame.
        svg += "<g class=\"extrapolated\"";
        if (hatching.span) {
            svg += " data-x=\"";
            AppendValue(svg, hatching.span->from);
            svg += ' ';
            AppendValue(svg, hatching.span->to);
            svg += '"';
        }
        svg += ">\n";
        for (const ChartLine& line : hatching.lines)
            AppendLine(svg, line);
        svg += "</g>\n";
    }
};

void AppendMarks(std::string& svg, const std::vector<ChartMark>& marks)
{
    for (const ChartMark& mark : marks)
        std::visit(MarkWriter{svg}, mark);
}

// The plot's frame carries its axes' spans, for a reader to place values by.
void AppendFrame(std::string& svg, const ChartPanel& panel)
{
    // The frame is written after the inside marks and the axes, so its outline lies over the
    // grid's and the data's ends.
    svg += "<rect class=\"plot\"";
    AppendAttribute(svg, "x", panel.plot.x);
    AppendAttribute(svg, "y", panel.plot.y);
    AppendAttribute(svg, "width", panel.plot.width);
    AppendAttribute(svg, "height", panel.plot.height);
    svg += " data-x=\"";
    AppendValue(svg, panel.x.from);
    svg += ' ';
    AppendValue(svg, panel.x.to);
    svg += "\" data-y=\"";
    AppendValue(svg, panel.y.from);
    svg += ' ';
    AppendValue(svg, panel.y.to);
    svg += '"';
    AppendPaint(svg, panel.plot.fill, panel.plot.stroke);
    svg += "/>\n";
}

}  // namespace

std::string ChartSvg(const ChartDescription& chart)
{
    // Width, height and viewBox carry the same numbers, so the drawing's units are not scaled.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    AppendAttribute(svg, "width", chart.width);
    AppendAttribute(svg, "height", chart.height);
    svg += " viewBox=\"0 0 ";
    AppendMeasure(svg, chart.width);
    svg += ' ';
    AppendMeasure(svg, chart.height);
    svg += "\" role=\"img\" aria-label=\"";
    AppendEscaped(svg, chart.label);
    svg += "\" font-family=\"'DejaVu Sans', sans-serif\">\n";
    // The white ground comes first, under every panel.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const ChartPanel& panel : chart.panels) {
        svg += "<g class=\"panel\">\n";
        AppendMarks(svg, panel.title);
        svg += "<g class=\"inside\">\n";
        AppendMarks(svg, panel.inside);
        svg += "</g>\n";
        AppendMarks(svg, panel.axes);
        AppendFrame(svg, panel);
        svg += "<g class=\"legend\">\n";
        AppendMarks(svg, panel.legend);
        svg += "</g>\n</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
