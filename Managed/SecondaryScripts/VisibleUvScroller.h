// Scrolls two texture layers of a material down in step with the game clock, only while its
// renderer is on screen.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; }

namespace SecondaryGame {

class VisibleUvScroller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VisibleUvScroller);
public:
    ScriptRef<OrvexEngine::Material> scrollMaterial;
    float scrollSpeed;   // texture repeats per second

    void ctor() { scrollSpeed = 0.1f; }
    virtual void Main() {}
    virtual void disableAtStart() { set_enabled(false); }
    virtual void enableWhenShown() { set_enabled(true); }
    virtual void disableWhenHidden() { set_enabled(false); }
    virtual void scroll();

private:
    void Start() { disableAtStart(); }
    void OnBecameVisible() { enableWhenShown(); }
    void OnBecameInvisible() { disableWhenHidden(); }
    void Update() { scroll(); }
};

}  // namespace SecondaryGame
