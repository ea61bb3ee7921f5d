// The root of the transform constraints: caches its transform and, while enabled, runs its step
// once a frame from a coroutine started by name, so the most derived loop runs.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Plugins {

class ConstraintBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ConstraintBase);
public:
    // Every concrete kind has its own step; the root's is never run.
    virtual void OnConstraintUpdate() = 0;
    virtual Enumerator ConstrainLoop();
    virtual void InitConstraint();
    virtual void OnDisable();
    virtual void OnEnable();
    virtual void Awake();

protected:
    ScriptRef<OrvexEngine::Transform> xform;
};

}  // namespace Plugins
