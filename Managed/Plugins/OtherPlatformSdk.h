// The maker SDK's object for the other supported mobile platform: it removes itself anywhere else.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class OtherPlatformSdk final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OtherPlatformSdk);
public:
    void Start();
};

}  // namespace Plugins
