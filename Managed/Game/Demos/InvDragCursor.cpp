/*
 * Moves one sprite to the pointer on each Update and lets static calls change its icon. Awake
 * publishes the widget as the shared instance, and Start records the sprite's first atlas and
 * name. Set and Clear work through that instance, and Clear is Set with the recorded pair, so both
 * do nothing until Start has found the sprite.
 */
#include "Managed/Game/Demos/InvDragCursor.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void InvDragCursor::Awake() { instance = ScriptRef<InvDragCursor>(this); }
void InvDragCursor::OnDestroy() { instance = nullptr; }

void InvDragCursor::Start() {
    cachedTransform = get_transform();
    sprite = GetComponent<UIToolkit::UISprite>();
    // Read before Set can change the sprite, since Clear restores these two values.
    startAtlas = sprite->get_atlas();
    startSpriteName = sprite->get_spriteName();
    sprite->set_depth(100);
    // A camera assigned beforehand is kept; otherwise one is looked up by this object's layer.
    if (!uiCamera) uiCamera = UIToolkit::UITools::FindCameraForLayer(get_gameObject()->get_layer());
}

void InvDragCursor::Update() {
    if (!sprite || !sprite->get_atlas()) return;
    Vector3 p = OrvexEngine::Input::get_mousePosition();
    const float width = float(OrvexEngine::Screen::get_width());
    const float height = float(OrvexEngine::Screen::get_height());
    if (uiCamera) {
        // Pixels become a 0 to 1 share of the screen: x = 600 on a width of 800 gives 0.75. The
        // clamp keeps the icon at the edge when the pointer leaves the window.
        p.x = Mathf::Clamp01(p.x / width);
        p.y = Mathf::Clamp01(p.y / height);
        cachedTransform->set_position(uiCamera->ViewportToWorldPoint(p));
        if (uiCamera->get_orthographic())
            cachedTransform->set_localPosition(
                UIToolkit::UIMath::HalfPixelOffset(cachedTransform->get_localPosition(), cachedTransform->get_localScale()));
    } else {
        // Without a camera the position is counted from the screen's centre, so x = 600 on a width
        // of 800 becomes 200.
        p.x -= width * 0.5f;
        p.y -= height * 0.5f;
        cachedTransform->set_localPosition(UIToolkit::UIMath::HalfPixelOffset(p, cachedTransform->get_localScale()));
    }
}

void InvDragCursor::Set(const ScriptRef<UIToolkit::UIAtlas>& atlas, const ScriptRef<ScriptString>& spriteName) {
    if (!IsLive(instance) || !instance->sprite) return;
    instance->sprite->set_atlas(atlas);
    instance->sprite->set_spriteName(spriteName);
    instance->sprite->MakePixelPerfect();
    // Places the new icon at the pointer at once instead of leaving it at its old position until
    // the next Update.
    instance->Update();
}

void InvDragCursor::Clear() {
    if (IsLive(instance)) Set(instance->startAtlas, instance->startSpriteName);
}

}  // namespace Game

ORVEX_REGISTER(Game::InvDragCursor, Game::kGameImage, "", "InvDragCursor") {
    c.field(ORVEX_FIELD(Public, uiCamera)).field(ORVEX_FIELD(Private, cachedTransform)).field(ORVEX_FIELD(Private, sprite))
     .field(ORVEX_FIELD(Private, startAtlas)).field(ORVEX_FIELD(Private, startSpriteName))
     .field(ORVEX_FIELD(Private, instance))
     .method(ORVEX_STATIC_METHOD(Public, Set), {"atlas", "spriteName"}).method(ORVEX_STATIC_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDestroy)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update));
}
