/*
 * Checks the rows that the CSV reader makes from small texts and from one very long quoted field.
 */
#include "toolkit/csv_reader.h"

#include <gmock/gmock.h>

namespace tarvelon {
namespace {

TEST(CsvReader, SplitsOutsideQuotesAndSkipsRowsWithoutAKey) {
    const std::string commas(2'000'000, ',');
    // A row with an empty first field is dropped, a field beyond the header is ignored, and a row
    // that is too short lacks the key altogether, unlike a quoted empty field, which is kept as
    // "".
    const struct {
        std::string text;
        std::vector<CSVReader::Row> rows;
    } cases[] = {
        {"", {}},
        {"id,en\n", {}},
        {"id,en\nA,\"x, y\"", {{{"id", "A"}, {"en", "x, y"}}}},
        {"id,en\r\n,lost\n\rA\r\rB,\"\",extra\nC,a\\b",
         {{{"id", "A"}}, {{"id", "B"}, {"en", ""}}, {{"id", "C"}, {"en", "ab"}}}},
        {"id,en\nA,b\"c,d", {{{"id", "A,b\"c"}, {"en", "d"}}}},
        {"id,en\nA,\"" + commas + '"', {{{"id", "A"}, {"en", commas}}}},
    };
    for (const auto& [text, rows] : cases) {
        // A plain comparison, as EXPECT_EQ would print the two million commas on failure.
        EXPECT_TRUE(CSVReader::ReadText(text) == rows) << text.substr(0, 60);
    }
}

}  // namespace
}  // namespace tarvelon
