// A backdrop whose texture scrolls while it shows; shown at a place, it hides itself two seconds
// later.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;

namespace Game {

class UI_ScrollingBackdrop final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_ScrollingBackdrop);
public:
    ScriptRef<ScriptString> coroutineName;
    OrvexEngine::Vector2 scrollSpeed;
    OrvexEngine::Vector2 offset;
    int32_t direction;
    bool scrolling;

    void ctor();
    void ShowAt(OrvexEngine::Vector3 position);
    void ShowHere();

private:
    void Update();
    Enumerator HideAfterScroll();
};

}  // namespace Game
