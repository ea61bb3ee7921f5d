// An object due for destruction and the real time it is due at. Managed name
// "UpdateManager/DestroyEntry".
#pragma once
#include "Managed/UIToolkit/UpdateManager.h"

namespace UIToolkit {

class UpdateManager::DestroyEntry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DestroyEntry);
public:
    ScriptRef<OrvexEngine::Object> obj;
    float time;

    void ctor() {}
};

}  // namespace UIToolkit
