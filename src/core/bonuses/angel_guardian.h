#pragma once

#include "core/bonuses/bonus_context.h"

namespace tarvelon {

/// Hands out the angel's reward once its gauge is full. The world's processor fills the gauge and draws the next one.
class AngelGuardian {
public:
    explicit AngelGuardian(const BonusContext& context) : _context(context) {}

    float Progress() const;
    bool IsAvailable() const;
    bool Gather(bool doubled);

    void ReportChange();
    /// For a new world, whose angel is no news.
    void TakeAsReported() { _lastReported = IsAvailable(); }

private:
    const BonusContext& _context;
    bool _lastReported = false;
};

}  // namespace tarvelon
