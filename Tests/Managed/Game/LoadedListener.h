// A behaviour of a target scene that hears the loading screen's loaded event: it adds its handler
// when it is enabled and removes it when it is disabled, and counts the calls class-wide.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexTest {

class LoadedListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LoadedListener);
public:
    static inline int calls;
    void OnEnable();
    void OnDisable();
    void OnLoaded();
};

}  // namespace OrvexTest
