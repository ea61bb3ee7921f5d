// Immediate-mode quads for image effects: one in a camera's perspective at a distance, one at
// orthographic coordinates, and the one-pixel frame along a target's edges.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Camera; class Material; class RenderTexture; class Texture; }

namespace SecondaryGame {

class ScreenQuadDrawing final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScreenQuadDrawing);
public:
    virtual void Main() {}
    virtual void notice(const ScriptRef<OrvexEngine::RenderTexture>& first, const ScriptRef<OrvexEngine::RenderTexture>& second);
    virtual void idle() {}

    static void drawPerspectiveQuad(float distance, const ScriptRef<OrvexEngine::Texture>& source,
                                    const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material,
                                    const ScriptRef<OrvexEngine::Camera>& camera);
    static void drawFrame(const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material);
    static void drawOrthoQuad(float x1, float x2, float y1, float y2, const ScriptRef<OrvexEngine::Texture>& source,
                              const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material);
};

}  // namespace SecondaryGame
