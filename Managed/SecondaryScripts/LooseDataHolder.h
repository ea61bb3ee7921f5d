// Serialized values for the scene and nothing else: no operation reads them.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryScripts { class GrowableArray; }

namespace SecondaryGame {

// The registration refers to the fields by name, so renaming or removing one means changing that
// list, and the constructor if it sets the field.
class LooseDataHolder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LooseDataHolder);
public:
    ScriptRef<SecondaryScripts::GrowableArray> entries;
    ScriptRef<OrvexEngine::Object> reference;
    // Holds two entries after construction.
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> names;
    float firstValue;
    float secondValue;
    // The three factors start at 0.5, 1 and 2.
    float lowFactor;
    float unitFactor;
    float highFactor;
    bool active;
    int32_t count;
    OrvexEngine::Vector3 offset;
    int32_t index;

    void ctor();
};

}  // namespace SecondaryGame
