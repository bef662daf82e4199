#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/adverts/adverts.h"

namespace holdout {

class AdvertBoard;
class DrawList;

/// The built-in provider: tips about the game. They live in a small scene of their own, with its own clock,
/// which is drawn over the game's and outlasts it.
class HouseAdverts final : public Adverts {
public:
    enum class FullScreen { Rewarded, Interstitial, AppOpen };

    HouseAdverts(std::filesystem::path scenesFolder, const Services& services);
    ~HouseAdverts() override;

    /// Loads the adverts' scene; showing one does so too.
    void initialise() override;
    void showBanner(BannerKind kind) override;
    void hideBanner() override;
    void showRectangle() override;
    void hideRectangle() override;
    void showInterstitial() override { open(FullScreen::Interstitial); }
    void showAppOpen() override { open(FullScreen::AppOpen); }
    void showRewarded(Callback<bool> onFinished) override;

    /// Returns true if a full-screen advert has had this frame, so that the game must sit it out.
    bool runFrame(double seconds);
    void draw(DrawList& list) const;

    std::optional<BannerKind> banner() const { return banner_; }
    bool hasRectangle() const { return hasRectangle_; }
    std::optional<FullScreen> fullScreen() const { return fullScreen_; }
    /// Ends the full-screen advert, if there is one.
    void finish(bool watched);
    /// Null before the first advert, or if the scene is faulty.
    Scene* scene() const;

private:
    struct Theatre;

    /// False if another is up or the adverts cannot be loaded.
    bool open(FullScreen kind);
    void updateBoard();

    std::filesystem::path scenesFolder_;
    const Services& services_;
    std::unique_ptr<Theatre> theatre_;
    bool isInitialised_ = false;

    std::optional<BannerKind> banner_;
    bool hasRectangle_ = false;
    std::optional<FullScreen> fullScreen_;
    Callback<bool> onVideoFinished_;
    std::vector<Callback<bool>> refusedVideos_;
};

}  // namespace holdout
