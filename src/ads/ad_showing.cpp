/*
 * Follows one advertisement by latching the mediation client's signals into flags, while its own
 * lifetime holds the screen awake and, for an interstitial, the sound muted.
 */
#include "ads/ad_showing.h"

#include "engine/engine.h"
#include "engine/ports/i_device.h"
#include "services/older/application.h"
#include "services/older/sounder2.h"

namespace tarvelon {
namespace {

struct Showings {
    int count = 0;
};

// The count is shared by all showings: when the first of two that overlap ends, it goes from 2 to
// 1 and the screen stays awake.
void CountShowing(int change) {
    int& count = engine::Singleton<Showings>().count;
    count += change;
    engine::Port<IDevice>().SetKeepAwake(count > 0);
}

}  // namespace

ad_showing::ad_showing(ad_type type) : m_type(type) {
    mediation& client = mediation::instance();
    // Subscribed before the request below, so that a signal raised during it is heard.
    note(client.on_video_do_reward, rewarded);
    note(client.on_video_hidden, hidden);
    note(client.on_video_failed, failed);
    CountShowing(+1);
    if (type == ad_type::interstitials) {
        sounder2::instance().mute();
    }
    failed = !(type == ad_type::interstitials ? client.show_interstitial() : client.show_rewarded());
}

ad_showing::~ad_showing() {
    CountShowing(-1);
    if (m_type == ad_type::interstitials) {
        sounder2::instance().unmute();
    }
}

void ad_showing::prepare() {
    engine::Singleton<Showings>();
    application::instance();
    sounder2::instance();
}

void ad_showing::note(const stream<ad_type>& signal, bool& heard) {
    // A flag once set stays set, and signals for the other type leave it alone.
    signal.subscribe(m_signals, [this, &heard](ad_type type) { heard = heard || type == m_type; });
}

}  // namespace tarvelon
