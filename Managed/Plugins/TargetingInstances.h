// Where the targeting library makes and removes the objects it launches and spawns.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Transform; }

namespace Plugins {

class TargetingInstances final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TargetingInstances);
public:
    // The copy's transform.
    static ScriptRef<OrvexEngine::Transform> Create(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position,
                                                    OrvexEngine::Quaternion rotation);
    static void Destroy(const ScriptRef<OrvexEngine::Transform>& instance);
};

}  // namespace Plugins
