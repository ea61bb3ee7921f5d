// The pinch-and-twist sample on recognizer components: a pinch scales the target and a twist turns
// it, each gate keeping its gesture from beginning while the other runs.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"

namespace OrvexEngine { class Material; class Transform; }
namespace Plugins { class GestureRecognizer; class IFingerList; class PinchGestureRecognizer; class RotationGestureRecognizer; }

namespace Game {

class PinchTwistRecognizerSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(PinchTwistRecognizerSample);
public:
    ScriptRef<Plugins::PinchGestureRecognizer> pinchRecognizer;
    ScriptRef<Plugins::RotationGestureRecognizer> twistRecognizer;
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Material> twistMaterial;
    ScriptRef<OrvexEngine::Material> pinchMaterial;
    ScriptRef<OrvexEngine::Material> pinchAndTwistMaterial;
    ScriptRef<OrvexEngine::Material> savedMaterial;
    float pinchScaleFactor;

    void ctor();
    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override;
    // The status names the recognizer and what began, ended or failed; the material follows.
    void OnStateChanged(const ScriptRef<Plugins::GestureRecognizer>& recognizer);
    void OnPinchMove(const ScriptRef<Plugins::PinchGestureRecognizer>& recognizer);
    void OnTwistMove(const ScriptRef<Plugins::RotationGestureRecognizer>& recognizer);
    bool CanPinchBegin(const ScriptRef<Plugins::GestureRecognizer>& recognizer, const ScriptRef<Plugins::IFingerList>& touches);
    bool CanTwistBegin(const ScriptRef<Plugins::GestureRecognizer>& recognizer, const ScriptRef<Plugins::IFingerList>& touches);
};

}  // namespace Game
