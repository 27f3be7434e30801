#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reads a comma-separated table whose first line names the columns. A comma inside double quotes does not split,
/// and a line whose first cell is empty is skipped. The work is linear in the text, however long a line is.
namespace tarvelon::CSVReader {

using Row = std::map<std::string, std::string>;

std::vector<Row> ReadText(std::string_view text);
/// The table among the built-in resources, or no rows when there is none.
std::vector<Row> Read(const std::string& file);

}  // namespace tarvelon::CSVReader
