// The store screen in its least form: the refresh calls the managers make after a change of the
// balance. The screens' issue builds the store.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class StoreMenu final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreMenu);
public:
    static void RefreshItems();
    static void RefreshBadges();
};

}  // namespace Game
