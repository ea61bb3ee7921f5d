// The plain edge indicator: one coloured widget on its own object.
#pragma once
#include "Managed/Game/UI_Gameplay_EnemyIndicator.h"

namespace UIToolkit { class UIWidget; }

namespace Game {

class UI_Gameplay_EnemyIndicatorBasic final : public UI_Gameplay_EnemyIndicator {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_EnemyIndicatorBasic);
public:
    ScriptRef<UIToolkit::UIWidget> widget;

    void ctor();
    void SetVisible(bool value) override;
    void SetProximity(float t) override;
    void Init(int32_t kind) override;
};

}  // namespace Game
