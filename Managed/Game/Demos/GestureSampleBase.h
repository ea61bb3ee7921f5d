// The base of the gesture library's sample behaviours: the sample frame on the same object, the
// help text handed to it at start-up, and the screen-to-world helpers the samples share.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class SampleScreenUI;

class GestureSampleBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureSampleBase);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<SampleScreenUI> ui;

    virtual void Start();
    virtual void Awake();
    virtual ScriptRef<ScriptString> GetHelpText();

    // Where the main camera's ray through the screen point meets the plane z = 0 (not finite for
    // a ray along that plane).
    static Vector3 GetScreenWorldPoint(Vector2 screenPosition);
    // The object of the collider the main camera's ray through the point hits first, or none.
    static ScriptRef<OrvexEngine::GameObject> PickObject(Vector2 screenPosition);
    // A burst of the object's particle emitter, when it has one.
    static void SpawnParticles(const ScriptRef<OrvexEngine::GameObject>& object);
    // True, with a burst, when the touch at the position picks the expected object.
    static bool CheckSpawnParticles(Vector2 screenPosition, const ScriptRef<OrvexEngine::GameObject>& expected);

protected:
    // The hold time of the long press the library makes for each finger, told in help texts.
    static float FingerLongPressDuration();
    // The frame's status line.
    void SetStatus(const ScriptRef<ScriptString>& text);
};

}  // namespace Game
