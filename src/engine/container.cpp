/*
 * Creates the bound services on demand, runs them and takes them down. Starting goes through the
 * bindings three times over: all instances are made, then initialised, then ticked each frame.
 * Asking for an instance builds its dependencies through the same lookup, so creation order can
 * differ from binding order. The end reverses this: ticking stops, services are disposed of, and
 * only then destroyed.
 */
#include "engine/container.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"

namespace tarvelon {
namespace {

std::string NameOf(std::type_index type) {
    // The demangler allocates with malloc, hence `free`. It gives null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    if (!name) {
        return type.name();
    }
    const std::string_view wrapped = name.get();
    // Keys are types wrapped in `std::type_identity`, so the name lies between the first `<` and
    // the last `>`; a template's own brackets survive.
    const std::size_t start = wrapped.find('<') + 1;
    return std::string(wrapped.substr(start, wrapped.rfind('>') - start));
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {
    // Lets a service take the container itself as a dependency.
    BindInstance(*this);
}

Container::~Container() {
    _ticking.Reset();
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        if (binding->disposable) {
            binding->disposable->Dispose();
        }
    }
    // A dependency is stored before the service that needed it, so taking from the back destroys
    // dependents first.
    while (!_owned.empty()) {
        // Moved out first: a destructor may ask for an object that is only made then.
        const auto last = std::move(_owned.back());
        _owned.pop_back();
    }
}

void Container::Start() {
    for (Binding& binding : _bindings) {
        Instance(binding);
    }
    for (const Binding& binding : _bindings) {
        if (binding.initializable) {
            binding.initializable->Initialize();
        }
    }
    _ticking = engine::Loop().Ticked.Subscribe(this, &Container::Tick);
}

void* Container::Instance(Binding& binding) {
    if (!binding.instance) {
        // If A needs B and B needs A, the second request for A finds the mark set but no instance,
        // and throws instead of recursing forever.
        if (std::exchange(binding.isBeingCreated, true)) {
            throw std::logic_error(NameOf(binding.type) + " depends on itself");
        }
        (this->*binding.create)(binding);
    }
    return binding.instance;
}

void* Container::Find(std::type_index type) {
    // Own bindings are searched first, so a child's binding hides its parent's.
    if (const auto resolver = _resolvers.find(type); resolver != _resolvers.end()) {
        return resolver->second();
    }
    return _parent ? _parent->Find(type) : nullptr;
}

void* Container::Require(std::type_index type) {
    if (void* const instance = Find(type)) {
        return instance;
    }
    throw std::logic_error("Nothing is bound as " + NameOf(type));
}

void Container::Tick() {
    for (const Binding& binding : _bindings) {
        // Caught per service, so one failure does not keep the others from their tick.
        try {
            if (binding.tickable) {
                binding.tickable->Tick();
            }
        } catch (const std::exception& failure) {
            log::Exception(failure);
        }
    }
}

}  // namespace tarvelon
