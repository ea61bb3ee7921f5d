// A drop-down choice on a clickable object: a click opens a list of item labels over an atlas
// background with a highlight bar in the object's panel; hovering or the arrow keys move the
// highlight, a press picks the item, and a second click, Escape or losing the selection close
// it. The choice shows in an optional label and is announced to a callback, to a receiver's
// message and through the class-wide current list.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; }
namespace System { template <class T> class List; }

namespace UIToolkit {

class Localization;
class UIAtlas;
class UIFont;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;

class UIPopupList final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIPopupList);
public:
    using Str = ScriptRef<ScriptString>;
    using GameObject = OrvexEngine::GameObject;
    using Vector3 = OrvexEngine::Vector3;
    using OnSelectionChange = System::Action<Str>;
    enum class Position : int32_t { Auto = 0, Above = 1, Below = 2 };

    // The list whose change is being announced; none at all other times.
    static inline ScriptRef<UIPopupList> current;

    ScriptRef<UIAtlas> atlas;
    ScriptRef<UIFont> font;
    ScriptRef<UILabel> textLabel;
    Str backgroundSprite;
    Str highlightSprite;
    ScriptRef<System::List<Str>> items;
    ScriptRef<GameObject> eventReceiver;
    Str functionName;
    ScriptRef<OnSelectionChange> onSelectionChange;

private:
    Str mSelectedItem;
    ScriptRef<UIPanel> mPanel;
    ScriptRef<GameObject> mChild;
    ScriptRef<UISprite> mBackground;
    ScriptRef<UISprite> mHighlight;
    ScriptRef<UILabel> mHighlightedLabel;
    ScriptRef<System::List<ScriptRef<UILabel>>> mLabelList;

public:
    Position position;
    OrvexEngine::Vector2 padding;
    float textScale;
    OrvexEngine::Color textColor;
    OrvexEngine::Color backgroundColor;
    OrvexEngine::Color highlightColor;
    bool isAnimated;
    bool isLocalized;

private:
    float mBgBorder;

public:
    void ctor();
    bool get_isOpen();
    Str get_selection() { return mSelectedItem; }
    void set_selection(const Str& value);
    bool get_handleEvents();
    void set_handleEvents(bool value);

    void Start();
    void OnLanguageChange(const ScriptRef<Localization>& loc);
    void OnClick();
    void OnKey(OrvexEngine::KeyCode key);
    void OnSelect(bool isSelected);
    // The open list hangs beside the control, not under it, so it goes with the control.
    void OnDestroy();
    void OnDisable();

private:
    void OnItemHover(const ScriptRef<GameObject>& go, bool isOver);
    void OnItemPress(const ScriptRef<GameObject>& go, bool isPressed);
    void Highlight(const ScriptRef<UILabel>& lbl, bool instant);
    void Select(const ScriptRef<UILabel>& lbl, bool instant);
    void Close(bool fade);
    void AnimateColor(const ScriptRef<UIWidget>& widget);
    void AnimatePosition(const ScriptRef<UIWidget>& widget, bool placeAbove, float bottom);
    void AnimateScale(const ScriptRef<UIWidget>& widget, bool placeAbove);
    void Animate(const ScriptRef<UIWidget>& widget, bool placeAbove, float bottom);
    bool OpensAbove();
    float LineHeight() const;
};

}  // namespace UIToolkit
