// The pinch-and-twist sample on the library's global events: a pinch scales the target and a twist
// turns it, as the mode button allows (pinch only, twist only, or both together).
#pragma once
#include <cstdint>

#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine { class Material; class Transform; }

namespace Game {

enum class PinchTwistMode : int32_t { PinchOnly = 0, TwistOnly = 1, PinchAndTwist = 2 };

class PinchTwistSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(PinchTwistSample);
public:
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Material> twistMaterial;
    ScriptRef<OrvexEngine::Material> pinchMaterial;
    ScriptRef<OrvexEngine::Material> pinchAndTwistMaterial;
    ScriptRef<OrvexEngine::Material> savedMaterial;
    float pinchScaleFactor;
    PinchTwistMode inputMode;
    bool twisting;
    bool pinching;
    OrvexEngine::Rect modeButtonRect;

    void ctor();
    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override;
    bool get_Twisting() { return twisting; }
    // A new value shows its material; the same value does nothing.
    void set_Twisting(bool value);
    bool get_Pinching() { return pinching; }
    void set_Pinching(bool value);
    bool TwistAllowed() { return inputMode == PinchTwistMode::TwistOnly || inputMode == PinchTwistMode::PinchAndTwist; }
    bool PinchAllowed() { return inputMode == PinchTwistMode::PinchOnly || inputMode == PinchTwistMode::PinchAndTwist; }
    void OnEnable();
    void OnDisable();
    void OnRotationBegin(Vector2 position1, Vector2 position2);
    void OnRotationMove(Vector2 position1, Vector2 position2, float delta);
    void OnRotationEnd(Vector2 position1, Vector2 position2, float total);
    void OnPinchBegin(Vector2 position1, Vector2 position2);
    void OnPinchMove(Vector2 position1, Vector2 position2, float delta);
    void OnPinchEnd(Vector2 position1, Vector2 position2);
    // The mode button; a gesture in progress keeps its flag when the mode changes.
    void OnGUI();

private:
    void Hook(bool add);
    void UpdateMaterial();
};

}  // namespace Game
