// The base of a widget showing one item of a bound place: icon, name and tinted background, a
// tooltip of its stats, and picking the item up and putting it down by click or drag. The item
// the player carries is one for all slots.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class AudioClip; class GameObject; }
namespace UIToolkit { class UILabel; class UISprite; class UIWidget; }

namespace Game {

class InvItem;

class InvItemSlot : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvItemSlot);
public:
    using Item = ScriptRef<InvItem>;

    ScriptRef<UIToolkit::UISprite> icon;
    ScriptRef<UIToolkit::UIWidget> background;
    ScriptRef<UIToolkit::UILabel> label;
    ScriptRef<OrvexEngine::AudioClip> grabSound;
    ScriptRef<OrvexEngine::AudioClip> placeSound;
    ScriptRef<OrvexEngine::AudioClip> errorSound;
    Item currentItem;
    ScriptRef<ScriptString> defaultText;

    static inline Item draggedItem;

    void ctor();
    // Puts an item into the bound place and returns the one that leaves; a slot bound to no
    // place refuses every item and shows none.
    virtual Item Replace(const Item& item) { return item; }
    virtual Item GetObservedItem() { return nullptr; }
    static void UpdateCursor();

    void OnTooltip(bool show);
    void OnClick();
    void OnDrag(OrvexEngine::Vector2 delta);
    void OnDrop(const ScriptRef<OrvexEngine::GameObject>& dropped);
    void Update();

private:
    void Refresh();
};

}  // namespace Game
