#pragma once

#include "engine/interface.h"

namespace tarvelon {

/// How far the background downloads have come. One that failed counts as done: whoever needs it tries again.
class IDLCManager : public Interface {
public:
    virtual bool IsAllBackgroundDownloadsReady() const = 0;

    /// True once more than `index` downloads have ended in this run, or the whole list has been walked.
    virtual bool IsBackgroundDownloadReady(int index) const = 0;
};

}  // namespace tarvelon
