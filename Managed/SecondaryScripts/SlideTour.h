// Walks the player through the slides of a tour while enabled: the player's control is off, the
// player stands at the current slide with the camera at its starting offset, and the caption is
// typed into the tour's screen text. A tap on the right half goes on, on the left half back; a
// tap while the caption is typed completes it instead.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/TextAnchor.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Component; class Transform; }

namespace SecondaryGame {

class SlideTour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SlideTour);
public:
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Component>>> slides;
    float charDelay;
    int32_t index;
    int32_t shownChars;
    float timer;
    OrvexEngine::Vector3 cameraOffset;

    void ctor();
    virtual void Main() {}
    virtual void handleTaps();
    virtual void showSlide(int32_t i);
    virtual void tick();
    virtual void end();
    virtual void begin();
    virtual void createHints();

private:
    void Awake() { createHints(); }
    void OnEnable() { begin(); }
    void OnDisable() { end(); }
    void Update() { tick(); }
    // The current slide's caption, reached by name as the scene data lays it out.
    ScriptRef<ScriptString> caption();
    void setControlEnabled(bool enabled);
    void addHint(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& text, OrvexEngine::TextAnchor anchor, float x);
};

}  // namespace SecondaryGame
