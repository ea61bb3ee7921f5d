// Image effects of the second language drawn into small targets: flat-colour materials, sized
// targets, and a frame that leaves its target bound for reading pixels.
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

class Camera;
class RenderTexture;
class Shader;
namespace OrvexEngine { class Material; }

namespace OrvexTest {

// A flat colour (_Color, 0.25 grey by default) added once per pass, so overdraw shows as brightness;
// `shadedByPass` instead has pass i write _Color × (i + 1) / 4 over whatever is there.
std::string FlatShader(const char* name, int passes, bool shadedByPass = false);

template <class T> ScriptRef<T> Managed(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

// A rectangle in 0..1 target coordinates and its colour.
struct PaintedRect {
    float x1, x2, y1, y2;
    float r, g, b;
};

class EffectDrawingTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;
    ScriptRef<OrvexEngine::Material> MaterialOf(Shader* shader);
    RenderTexture& MakeSizedTarget(int width, int height);
    // Clears the target to black, runs the drawing, and leaves the target bound for reading.
    template <class Draw> void DrawInto(RenderTexture& target, Draw draw) {
        BeginDrawing(target);
        draw();
        EndDrawing(target);
    }
    // Runs the effect's image stage from `source` into `dest` as the camera would.
    template <class Effect> void RunEffect(const ScriptRef<Effect>& effect, RenderTexture& source, RenderTexture& dest) {
        DrawInto(dest, [&] { effect->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
    }
    // The pixel of a fresh destination after the effect's image stage.
    template <class Effect> std::array<int, 4> PixelAfterEffect(const ScriptRef<Effect>& effect, RenderTexture& source, int x, int y) {
        RenderTexture& dest = MakeSizedTarget(64, 64);
        RunEffect(effect, source, dest);
        const std::array<int, 4> pixel = ReadPixel(x, y);
        EndRead();
        return pixel;
    }
    void EndRead();
    // A black frame with each rectangle painted in its colour.
    RenderTexture& PaintedFrame(int width, int height, std::initializer_list<PaintedRect> rects);
    // Publishes `depth`, whose red channel holds the raw depth, as the camera's depth texture of a
    // camera whose far plane is `farOverNear` times its near one; the fixture takes it back.
    void PublishDepthTexture(RenderTexture& depth, float farOverNear);
    // Every target is back in the pool and one of each size is there to take again; then the
    // pool lets its free targets go.
    void ExpectPooled(const std::vector<std::tuple<int, int>>& sizes);
    // White on the left half, black on the right.
    RenderTexture& EdgeFrame(int width, int height);
    // A flat depth texture whose every texel lies at `distance01` of the far plane (0.1 to 1).
    void FlatDepthTexture(float distance01);
    // A camera object with the effect, set up by `assign` before its start-up runs.
    template <class Effect, class Assign> ScriptRef<Effect> MakeCameraEffect(const char* name, Assign assign) {
        GameObject& object = scene.Make(name, false);
        camera = AddCamera(object);
        auto effect = ScriptRef<Effect>::FromObject(scene.Add(object, Effect::StaticClass()).GetInstance());
        assign(*effect);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }

    BehaviourScene scene;
    Camera* camera = nullptr;
    Shader* flatShader = nullptr;
    Shader* tripledShader = nullptr;

private:
    Camera* AddCamera(GameObject& object);
    void BeginDrawing(RenderTexture& target);
    void EndDrawing(RenderTexture& target);
};

}  // namespace OrvexTest
