/*
 * Keeps three pieces of state, the banner, the rectangle and the full-screen advert, and copies
 * them onto a scene that is loaded on first use. Each change ends in `updateBoard`, which also
 * takes or releases the game's input. The scene's clock runs only while a full-screen advert is
 * up; a close press or a full progress bar ends that advert.
 */
#include "platform/adverts/house/house_adverts.h"

#include "platform/adverts/house/advert_board.h"
#include "platform/adverts/house/tip_card.h"
#include "platform/scene/loading/scene_data.h"
#include "platform/scene/registry.h"
#include "platform/ui/interface.h"
#include "platform/ui/registration.h"

namespace holdout {
namespace {

constexpr const char* sceneFile = "adverts/house.lua";

}  // namespace

/// The adverts' scene and what it runs on.
struct HouseAdverts::Theatre {
    // The clock and the component types must be in place before the scene is built from its data.
    // The board can be looked up only after that.
    Theatre(const std::filesystem::path& folder, Services gameServices) : services(std::move(gameServices)) {
        services.provide(time);
        registerUiComponents(registry);
        registry.add<AdvertBoard>("AdvertBoard");
        registry.add<TipCard>("TipCard");

        scene.emplace("Adverts", services, registry);
        scene->build(SceneData::fromFile(folder, sceneFile));
        scene->begin();
        board = scene->first<AdvertBoard>();
        if (!board) throw DataError(fmt::format("{}: it holds no AdvertBoard", sceneFile));
    }

    // Members are destroyed in reverse order, so the scene goes while its clock, services and
    // registry still exist.
    GameTime time;
    Services services;
    Registry registry;
    std::optional<Scene> scene;
    Ref<AdvertBoard> board;
};

HouseAdverts::HouseAdverts(std::filesystem::path scenesFolder, const Services& services)
    : scenesFolder_(std::move(scenesFolder)), services_(services) {}

// Defined here because deleting a `Theatre` needs the complete type.
HouseAdverts::~HouseAdverts() = default;

void HouseAdverts::initialise() {
    // The flag is set before the attempt, so a faulty scene is reported once and not loaded again.
    // `theatre_` then stays null, which the other methods check for.
    if (std::exchange(isInitialised_, true)) return;
    try {
        theatre_ = std::make_unique<Theatre>(scenesFolder_, services_);
    } catch (const DataError& error) {
        services_.get<Log>().error("no adverts can be shown: {}", error.what());
    }
}

void HouseAdverts::showBanner(BannerKind kind) {
    initialise();
    banner_ = kind;
    updateBoard();
}

void HouseAdverts::hideBanner() {
    banner_.reset();
    updateBoard();
}

void HouseAdverts::showRectangle() {
    initialise();
    hasRectangle_ = true;
    updateBoard();
}

void HouseAdverts::hideRectangle() {
    hasRectangle_ = false;
    updateBoard();
}

void HouseAdverts::showRewarded(Callback<bool> onFinished) {
    if (open(FullScreen::Rewarded)) {
        onVideoFinished_ = std::move(onFinished);
    } else {
        // The refusal is kept for the next `runFrame`, so the caller is not called back from
        // inside its own request.
        refusedVideos_.push_back(std::move(onFinished));
    }
}

bool HouseAdverts::runFrame(double seconds) {
    // The list is taken out first: a callback that asks again and is refused joins a fresh list,
    // answered next frame, and does not disturb this loop.
    for (const Callback<bool>& refused : std::exchange(refusedVideos_, {})) refused(false);
    if (!fullScreen_) return false;

    theatre_->time.beginFrame(seconds);
    theatre_->scene->runFrame();

    AdvertBoard& board = *theatre_->board;
    // Read after the scene has run, so it sees this frame's progress. A close press in the frame
    // that fills the bar still counts as watched.
    const bool watched = fullScreen_ == FullScreen::Rewarded && board.videoProgress->fill() >= 1;
    if (board.takeCloseRequest() || watched) finish(watched);
    return true;
}

void HouseAdverts::draw(DrawList& list) const {
    if (theatre_) theatre_->scene->system<Interface>().draw(list);
}

void HouseAdverts::finish(bool watched) {
    if (!fullScreen_) return;
    fullScreen_.reset();
    updateBoard();
    // Comes last, with the state cleared and the old callback taken out, so that the callback can
    // open another video without its new callback being lost.
    std::exchange(onVideoFinished_, {})(watched);
}

Scene* HouseAdverts::scene() const {
    return theatre_ ? &*theatre_->scene : nullptr;
}

bool HouseAdverts::open(FullScreen kind) {
    initialise();
    if (!theatre_ || fullScreen_) return false;
    fullScreen_ = kind;
    updateBoard();
    return true;
}

void HouseAdverts::updateBoard() {
    if (!theatre_) return;
    const AdvertBoard& board = *theatre_->board;
    // An empty `banner_` equals neither kind, so both banners go off.
    board.plainBanner->setActive(banner_ == BannerKind::Plain);
    board.smartBanner->setActive(banner_ == BannerKind::Smart);
    board.rectangle->setActive(hasRectangle_);
    board.interstitial->setActive(fullScreen_ == FullScreen::Interstitial);
    board.appOpen->setActive(fullScreen_ == FullScreen::AppOpen);
    board.video->setActive(fullScreen_ == FullScreen::Rewarded);
    services_.get<Input>().setTaken(fullScreen_.has_value());
}

}  // namespace holdout
