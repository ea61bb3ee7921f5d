// A behaviour that destroys its own game object at once when it awakes, as a test object that
// removes itself while it is being switched on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexTest {

class VanishingOnAwake final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VanishingOnAwake);
public:
    void Awake();
};

}  // namespace OrvexTest
