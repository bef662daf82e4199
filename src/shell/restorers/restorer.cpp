/*
 * Visits the exhibits in their stored order and passes the owned ones to the virtual showOwned.
 */
#include "shell/restorers/restorer.h"

#include "platform/store/store.h"

namespace holdout {

void Restorer::restore() {
    for (const Exhibit& exhibit : exhibits) {
        if (isOwned(exhibit.item, service<Store>())) showOwned(exhibit);
    }
}

}  // namespace holdout
