/*
 * Checks how numbers, amounts of money and durations are turned into text, and how language tables
 * are chosen. The amounts live in one static list that two tests run, once under the default C
 * locale and once under a German one, so both must give the same texts. The fixture fills the
 * string table before a test body starts. The tests of durations and tables then change the
 * language, and what they expect depends on whether a language has been loaded by that point.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <locale>

#include "engine/scope_exit.h"
#include "support/scratch_folder.h"
#include "support/test_engine.h"
#include "toolkit/double_formater.h"
#include "toolkit/localization.h"
#include "toolkit/number_texts.h"
#include "toolkit/time_texts.h"

namespace tarvelon {
namespace {

struct Formatting : testing::Test, TestEngine {
    Formatting() { strings.texts = {{"Thousands", "K"}, {"Billions", "B"}, {"Infinity", "endless"}}; }

    // With a fraction, digits are cut off: 5.67 gives 5.6 and 99999 gives 99.9K. Without one the
    // value is rounded, so the same inputs give 6 and 100K. A plain value from 10 up loses its
    // fraction in both forms, as 12.7 shows.
    static void ExpectAmounts() {
        const struct {
            double value;
            const char* withFraction;
            const char* whole;
        } cases[] = {
            {0, "0.0", "0"},
            {5.67, "5.6", "6"},
            {12.7, "13", "13"},
            {999.5, "1,000", "1,000"},
            {1000, "1,000", "1,000"},
            {1234, "1.23K", "1K"},
            {12345, "12.3K", "12K"},
            {99999, "99.9K", "100K"},
            {123456, "123K", "123K"},
            {1e6, "1,000K", "1,000K"},
            {1.234e6, "1.23", "1"},  // The table has no word for millions.
            {2.5e9, "2.50B", "3B"},
            {-1234.5, "-1.23K", "-1K"},
            {2e66, "endless", "endless"},
            {HUGE_VAL, "endless", "endless"},
            {-1e300, "-endless", "-endless"},
            {NAN, "NaN", "NaN"},
        };
        for (const auto& [value, withFraction, whole] : cases) {
            EXPECT_EQ(DoubleFormater::GetFormatedValue(value), withFraction);
            EXPECT_EQ(DoubleFormater::GetFormatedValue(value, false), whole);
        }
        EXPECT_EQ(DoubleFormater::GetFormatedPercent(0.256), "26");
        // 12.345 is 1234.5 percent, shortened here to one decimal, where the amount -1234.5 above
        // keeps two.
        EXPECT_EQ(DoubleFormater::GetFormatedPercent(12.345), "1.2K");
    }
};

TEST_F(Formatting, AmountsAreShortened) {
    ExpectAmounts();
}

TEST_F(Formatting, AGermanSystemLocaleChangesNoAmount) {
    const ScratchFolder locales;
    // The locale is compiled into the scratch folder, so the test doesn't depend on which locales
    // the machine has installed.
    ASSERT_EQ(std::system(("localedef -i de_DE -f ISO-8859-1 " + (locales / "de_DE").string()).c_str()), 0);
    setenv("LOCPATH", locales.Path().c_str(), 1);
    // Declared after the folder and so destroyed before it: the process is back on the C locale by
    // the time the files are removed.
    const ScopeExit restore([] {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    });
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
    // Proves that the decimal comma is in force. Without this check the amounts could pass under
    // an unchanged locale.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    ExpectAmounts();
}

TEST_F(Formatting, RoundingKeepsSignificantDigitsWithTiesToEven) {
    const struct {
        double value;
        int digits;
        // A tie goes to the even digit: 125 is 12.5 tens and becomes 120, while 135 is 13.5 tens
        // and becomes 140.
        double rounded;
    } cases[] = {{123456, 2, 120000}, {125, 2, 120}, {135, 2, 140}, {-125, 2, -120}, {0.012345, 3, 0.0123}, {0, 2, 0}};
    for (const auto& [value, digits, rounded] : cases) {
        EXPECT_EQ(DoubleFormater::Round(value, digits), rounded);
    }
}

TEST_F(Formatting, TheOlderLayerGroupsShortensAndNamesNumbers) {
    using namespace helpers;
    // The unit is picked before rounding, so 999600 becomes 999.6 thousands and then 1000K, not
    // 1M. The mantissa and the exponent are separate texts: 12345 gives 1.235*10 from one call and
    // 4 from the other.
    const std::pair<std::string, const char*> cases[] = {
        {to_formated_money_text(123), "123"},
        {to_formated_money_text(1234567890), "1,234,567,890"},
        {to_formated_money_text(-500000), "-500,000"},
        {add_spaces("1234567890123"), "1234 567 890 123"},
        {to_short_number(999), "999"},
        {to_short_number(1000), "1K"},
        {to_short_number(1500), "1.5K"},
        {to_short_number(999600), "1000K"},
        {to_short_number(25'400'000'000'000), "25T"},
        {get_formated_number(12345), "1.235*10"},
        {get_formated_power_of_10(12345), "4"},
        {get_formated_number(0.5), "0.5*10"},
        {get_number_and_name_as_string(12.5, false), "12.5"},
        {get_number_and_name_as_string(999999.6, false), "1,000,000"},
        {get_number_and_name_as_string(1234567, false), "1.235 million"},
        {get_number_and_name_as_string(12345678901, true), "12.346 E9"},
        {get_number_and_name_as_string(HUGE_VAL, false), "10 uncentillion"},
        {get_name_by_power_of_10(5, false), ""},
        {get_name_by_power_of_10(32, false), "nonillion"},
        {get_name_by_power_of_10(66, false), "unvigintillion"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST_F(Formatting, DurationsUseTheLoadedUnitNames) {
    using namespace helpers;
    using namespace std::chrono_literals;
    // No language is loaded yet, so the 2 hours and 5 minutes in 7500 seconds come out without
    // unit names. This line has to stay ahead of set_language.
    EXPECT_EQ(seconds_to_formated_time(7500, 2, true), "2 5");
    localization::set_language(localization::language_name::english, false);
    const std::pair<std::string, const char*> cases[] = {
        {seconds_to_formated_time(90061, 3, true), "1d 1h"},
        {seconds_to_formated_time(3600, 2, true), "1h"},
        {seconds_to_formated_time(3661, 2, false), "1 hrs 1 min"},
        {seconds_to_formated_time(3600, 3, true), "1h 0m 0s"},
        {seconds_to_formated_time(61, 1, true), "1m 1s"},
        {seconds_to_formated_time(-75, 2, true), "-15s"},
        {to_string_dhms(-75s, 2, true), "0s"},
        {timespan_to_hms_string_OLD(309s, true), "05:09"},
        {timespan_to_hms_string_OLD(100h, true), "100:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Half seconds go to the even number: 1.5 and 2.5 both become 2.
    EXPECT_EQ(to_long(DateTime(1500ms)), 2);
    EXPECT_EQ(to_long(DateTime(2500ms)), 2);
}

TEST_F(Formatting, AnExternalTableOverridesTheMainOneUntilTheNextLoad) {
    content.overrides["more.csv"] = "id,english,german\nSHORT_DAY,sol,Sol";
    localization::set_external_files({"more"});
    localization::set_language(1);
    EXPECT_EQ(localization::language(), localization::language_name::german);
    EXPECT_EQ(localization::localize("SHORT_DAY"), "Sol");

    // The list of files is changed before the language is set again. With the list empty, that
    // load brings back the main table's text instead of the override's "sol".
    localization::set_external_files({});
    localization::set_language(0);
    EXPECT_EQ(localization::localize("SHORT_DAY"), "d");
    // The override table has columns for english and german, so asking it for another language
    // throws.
    EXPECT_THROW(localization::load_language("more", "russian"), std::out_of_range);
}

}  // namespace
}  // namespace tarvelon
