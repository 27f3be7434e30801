#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/interface.h"

namespace tarvelon {

/// How far a download has come. It runs to its end whether or not anybody keeps looking.
struct DownloadOperation {
    enum class Outcome { Running, Succeeded, Failed };

    Outcome Status = Outcome::Running;
    /// From 0 to 1.
    float PercentComplete = 0;

    bool IsDone() const { return Status != Outcome::Running; }
    bool Succeeded() const { return Status == Outcome::Succeeded; }
};

using DownloadHandle = std::shared_ptr<const DownloadOperation>;

/// Downloadable content. An asset whose reference begins with "bundles/NAME" belongs to the bundle NAME and can be
/// loaded once that bundle is on the device; every other asset ships with the game.
class IBundles : public Interface {
public:
    /// The bytes still to fetch: 0 when the asset can be loaded now, nothing when its bundle is unknown.
    virtual std::optional<std::int64_t> DownloadSize(std::string_view reference) = 0;

    /// Starts the download of the asset's bundle, or joins the one that is running. With nothing to fetch the
    /// operation is done at once. A failed download leaves nothing behind and can be started again.
    virtual DownloadHandle Download(std::string_view reference) = 0;

    /// Deletes every downloaded bundle from the device. Those in use stay loadable until the game ends.
    virtual void ClearCache() = 0;
};

}  // namespace tarvelon
