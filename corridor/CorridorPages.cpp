#include "corridor/CorridorPages.h"

#include "printout/PageBuilder.h"
#include "printout/TextMeasure.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace
{

constexpr TextStyle Heading{12, true};
constexpr TextStyle Line{11, false};
constexpr TextStyle Cell{7, false};
constexpr TextStyle HeaderCell{7, true};
constexpr TextStyle Footnote{7.5, false};
constexpr double Margin = 10;          // mm, either side
constexpr double WidestTable = 260;    // mm: wider paper centres the table
constexpr double RowPitch = 4.2;       // mm
constexpr double FootnotePitch = 3.6;  // mm
constexpr double TableTop = 16;        // mm, the header's top on every table page
constexpr double BottomRoom = 5;       // mm kept free under the footnotes
constexpr std::size_t MostNoteLines = 6;

// A column of the table: its header's two lines, its share of the width and
// whether its texts stand to the right, as numbers do.
struct Column
{
    std::string_view name;
    std::string_view unit;
    double share;
    bool numeric;
};

// Shares of the table's width as the widest usual texts need them at 7
// points, in millimetres: "12+34,56", "Multilane Divided", "-0.12951946", "Clear
// space" over two lines.
constexpr std::array<Column, 13> Columns = {{
    {"Station", "", 14, false},
    {"Site", "", 17, false},
    {"Lanes", "", 10.5, true},
    {"Width", "(ft)", 11, true},
    {"Offset", "(ft)", 11, true},
    {"Speed", "(mph)", 11, true},
    {"Configuration", "", 24, false},
    {"Pavement", "", 16.5, false},
    {"Deflection", "(in)", 17, true},
    {"Clear", "space (in)", 16.5, true},
    {"Fits", "", 7.5, false},
    {"Spare", "(in)", 17.5, true},
    {"Note", "", 9, false},
}};

std::array<std::string_view, 13> CellsOf(const CorridorSite& site, std::string_view mark)
{
    return {site.station,  site.site,       site.lanes,      site.width, site.offset, site.speed, site.configuration,
            site.pavement, site.deflection, site.clearSpace, site.fits,  site.spare,  mark};
}

// The table's left edge and width on the area.
std::pair<double, double> TableSpan(const PrintableArea& area)
{
    const double width = std::min(area.width - 2 * Margin, WidestTable);
    return {(area.width - width) / 2, width};
}

// A footnote's lines: its mark, then its note, the lines after the first
// under the note's start.
Wrapped FootnoteLines(std::size_t mark, std::string_view note, double width)
{
    const std::string text = std::to_string(mark) + "  " + std::string(note);
    return WrapLines(text, width, Footnote, MostNoteLines, "     ");
}

// The largest deflection and where, as the first page says it: up to three
// stations, then how many more share it.
std::string LargestLine(const CorridorSummary& summary)
{
    if (summary.largest.empty())
        return "Largest deflection: none, no site was computed";
    const CorridorSite& first = summary.sites[summary.largest.front()];
    std::string line = "Largest deflection: " + first.deflection + " in at ";
    const std::size_t named = std::min<std::size_t>(summary.largest.size(), 3);
    for (std::size_t k = 0; k < named; ++k) {
        const CorridorSite& site = summary.sites[summary.largest[k]];
        if (k > 0)
            line += k + 1 == named && summary.largest.size() == named ? " and " : ", ";
        line += (summary.stationColumn ? "station " : "row ") + site.station;
        if (!site.site.empty())
            line += " (" + site.site + ")";
    }
    if (summary.largest.size() > named) {
        const std::size_t more = summary.largest.size() - named;
        line += " and " + std::to_string(more) + (more == 1 ? " more site" : " more sites");
    }
    return line;
}

std::string Count(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

CorridorPages::CorridorPages(const CorridorSummary& summary, const PrintableArea& area)
    : summary_(summary)
    , area_(area)
{
    // Rows go on a page while they and the footnotes of their distinct
    // notes fit above its bottom; a page holds one row at the least.
    const double footnoteWidth = TableSpan(area).second;
    const double bottom = area.height - BottomRoom;
    const double firstRow = TableTop + 2 * RowPitch + 1.5;
    std::vector<std::string_view> notes;
    double rows = firstRow;
    double footnotes = 0;
    for (std::size_t k = 0; k < summary.sites.size(); ++k) {
        const std::string_view note = summary.sites[k].notes;
        double added = 0;
        if (!note.empty() && std::find(notes.begin(), notes.end(), note) == notes.end())
            added =
                static_cast<double>(FootnoteLines(notes.size() + 1, note, footnoteWidth).lines.size()) * FootnotePitch;
        const double needed = rows + RowPitch + (footnotes + added > 0 ? 2 : 0) + footnotes + added;
        if (tableStarts_.empty() || (needed > bottom && rows > firstRow)) {
            tableStarts_.push_back(k);
            notes.clear();
            rows = firstRow;
            footnotes = 0;
            added = note.empty()
                        ? 0
                        : static_cast<double>(FootnoteLines(1, note, footnoteWidth).lines.size()) * FootnotePitch;
        }
        if (!note.empty() && std::find(notes.begin(), notes.end(), note) == notes.end())
            notes.push_back(note);
        rows += RowPitch;
        footnotes += added;
    }
}

PageDescription CorridorPages::page(std::size_t index) const
{
    if (index == 0)
        return firstPage();
    const std::size_t first = tableStarts_[index - 1];
    const std::size_t end = index < tableStarts_.size() ? tableStarts_[index] : summary_.sites.size();
    return tablePage(index, first, end);
}

PageDescription CorridorPages::firstPage() const
{
    PageBuilder page(area_);
    const double left = 20;
    const double width = area_.width - 2 * left;
    const Fitted project = FitWithEllipsis("Project Number :  " + summary_.project, area_.width - left - 5, Heading);
    if (project.shortened)
        page.shortened("Project Number");
    page.text(project.text, Heading, left, 5);
    double top = page.centred("CORRIDOR SUMMARY", Heading, 14) + 3;
    const auto line = [&](const std::string& text, std::string_view what) {
        const Wrapped wrapped = WrapLines(text, width, Line, 2, "    ");
        if (wrapped.shortened)
            page.shortened(what);
        for (const std::string& part : wrapped.lines)
            top = page.text(part, Line, left, top) + 1;
    };
    line("File: " + summary_.fileName, "File");
    std::string sites = "Sites: " + std::to_string(summary_.sites.size()) + " (" +
                        Count(summary_.computed, "computed", "computed") + ", " +
                        Count(summary_.sites.size() - summary_.computed, "not computed", "not computed") + ")";
    line(sites, "Sites");
    if (summary_.clearSpaceColumn) {
        line("Fit their clear space: " + std::to_string(summary_.fit) +
                 "; do not fit: " + std::to_string(summary_.notFit),
             "Fit");
    } else {
        line("Clear space: the file has no space_behind column, so no site is checked against one", "Clear space");
    }
    line(LargestLine(summary_), "Largest deflection");
    if (summary_.offChart > 0) {
        line("Not on the chart: " + Count(summary_.offChart, "site", "sites") +
                 " whose station cannot be read (see the table's notes)",
             "Not on the chart");
    }
    if (!summary_.stationColumn)
        line("Stations: the file has no station column; the row numbers stand in for them", "Stations");
    // The chart as wide as the table, no taller than it is wide by 1.3.
    const auto [tableLeft, tableWidth] = TableSpan(area_);
    const double chartTop = top + 4;
    const double height = std::max(20.0, std::min(tableWidth / 1.3, area_.height - BottomRoom - chartTop));
    page.description().chart = PageBox{tableLeft, chartTop, tableWidth, height};
    return std::move(page.description());
}

PageDescription CorridorPages::tablePage(std::size_t index, std::size_t first, std::size_t end) const
{
    PageBuilder page(area_);
    const auto [left, width] = TableSpan(area_);
    // The columns' texts are drawn smaller where the table is narrower than
    // the shares were made for, so that narrow paper cuts no number.
    double share = 0;
    for (const Column& column : Columns)
        share += column.share;
    const double scale = std::min(1.0, width / share);
    const TextStyle cellStyle{Cell.points * scale, false};
    const TextStyle headerStyle{HeaderCell.points * scale, true};
    const double gap = 2.2 * scale;  // mm between columns
    // Each column's left and right edge.
    std::array<std::pair<double, double>, Columns.size()> edges{};
    double x = left;
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        const double columnWidth = Columns[c].share / share * width;
        edges[c] = {x, x + columnWidth - gap};
        x += columnWidth;
    }
    const std::string heading =
        "Corridor summary: " + summary_.fileName + (summary_.project.empty() ? "" : ", project " + summary_.project);
    const Fitted fittedHeading = FitWithEllipsis(heading, width * 0.75, HeaderCell);
    page.text(fittedHeading.text, HeaderCell, left, 6);
    const std::string number = "Page " + std::to_string(index + 1) + " of " + std::to_string(count());
    page.text(number, HeaderCell, left + width - TextWidth(number, HeaderCell), 6);

    // A cell's text fitted into its column, numbers to its right edge.
    bool cut = false;
    const auto cell = [&](std::string_view text, std::size_t c, TextStyle style, double top) {
        // An empty cell is no run: a long table's pages hold enough.
        if (text.empty())
            return;
        const Fitted fitted = FitWithEllipsis(text, edges[c].second - edges[c].first, style);
        cut = cut || fitted.shortened;
        const double at = Columns[c].numeric ? edges[c].second - TextWidth(fitted.text, style) : edges[c].first;
        page.text(fitted.text, style, at, top);
    };
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        cell(Columns[c].name, c, headerStyle, TableTop);
        if (!Columns[c].unit.empty())
            cell(Columns[c].unit, c, headerStyle, TableTop + RowPitch);
    }
    std::vector<std::string_view> notes;
    double top = TableTop + 2 * RowPitch + 1.5;
    for (std::size_t k = first; k < end; ++k) {
        const CorridorSite& site = summary_.sites[k];
        std::string mark;
        if (!site.notes.empty()) {
            auto found = std::find(notes.begin(), notes.end(), std::string_view(site.notes));
            if (found == notes.end())
                found = notes.insert(notes.end(), site.notes);
            mark = std::to_string(found - notes.begin() + 1);
        }
        const auto cells = CellsOf(site, mark);
        for (std::size_t c = 0; c < cells.size(); ++c)
            cell(cells[c], c, cellStyle, top);
        top += RowPitch;
    }
    if (cut)
        page.shortened("Table cell");
    top += 2;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const Wrapped footnote = FootnoteLines(n + 1, notes[n], width);
        if (footnote.shortened)
            page.shortened("Note");
        for (const std::string& part : footnote.lines) {
            page.text(part, Footnote, left, top);
            top += FootnotePitch;
        }
    }
    return std::move(page.description());
}

std::string CorridorTitle(const CorridorSummary& summary)
{
    return "PCB corridor summary \u2013 " + summary.fileName;
}
