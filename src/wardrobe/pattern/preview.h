#pragma once

#include "platform/scene/component.h"
#include "wardrobe/pattern/row.h"
#include "wardrobe/pattern/slot.h"

namespace holdout {

/// Dresses one slot of the menu character and keeps its marks and figures in step with the save.
class Preview : public Component {
public:
    /// Shows what is stored, in place of whatever was being tried on.
    virtual void refresh() = 0;
    /// Tries on the first item, whatever is stored.
    virtual void showFirstItem() = 0;

private:
    void onStart() override { refresh(); }
};

/// The preview of a `Slot`.
class SlotPreview : public Preview {
public:
    void refresh() final;
    void showFirstItem() override;

    static void describeSlot(Description<SlotPreview> description, const Slot& slot);

protected:
    /// `lastRead` is the member in which the subclass shows the value that it read last.
    SlotPreview(const Slot& slot, int& lastRead);

    Row marks_;
    Row models_;
    Row displays_;

private:
    virtual void showFigures(const Option& /*option*/) {}
    virtual void showMarks(int number) { marks_.showOnly(number); }

    const Choice& choice_;
    int& lastRead_;
};

}  // namespace holdout
