// Destroys its game object once its transform has no children left (checked each frame).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class AutoDestroyWhenEmpty final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AutoDestroyWhenEmpty);
public:
    void Update();
};

}  // namespace Plugins
