// An on-screen stick made of touches: as a stick, a screen texture that a finger grabs and drags;
// as a touch pad, a rectangle that measures the finger's travel from where it went down. A finger
// grabbed by one joystick is let go by every other. Controllers read `position` (−1..1 per axis) and
// `tapCount`.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GUITexture; }

namespace SecondaryGame {

class JoystickBounds;

class TouchJoystick final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchJoystick);
public:
    ScriptRef<OrvexEngine::GUITexture> gui;
    ScriptRef<JoystickBounds> bounds;
    bool touchPad;
    OrvexEngine::Rect touchZone;
    float deadZone;
    bool normalize;
    OrvexEngine::Vector2 position;
    int32_t tapCount;
    int32_t lastFingerId;
    float tapTimeWindow;
    OrvexEngine::Vector2 fingerDownPos;
    OrvexEngine::Rect defaultRect;
    OrvexEngine::Vector2 guiTouchOffset;
    OrvexEngine::Vector2 guiCenter;

    // Every joystick of the scene, taken once; taken again after a level load or a `disable`.
    static inline ScriptRef<ScriptArrayOf<ScriptRef<TouchJoystick>>> joysticks;
    static inline bool enumerated;
    static inline float tapTimeDelta = 0.3f;

    void ctor();
    // Every joystick of the scene, as the engine finds them.
    static ScriptRef<ScriptArrayOf<ScriptRef<TouchJoystick>>> FindAll();
    virtual void Main() {}
    virtual void Update();
    virtual void latchedFinger(int32_t fingerId);
    virtual bool isFingerDown() { return lastFingerId != -1; }
    virtual void resetJoystick();
    virtual void disable();
    virtual void Start();

private:
    void OnLevelWasLoaded(int32_t) { enumerated = false; }
    void ProcessTouches();
    void ShapePosition();
};

}  // namespace SecondaryGame
