// Runs assertion components on demand: all of the scene's, those of one game object, or given ones.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools {

class AssertionComponent;

class AssertionChecks final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AssertionChecks);
public:
    using Components = ScriptArrayOf<ScriptRef<AssertionComponent>>;
    static void RunAll();
    static void RunOn(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    static void Run(const ScriptRef<AssertionComponent>& component);
    // A probe's read error is not caught: it ends the run of the array.
    static void Run(const ScriptRef<Components>& components);
};

}  // namespace TestTools
