#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// A service that is started once every service of its context exists.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

/// A service that is called once a frame, in binding order.
class ITickable {
public:
    virtual void Tick() = 0;

protected:
    ~ITickable() = default;
};

/// A service that is told of its context's end while all the others still exist.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// One context of single instances. A bound class is built from its constructor's reference parameters, dependencies
/// first, and destroyed in the opposite order. A child sees everything in its parent and must end before it.
/// A missing binding or a cycle is a fault of the build and throws `std::logic_error`.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds an object that outlives this context.
    template <class T>
    void BindInstance(T& instance) {
        // NOLINTNEXTLINE(*-const-cast): a resolver hands out T, which is const itself where it was bound const
        _resolvers[KeyOf<T>()] = [address = const_cast<std::remove_const_t<T>*>(&instance)] { return address; };
    }

    /// Binds an object and keeps it alive.
    template <class T>
    void BindInstance(std::shared_ptr<T> instance) {
        BindInstance(*instance);
        _owned.push_back(std::move(instance));
    }

    /// Binds a class so that only the listed interfaces resolve.
    template <class Class, class... Interfaces>
    void BindInterfaces() {
        Binding& binding = _bindings.emplace_back(KeyOf<Class>(), &Container::Create<Class>);
        (Expose<Class, Interfaces>(binding), ...);
    }

    template <class Class, class... Interfaces>
    void BindInterfacesAndSelf() {
        BindInterfaces<Class, Class, Interfaces...>();
    }

    /// Creates every bound class, initialises them in binding order, and ticks them from the next frame on.
    void Start();

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Require(KeyOf<T>()));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(KeyOf<T>()));
    }

    /// Calls `method` with the services that its reference parameters name.
    template <class Target, class Owner, class... Services>
    void Inject(Target& target, void (Owner::*method)(Services&...)) {
        (target.*method)(Resolve<Services>()...);
    }

    template <class Target>
    void Inject(Target& target) {
        Inject(target, &Target::Construct);
    }

private:
    static constexpr std::size_t MostDependencies = 16;

    /// Wrapped, so that a header can ask for a service that it has only declared.
    template <class T>
    static std::type_index KeyOf() {
        return typeid(std::type_identity<std::remove_const_t<T>>);
    }

    struct Binding {
        using Factory = void (Container::*)(Binding&);

        Binding(std::type_index boundType, Factory factory) : type(boundType), create(factory) {}

        std::type_index type;
        Factory create;
        bool isBeingCreated = false;
        void* instance = nullptr;
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        IDisposable* disposable = nullptr;
    };

    /// Stands for any parameter of `Class`'s constructor but the copy constructor's.
    template <class Class, std::size_t>
    struct Dependency {
        template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Class>) operator T&() const { return container.Resolve<T>(); }

        Container& container;
    };

    template <class Class, std::size_t... Index>
    std::shared_ptr<Class> Construct(std::index_sequence<Index...>) {
        static_assert(sizeof...(Index) <= MostDependencies, "The class is abstract, or takes more than references");
        if constexpr (std::is_constructible_v<Class, Dependency<Class, Index>...>) {
            return std::make_shared<Class>(Dependency<Class, Index>{*this}...);
        } else if constexpr (sizeof...(Index) <= MostDependencies) {
            return Construct<Class>(std::make_index_sequence<sizeof...(Index) + 1>());
        }
    }

    template <class Contract, class Class>
    static Contract* As([[maybe_unused]] Class* instance) {
        if constexpr (std::is_base_of_v<Contract, Class>) {
            return instance;
        } else {
            return nullptr;
        }
    }

    template <class Class>
    void Create(Binding& binding) {
        const auto instance = Construct<Class>(std::index_sequence<>());
        _owned.push_back(instance);
        binding.instance = instance.get();
        binding.initializable = As<IInitializable>(instance.get());
        binding.tickable = As<ITickable>(instance.get());
        binding.disposable = As<IDisposable>(instance.get());
    }

    template <class Class, class Exposed>
    void Expose(Binding& binding) {
        _resolvers[KeyOf<Exposed>()] = [this, &binding]() -> Exposed* {
            return static_cast<Class*>(Instance(binding));
        };
    }

    void* Instance(Binding& binding);
    void* Find(std::type_index type);
    void* Require(std::type_index type);
    void Tick();

    Container* _parent;
    std::deque<Binding> _bindings;
    std::unordered_map<std::type_index, std::function<void*()>> _resolvers;
    std::vector<std::shared_ptr<const void>> _owned;
    Subscription _ticking;
};

}  // namespace tarvelon
