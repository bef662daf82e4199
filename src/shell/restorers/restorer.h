#pragma once

#include "shell/catalogue/showcase.h"

namespace holdout {

/// Gives the items that the save records as owned their owned look when the menu starts. It never writes the
/// save, and never puts an item back on sale.
class Restorer : public Showcase {
protected:
    using Showcase::Showcase;

    void restore();

private:
    void onStart() override { restore(); }
    virtual void showOwned(const Exhibit& exhibit) { exhibit.swapPanels(); }
};

}  // namespace holdout
