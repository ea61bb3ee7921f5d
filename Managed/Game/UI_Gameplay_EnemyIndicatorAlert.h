// The edge indicator of a tagged enemy: three widgets, the arrow mirrored on the left edge, and an
// alert state in which the widgets and a pulse object tween to and fro until the next set-up.
#pragma once
#include "Managed/Game/UI_Gameplay_EnemyIndicator.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class UI_Gameplay_EnemyIndicatorAlert final : public UI_Gameplay_EnemyIndicator {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_EnemyIndicatorAlert);
public:
    ScriptRef<OrvexEngine::GameObject> pulseObject;
    ScriptRef<UIToolkit::UIWidget> bodyWidget;
    ScriptRef<UIToolkit::UIWidget> glowWidget;
    ScriptRef<UIToolkit::UIWidget> arrowWidget;
    OrvexEngine::Vector3 pulseFromScale;
    OrvexEngine::Vector3 pulseToScale;
    float pulseScaleTime;
    float pulseColorTime;
    bool alerted;
    OrvexEngine::Vector3 arrowScale;
    OrvexEngine::Color alertColor;

    void ctor();
    void SetVisible(bool value) override;
    void SetProximity(float t) override;
    void Setup(int32_t kind, bool mirrored);
    void Alert();

private:
    void Awake();
    bool HasWidgets();
    void StopPulse();
    void SetWidgetColors(OrvexEngine::Color color);
};

}  // namespace Game
