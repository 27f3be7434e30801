/*
 * Connects the readers to libFuzzer. One input in four gets an odd value from WithAnOddValue, the
 * rest libFuzzer's own mutation, and each is then passed to the one reader chosen for the process.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/lookup.h"
#include "fuzz/odd_value.h"
#include "fuzz/readers.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    tarvelon::Random chance(seed);
    if (chance.Range(0, 4) > 0) {
        return LLVMFuzzerMutate(bytes, size, room);
    }
    // The text is a copy, so the buffer can be overwritten. No more than room bytes are written,
    // and their number is the new size.
    return WithAnOddValue({bytes, bytes + size}, chance).copy(reinterpret_cast<char*>(bytes), room);
}

/// libFuzzer's entry. It has the command line to itself, so the reader is named in the environment.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const char* const name = std::getenv("TARVELON_READER");
    static const auto readers = tarvelon::Readers();
    // An unset variable is a null pointer, which must not be made into a string.
    static const auto* const reader = tarvelon::FindBy(readers, &tarvelon::Reader::name, name ? name : "");
    if (!reader) {
        std::fputs("Set TARVELON_READER to the name of a folder of tests/fuzz/corpus.\n", stderr);
        // Skips the exit handlers, where libFuzzer would report the exit as a finding.
        std::_Exit(EXIT_FAILURE);
    }
    reader->read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
