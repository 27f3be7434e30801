#pragma once

#include <string_view>

#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// What the close of a popup means for interstitials.
enum class AdBreak {
    None,
    /// It ends a story or a return, which nothing should interrupt.
    Excluded,
    /// One of the big windows that the main screen opens.
    Window,
    /// An offer or a small notice.
    Popup,
};

/// What the advertisement service needs to know of the screens.
class IAdBreaks : public Interface {
public:
    virtual bool IsMainScreenOpen() const = 0;
    virtual bool IsMainScreenHiddenOrInTransition() const = 0;

    /// With the name of the popup's exact type.
    Event<std::string_view, AdBreak> PopupClosed;
};

}  // namespace tarvelon
