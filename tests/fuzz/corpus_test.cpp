#include <gmock/gmock.h>

#include "fuzz/odd_value.h"
#include "fuzz/readers.h"
#include "support/scratch_folder.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

constexpr int MutationsOfASample = 100;

// The short form of fuzzing, which needs no clang: the samples, what libFuzzer once found, and variations of both.
TEST(Fuzzing, NoReaderIsUpsetByItsCorpusOrAVariationOfIt) {
    for (const auto& [name, read] : Readers()) {
        for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "tests/fuzz/corpus" / name)) {
            const std::string sample = ReadFile(file);
            Random chance(sample.size());
            for (int turn = 0; turn <= MutationsOfASample; ++turn) {
                const std::string text = turn == 0 ? sample : WithAnOddValue(sample, chance);
                ASSERT_NO_THROW(read(text)) << name << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace tarvelon
