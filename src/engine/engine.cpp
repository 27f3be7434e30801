/*
 * Keeps the process-wide pointer to the running engine, set before that engine's other members are
 * built and cleared after they are gone.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/random.h"

namespace tarvelon {
namespace {

Engine* current = nullptr;  // NOLINT(*-avoid-non-const-global-variables): the one engine of the process

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    if (current) {
        // A constructor that throws runs no destructor, so the first engine stays current.
        throw std::logic_error("An engine is running already");
    }
    current = &engine;
}

Engine::Registration::~Registration() {
    current = nullptr;
}

Engine::Engine(std::uint64_t seed) {
    _ports.BindInstance(_loop);
    random::Seed(seed);
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

}  // namespace tarvelon
