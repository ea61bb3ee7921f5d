// One of nineteen easing curves between a start and an end, for floats and per component for
// vectors, and the damped-spring steps the camera modes smooth with.
#pragma once
#include "Managed/Game/EaseCurve.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class Easer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Easer);
public:
    using Vector3 = OrvexEngine::Vector3;
    EaseCurve easeType;

    void ctor();
    // The third argument is unused by every curve; a type outside the list is linear.
    float Evaluate(float start, float end, float ignored, float t);
    Vector3 Evaluate(Vector3 start, Vector3 end, Vector3 ignored, float t);

    static float BounceOut(float start, float end, float t);
    static float SineIn(float start, float end, float t);
    static float SineInOut(float start, float end, float t);
    static float ExpoInOut(float start, float end, float t);
    static float CircInOut(float start, float end, float t);
    static float QuadInOut(float start, float end, float t);
    static float QuadIn(float start, float end, float t);
    static float QuadOut(float start, float end, float t);
    static float CubicInOut(float start, float end, float t);
    static float QuartInOut(float start, float end, float t);
    static float QuintIn(float start, float end, float t);
    static float QuintOut(float start, float end, float t);
    static float QuintInOut(float start, float end, float t);
    static float BackIn(float start, float end, float t);
    static float BackOut(float start, float end, float t);
    static float BackInOut(float start, float end, float t);
    static float Spring(float start, float end, float t);
    static float AngleLerp(float start, float end, float t);
    static float Linear(float start, float end, float t);

    // Semi-implicit Euler steps of a spring with frequency 1 / period; a period of 0 lands on the target.
    static float SpringStep(float current, float target, float& velocity, float deltaTime, float period, float damping);
    static Vector3 SpringStepVector(Vector3 current, Vector3 target, Vector3 velocity, float deltaTime, float period, float damping);
    static float SpringStepValue(float current, float target, float velocity, float deltaTime, float period, float damping);
};

}  // namespace Game
