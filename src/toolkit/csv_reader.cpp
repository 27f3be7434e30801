/*
 * Turns text into rows in three steps: lines, then cells, then a map from column name to cell. The
 * pieces in between are views into the text, which must outlive them; the strings in the rows are
 * copies. Lines are split before quotes are looked at, so a cell cannot hold a line break.
 */
#include "toolkit/csv_reader.h"

#include <algorithm>

#include "toolkit/resources.h"

namespace tarvelon::CSVReader {
namespace {

constexpr char Quote = '"';
using Pieces = std::vector<std::string_view>;

/// A two-character line end leaves an empty line behind, which is skipped like any other.
Pieces SplitLines(std::string_view text) {
    Pieces lines;
    // At the last line `end` is npos, and npos + 1 wraps to 0, so the step removes nothing before
    // the loop stops. Even an empty text gives one empty line, which lets ReadText call front.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
    }
    return lines;
}

/// Splits at every comma that an even number of quotes follows.
Pieces SplitCells(std::string_view line) {
    Pieces cells;
    // Counting once and then down keeps the work linear. In a,"b,c",d the count is 2 at the first
    // comma, 1 at the second and 0 at the third, so the second does not split.
    auto quotesAhead = std::ranges::count(line, Quote);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == Quote) {
            --quotesAhead;
        } else if (line[i] == ',' && quotesAhead % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string Unquoted(std::string_view cell) {
    // A cell of nothing but quotes gives npos here, and min turns that into the whole length. In
    // the next line npos + 1 is 0, so the result is empty.
    cell.remove_prefix(std::min(cell.find_first_not_of(Quote), cell.size()));
    std::string text(cell.substr(0, cell.find_last_not_of(Quote) + 1));
    std::erase(text, '\\');
    return text;
}

Row MakeRow(const Pieces& names, const Pieces& cells) {
    Row row;
    // Cells beyond the named columns are dropped, and a column without a cell is missing from the
    // row rather than empty.
    for (std::size_t column = 0; column < std::min(names.size(), cells.size()); ++column) {
        row[std::string(names[column])] = Unquoted(cells[column]);
    }
    return row;
}

}  // namespace

std::vector<Row> ReadText(std::string_view text) {
    const Pieces lines = SplitLines(text);
    const Pieces names = SplitCells(lines.front());
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        // The test is on the raw cell, so a line whose first cell is just a pair of quotes is
        // kept.
        if (const Pieces cells = SplitCells(lines[line]); !cells.front().empty()) {
            rows.push_back(MakeRow(names, cells));
        }
    }
    return rows;
}

std::vector<Row> Read(const std::string& file) {
    return ReadText(resources::LoadText(file).value_or(""));
}

}  // namespace tarvelon::CSVReader
