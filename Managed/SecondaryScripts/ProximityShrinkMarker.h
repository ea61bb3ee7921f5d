// A floor marker that shrinks and dims as the player comes close, working only while on screen.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Material; class Transform; }

namespace SecondaryGame {

// Setup leaves the component disabled, so the visibility callbacks have to reach it in that state
// to start the updates.
class ProximityShrinkMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProximityShrinkMarker);
public:
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Material> markerMaterial;
    // Distances are measured from here, so moving the object after setup doesn't affect them.
    OrvexEngine::Vector3 homePosition;
    OrvexEngine::Vector3 homeScale;
    // Shared by two effects: the scale on each axis at distance zero, and the lowest tint factor.
    float minimum;
    // Caps the tint factor but not the scale, which ends at homeScale. It also sets the gizmo's
    // alpha: 0.5 when selected, 0.125 when not.
    float maximum;
    OrvexEngine::Color tint;

    void ctor();
    virtual void Main() {}
    virtual void setUp();
    virtual void drawGizmo() { DrawArea(maximum * 0.25f); }
    virtual void drawSelectedGizmo() { DrawArea(maximum); }
    virtual void enableWhenShown() { set_enabled(true); }
    virtual void disableWhenHidden() { set_enabled(false); }
    virtual void updateMarker();

private:
    void Start() { setUp(); }
    void OnDrawGizmos() { drawGizmo(); }
    void OnDrawGizmosSelected() { drawSelectedGizmo(); }
    void OnBecameVisible() { enableWhenShown(); }
    void OnBecameInvisible() { disableWhenHidden(); }
    void Update() { updateMarker(); }
    void DrawArea(float alpha);
};

}  // namespace SecondaryGame
