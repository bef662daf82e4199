/*
 * Offers a rewarded video after a win and pays coins once it has been watched to the end. The base
 * class handles the video, the payment and the withdrawal of the offer, then calls onPaid for what
 * differs: one subclass counts the win and reloads the level after a pause, the other reveals an
 * object.
 */
#include "shell/wallet/win_rewards.h"

#include "platform/adverts/adverts.h"
#include "platform/scene/description.h"
#include "platform/scene/stage.h"
#include "platform/store/store.h"
#include "shell/wallet/wallet.h"

namespace holdout {
namespace {

constexpr int coinsForVideo = 2000;
constexpr double replayDelay = 3;  ///< Seconds of real time, since the win panel has frozen the game's.
constexpr std::string_view winsKey = "level";

}  // namespace

void WinVideoReward::ShowRewardVideo() {
    service<Adverts>().showRewarded({*this, &WinVideoReward::VideoCpmplete});
}

// Payment comes before onPaid, so the coins are already saved when a subclass starts to leave the
// scene. An uncompleted video keeps the offer open.
void WinVideoReward::VideoCpmplete(bool completed) {
    if (!completed) return;
    GobalCash::credit(service<Store>(), coinsForVideo);
    Reward->setActive(false);
    onPaid();
}

void WinVideoReward::describe(Description<WinVideoReward>& description) {
    description.field("Reward", &WinVideoReward::Reward)
        .handler("ShowRewardVideo", &WinVideoReward::ShowRewardVideo)
        .handler("VideoCpmplete", &WinVideoReward::VideoCpmplete);
}

void Reward2000Coin::onPaid() {
    off->setActive(true);
    NextLevel->setActive(false);
    startRoutine(cooldownNextLevel());
}

Routine Reward2000Coin::cooldownNextLevel() {
    co_await realSeconds(replayDelay);
    auto& store = service<Store>();
    // The win is stored before the reload is requested; a count of 4 becomes 5.
    store.writeInt(winsKey, saturatingAdd(store.readInt(winsKey), 1));
    service<Adverts>().hideRectangle();
    auto& stage = service<Stage>();
    // Asks for the current scene's own index, which is what makes the same level start again.
    stage.requestLoad(stage.buildIndex());
}

void Reward2000Coin::describe(Description<Reward2000Coin>& description) {
    description.extends<WinVideoReward>()
        .field("off", &Reward2000Coin::off)
        .field("NextLevel", &Reward2000Coin::NextLevel);
}

void RewardCoin_Win::onPaid() {
    log().info("+Coin 2000");
    Get->setActive(true);
}

void RewardCoin_Win::describe(Description<RewardCoin_Win>& description) {
    description.extends<WinVideoReward>().field("Get", &RewardCoin_Win::Get);
}

}  // namespace holdout
