/*
 * Checks what popups do in less ordinary cases: an advertisement not yet ready, four rewards at
 * once, a level past the end of the rewards, an episode without a price. Several tests get there
 * by changing models directly or by going offline, and then drive the game by script. Click()
 * presses a button without a tap on the screen, and HeardSounds stands in for the sound service to
 * record one-shots.
 */
#include <gmock/gmock.h>

#include "ads/ads.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "services/audio/i_audio_service.h"
#include "services/mmp.h"
#include "support/played_world.h"
#include "ui/popups/bonuses/watch_ad_for_gold_popup.h"
#include "ui/popups/chapters/chapters_all_popup.h"
#include "ui/popups/holiness/holiness_level_up_popup.h"
#include "ui/popups/rewards/reward_popup.h"
#include "view/templates.h"
#include "view/widgets/button.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Hears the one-shots that the screens ask for while it lives, and passes everything on to the game's sound.
class HeardSounds final : public IAudioService {
public:
    // The reference binds to the current service before the body installs this object; in the
    // other order it would forward to itself without end. The service found here must outlive this
    // object.
    HeardSounds() : _game(*Instance()) { SetInstance(this); }
    // Puts the earlier service back, so that Instance() does not lead to this object once it is
    // gone.
    ~HeardSounds() override { SetInstance(&_game); }

    bool MuteSound() const override { return _game.MuteSound(); }
    void SetMuteSound(bool muted) override { _game.SetMuteSound(muted); }
    bool MuteMusic() const override { return _game.MuteMusic(); }
    void SetMuteMusic(bool muted) override { _game.SetMuteMusic(muted); }
    bool Vibrate() const override { return _game.Vibrate(); }
    void SetVibrate(bool allowed) override { _game.SetVibrate(allowed); }
    void Preload(const std::string& soundId) override { _game.Preload(soundId); }
    bool Play(const std::string& soundId, bool looped) override { return _game.Play(soundId, looped); }
    void PlayDelayed(const std::string& soundId, float timeout, bool looped) override {
        _game.PlayDelayed(soundId, timeout, looped);
    }
    void PlayOneShot(const std::string& soundId, bool autoRelease) override {
        // Kept in order of request, so a test can compare the whole list; the other calls leave no
        // record.
        oneShots.push_back(soundId);
        _game.PlayOneShot(soundId, autoRelease);
    }
    bool Stop(const std::string& soundId) override { return _game.Stop(soundId); }
    bool StopAndRelease(const std::string& soundId) override { return _game.StopAndRelease(soundId); }
    void Release(const std::string& soundId) override { _game.Release(soundId); }
    void PlayMusic(const std::string& soundId, float startTimeout) override { _game.PlayMusic(soundId, startTimeout); }
    void MuteLevelMusic(float duration) override { _game.MuteLevelMusic(duration); }
    void StopAndReleaseCurrentMusic() override { _game.StopAndReleaseCurrentMusic(); }

    std::vector<std::string> oneShots;

private:
    IAudioService& _game;
};

struct PopupRules : PlayedWorld {
    PopupRules() {
        Start(true);
        Play("settle");
    }

    static IWorldBonusesService& Bonuses() { return screen::Service<IWorldBonusesService>(); }
    static BaseWindowsController& Stack() { return screen::Service<UIService>().Popups(); }
    /// As a tap would, also where the button has not yet caught up with what it offers.
    static void Click(std::string_view name) { qobject_cast<Button*>(screen::Find(name))->Click(); }
};

TEST_F(PopupRules, AWatchTappedBeforeAnAdvertisementIsReadyWaitsForOneAndCanStillBeLeft) {
    Play("wait 520\nsettle\ntap goldForAdsBtn\noffline\nwait 1.5");
    // Makes sure that the click below comes before an advertisement is ready; otherwise the test
    // could pass without any waiting.
    ASSERT_FALSE(ads::instance().is_rewarded_ads_available());
    Click("watchAdButton");
    // For five seconds the popup stays and pays nothing. Once the network is back the wait goes on
    // by itself, with no second click.
    Play("wait 5\nexpect popup WatchADForGoldPopup\nexpect gold 0\nonline");
    Play("until visible continueButton\ntap continueButton\nuntil popup RewardPopup\nsettle\nexpect gold > 0");

    // Leaving while no advertisement has come ends the wait, and keeps the offer for later.
    Play("tap prayForAdsBtn\noffline\nwait 1.5");
    Click("watchAdButton");
    Play("wait 1\ntap backdrop\nuntil not popup WatchADForPopup\nonline\nwait 10");
    Play("expect not popup AdvertisementCard\nexpect visible prayForAdsBtn");
}

TEST_F(PopupRules, FourRewardsAreShownWithoutAFanfareAndAChestOfFourOpensAsAnyChest) {
    const auto animator = [] { return qobject_cast<Animator*>(screen::Find("animator")); };
    HeardSounds heard;
    const RewardSet four{{{Reward::Gold, 1}, {Reward::Gold, 2}, {Reward::Gold, 3}, {Reward::Gold, 4}}};
    Bonuses().ApplyRewards(four, true, "", "", "");
    Play("until popup RewardPopup\nwait 1");
    // With the empty state, the row at its natural scale and no one-shot, the four rewards appear
    // without a show.
    EXPECT_EQ(animator()->CurrentState(), "");
    EXPECT_EQ(screen::Find("rewardsRow")->scale(), 1);
    EXPECT_THAT(heard.oneShots, IsEmpty());
    Play("settle");

    auto& shop = screen::Service<ShopModel>();
    // Each entry has a range of 1 to 1, so the amounts are not left to chance.
    shop.RedChestReward = {4,
                           {{Reward::Gold, 1, "", {1, 1}},
                            {Reward::InGameCurrency, 1, "", {1, 1}},
                            {Reward::Booster, 1, shop.Boosters[0].Id, {1, 1}},
                            {Reward::Booster, 1, shop.Boosters[1].Id, {1, 1}}}};
    // What the first popup and its closing asked for must not count for the chest.
    heard.oneShots.clear();
    Bonuses().ApplyRewards({{{Reward::Chest, 1, "red"}}}, true, "", "", "");
    Play("until popup RewardPopup");
    EXPECT_EQ(animator()->CurrentState(), "reward_chest");
    EXPECT_THAT(heard.oneShots, ElementsAre("reward_chest"));
}

TEST_F(PopupRules, AChapterOfTheListOfCampaignsSaysNothingOfWhatLocksIt) {
    Play("tap chaptersBtn\ntap nextChapterButton\nwait 1\ntap nextChapterButton\nwait 1");
    const auto* chapters = FindAll<CampaignChapters>(Stack().Get<ChaptersAllPopup>()).front();
    // Makes sure this is a chapter of the list; in another the hidden lockedRoot would prove
    // nothing.
    ASSERT_EQ(chapters->property("inList"), true);
    EXPECT_FALSE(chapters->property("lockedRoot").value<QQuickItem*>()->isVisible());
}

TEST_F(PopupRules, ALevelBeyondTheRewardsIsStillNamed) {
    const auto* rewards = World().CurrentWorldModel().ActualCharacterLevelsRewardsModel();
    // Emptying the list before the popup is shown puts whatever level the player has beyond it.
    // The model comes as const, hence the cast.
    const_cast<CharacterLevelsRewardsModel*>(rewards)->CharacterLevelRewards.clear();
    Stack().Show<HolinessLevelUpPopup>();
    Play("until popup HolinessLevelUpPopup\nwait 0.5");
    const int level = World().CurrentCharacterLevel();
    EXPECT_EQ(qobject_cast<Label*>(screen::Find("level"))->Text(), fmt::format("Level {}", level));
    EXPECT_FALSE(qobject_cast<Label*>(screen::Find("name"))->Text().empty());
}

TEST_F(PopupRules, AnEpisodeThatCostsNothingIsNotReportedAsBought) {
    Play("tap debugBtn\ntap chapter2\nsettle\ntap extraEpisodesBtn\ntap toggles[1]");
    auto& registry = screen::Service<TarvelonWorldModelsRegistry>();
    // Bound by reference, so that the price changes in the registry and not in a copy. World 2 has
    // to be in the list, as the result is dereferenced at once.
    auto& episode = *std::ranges::find(registry.WorldModels, 2, &TarvelonWorldModel::WorldId);
    episode.UnlockPrice = 0;
    Click("unlockEpisodeButton");
    Play("wait 1");

    // What a paid one would report, to show that such reports are kept.
    mmp::spend_scrolls("priced episode", "4", 100, 0);
    Play("wait 1");

    // The episode must be unlocked all the same, or the missing report would just show that
    // nothing happened.
    EXPECT_TRUE(screen::Service<TarvelonWorldDataProvider>().IsWorldUnlocked(2));
    const std::string reports = ReadFile(data.Path() / "events.jsonl");
    EXPECT_THAT(reports, HasSubstr("priced episode"));
    EXPECT_THAT(reports, Not(HasSubstr("extra episode")));
}

}  // namespace
}  // namespace tarvelon
