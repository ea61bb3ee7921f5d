// The base of the camera modes a camera rig drives: the state every mode shares, its response
// curves for mouse input and the key zoom, and the operations a mode may replace.
#pragma once
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class AnimationCurve; }

namespace Game {

class CameraRig;

class CameraMode : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CameraMode);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<OrvexEngine::AnimationCurve> inputCurveX;
    ScriptRef<OrvexEngine::AnimationCurve> inputCurveY;
    OrvexEngine::KeyCode activationKey;
    Vector3 targetPosition;
    Vector3 position;
    Vector3 targetEuler;
    Vector3 euler;
    float targetFieldOfView;
    float fieldOfView;
    int32_t transitionEase;   // an EaseCurve
    float transitionTime;
    bool dollyZoom;
    float viewWidth;
    float maxFieldOfView;
    float minFieldOfView;
    Vector3 inputLimit;

    void ctor();
    virtual void UpdateZoom();
    virtual Vector3 FocusPoint() { return Vector3(0, 0, 0); }
    virtual float GetTransitionTime() { return transitionTime; }
    virtual int32_t GetTransitionEase() { return transitionEase; }
    virtual float GetFieldOfView() { return fieldOfView; }
    virtual Vector3 GetEuler() { return euler; }
    virtual Vector3 GetPosition() { return position; }
    virtual void UpdateMode(const ScriptRef<CameraRig>&) {}
    virtual bool CanActivate() { return true; }
    virtual void Attach(const ScriptRef<CameraRig>&) {}
    virtual void TakeOver(const ScriptRef<CameraMode>&) {}
    virtual void Deactivate() {}
    virtual bool ActivationRequested();
    virtual ScriptRef<ScriptString> DisplayName();
    // Through the response curves, within the input limits; a limit of 0 passes nothing on its axis.
    void ApplyInputCurves(float& x, float& y);
};

}  // namespace Game
