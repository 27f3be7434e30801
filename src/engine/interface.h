#pragma once

namespace tarvelon {

/// The base of every interface: deletable through itself, and never sliced.
class Interface {
public:
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;

protected:
    Interface() = default;
};

}  // namespace tarvelon
