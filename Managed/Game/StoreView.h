// One of the store's view panels; the store shows one and hides the others.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class StoreView : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreView);
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace Game
