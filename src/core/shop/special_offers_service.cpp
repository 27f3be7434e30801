/*
 * Runs two timed promotions: a no-ads sale and a rotation of special offers. After a quiet
 * start-up wait, StartWhenQuiet starts or resumes both, and from then on Tick closes what has run
 * out and opens the next offer in the rotation. The offer's times live in the record shared with
 * ShopService, while the sale start and the picture index have keys of their own. Purchases and
 * backward clock jumps arrive as events and correct the same state.
 */
#include "core/shop/special_offers_service.h"

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/saved_record.h"
#include "engine/text.h"
#include "engine/waits.h"

namespace tarvelon {
namespace {

constexpr double StartSpecialOfferTimeout1Sec = 8;
constexpr double StartSpecialOfferTimeout2Sec = 2;
constexpr std::string_view NoAdsOfferLastActivationTimeKey = "NoAdsOfferLastActivationTime";
constexpr std::string_view MemesPackIndexKey = "MemesPackIndex";
constexpr int LastMemePicture = ISpecialOffersService::MemePackViewsCount - 1;
constexpr double Never = -1;

double LoadSaleStart(const IPreferences& preferences) {
    const auto start = ParseNumber<double>(Trim(preferences.GetString(NoAdsOfferLastActivationTimeKey)));
    // A NaN would fail both time tests in IsNoAdsOfferSaleAvailableToStart and block sales for
    // good, so text that is not a finite number counts as Never.
    return start && std::isfinite(*start) ? *start : Never;
}

}  // namespace

SpecialOffersService::SpecialOffersService(ShopService& shopService, ICutscenesService& cutscenesService,
                                           IGameStateDataProvider& gameStateDataProvider,
                                           ICurrentWorldDataProvider& currentWorldDataProvider,
                                           ITimeProvider& timeProvider, IPreferences& preferences)
    : _model(shopService.ShopModel()),
      _shopService(shopService),
      _state(shopService.State()),
      _cutscenesService(cutscenesService),
      _gameStateDataProvider(gameStateDataProvider),
      _currentWorldDataProvider(currentWorldDataProvider),
      _timeProvider(timeProvider),
      _preferences(preferences),
      _noAdsOfferLastActivationTime(LoadSaleStart(preferences)),
      _memesPackViewIndex(std::clamp(preferences.GetInt(MemesPackIndexKey, LastMemePicture), 0, LastMemePicture)),
      _purchases(shopService.InnapPurchased.Subscribe(this, &SpecialOffersService::ShopServiceOnInnapPurchased)),
      _clockWentBack(timeProvider.WentBack.Subscribe(this, &SpecialOffersService::FollowTheClockBack)) {}

// Goes negative once the sale is over. The clock values are subtracted as doubles and only the
// small difference is narrowed to float, which would lose seconds on large times.
float SpecialOffersService::NoAdsOfferSaleTimeLeftSec() const {
    return _model.SaleDurationSeconds -
           static_cast<float>(_timeProvider.TotalSeconds() - _noAdsOfferLastActivationTime);
}

void SpecialOffersService::Initialize() {
    _tasks.Start(StartWhenQuiet());
}

Task<> SpecialOffersService::StartWhenQuiet() {
    co_await Delay(StartSpecialOfferTimeout1Sec);
    co_await WaitWhile([this] { return _currentWorldDataProvider.CurrentWorldState().AbsenceIncome > 0; });
    co_await WaitWhile([this] { return _cutscenesService.IsCutSceneRunningOrLoading(); });
    co_await Delay(StartSpecialOfferTimeout2Sec);
    // RestoreSpecialOffer comes before UpdateSpecialOffer, so a stored offer that still has time
    // left is already open when the update looks for one. Tick stays idle until _isInit is set.
    InitNoAdsSale();
    RestoreSpecialOffer();
    UpdateSpecialOffer();
    _isInit = true;
}

void SpecialOffersService::Tick() {
    if (!_isInit) {
        return;
    }
    UpdateSpecialOffer();
    if (_wasNoAdsOfferOnSale && !IsNoAdsOfferOnSale()) {
        // Cleared before the event, so the end of a sale is announced once and not on each later
        // tick.
        _wasNoAdsOfferOnSale = false;
        NoAdsSaleStateChanged.Raise(false);
    }
}

bool SpecialOffersService::IsNoAdsOfferSaleAvailableToStart() const {
    if (_shopService.HasNoADSPass() || _gameStateDataProvider.SessionNumber() < _model.NoAdsSaleFromSession) {
        return false;
    }
    const double sinceLastSale = _timeProvider.TotalSeconds() - _noAdsOfferLastActivationTime;
    // With a 100 s sale and a 50 s timeout, a sale begun at 1000 blocks the next one until the
    // clock passes 1150. A start of 0 or less means no sale has been held.
    return _noAdsOfferLastActivationTime <= 0 ||
           sinceLastSale > _model.SaleDurationSeconds + _model.SaleMinTimeoutSeconds;
}

void SpecialOffersService::InitNoAdsSale() {
    if (!IsNoAdsOfferSaleAvailableToStart()) {
        // A sale begun in an earlier session may still be running. Remembering it lets Tick
        // announce its end, though no start event is raised for it here.
        _wasNoAdsOfferOnSale = IsNoAdsOfferOnSale();
        return;
    }
    _noAdsOfferLastActivationTime = _timeProvider.TotalSeconds();
    SaveText(_preferences, NoAdsOfferLastActivationTimeKey, NumberText(_noAdsOfferLastActivationTime));
    _wasNoAdsOfferOnSale = true;
    NoAdsSaleStateChanged.Raise(true);
}

void SpecialOffersService::RestoreSpecialOffer() {
    const std::string id = _state.ActiveSpecialOfferId.value_or("");
    // A bought offer stays closed even if its time is not up.
    if (id.empty() || _state.AcitveSpecialOfferBought || _timeProvider.TotalSeconds() > _state.SpecialOfferEndTime()) {
        return;
    }
    if (const InnapInfo* offer = _model.GetOfferById(id)) {
        OpenStoredOffer(*offer);
    }
}

// An offer begun at 1000 for 600 s, with a 300 s timeout, lets the next one start after 1900.
// Buying it early does not shorten that wait, as the end time comes from the stored start and
// duration. On a fresh record the end time is 0, so the first offer waits only for the clock to
// pass the timeout.
void SpecialOffersService::UpdateSpecialOffer() {
    if (_activeOfferAvailable) {
        if (_activeOffer->IsExpired()) {
            SetOfferAvailable(false);
        }
    } else if (_timeProvider.TotalSeconds() > _state.SpecialOfferEndTime() + _model.MinTimeoutBetweenOffers) {
        CreateNextNewSpecialOffer();
    }
}

void SpecialOffersService::CreateNextNewSpecialOffer() {
    const std::string id = GetNextSpecialOfferId();
    const InnapInfo* offer = id.empty() ? nullptr : _model.GetOfferById(id);
    if (!offer) {
        return;
    }
    if (id == _model.MemePackOffer.Id) {
        // Moves on before OpenStoredOffer raises its event, so a listener reads the new picture
        // index.
        AdvanceMemePicture();
    }
    // Must precede OpenStoredOffer, which takes the start and duration from _state.
    _state.RenewSpecialOffer(id, _timeProvider.TotalSeconds(), _model.OfferDurationSeconds);
    _state.Save(_preferences);
    OpenStoredOffer(*offer);
}

std::string SpecialOffersService::GetNextSpecialOfferId() const {
    const auto& rotation = _model.OfferIdsInRotation;
    if (rotation.empty()) {
        log::Error("No special offers available in rotation!");
        return {};
    }
    // Searching backwards, base() points just past the match: in A, B, C with B stored it gives C.
    // With C stored it gives the end, which wraps to A; an unknown or absent id gives the
    // beginning, also A.
    const auto afterLastShown = std::find(rotation.rbegin(), rotation.rend(), _state.ActiveSpecialOfferId).base();
    return afterLastShown == rotation.end() ? rotation.front() : *afterLastShown;
}

void SpecialOffersService::AdvanceMemePicture() {
    // The index defaults to the last picture, so the first advance wraps round to 0.
    _memesPackViewIndex = (_memesPackViewIndex + 1) % MemePackViewsCount;
    _preferences.SetInt(MemesPackIndexKey, _memesPackViewIndex);
}

void SpecialOffersService::OpenStoredOffer(const InnapInfo& offer) {
    _activeOffer.emplace(_timeProvider, offer, _state.AcitveSpecialOfferStartTime, _state.AcitveSpecialOfferDuration);
    SetOfferAvailable(true);
}

void SpecialOffersService::SetOfferAvailable(bool available) {
    _activeOfferAvailable = available;
    SpecialOfferStateChanged.Raise(available);
}

// Start times left ahead of the clock would lengthen the offer, the sale and the waits after them
// by the size of the jump.
void SpecialOffersService::FollowTheClockBack(const ClockWentBack& back) {
    _state.AcitveSpecialOfferStartTime = back.Start(_state.AcitveSpecialOfferStartTime);
    _state.Save(_preferences);
    // A sale that was never held keeps its marker, and nothing is written for it.
    if (_noAdsOfferLastActivationTime > 0) {
        _noAdsOfferLastActivationTime = back.Start(_noAdsOfferLastActivationTime);
        SaveText(_preferences, NoAdsOfferLastActivationTimeKey, NumberText(_noAdsOfferLastActivationTime));
    }
    // The open offer was built with the old start time, so it is built again; listeners get
    // another SpecialOfferStateChanged(true) without a false before it.
    if (_activeOffer && _activeOfferAvailable) {
        OpenStoredOffer(_activeOffer->Info());
    }
}

void SpecialOffersService::ShopServiceOnInnapPurchased(const std::string& id, bool) {
    if (_activeOffer && _activeOffer->Info().Id == id) {
        // Removed before the event, so listeners find no active offer. An expired offer, by
        // contrast, stays in _activeOffer with only its availability withdrawn.
        _activeOffer.reset();
        _state.AcitveSpecialOfferBought = true;
        _state.Save(_preferences);
        SetOfferAvailable(false);
    }
}

}  // namespace tarvelon
