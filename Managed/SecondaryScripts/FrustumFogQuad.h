// A four-vertex quad just beyond the camera's near plane that covers the view; its material gets
// the camera's far-corner rays and position each frame, so its shader can rebuild world positions
// from the depth texture (fog, for one) without an image-effect pass.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Camera; class Mesh; }

namespace SecondaryGame {

class FrustumFogQuad final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FrustumFogQuad);
public:
    ScriptRef<OrvexEngine::Camera> viewCamera;
    ScriptRef<OrvexEngine::Mesh> quadMesh;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> cornerUVs;
    OrvexEngine::Matrix4x4 frustumCorners;   // rows: top left, top right, bottom right, bottom left
    float cameraAspect;
    float nearClip;
    float farClip;
    float fieldOfView;

    void ctor();
    virtual void setUp();
    virtual bool disableIfUnsupported();
    virtual void hide();
    virtual bool isSupported();
    virtual void placeAndFeed();
    virtual void Main() {}

private:
    void OnEnable() { setUp(); }
    void OnDisable() { hide(); }
    // Once per camera that draws the quad, before it is drawn.
    void OnWillRenderObject() { placeAndFeed(); }
};

}  // namespace SecondaryGame
