// A ring of pre-made, deactivated clones of one prefab, handed out in turn by the pool manager.
#pragma once
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace SecondaryGame {

class InstancePool : public ScriptObject {
    ORVEX_SCRIPT_CLASS(InstancePool);
public:
    ScriptRef<OrvexEngine::GameObject> prefab;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>> instances;
    int32_t size;
    int32_t cursor;

    void ctor();
    // The clone to hand out: the first free one from the cursor on; when every clone is out, the one
    // handed out most recently, taken back with a warning.
    virtual ScriptRef<OrvexEngine::GameObject> next();
    // Makes the `size` clones, deactivated and numbered after their prefab's name.
    virtual void prewarm();

private:
    // Fills the slot with a new deactivated clone, numbered by the slot; null when the prefab is gone.
    ScriptRef<OrvexEngine::GameObject> makeClone(int32_t slot);
};

}  // namespace SecondaryGame
