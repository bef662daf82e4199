#include "platform/scene/ref.h"

namespace holdout {

Referable::~Referable() {
    if (anchor_ == nullptr) return;
    anchor_->target = nullptr;
    UntypedRef::release(anchor_);
}

UntypedRef::UntypedRef(Referable* target) {
    if (target == nullptr) return;
    if (target->anchor_ == nullptr) target->anchor_ = new Referable::Anchor{target, 1};
    anchor_ = target->anchor_;
    ++anchor_->users;
}

void UntypedRef::throwMissing() const {
    throw MissingReference(anchor_ == nullptr ? "used a reference that is not set"
                                              : "used a reference to something that is gone");
}

void UntypedRef::release(Referable::Anchor* anchor) noexcept {
    if (--anchor->users == 0) delete anchor;
}

}  // namespace holdout
