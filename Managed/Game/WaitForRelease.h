// Waits while the object it watches lives, one physics step at a time, and ends a frame after
// the object is gone: a caller that waits on it resumes once the object has been let go.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Object; }

namespace Game {

class WaitForRelease final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaitForRelease);
public:
    ScriptRef<OrvexEngine::Object> watched;

    Enumerator Wait();
};

}  // namespace Game
