#pragma once

#include "engine/ui/CreateWith.h"
#include "games/slots/ZQSlotSkin.h"

// A slot view of one skin: the shared view `Base`, built with the skin row of `Derived::kGameCode`.
// The fruit and My Nhan classes of the bars, buttons, help pages and lobby tiles are of this form.
template <typename Derived, typename Base>
class ZQSlotSkinView : public Base {
public:
    static Derived* create() {
        return engine::createWith<Derived>(
            [](Derived* view) { return view->init(ZQSlotSkin::of(Derived::kGameCode)); });
    }
};
