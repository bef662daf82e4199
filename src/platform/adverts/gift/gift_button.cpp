/*
 * Asks the gift timer each frame for the time left and shows either the countdown or the ready
 * object.
 */
#include "platform/adverts/gift/gift_button.h"

#include "platform/scene/description.h"

namespace holdout {

void GiftButton::onUpdate() {
    // Rounding up keeps the countdown on until the wait has fully run out: 200 ms left still reads
    // 00:01.
    const auto left = std::chrono::ceil<std::chrono::seconds>(service<GiftTimer>().remaining(gift));
    whenReady->setActive(left.count() == 0);
    timeLeft->object().setActive(left.count() > 0);
    if (std::exchange(shown_, left) != left) {
        timeLeft->setText(fmt::format("{:02}:{:02}", left.count() / 60, left.count() % 60));
    }
}

void GiftButton::describe(Description<GiftButton>& description) {
    description.field("gift", &GiftButton::gift)
        .field("timeLeft", &GiftButton::timeLeft)
        .field("whenReady", &GiftButton::whenReady)
        .handler("tap", &GiftButton::tap);
}

}  // namespace holdout
