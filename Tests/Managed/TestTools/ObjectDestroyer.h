// A behaviour that destroys a chosen object at once when its own object is switched off: a test
// whose clean-up removes another test's object.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexTest {

class ObjectDestroyer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ObjectDestroyer);
public:
    ScriptRef<OrvexEngine::Object> target;

    void OnDisable();
};

}  // namespace OrvexTest
