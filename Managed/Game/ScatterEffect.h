// Scatters its pieces over its anchors, one after another at random sizes and pauses, for as long
// as it runs. The last anchor is never drawn.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Component; class Transform; }

namespace Game {

class ScatterEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScatterEffect);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::Component>>> pieces;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Transform>>> anchors;

    void StartScatter();
    void StopScatter();
    Enumerator ScatterRoutine();

private:
    void Place(const ScriptRef<OrvexEngine::Component>& piece);
};

}  // namespace Game
