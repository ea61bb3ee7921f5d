// The tween class's screen fade layer: one game object with a screen-sized GUI texture whose tint
// alpha the fade tweens animate.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// Asks the engine's own object conversion instead of comparing the reference with null, because
// RemoveFadeLayer destroys the object without clearing fadeCamera.
bool LayerIsAlive() { return OrvexEngine::Object::op_Implicit(Tween::TweenKit::fadeCamera); }

// The static defaults have to be set up before fadeDepth is read, so callers that give no depth
// come through here.
int32_t DefaultDepth() {
    Tween::TweenKit::Defaults::EnsureStaticFields();
    return Tween::TweenKit::Defaults::fadeDepth;
}

// Builds the layer; the texture is made only once the object and its component exist.
template <class MakeTexture> ScriptRef<OrvexEngine::GameObject> CreateLayer(int32_t depth, MakeTexture makeTexture) {
    using namespace OrvexEngine;
    // There is one layer at a time. If it exists, the caller gets null rather than the existing
    // object, the layer keeps its texture and depth, and makeTexture is not called.
    if (LayerIsAlive()) return nullptr;
    Tween::TweenKit::fadeCamera = New<GameObject>("TweenKit fade layer"_s);
    // The depth is stored as the z position, which SetFadeLayerDepth later rewrites; a depth of 5
    // gives (0.5, 0.5, 5).
    Tween::TweenKit::fadeCamera->get_transform()->set_position(Vector3(0.5f, 0.5f, float(depth)));
    ScriptRef<GUITexture> layer = script_cast<GUITexture>(Tween::TweenKit::fadeCamera->AddComponent("GUITexture"_s));
    layer->set_texture(makeTexture());
    // Alpha starts at 0, so a new layer covers nothing visible until its alpha is raised.
    layer->set_color(Color{0.5f, 0.5f, 0.5f, 0});
    return Tween::TweenKit::fadeCamera;
}

using TextureRef = const ScriptRef<OrvexEngine::Texture>&;
const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = Tween::TweenKit;
    using OrvexEngine::GameObject;
    // CreateFadeLayer has three overloads, so each entry spells out its signature to select one.
    c.method(ORVEX_STATIC_METHOD(Public, MakeSolidScreenTexture), {"color"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateFadeLayer, ScriptRef<GameObject>(TextureRef, int32_t)), {"texture", "depth"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateFadeLayer, ScriptRef<GameObject>(TextureRef)), {"texture"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateFadeLayer, ScriptRef<GameObject>()))
     .method(ORVEX_STATIC_METHOD(Public, SetFadeLayerTexture), {"texture"})
     .method(ORVEX_STATIC_METHOD(Public, SetFadeLayerDepth), {"depth"})
     .method(ORVEX_STATIC_METHOD(Public, RemoveFadeLayer));
}};

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::GameObject;
using OrvexEngine::Texture;
using OrvexEngine::Texture2D;

// Takes the screen size at the time of the call, so a later resolution change does not alter the
// texture. The array needs one entry per pixel: 1920 by 1080 makes 2,073,600.
ScriptRef<Texture2D> TweenKit::MakeSolidScreenTexture(OrvexEngine::Color color) {
    const int32_t width = OrvexEngine::Screen::get_width();
    const int32_t height = OrvexEngine::Screen::get_height();
    ScriptRef<Texture2D> texture = New<Texture2D>(width, height, OrvexEngine::TextureFormat::ARGB32, false);
    ScriptRef<ScriptArrayOf<OrvexEngine::Color>> pixels = ScriptArrayOf<OrvexEngine::Color>::Create(width * height);
    for (int32_t i = 0; i < pixels->GetLength(); ++i) (*pixels)[i] = color;
    texture->SetPixels(pixels);
    // Apply has to follow SetPixels, since it is the step that makes the written pixels take
    // effect in the texture.
    texture->Apply();
    return texture;
}

// The lambda holds the texture by reference, which works because CreateLayer calls it before
// returning and does not keep it.
ScriptRef<GameObject> TweenKit::CreateFadeLayer(const ScriptRef<Texture>& texture, int32_t depth) {
    return ORVEX_FILE_ID::CreateLayer(depth, [&] { return texture; });
}
ScriptRef<GameObject> TweenKit::CreateFadeLayer(const ScriptRef<Texture>& texture) {
    return ORVEX_FILE_ID::CreateLayer(ORVEX_FILE_ID::DefaultDepth(), [&] { return texture; });
}
ScriptRef<GameObject> TweenKit::CreateFadeLayer() {
    // The black texture is built inside the lambda, so no screen-sized pixel array is filled when
    // a layer already exists.
    return ORVEX_FILE_ID::CreateLayer(ORVEX_FILE_ID::DefaultDepth(), [] {
        return ScriptRef<Texture>(MakeSolidScreenTexture(OrvexEngine::Color::get_black()));
    });
}

// Does nothing without a live layer. The tint colour is not touched, so the current fade alpha
// carries over to the new texture.
void TweenKit::SetFadeLayerTexture(const ScriptRef<Texture>& texture) {
    if (!ORVEX_FILE_ID::LayerIsAlive()) return;
    script_cast<OrvexEngine::GUITexture>(fadeCamera->GetComponent("GUITexture"_s))->set_texture(texture);
}

void TweenKit::SetFadeLayerDepth(int32_t depth) {
    if (!ORVEX_FILE_ID::LayerIsAlive()) return;
    ScriptRef<OrvexEngine::Transform> transform = fadeCamera->get_transform();
    const OrvexEngine::Vector3 position = transform->get_position();
    // Only z changes; x and y are copied from the current position, so the layer stays where it is
    // on the screen.
    transform->set_position(OrvexEngine::Vector3(position.x, position.y, float(depth)));
}

void TweenKit::RemoveFadeLayer() {
    if (ORVEX_FILE_ID::LayerIsAlive()) OrvexEngine::Object::Destroy(fadeCamera);
}

}  // namespace Tween
