#pragma once

#include <QUrl>

#include "engine/event.h"
#include "engine/ports/i_device.h"

namespace tarvelon {

/// What the desktop and the driver's device share: the rule for addresses. Web and mail addresses go outside,
/// "tarvelon:NAME" asks for one of the game's own documents, and anything else is refused.
class Device : public IDevice {
public:
    void OpenUrl(std::string_view url) final;

    /// What the local time service tells. A real device knows no better than its own clock; the driver's does.
    virtual DateTime TrueUtcNow() const { return UtcNow(); }

    Event<const std::string&> DocumentRequested;

private:
    virtual void OpenOutside(const QUrl& url) = 0;
};

}  // namespace tarvelon
