// One reward slot of the planet briefing panel: empty, an amount, locked, or holding an object.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class UI_RewardSlot final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_RewardSlot);
public:
    ScriptRef<OrvexEngine::GameObject> emptyObject;
    ScriptRef<OrvexEngine::GameObject> amountObject;
    ScriptRef<OrvexEngine::GameObject> lockedObject;
    ScriptRef<UIToolkit::UILabel> amountLabel;
    ScriptRef<OrvexEngine::GameObject> heldObject;
    ScriptRef<ScriptObject> reward;
    int32_t state;

    void Release();
    void Clear();
    void ShowObject(const ScriptRef<ScriptObject>& reward, const ScriptRef<OrvexEngine::GameObject>& shown);
    void ShowAmount(int32_t amount);
    void ShowLocked();
};

}  // namespace Game
