#pragma once

#include "ads/mediation.h"

namespace tarvelon {

/// One advertisement on screen, for as long as a watch follows it: the signals heard so far. The screen stays awake
/// while any of these lives, and the older audio player is muted during an interstitial.
class ad_showing {
public:
    /// Asks the mediation client to show. With no unit ready, that has `failed` at once.
    explicit ad_showing(ad_type type);
    ad_showing(const ad_showing&) = delete;
    ad_showing& operator=(const ad_showing&) = delete;
    ~ad_showing();

    /// Makes what a showing gives back when it ends, so that it is still there when a run ends in mid-watch.
    static void prepare();

    bool is_over() const { return rewarded || hidden || failed; }

    bool rewarded = false;
    bool hidden = false;
    bool failed = false;

private:
    void note(const stream<ad_type>& signal, bool& heard);

    ad_type m_type;
    subscriptions m_signals;
};

}  // namespace tarvelon
