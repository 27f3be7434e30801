/*
 * Sets the pictures and title of the coming chapter, then runs a coroutine that fills the bar over
 * time. Init can be called again for the next journey, as it overwrites the pictures and restarts
 * the fill. A world without a model still gets a title, but no pictures.
 */
#include "scene/transitions/world_preloader.h"

#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/lookup.h"
#include "engine/text.h"

namespace tarvelon {
namespace {

// Keys count chapters from 1: index 2 gives "episode_3_name" in world 0 and "episode_20_3_name" in
// world 20, if that is a campaign.
std::string TitleKey(const TarvelonWorldModel* model, int worldId, int chapterIndex) {
    if (worldId == 0) {
        return Fill(WorldPreloader::ChapterNameLangKeyTemplate, chapterIndex + 1);
    }
    if (model && model->IsCampaignWorld()) {
        return Fill(WorldPreloader::ChapterNameLangKeyTemplate, fmt::format("{}_{}", worldId, chapterIndex + 1));
    }
    const bool isEvent = model && model->IsEvent();
    return Fill(isEvent ? WorldPreloader::EventNameLangKeyTemplate : WorldPreloader::WorldNameLangKeyTemplate, worldId);
}

void ShowPicture(Sprite& view, const SpriteAssetMapping* picture) {
    view.SetSource(picture ? picture->Reference : std::string());
}

}  // namespace

void WorldPreloader::Init(int worldId, int chapterIndex, float startLoadingTimeout, float loadingDuration) {
    const TarvelonWorldModel* model = _worlds->GetWorldModel(worldId);
    ShowPicture(*_castleView, model ? ItemAt(model->PreloaderCastleViewsByChapter, chapterIndex) : nullptr);
    ShowPicture(*_centeryView, model ? ItemAt(model->PreloaderDateViewsByChapter, chapterIndex) : nullptr);
    _chapterName->SetKey(TitleKey(model, worldId, chapterIndex));
    _viewAnimator->Play("Idle");
    _routines.Restart(FillProgress(startLoadingTimeout, loadingDuration));
}

Task<> WorldPreloader::FillProgress(float startLoadingTimeout, float loadingDuration) {
    _progressFill->SetFillAmount(0);
    if (startLoadingTimeout > 0 && loadingDuration > 0) {
        co_await Delay(startLoadingTimeout);
    }
    _viewAnimator->SetTrigger("Activate");
    // A duration of 0 skips the loop and with it the division, so the bar goes straight to full.
    for (const double start = engine::Time(); engine::Time() - start < loadingDuration;) {
        _progressFill->SetFillAmount((engine::Time() - start) / loadingDuration);
        co_await NextFrame();
    }
    // The last step inside the loop can stop short of 1.
    _progressFill->SetFillAmount(1);
}

}  // namespace tarvelon

#include "moc_world_preloader.cpp"
