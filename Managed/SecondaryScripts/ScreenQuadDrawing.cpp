/*
 * Draws quads in immediate mode into a render texture. The three static draws follow one path:
 * make the target active, save the matrices, load a projection, let DrawPasses() emit the quads
 * once per material pass, and restore the matrices. The target is left active on return, so a
 * caller that needs another one sets it itself. The instance methods do no drawing.
 */
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"

#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The mode given to GL::Begin, in which every four vertices make one quad.
constexpr int32_t kQuads = 7;
constexpr float kOrthoDepth = 0.1f;

// Both x values come before both y values, the same order as drawOrthoQuad's parameters; the brace
// initialisers below depend on it.
struct Rect { float x1, x2, y1, y2; };

// Corners (x1, y1), (x2, y1), (x2, y2), (x1, y2) with the texture flipped upright.
void EmitQuad(const Rect& r, float z) {
    using OrvexEngine::GL;
    // A vertex takes the texture coordinate current when it is emitted, so TexCoord2 has to come
    // first. The corners go round the edge; swapping two neighbours would make the quad cross
    // itself.
    GL::TexCoord2(0, 1); GL::Vertex3(r.x1, r.y1, z);
    GL::TexCoord2(1, 1); GL::Vertex3(r.x2, r.y1, z);
    GL::TexCoord2(1, 0); GL::Vertex3(r.x2, r.y2, z);
    GL::TexCoord2(0, 0); GL::Vertex3(r.x1, r.y2, z);
}

// One batch per pass of the material, each holding every given quad.
template <size_t N> void DrawPasses(const ScriptRef<OrvexEngine::Material>& material, const Rect (&quads)[N], float z) {
    using OrvexEngine::GL;
    for (int32_t pass = 0; pass < material->get_passCount(); ++pass) {
        // The pass has to be set before Begin, as it selects the state the whole batch is drawn
        // with.
        material->SetPass(pass);
        GL::Begin(kQuads);
        for (const Rect& quad : quads) EmitQuad(quad, z);
        GL::End();
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::GL;

void ScreenQuadDrawing::notice(const ScriptRef<OrvexEngine::RenderTexture>&, const ScriptRef<OrvexEngine::RenderTexture>&) {
    OrvexEngine::Debug::Log("The screen quad toolbox draws nothing by itself"_s);
}

// Fills the camera's view at the given distance. The half height is distance * tan(half the field
// of view) and the half width is that times the aspect: with 60 degrees, distance 10 and aspect
// 1.5, about 5.77 and 8.66.
void ScreenQuadDrawing::drawPerspectiveQuad(float distance, const ScriptRef<OrvexEngine::Texture>& source,
                                            const ScriptRef<OrvexEngine::RenderTexture>& dest,
                                            const ScriptRef<OrvexEngine::Material>& material, const ScriptRef<OrvexEngine::Camera>& camera) {
    ORVEX_FRAME();
    OrvexEngine::RenderTexture::set_active(dest);
    material->set_mainTexture(source);
    GL::PushMatrix();
    // With an identity view matrix the corners are in camera space, which is why the quad lies at
    // -distance: the camera looks down negative z.
    GL::LoadIdentity();
    GL::LoadProjectionMatrix(camera->get_projectionMatrix());
    // Half the vertical angle, turned from degrees into radians.
    const float halfAngle = camera->get_fieldOfView() * 0.5f * 0.017453292f;
    const float cotangent = std::cos(halfAngle) / std::sin(halfAngle);
    const float aspect = camera->get_aspect();
    const ORVEX_FILE_ID::Rect quad[] = {{-aspect / cotangent * distance, aspect / cotangent * distance,
                                         -1 / cotangent * distance, 1 / cotangent * distance}};
    ORVEX_FILE_ID::DrawPasses(material, quad, -distance);
    GL::PopMatrix();
}

// Needs dest for its size as well as its surface, and sets no texture on the material.
void ScreenQuadDrawing::drawFrame(const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material) {
    ORVEX_FRAME();
    OrvexEngine::RenderTexture::set_active(dest);
    GL::PushMatrix();
    GL::LoadOrtho();
    // The orthographic space runs from 0 to 1 across the target, so one pixel is 1 / size: 0.005
    // for a width of 200.
    const float pixelX = 1.0f / dest->get_width();
    const float pixelY = 1.0f / dest->get_height();
    // Left, right, low y and high y strips. They overlap in the corners, so a blending material is
    // applied twice there.
    const ORVEX_FILE_ID::Rect edges[] = {
        {0, pixelX, 0, 1}, {1 - pixelX, 1, 0, 1}, {0, 1, 0, pixelY}, {0, 1, 1 - pixelY, 1}};
    ORVEX_FILE_ID::DrawPasses(material, edges, ORVEX_FILE_ID::kOrthoDepth);
    GL::PopMatrix();
}

// Coordinates are fractions of the target: 0, 1, 0, 1 covers all of it.
void ScreenQuadDrawing::drawOrthoQuad(float x1, float x2, float y1, float y2, const ScriptRef<OrvexEngine::Texture>& source,
                                      const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material) {
    ORVEX_FRAME();
    OrvexEngine::RenderTexture::set_active(dest);
    material->set_mainTexture(source);
    GL::PushMatrix();
    GL::LoadOrtho();
    const ORVEX_FILE_ID::Rect quad[] = {{x1, x2, y1, y2}};
    ORVEX_FILE_ID::DrawPasses(material, quad, ORVEX_FILE_ID::kOrthoDepth);
    GL::PopMatrix();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ScreenQuadDrawing, SecondaryGame::kSecondaryScriptsImage, "", "ScreenQuadDrawing") {
    c.method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, notice), {"first", "second"})
     .method(ORVEX_METHOD(Public, idle))
     .method(ORVEX_STATIC_METHOD(Public, drawPerspectiveQuad), {"distance", "source", "dest", "material", "camera"})
     .method(ORVEX_STATIC_METHOD(Public, drawFrame), {"dest", "material"})
     .method(ORVEX_STATIC_METHOD(Public, drawOrthoQuad), {"x1", "x2", "y1", "y2", "source", "dest", "material"});
}
