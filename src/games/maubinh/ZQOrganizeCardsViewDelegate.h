#pragma once

#include "net/ZQSocketClientRequestTypes.h"

class ZQOrganizeCardsView;

// The arrangement panel's side of its owner: "Xong" was pressed with this arrangement (part name to
// that row's cards, each row lowest first).
class ZQOrganizeCardsViewDelegate {
public:
    virtual ~ZQOrganizeCardsViewDelegate() = default;
    virtual void didPressDone(ZQOrganizeCardsView* /*view*/, ZQCardRows /*parts*/) {}
};
