// Lights the shared material's tint by how straight the viewer looks down onto the object.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class ViewAngleGlow final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ViewAngleGlow);
public:
    ScriptRef<OrvexEngine::Transform> viewer;
    OrvexEngine::Color glowColour;
    float intensity;

    void ctor();
    virtual void Main() {}
    virtual void findViewer();
    virtual void measureAngle();
    virtual void applyTint();

private:
    void Start() { findViewer(); }
    void Update() { measureAngle(); }
    void LateUpdate() { applyTint(); }
};

}  // namespace SecondaryGame
