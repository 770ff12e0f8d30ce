/*
 * Reads a batch's results back into a CorridorSummary. The header must end in the batch's output
 * columns, with or without the clear-space ones. The file's own columns before them go to
 * BatchColumns::FromHeader, and the first one named "station" is noted. Each record then becomes a
 * CorridorSite, kept as the batch wrote it except for captions, the barrier flag and parsed
 * numbers. Records are gathered in a deque and moved into the summary's vector, and OrderAndCount
 * must run last to sort and count them.
 */
#include "corridor/CorridorResults.h"

#include "batch/BatchColumns.h"
#include "batch/CsvReader.h"
#include "batch/OutcomeColumns.h"
#include "batch/SelectionSpellings.h"
#include "batch/Spelling.h"
#include "corridor/CellNumber.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace
{

using Input = BatchColumns::Input;

// The input window's caption of a selection the batch accepted.
std::string ConfigurationCaption(std::string_view field)
{
    // A field that spells no configuration and one that spells None both give an empty caption.
    // Configurations are matched against both the names and the captions.
    const Configuration* chosen = OptionSpelled(field, ConfigurationNames, ConfigurationCaptions);
    if (chosen == nullptr || *chosen == Configuration::None)
        return {};
    return std::string(OptionOf(*chosen).caption);
}

std::string PavementCaption(std::string_view field)
{
    // Pavements are matched against PavementNames only.
    const Pavement* chosen = OptionSpelled(field, PavementNames);
    if (chosen == nullptr || *chosen == Pavement::None)
        return {};
    return std::string(OptionOf(*chosen).caption);
}

// Where the results' columns stand.
struct ResultColumns
{
    // Output columns start at this index.
    std::size_t fileColumns = 0;  // the batch's own follow
    bool clearSpace = false;
    // The first file column named "station"; empty when there is none.
    std::optional<std::size_t> station;
};

// True when the last names equal the output column names in order. The size test comes first so
// that the end iterator never steps back past the start.
bool EndsInOutputColumns(const std::vector<std::string_view>& names, bool clearSpace)
{
    const auto output = OutputColumnNames(clearSpace);
    return names.size() >= output.size() && std::equal(output.begin(), output.end(), names.end() - output.size());
}

std::string Trimmed(std::string_view field)
{
    return std::string(WithoutSurroundingBlanks(field));
}

}  // namespace

Result<CorridorSummary, std::string> ReadCorridorResults(std::istream& results, const BatchDialect& dialect,
                                                         const CorridorOptions& options,
                                                         const CorridorProgressCallback& progress)
{
    CsvReader reader(results);
    std::vector<std::string_view> fields;
    if (!reader.next(fields))
        return Failure{std::string("the results have no header")};
    ResultColumns at;
    // The clear-space layout is tried first, and the plain layout only if that one does not match.
    at.clearSpace = EndsInOutputColumns(fields, true);
    if (!at.clearSpace && !EndsInOutputColumns(fields, false))
        return Failure{std::string("the results' header does not end in the batch's columns")};
    // For example, a 10-field header ending in 4 output names leaves 6 file columns.
    at.fileColumns = fields.size() - OutputColumnNames(at.clearSpace).size();
    const auto header =
        BatchColumns::FromHeader(std::vector<std::string_view>(fields.begin(), fields.begin() + at.fileColumns), 1);
    if (!header)
        return Failure{header.error().message};
    const BatchColumns& columns = header.value();
    // The loop stops at the first match.
    for (std::size_t k = 0; k < at.fileColumns && !at.station; ++k) {
        if (EqualIgnoringCase(WithoutSurroundingBlanks(fields[k]), "station"))
            at.station = k;
    }

    CorridorSummary summary;
    summary.project = options.project;
    summary.fileName = options.fileName;
    summary.stationUnit = options.stationUnit;
    summary.stationColumn = at.station.has_value();
    summary.clearSpaceColumn = at.clearSpace;
    summary.decimalSeparator = std::string(1, dialect.decimalSeparator);
    // Output fields are read at fixed offsets from here: +1 deflection, +3 notes, and with clear
    // space +4 fits and +5 spare.
    const std::size_t outcome = at.fileColumns;
    // Gathered in a deque, whose growth copies nothing, and moved into the
    // summary's vector once their number is known, a record at a time: a
    // growing vector would hold its old and its new storage at once.
    std::deque<CorridorSite> read;
    while (reader.next(fields)) {
        // Only the header's column count is required; any extra fields are ignored.
        if (fields.size() < outcome + OutputColumnNames(at.clearSpace).size())
            return Failure{"line " + std::to_string(reader.recordLine()) + " has too few fields for the results"};
        CorridorSite site;
        // Data rows are counted from 1, without the header.
        site.row = read.size() + 1;
        const auto field = [&](Input column) { return Trimmed(fields[columns.position(column)]); };
        site.site = field(Input::Site);
        site.lanes = field(Input::Lanes);
        site.width = field(Input::Width);
        site.offset = field(Input::Offset);
        site.speed = field(Input::Speed);
        site.configuration = ConfigurationCaption(fields[columns.position(Input::Config)]);
        site.pavement = PavementCaption(fields[columns.position(Input::Pavement)]);
        const bool* barrier =
            ValueSpelled(fields[columns.position(Input::Barrier)], BarrierSpellings, SpreadsheetBooleans);
        // A barrier spelling that is not recognised counts as not selected.
        site.barrierTypeSelected = barrier != nullptr && *barrier;
        // The deflection is stored untrimmed, as written; only a non-empty text gets a numeric
        // value.
        site.deflection = std::string(fields[outcome + 1]);
        if (!site.deflection.empty())
            site.deflectionValue = CellNumber(site.deflection);
        site.notes = std::string(fields[outcome + 3]);
        // The calculation's own words for a value beyond the tables.
        site.extrapolated =
            site.deflectionValue && site.notes.find("the deflection is extrapolated") != std::string::npos;
        // Without the clear-space columns, fits stays empty, so OrderAndCount counts no site as
        // fitting or not fitting.
        if (at.clearSpace) {
            site.clearSpace = field(Input::SpaceBehind);
            if (!site.clearSpace.empty())
                site.clearSpaceValue = CellNumber(site.clearSpace);
            site.fits = std::string(fields[outcome + 4]);
            site.spare = std::string(fields[outcome + 5]);
        }
        if (at.station) {
            site.station = Trimmed(fields[*at.station]);
            // Stations are parsed with the file's decimal mark, while the summary shows the
            // separator the batch writes.
            StationReading reading = ReadStation(site.station, options.stationUnit, dialect.fileDecimalMark);
            site.place = reading.value;
            site.stationProblem = reading.problem;
            // The problem is added after any existing message with "; ", for example "msg;
            // problem; the site is not on the chart".
            if (!reading.value)
                site.notes.append(site.notes.empty() ? "" : "; ")
                    .append(reading.problem + "; the site is not on the chart");
        } else {
            // With no station column, the row number serves as both the text and the place, so
            // every site is on the chart.
            site.station = std::to_string(site.row);
            site.place = static_cast<double>(site.row);
        }
        read.push_back(std::move(site));
        // Progress is reported at 1000, 2000, … rows; bytesRead stays 0 in this stage.
        if (progress && read.size() % CorridorProgressRows == 0)
            progress({CorridorProgress::Stage::Summarizing, 0, read.size()});
    }
    // Checked after the loop because next returns false both at the end and on a syntax error.
    if (const CsvSyntaxError* error = reader.error())
        return Failure{"line " + std::to_string(error->line) + ": " + error->message};
    // Reserving once means the push_backs below never reallocate.
    summary.sites.reserve(read.size());
    while (!read.empty()) {
        summary.sites.push_back(std::move(read.front()));
        read.pop_front();
    }
    // The final count is always reported, so a multiple of 1000 is reported twice.
    if (progress)
        progress({CorridorProgress::Stage::Summarizing, 0, summary.sites.size()});
    OrderAndCount(summary);
    return summary;
}
