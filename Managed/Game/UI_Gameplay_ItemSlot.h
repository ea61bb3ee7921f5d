// One slot of the in-level item selector: a selected and an unselected look, each holding its own
// instance of the item's preview object.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Behaviour; class Component; class GameObject; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class UI_Gameplay_ItemSlot final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ItemSlot);
public:
    using Str = ScriptRef<ScriptString>;

    Str itemKey;
    ScriptRef<OrvexEngine::Behaviour> highlight;
    ScriptRef<OrvexEngine::Component> selectedLook;
    ScriptRef<OrvexEngine::Component> unselectedLook;
    ScriptRef<UIToolkit::UIWidget> widgetA;
    ScriptRef<UIToolkit::UIWidget> widgetB;
    bool slotActive;

    void ctor();
    void Setup(const Str& key, const Str& previewName);
    void Select();
    void Deselect();
    Str GetName();
    void SetHighlight(bool on);

private:
    void Start();
    void ShowLook(bool selected);
    void Attach(const ScriptRef<OrvexEngine::GameObject>& preview, const ScriptRef<OrvexEngine::Component>& look);
};

}  // namespace Game
