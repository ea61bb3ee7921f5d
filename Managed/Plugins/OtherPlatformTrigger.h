// A tap target of the other supported mobile platform's SDK: its one handler calls that
// platform's bridge.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class OtherPlatformTrigger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OtherPlatformTrigger);
public:
    void OnMouseDown();
};

}  // namespace Plugins
