/*
 * Waits once, then swaps the two animators' visibility without a pause between.
 */
#include "ui_framework/developer_probes.h"

namespace tarvelon {

Task<> test::Swap() {
    constexpr double SwapAfter = 3;
    co_await Delay(SwapAfter);
    _animator->setVisible(false);
    _controller->setVisible(true);
}

}  // namespace tarvelon

#include "moc_developer_probes.cpp"
