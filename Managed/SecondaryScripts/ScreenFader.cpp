/*
 * Covers the view with a cube whose material alpha is the strength of the cover. prepare() puts up
 * the black cube, then startSequence() runs warmUpAndFadeIn() as a coroutine; the two white fades
 * both go through fadeWhite(). The fades advance with fadeStep() and finish with endFade(), one
 * step a frame. Ownership of the view rests on the shared fadeCube field: a fade remembers the
 * cube it began with and stops once the field holds another.
 */
#include "Managed/SecondaryScripts/ScreenFader.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
// The colour property of the fade material whose alpha is the cover.
ScriptRef<ScriptString> FadeColour() { return "_Color"_s; }
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using ORVEX_FILE_ID::FadeColour;

void ScreenFader::ctor() { fadeOnStart = true; }

// Replaces any earlier cube, and changing fadeCube is also what makes a running fade stop at its
// next step.
ScriptRef<GameObject> ScreenFader::createFadeCube() {
    destroyFadeCube();
    fadeCube = GameObject::CreatePrimitive(OrvexEngine::PrimitiveType::Cube);
    fadeCube->get_renderer()->set_material(fadeMaterial);
    ScriptRef<Transform> cube = fadeCube->get_transform();
    cube->set_parent(get_transform());
    cube->set_localPosition(Vector3::get_zero());
    // Straight ahead of the parent, 1.55 units along its local z.
    cube->set_localPosition(cube->get_localPosition() + Vector3{0, 0, 1.55f});
    cube->set_localRotation(OrvexEngine::Quaternion::get_identity());
    Vector3 angles = cube->get_localEulerAngles();
    angles.z += 180;
    cube->set_localEulerAngles(angles);
    Vector3 scale = Vector3::get_one() * 1.5f;
    // Wider than high: x becomes 1.5 * 1.6 = 2.4 while y and z stay at 1.5.
    scale.x *= 1.6f;
    cube->set_localScale(scale);
    return fadeCube;
}

void ScreenFader::destroyFadeCube() {
    // Destroyed at once rather than at the end of the frame, so the old cover and its replacement
    // are not both drawn. The test passes over a cube that is null or already destroyed.
    if (OrvexEngine::Object::op_Implicit(fadeCube)) OrvexEngine::Object::DestroyImmediate(fadeCube);
    fadeCube = nullptr;
}

void ScreenFader::prepare() {
    // Comes before the fadeOnStart test, so it applies even when the level starts without a fade.
    OrvexEngine::Screen::set_sleepTimeout(0);
    if (!fadeOnStart) return;
    if (!fadeMaterial->HasProperty(FadeColour()))
        OrvexEngine::Debug::LogWarning("The fade material has no fade colour"_s, get_transform());
    createFadeCube();
    // Fully black in the same call that makes the cube, so no frame shows it with the colour left
    // from an earlier fade.
    fadeMaterial->SetColor(FadeColour(), Color{0, 0, 0, 1});
}

// Yields the started coroutine, so this sequence ends when the warm-up and the fade have ended.
Generator ScreenFader::startSequence() {
    if (!fadeOnStart) co_return;
    Generator routine = warmUpAndFadeIn();
    ScriptRef<OrvexEngine::Coroutine> running =
        StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
    co_yield running;
}

Generator ScreenFader::warmUpAndFadeIn() {
    // With a null or empty list there is no fade at all: the black cube goes at once and the view
    // opens.
    if (!warmUpShaders || warmUpShaders->GetLength() == 0) {
        destroyFadeCube();
        co_return;
    }
    // Remembers the cube this fade began with. If a white fade replaces it during the warm-up, the
    // first fadeStep() sees the difference and the black fade ends there.
    ScriptRef<GameObject> cover = fadeCube;
    // Made from the first shader there is: one missing from the data is passed over as the rest are.
    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<GameObject> warmUpCube = GameObject::CreatePrimitive(OrvexEngine::PrimitiveType::Cube);
    ScriptRef<Transform> placed = warmUpCube->get_transform();
    placed->set_parent(get_transform());
    placed->set_localPosition(Vector3::get_zero());
    // Four units ahead, beyond the cover at 1.55, so the cover hides it while it is still drawn.
    placed->set_localPosition(placed->get_localPosition() + Vector3{0, 0, 4});
    co_yield nullptr;
    for (int32_t i = 0; i < warmUpShaders->GetLength(); ++i) {
        ScriptRef<OrvexEngine::Shader> shader = warmUpShaders->Get(i);
        // A missing shader costs no frame, as the loop goes on before the yield.
        if (!OrvexEngine::Object::op_Implicit(shader)) continue;
        if (material) material->set_shader(shader);
        else material = New<OrvexEngine::Material>(shader);
        warmUpCube->get_renderer()->set_material(material);
        // The frame in between is what gets the cube drawn with this shader before the next one
        // replaces it.
        co_yield nullptr;
    }
    // Made here, so destroyed here; it is still null when the list held no live shader.
    if (material) OrvexEngine::Object::Destroy(material);
    OrvexEngine::Object::Destroy(warmUpCube);
    co_yield nullptr;
    Color colour{0, 0, 0, 1};
    while (fadeStep(cover, fadeMaterial, colour, -0.5f)) co_yield nullptr;
    endFade(cover);
}

// From clear to full white at 0.25 a second, so 1 / 0.25 = 4 seconds. The cube is removed at the
// end of this fade too.
Generator ScreenFader::fadeToWhite() { return fadeWhite(0, 0.25f); }

Generator ScreenFader::fadeFromWhite() { return fadeWhite(1, -0.25f); }

// Both white fades: the sign of the rate gives the direction, and startAlpha is the opposite end.
// The colour is set before the first yield, so the new cube first appears with its starting alpha.
Generator ScreenFader::fadeWhite(float startAlpha, float rate) {
    ScriptRef<GameObject> cube = createFadeCube();
    ScriptRef<OrvexEngine::Material> material = cube->get_renderer()->get_sharedMaterial();
    Color colour{1, 1, 1, startAlpha};
    material->SetColor(FadeColour(), colour);
    co_yield nullptr;
    while (fadeStep(cube, material, colour, rate)) co_yield nullptr;
    endFade(cube);
}

bool ScreenFader::fadeStep(const ScriptRef<GameObject>& cube, const ScriptRef<OrvexEngine::Material>& material,
                           Color& colour, float rate) {
    // The test comes before the step, so the last frame may overshoot 0 or 1 a little.
    const bool covering = rate < 0 ? 0 < colour.a : colour.a < 1;
    // Compares object identity and leaves before SetColor, so a fade that lost the view does not
    // write over the colour of the newer one. With rate 0.25, alpha 0.99 and a 0.1 s frame, alpha
    // becomes 1.015 and the next call returns false.
    if (!covering || fadeCube.Object() != cube.Object()) return false;
    colour.a += OrvexEngine::Time::get_deltaTime() * rate;
    material->SetColor(FadeColour(), colour);
    return true;
}

// Removes the cube only while it is still the current one; a fade that was replaced must leave its
// successor's cube alone.
void ScreenFader::endFade(const ScriptRef<GameObject>& cube) {
    if (fadeCube.Object() == cube.Object()) destroyFadeCube();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ScreenFader, SecondaryGame::kSecondaryScriptsImage, "", "ScreenFader") {
    c.field(ORVEX_FIELD(Public, warmUpShaders)).field(ORVEX_FIELD(Public, fadeMaterial)).field(ORVEX_FIELD(Public, fadeCube))
     .field(ORVEX_FIELD(Public, fadeOnStart)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, warmUpAndFadeIn)).method(ORVEX_METHOD(Public, startSequence))
     .method(ORVEX_METHOD(Public, destroyFadeCube)).method(ORVEX_METHOD(Public, fadeFromWhite))
     .method(ORVEX_METHOD(Public, fadeToWhite)).method(ORVEX_METHOD(Public, createFadeCube))
     .method(ORVEX_METHOD(Public, prepare)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start));
}
