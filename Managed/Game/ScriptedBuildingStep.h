// The scripted building step in its least form: its four class-level events and the three
// handler slots a step effect fills. The steps' issue gives it its routine.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class ScriptedBuildingStep final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScriptedBuildingStep);
public:
    using Named = System::Action<ScriptRef<ScriptString>>;
    ORVEX_STATIC_EVENT(StepBegun, System::Action<>);
    // The three carry the step object's name.
    ORVEX_STATIC_EVENT(StepTriggered, Named);
    ORVEX_STATIC_EVENT(StepStopped, Named);
    ORVEX_STATIC_EVENT(StepDone, Named);

    ScriptRef<System::Action<>> firstHandler;
    ScriptRef<System::Action<>> secondHandler;
    ScriptRef<System::Action<>> thirdHandler;
};

}  // namespace Game
