// A value between 0 and 1 shown by scaling a foreground object (or by the fill of a filled
// sprite) and by moving an optional thumb; quantised to steps, moved by drags, presses and arrow
// keys, and reported by a message, a notification and the class-wide `current`.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class BoxCollider; class GameObject; class Transform; enum class KeyCode : int32_t; }

namespace UIToolkit {

class UISprite;
class UIWidget;

class UISlider final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UISlider);
public:
    using Vector2 = OrvexEngine::Vector2;

    enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };
    class OnValueChange final : public System::TypedDelegate<void, float> {
        ORVEX_SCRIPT_CLASS(OnValueChange);
    };

    // The slider whose change is being reported, only while it is.
    static inline ScriptRef<UISlider> current;

    ScriptRef<OrvexEngine::Transform> foreground;
    ScriptRef<OrvexEngine::Transform> thumb;
    ScriptRef<OrvexEngine::GameObject> eventReceiver;
    ScriptRef<ScriptString> functionName;
    ScriptRef<OnValueChange> onValueChange;
private:
    ScriptRef<OrvexEngine::BoxCollider> mCol;
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<OrvexEngine::Transform> mFGTrans;
    ScriptRef<UIWidget> mFGWidget;
    ScriptRef<UISprite> mFGFilled;
public:
    Direction direction;
    int32_t numberOfSteps;
    // The unquantised value.
    float rawValue;

    void ctor();

    // The value quantised to the steps.
    float get_sliderValue();
    void set_sliderValue(float value);
    Vector2 get_fullSize() { return mSize; }
    void set_fullSize(Vector2 value);
    void ForceUpdate();
    // Reports only when forced or when the quantised value changed.
    void Set(float input, bool force);

    void Awake();
    void Start();
    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
    void OnKey(OrvexEngine::KeyCode key);
    void OnPressThumb(const ScriptRef<OrvexEngine::GameObject>& go, bool pressed);
    void OnDragThumb(const ScriptRef<OrvexEngine::GameObject>& go, Vector2 delta);

private:
    bool mInitDone;
    Vector2 mSize;
    Vector2 mCenter;

    void Init();
    void UpdateDrag();
    void PlaceThumb(OrvexEngine::Vector3 scale);
};

}  // namespace UIToolkit
