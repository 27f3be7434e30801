/*
 * Drives the loading screen through one coroutine, which awaits its steps in turn: the player's
 * consent, the outside services, the active world's files and the change to the game scene. Steps
 * report through the loading bar, except for the download, which has a gauge of its own. The
 * pointers that Construct stores are used unchecked, so it must run before the boot starts. Once
 * the scene has loaded and the fade is over, the screen destroys itself.
 */
#include "startup/boot/startup_screen.h"

#include <QQuickWindow>

#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "services/analytics.h"
#include "services/audio/i_audio_service.h"
#include "services/backend.h"
#include "services/consent.h"
#include "services/developer_constants.h"
#include "services/downloads/dlc_helper.h"
#include "services/mmp.h"
#include "services/older/application.h"
#include "services/social.h"
#include "services/vendor_services.h"
#include "toolkit/coroutines.h"
#include "toolkit/resources.h"
#include "toolkit/utilities.h"
#include "view/animation/tween.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

constexpr int Whole = 100;
constexpr double FadeSeconds = 0.3;
constexpr double DeveloperNoticeSeconds = 1;

// A resource that reads 412 gives " (412)", with a leading space to set it off from the version
// text before it. A text that is not a number adds nothing.
std::string BuildNumberNote() {
    const auto text = resources::LoadText("BuildNumber");
    if (!text) {
        return "()";
    }
    const auto number = ParseNumber<int>(Trim(*text));
    return number ? fmt::format(" ({})", *number) : "";
}

/// Null, with an error logged, when the sound was not set up before the boot.
IAudioService* Audio() {
    IAudioService* audio = IAudioService::Instance();
    if (!audio) {
        log::Error("The boot found no sound service");
    }
    return audio;
}

/// The log's time stamps then tell how long a start has taken.
void LogWhenDrawn(const QQuickItem& screen, const char* what) {
    // The connection ends after one frame, or with the screen if that goes first. The note keeps
    // the bare pointer, so the text must outlive the wait, as a literal does.
    const auto note = [what] { log::Info("{} is drawn", what); };
    QObject::connect(screen.window(), &QQuickWindow::frameSwapped, &screen, note, Qt::SingleShotConnection);
}

}  // namespace

void startup_screen::Construct(TarvelonStatesLoader& statesLoader, TarvelonWorldDataProvider& worldDataProvider,
                               ICurrentWorldDataProvider& currentWorld, SceneLoader& scenes) {
    _statesLoader = &statesLoader;
    _worldDataProvider = &worldDataProvider;
    _currentWorld = &currentWorld;
    _scenes = &scenes;
}

void startup_screen::Awake() {
    LogWhenDrawn(*this, "The first frame");
    _version->SetText(fmt::format("Version {}", developer_constants::app_version()));
    // The whole window counts as safe, with the size that it has at this moment.
    application::instance().m_screen_safe_area = {0, 0, static_cast<float>(window()->width()),
                                                  static_cast<float>(window()->height())};
}

Task<> startup_screen::boot() {
    // Started but not awaited, so the dispatcher does not hold up the steps below.
    coroutines::instance().execute(analytics::events_dispatcher());
    application::instance().initialize_save_data();
    show_loading(10);
    if (IAudioService* audio = Audio()) {
        audio->PlayOneShot(_bell_sound, true);
    }
    preload_chapter_intro();
    show_loading(20);
    // Consent is settled before any of the outside services below is started, so these two lines
    // must keep their order.
    co_await ask_for_consent();
    co_await start_outside_services();
    if (developer_constants::instance().developer_build) {
        co_await announce_developer_build();
    }
    show_loading(80);
    co_await download_active_world();
    co_await enter_game();
}

Task<> startup_screen::ask_for_consent() {
    const ConsentStatus status = co_await consent::check_current_consent_information_status();
    // Any other status goes straight on. The form comes up after the popup has been dealt with,
    // never beside it.
    if (status == ConsentStatus::Required) {
        co_await _consent_popup->show_and_wait();
        co_await consent::show_form_and_wait();
    }
}

Task<> startup_screen::start_outside_services() {
    // Started here and waited for further down, so that it can get ready while the backend loads,
    // and the later wait costs just what is left.
    mmp::start_initialize();
    show_loading(50);
    consent::request_authorization_tracking();
    // Not awaited: the vendor services may still be starting when this step ends, so later steps
    // cannot count on them.
    coroutines::instance().execute(vendor_services::initialize_and_wait());
    co_await backend::initialize_with_snapshot();
    co_await WaitUntil([] { return mmp::is_initialized(); });
    show_loading(70);
    social::initialize();
}

Task<> startup_screen::announce_developer_build() {
    // Builds on the text that Awake has set, so a version label grows to something like "Version
    // 1.0 (412) DEV BUILD". The delay keeps the boot on the screen long enough for it to be read.
    _version->SetText(_version->Text() + BuildNumberNote() + " DEV BUILD");
    co_await Delay(DeveloperNoticeSeconds);
}

Task<> startup_screen::download_active_world() {
    const int id = _statesLoader->ActiveWorldIndex();
    // World 0 is never looked up and so has nothing to download. The same way out serves an
    // unknown world and one that is not a DLC.
    const auto world = id == 0 ? nullptr : _worldDataProvider->GetWorldData(id, false);
    if (!world || !world->Model.IsDLC) {
        co_return;
    }
    const std::string* first = world->Model.FirstLevelView();
    if (!first) {
        co_return;
    }
    // A copy, so that the waits below do not depend on the model keeping its list of levels
    // unchanged.
    const std::string reference = *first;
    if (DLCHelper::CheckISDownloadRequired(reference) == DLCHelper::DLCDownloadState::Required) {
        // There is no time limit: a player without a connection stays on this screen until there
        // is one.
        co_await WaitUntil([] { return internet_connection::valid(); });
        co_await show_download(reference, id);
    }
}

Task<> startup_screen::show_download(std::string reference, int worldId) {
    const DownloadHandle download = DLCHelper::DownloadDependenciesAsync(reference);
    _dlcProgressRoot->setVisible(true);
    while (!download->IsDone()) {
        // PercentComplete is a fraction: 0.427 fills the gauge to 0.427 and reads "42%". Rounding
        // down keeps "100%" from showing before the download is full.
        _dlcProgressValue->SetText(fmt::format("{}%", FloorToInt(download->PercentComplete * Whole)));
        _dlcProgressFill->SetFillAmount(download->PercentComplete);
        co_await NextFrame();
    }
    // A failure is logged and no more, and the boot goes on into the game.
    if (!download->Succeeded()) {
        log::Error("Something went wrong on downloading world's bundle #{}", worldId);
    }
    _dlcProgressRoot->setVisible(false);
}

Task<> startup_screen::enter_game() {
    analytics::log_event("game_loading_started");
    show_loading(99);
    _scenes->LoadGameScene();
    co_await WaitWhile([this] { return _scenes->IsLoading(); });
    // Not awaited: the fade runs during the lines below. The delay is as long as the fade and
    // starts at least a frame later, so the screen is not destroyed halfway through it.
    tween::To(this, "opacity", 0.0, FadeSeconds, QEasingCurve::InQuad);
    // The scene opens its main screen in its first frame.
    co_await NextFrame();
    LogWhenDrawn(*this, "The game scene");
    co_await Delay(FadeSeconds);
    Destroy(this);
}

// The scene plays the chapter's intro in the frame that it appears. Asked for now, it is decoded by then.
void startup_screen::preload_chapter_intro() {
    const auto& intros = _currentWorld->CurrentWorldModel().IntroSoundsByChapter;
    const std::string* intro = ItemAt(intros, _currentWorld->CurrentChapterId());
    // The boot goes on without the preload when either the chapter's intro or the sound service is
    // missing.
    if (IAudioService* audio = Audio(); intro && audio) {
        audio->Preload(*intro);
    }
}

// The percentages are fixed marks that the steps pass, not measured progress. A mark of 50 reads
// "50%" and fills the bar to 0.5; without the cast, the whole-number division would leave it empty
// for every mark below 100.
void startup_screen::show_loading(int percent) {
    _loading_percentage->SetText(fmt::format("{}%", percent));
    _loading_fill->SetFillAmount(static_cast<qreal>(percent) / Whole);
}

}  // namespace tarvelon

#include "moc_startup_screen.cpp"
