#include "ui_framework/older/watch_ad_availability.h"

#include <cmath>

#include "ads/ads.h"
#include "engine/engine.h"

namespace tarvelon {
namespace {

constexpr double DegreesPerSecond = 2 / 0.015;

}  // namespace

void watch_ad_availability::Update() {
    _blocker_image->setVisible(ads::instance().is_watch_blocked());
    _rotating_element->setRotation(std::fmod(engine::Time() * DegreesPerSecond, 360));
}

}  // namespace tarvelon

#include "moc_watch_ad_availability.cpp"
