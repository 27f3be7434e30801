/*
 * Turns a reward into an icon, a scale and an optional amount. Init chooses these by reward type,
 * looking up boosters and shields in the models given to Construct, so that call has to come
 * first. Show then writes them to the widgets, and ShowAll spreads a list of rewards over a fixed
 * set of views.
 */
#include "ui/popups/rewards/reward_item_view.h"

#include "core/cards/collectible_cards_model.h"
#include "engine/enum_names.h"
#include "toolkit/double_formater.h"
#include "ui/popups/rewards/chest_kind.h"

namespace tarvelon {
namespace {

constexpr auto PrayersIcon = "art/icons/mote.svg";
constexpr auto GoldIcon = "art/icons/coin.svg";
constexpr auto UnknownIcon = "art/icons/question.svg";
// Indexed by what PackIndexOf returns, so the order here must match it, and a new pack index needs
// a new entry.
constexpr std::array PackIcons = {"art/icons/pack_small.svg", "art/icons/pack_medium.svg", "art/icons/pack_big.svg"};

// These have no amount under them, and so have room to be larger.
constexpr qreal ChestScale = 1.2;
constexpr qreal ItemScale = 1.3;

}  // namespace

void RewardItemView::Construct(const ShopModel& shopModel, const ShieldsModel& shieldsModel) {
    _shopModel = &shopModel;
    _shieldsModel = &shieldsModel;
}

void RewardItemView::Init(const RewardInfo& reward) {
    const auto& [type, value, itemId] = reward;
    switch (type) {
        case Reward::InGameCurrency:
            return Show(PrayersIcon, 1, DoubleFormater::GetFormatedValue(value));
        case Reward::Gold:
            // Cut off, not rounded, so that 99.9 is formatted as 99 and does not promise 100.
            return Show(GoldIcon, 1, DoubleFormater::GetGroupedValue(std::trunc(value)));
        case Reward::Booster:
            return Show(BoosterIcon(itemId), 1, DoubleFormater::GetGroupedValue(std::trunc(value)));
        case Reward::Chest:
            // No amount is passed, so the label is emptied and the larger scale has its room.
            return Show(ChestKind::Of(itemId).icon, ChestScale);
        case Reward::Shield:
            return Show(ShieldIcon(itemId), ItemScale);
        case Reward::CardsChest:
            return Show(PackIcons[CollectibleCardsModel::PackIndexOf(itemId)], ItemScale);
        // Neither icon nor amount is touched here, so a view that is used again keeps its former
        // contents.
        default:
            log::Error("Cannot init view with not supported reward type {}", EnumName(type));
    }
}

// With three views and two rewards the third view is hidden; with five rewards the last two are
// not shown.
void RewardItemView::ShowAll(const QList<RewardItemView*>& views, std::span<const RewardInfo> rewards) {
    for (qsizetype i = 0; i < views.size(); ++i) {
        views[i]->setVisible(i < std::ssize(rewards));
        if (i < std::ssize(rewards)) {
            views[i]->Init(rewards[i]);
        }
    }
}

void RewardItemView::Show(std::string_view icon, qreal iconScale, const std::string& amount) {
    _icon->SetSource(icon);
    _icon->setScale(iconScale);
    // An empty amount stays empty, as a lone plus would otherwise stand under chests and shields.
    _value->SetText(_addPlus && !amount.empty() ? '+' + amount : amount);
}

std::string RewardItemView::BoosterIcon(const std::string& boosterId) const {
    const BoosterInfo* const booster = _shopModel->GetBoosterInfo(boosterId);
    // An unknown booster gets the question mark without a log entry, unlike an unknown shield.
    return booster ? booster->Icon : UnknownIcon;
}

std::string RewardItemView::ShieldIcon(const std::string& shieldId) const {
    const auto* const shield = _shieldsModel->GetShieldData(shieldId);
    if (!shield) {
        log::Error("Shield data with shield id {} wasn't find!", shieldId);
        return UnknownIcon;
    }
    return shield->Icon;
}

}  // namespace tarvelon

#include "moc_reward_item_view.cpp"
