// Fades the view with a cube just in front of the camera. At level start it shows black, warms up
// a list of shaders behind the black (one frame each on a hidden cube), then fades in over two
// seconds; other scripts fade to and from white over four seconds by message. A fade started
// while another runs takes the view over: the running fade's cube goes and that fade ends.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class GameObject; class Material; class Shader; }

namespace SecondaryGame {

class ScreenFader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScreenFader);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>> warmUpShaders;
    ScriptRef<OrvexEngine::Material> fadeMaterial;
    ScriptRef<OrvexEngine::GameObject> fadeCube;
    bool fadeOnStart;

    void ctor();
    virtual void Main() {}
    virtual Generator warmUpAndFadeIn();
    virtual Generator startSequence();
    virtual void destroyFadeCube();
    virtual Generator fadeFromWhite();
    virtual Generator fadeToWhite();
    virtual ScriptRef<OrvexEngine::GameObject> createFadeCube();
    virtual void prepare();

private:
    void Awake() { prepare(); }
    Generator Start() { return startSequence(); }
    Generator fadeWhite(float startAlpha, float rate);
    // One frame of a fade at `rate` alpha a second: false once the cover is through or a newer
    // fade owns the view.
    bool fadeStep(const ScriptRef<OrvexEngine::GameObject>& cube, const ScriptRef<OrvexEngine::Material>& material,
                  OrvexEngine::Color& colour, float rate);
    void endFade(const ScriptRef<OrvexEngine::GameObject>& cube);
};

}  // namespace SecondaryGame
