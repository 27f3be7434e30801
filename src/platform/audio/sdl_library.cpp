#include "platform/audio/sdl_library.h"

#include <dlfcn.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "engine/log.h"

namespace tarvelon {
namespace {

constexpr const char* FileName = "libSDL2_mixer-2.0.so.0";

struct Opened {
    std::unique_ptr<const SdlLibrary> library;
    std::string fault;
};

/// Runs on another thread, and so only tells what went wrong.
Opened Open() {
    // Bound now, so that the main thread meets no symbol of it unresolved later.
    void* handle = dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        return {nullptr, dlerror()};
    }
    auto library = std::make_unique<SdlLibrary>();
#define TARVELON_SDL_FIND(name)                                                \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    if (!library->name) {                                                      \
        return {nullptr, fmt::format("{} lacks {}", FileName, #name)};         \
    }
    // NOLINTNEXTLINE(*-reinterpret-cast): dlsym hands out every function as a bare pointer
    TARVELON_SDL_FUNCTIONS(TARVELON_SDL_FIND)
#undef TARVELON_SDL_FIND
    return {std::move(library), {}};
}

struct Opening {
    std::once_flag begun;
    std::future<Opened> pending;
    std::once_flag ended;
    Opened outcome;
};

Opening& TheOpening() {
    static Opening opening;
    return opening;
}

}  // namespace

void SdlLibrary::BeginOpening() {
    Opening& opening = TheOpening();
    std::call_once(opening.begun, [&opening] { opening.pending = std::async(std::launch::async, Open); });
}

const SdlLibrary* SdlLibrary::Get() {
    BeginOpening();
    Opening& opening = TheOpening();
    std::call_once(opening.ended, [&opening] {
        opening.outcome = opening.pending.get();
        if (!opening.outcome.library) {
            log::Info("No sound library, so the game stays silent: {}", opening.outcome.fault);
        }
    });
    return opening.outcome.library.get();
}

}  // namespace tarvelon
