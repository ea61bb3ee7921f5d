/*
 * Turns the touches of each frame into a stick position and a tap count. Start fixes the resting
 * rectangle and centre, and Update then runs the tap timer, reads or resets the touches, shapes
 * the position and, for a stick, moves the texture to match. The joysticks share one static list,
 * through which the one that grabs a finger makes the others let go of it. Start must come before
 * Update, which relies on the texture and the geometry found there.
 */
#include "Managed/SecondaryScripts/TouchJoystick.h"

#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/JoystickBounds.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void TouchJoystick::ctor() {
    bounds = New<JoystickBounds>();
    // Minus one means no finger is held; left at zero, the field would read as holding finger 0.
    lastFingerId = -1;
}

void TouchJoystick::Start() {
    gui = GetComponent<OrvexEngine::GUITexture>();
    defaultRect = gui->get_pixelInset();
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    Vector3 at = transform->get_position();
    // The transform's position is a fraction of the screen, so it is turned into pixels here: 0.5
    // on a screen 800 wide adds 400. The transform is zeroed below because the offset now lives in
    // the rectangle and would otherwise count twice.
    defaultRect.x += at.x * float(OrvexEngine::Screen::get_width());
    defaultRect.y += at.y * float(OrvexEngine::Screen::get_height());
    at.x = 0;
    at.y = 0;
    transform->set_position(at);
    if (touchPad) {
        // A pad with a texture takes its zone from the texture's rectangle; one without keeps the
        // zone already set in its field. The centre and offset below serve the stick alone.
        if (OrvexEngine::Object::op_Implicit(gui->get_texture())) touchZone = defaultRect;
        return;
    }
    // Half the size is both the way from the corner to the centre and the drag that gives full
    // deflection. A rectangle at x 20 and 100 wide gives offset 50 and centre 70.
    guiTouchOffset = Vector2{defaultRect.width * 0.5f, defaultRect.height * 0.5f};
    guiCenter = Vector2{defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
    bounds->min = Vector2{defaultRect.x - guiTouchOffset.x, defaultRect.y - guiTouchOffset.y};
    bounds->max = Vector2{defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
}

void TouchJoystick::resetJoystick() {
    gui->set_pixelInset(defaultRect);
    lastFingerId = -1;
    position = Vector2{0, 0};
    fingerDownPos = Vector2{0, 0};
    if (!touchPad) return;
    OrvexEngine::Color color = gui->get_color();
    // A pad shows its state by its alpha: 0.025 at rest, 0.15 once a finger latches.
    color.a = 0.025f;
    gui->set_color(color);
}

void TouchJoystick::latchedFinger(int32_t fingerId) {
    // A joystick that holds another finger, or none, is left as it is.
    if (lastFingerId == fingerId) resetJoystick();
}

void TouchJoystick::disable() {
    get_gameObject()->SetActive(false);
    // The flag is static, so the next Update of any joystick gathers the list again for all of
    // them.
    enumerated = false;
}

ScriptRef<ScriptArrayOf<ScriptRef<TouchJoystick>>> TouchJoystick::FindAll() {
    const auto all = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<TouchJoystick>());
    auto found = ScriptArrayOf<ScriptRef<TouchJoystick>>::Create(all->GetLength());
    for (int32_t i = 0; i < all->GetLength(); ++i)
        found->Set(i, SecondaryScripts::LateBinding::CoerceTo<ScriptRef<TouchJoystick>>(all->GetReference(i)));
    return found;
}

void TouchJoystick::Update() {
    if (!enumerated) {
        joysticks = FindAll();
        enumerated = true;
    }
    // The window opens with a first press and is not renewed by later ones. With 0.3 seconds, a
    // press 0.2 after the first counts as 2, while one 0.4 after it starts again at 1, before the
    // touch's own tap count is taken in.
    if (tapTimeWindow > 0) tapTimeWindow -= OrvexEngine::Time::get_deltaTime();
    else tapCount = 0;
    if (OrvexEngine::Input::get_touchCount() == 0) resetJoystick();
    else ProcessTouches();
    // Shaping comes after the touches and before the texture is moved, so the texture shows the
    // same position that controllers read.
    ShapePosition();
    if (touchPad) return;
    OrvexEngine::Rect inset = gui->get_pixelInset();
    // The inset is the corner, not the centre, hence the minus one. With offset 50 and centre 70,
    // position 0 gives the resting 20, and 1 gives 70.
    inset.x = (position.x - 1) * guiTouchOffset.x + guiCenter.x;
    gui->set_pixelInset(inset);
    inset = gui->get_pixelInset();
    inset.y = (position.y - 1) * guiTouchOffset.y + guiCenter.y;
    gui->set_pixelInset(inset);
}

void TouchJoystick::ProcessTouches() {
    for (int32_t i = 0; i < OrvexEngine::Input::get_touchCount(); ++i) {
        const OrvexEngine::Touch touch = OrvexEngine::Input::GetTouch(i);
        const Vector2 at = touch.get_screenPosition();
        const int32_t finger = touch.get_slot();
        const bool canLatch = touchPad ? touchZone.Contains(at) : gui->HitTest(Vector3{at.x, at.y, 0});
        // A finger that is already held does not latch again, so the tap count and the pad's
        // starting point are set once per press. A different finger that lands on the joystick
        // takes over from the one held.
        if (canLatch && (lastFingerId == -1 || lastFingerId != finger)) {
            if (touchPad) {
                OrvexEngine::Color color = gui->get_color();
                color.a = 0.15f;
                gui->set_color(color);
                fingerDownPos = at;
            }
            lastFingerId = finger;
            if (tapTimeWindow > 0) {
                ++tapCount;
            } else {
                tapCount = 1;
                tapTimeWindow = tapTimeDelta;
            }
            for (int32_t j = 0; joysticks && j < joysticks->GetLength(); ++j) {
                ScriptRef<TouchJoystick> other = joysticks->Get(j);
                // The list may be older than some of its objects, so dead entries are passed over.
                // This joystick is left out, or it would reset the finger it has just latched.
                if (OrvexEngine::Object::op_Implicit(other) && other.Object() != this) other->latchedFinger(finger);
            }
        }
        // From here the latch decides, not the hit test, so the held finger keeps steering after
        // it slides off the joystick.
        if (lastFingerId != finger) continue;
        if (touch.get_taps() > tapCount) tapCount = touch.get_taps();
        if (touchPad) {
            // Travel of half the zone is full deflection: in a zone 200 wide, 50 pixels give 0.5
            // and 150 are clamped to 1.
            position.x = OrvexEngine::Mathf::Clamp((at.x - fingerDownPos.x) / (touchZone.width / 2), -1.0f, 1.0f);
            position.y = OrvexEngine::Mathf::Clamp((at.y - fingerDownPos.y) / (touchZone.height / 2), -1.0f, 1.0f);
        } else {
            // No clamp is applied here, as ShapePosition brings lengths above 1 back to the rim.
            // With centre 70 and offset 50, a touch at 95 gives 0.5.
            position.x = (at.x - guiCenter.x) / guiTouchOffset.x;
            position.y = (at.y - guiCenter.y) / guiTouchOffset.y;
        }
        const OrvexEngine::TouchStage stage = touch.get_stage();
        // The reset comes last so that it wipes the position just computed for the lifted finger.
        if (stage == OrvexEngine::TouchStage::Ended || stage == OrvexEngine::TouchStage::Cancelled) resetJoystick();
    }
}

// Below the dead zone nothing, past the rim the unit direction, and with `normalize` the range
// from the dead zone to the rim spread over 0..1 along the same direction. A dead zone of 1 or more
// has no range to spread: what passes it is at the rim and keeps its length.
void TouchJoystick::ShapePosition() {
    // With a dead zone of 0.2 and normalize on, a length of 0.6 becomes 0.4 / 0.8 = 0.5; with it
    // off it stays 0.6. The test for a length above zero keeps a resting stick with no dead zone
    // from dividing by zero.
    const float magnitude = position.get_magnitude();
    if (magnitude < deadZone) position = Vector2{0, 0};
    else if (magnitude > 1) position = position * (1 / magnitude);
    else if (normalize && magnitude > 0 && deadZone < 1)
        position = position * ((magnitude - deadZone) / (1 - deadZone) / magnitude);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TouchJoystick, SecondaryGame::kSecondaryScriptsImage, "", "TouchJoystick") {
    c.field(ORVEX_FIELD(Public, gui)).field(ORVEX_FIELD(Public, bounds)).field(ORVEX_FIELD(Public, touchPad))
     .field(ORVEX_FIELD(Public, touchZone)).field(ORVEX_FIELD(Public, deadZone)).field(ORVEX_FIELD(Public, normalize))
     .field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, tapCount)).field(ORVEX_FIELD(Public, lastFingerId))
     .field(ORVEX_FIELD(Public, tapTimeWindow)).field(ORVEX_FIELD(Public, fingerDownPos)).field(ORVEX_FIELD(Public, defaultRect))
     .field(ORVEX_FIELD(Public, guiTouchOffset)).field(ORVEX_FIELD(Public, guiCenter)).field(ORVEX_FIELD(Public, joysticks))
     .field(ORVEX_FIELD(Public, enumerated)).field(ORVEX_FIELD(Public, tapTimeDelta))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, latchedFinger), {"fingerId"}).method(ORVEX_METHOD(Public, isFingerDown))
     .method(ORVEX_METHOD(Public, resetJoystick)).method(ORVEX_METHOD(Public, disable)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Private, OnLevelWasLoaded), {"level"});
}
