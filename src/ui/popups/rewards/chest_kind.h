#pragma once

#include "core/shop/shop_model.h"

namespace tarvelon {

/// What a chest looks like, shut and in halves, and what is in it.
struct ChestKind {
    ShopModel::RewardChest grade;
    std::string_view icon;
    std::string_view body;
    std::string_view top;

    /// Any id but those of the red and the blue chest names the plain one.
    static ChestKind Of(std::string_view chestId) {
        using enum ShopModel::RewardChest;
        if (chestId == ShopModel::RedChestId) {
            return {Rare, "art/icons/chest_red.svg", "art/icons/chest_red_body.svg", "art/icons/chest_red_top.svg"};
        }
        if (chestId == ShopModel::BlueChestId) {
            return {Epic, "art/icons/chest_blue.svg", "art/icons/chest_blue_body.svg", "art/icons/chest_blue_top.svg"};
        }
        return {Common, "art/icons/chest.svg", "art/icons/chest_body.svg", "art/icons/chest_top.svg"};
    }
};

}  // namespace tarvelon
