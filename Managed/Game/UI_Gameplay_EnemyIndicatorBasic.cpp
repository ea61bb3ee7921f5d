/*
 * Tints and shows one widget, which `Init` finds on the indicator's own object. `Init` therefore
 * comes before the other calls: until it has found a widget, tinting does nothing and a change of
 * visibility is merely recorded.
 */
#include "Managed/Game/UI_Gameplay_EnemyIndicatorBasic.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_EnemyIndicatorBasic::ctor() { UI_Gameplay_EnemyIndicator::ctor(); }

// The widget is looked up afresh on every use. When there is none the field is left null, which
// the other methods test, so the indicator is logged once per `Init` and then stays inert.
void UI_Gameplay_EnemyIndicatorBasic::Init(int32_t value) {
    UI_Gameplay_EnemyIndicator::Init(value);
    widget = get_gameObject()->GetComponent<UIToolkit::UIWidget>();
    if (!widget) {
        LogWarningLine("Enemy indicator " + ToUtf8(get_gameObject()->get_name()) + " has no widget");
        return;
    }
    widget->MarkAsChanged();
}

void UI_Gameplay_EnemyIndicatorBasic::SetProximity(float t) {
    if (widget) widget->set_color(ProximityColor(t));
}

void UI_Gameplay_EnemyIndicatorBasic::SetVisible(bool value) {
    visible = value;
    // The widget sits on the indicator's own object, so hiding it deactivates the whole indicator.
    // `visible` is kept up to date even without a widget.
    if (widget) widget->get_gameObject()->SetActive(value);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_EnemyIndicatorBasic, Game::kGameImage, "", "UI_Gameplay_EnemyIndicatorBasic") {
    c.field(ORVEX_FIELD(Public, widget))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetVisible), {"value"}).method(ORVEX_METHOD(Public, SetProximity), {"t"})
     .method(ORVEX_METHOD(Public, Init), {"kind"});
}
