#pragma once

#include <functional>
#include <string>

#include "engine/interface.h"

namespace tarvelon {

/// The popup through which the people of a cut-scene speak, which lies in a layer above the scene.
class ISpeechBubble : public Interface {
public:
    struct Line {
        bool isLeft = false;
        std::string speakerKey;
        std::string textKey;
        int horizontalShift = 0;
    };

    /// Opens the bubble if need be. `onNext` runs when the player has read on.
    virtual void Say(const Line& line, std::function<void()> onNext) = 0;
    virtual void Close() = 0;
    virtual void CloseOtherPopups() = 0;
};

}  // namespace tarvelon
