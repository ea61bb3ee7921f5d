/*
 * Start keeps the resting local rotation. Each Update turns the pointer's offset from the screen
 * centre into a lean between -1 and 1 on both axes, eases mRot toward it, and sets the rotation
 * afresh from the resting one.
 */
#include "Managed/UIToolkit/MouseParallaxTilt.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;
using OrvexEngine::Vector2;

void MouseParallaxTilt::ctor() {
    // This ctor is an ordinary method, so the base's part has to be called by hand.
    UIRealTimeBehaviour::ctor();
    degrees = Vector2(5, 3);
    range = 1;
}

void MouseParallaxTilt::Start() {
    mTrans = get_transform();
    mStart = mTrans->get_localRotation();
}

void MouseParallaxTilt::Update() {
    const float delta = UpdateRealTimeDelta();
    const OrvexEngine::Vector3 pos = OrvexEngine::Input::get_mousePosition();
    const float halfWidth = float(OrvexEngine::Screen::get_width()) * 0.5f;
    const float halfHeight = float(OrvexEngine::Screen::get_height()) * 0.5f;
    // A screen of no area (mid-turn) gives the pointer no place; the lean, eased from frame to
    // frame, would keep no number for good.
    if (halfWidth <= 0.0f || halfHeight <= 0.0f) return;
    // Range is a divisor below; the floor keeps zero and negative values out, and is written back
    // to the field.
    if (range < 0.1f) range = 0.1f;
    // On a screen 800 wide with range 1, a pointer at 600 gives (600 - 400) / 400 = 0.5. A range
    // of 0.5 reaches the full lean there.
    const float x = Mathf::Clamp((pos.x - halfWidth) / halfWidth / range, -1.0f, 1.0f);
    const float y = Mathf::Clamp((pos.y - halfHeight) / halfHeight / range, -1.0f, 1.0f);
    mRot = Vector2::Lerp(mRot, Vector2(x, y), delta * 5.0f);
    // Vertical movement turns about x and horizontal about y: a lean of 0.5 across with 5 degrees
    // gives 2.5. Starting from mStart keeps the tilts from adding up.
    mTrans->set_localRotation(mStart * OrvexEngine::Quaternion::Euler(-mRot.y * degrees.y, mRot.x * degrees.x, 0));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::MouseParallaxTilt, UIToolkit::kUIToolkitImage, "", "MouseParallaxTilt") {
    c.field(ORVEX_FIELD(Public, degrees)).field(ORVEX_FIELD(Public, range)).field(ORVEX_FIELD(Private, mTrans))
     .field(ORVEX_FIELD(Private, mStart)).field(ORVEX_FIELD(Private, mRot))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
