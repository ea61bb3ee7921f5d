// At start, hands each target to the capturing component paired with it by position in the two
// lists, placing the holder on its target first.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Component; }

namespace Game {

class PairedObjectAttacher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PairedObjectAttacher);
public:
    using Components = System::List<ScriptRef<OrvexEngine::Component>>;
    // Each holder's class offers CaptureTarget(component, release delay, int, int).
    ScriptRef<Components> holders;
    ScriptRef<Components> targets;

private:
    void Start();
};

}  // namespace Game
