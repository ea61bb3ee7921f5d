// One registered function, its sort key and the behaviour it belongs to. Managed name
// "UpdateManager/UpdateEntry".
#pragma once
#include <cstdint>

#include "Managed/UIToolkit/UpdateManager.h"

namespace UIToolkit {

class UpdateManager::UpdateEntry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UpdateEntry);
public:
    int32_t index;
    ScriptRef<OnUpdate> func;
    ScriptRef<OrvexEngine::MonoBehaviour> mb;
    bool isMonoBehaviour;

    void ctor() {}
};

}  // namespace UIToolkit
