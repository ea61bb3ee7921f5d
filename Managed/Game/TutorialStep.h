// A tutorial step in its least form: begun and stopped by its list, it reports completion once
// per subscription. The tutorial's issue gives it its popup and its kinds.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class TutorialStep : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TutorialStep);
public:
    ORVEX_EVENT(Completed, System::Action<>);
    bool active;

    virtual void TickStep();
    // Raises Completed, then forgets its handlers.
    virtual void RaiseCompleted();
    virtual void Complete();
    virtual void Stop();
    virtual void Begin();
};

}  // namespace Game
