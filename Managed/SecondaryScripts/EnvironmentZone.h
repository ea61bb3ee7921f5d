// A trigger volume with its own look; the player entering it makes it the blender's current zone.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Collider; class Texture; }

namespace SecondaryGame {

class EnvironmentBlender;
class EnvironmentProfile;

// The private engine messages hold no logic of their own. Each forwards to a public virtual
// method, so other code can trigger the same work directly.
class EnvironmentZone final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnvironmentZone);
public:
    ScriptRef<EnvironmentProfile> profile;
    ScriptRef<OrvexEngine::Texture> zoneTexture;
    // Start calls findBlender for this reference.
    ScriptRef<EnvironmentBlender> blender;

    virtual void findBlender();
    virtual void drawGizmo();
    virtual void drawSelectedGizmo();
    virtual void onTriggerEntered(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void activate();
    virtual void Main() {}

private:
    void Start() { findBlender(); }
    // Two separate gizmo messages let the selected zone be drawn differently from the rest.
    void OnDrawGizmos() { drawGizmo(); }
    void OnDrawGizmosSelected() { drawSelectedGizmo(); }
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { onTriggerEntered(other); }
    // The opacity is a parameter, so one drawing routine can serve fainter and stronger outlines.
    void drawBounds(float alpha);
};

}  // namespace SecondaryGame
