// A value between 0 and 1 shown as the place of a thumb sprite inside a track sprite, and a
// second one as the thumb's length; pressing or dragging the track or the thumb sets the value.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Camera; class GameObject; class Transform; }

namespace UIToolkit {

class UISprite;

class UIScrollBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIScrollBar);
public:
    using Vector2 = OrvexEngine::Vector2;

    enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };
    class OnScrollBarChange final : public System::TypedDelegate<void, ScriptRef<UIScrollBar>> {
        ORVEX_SCRIPT_CLASS(OnScrollBarChange);
    };

private:
    ScriptRef<UISprite> mBG;
    ScriptRef<UISprite> mFG;
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<OrvexEngine::Camera> mCam;
public:
    // Called after the value or the size changed.
    ScriptRef<OnScrollBarChange> onChange;
    // Called when a press on the track or the thumb ends.
    ScriptRef<System::Action<>> onDragFinished;

    void ctor();

    ScriptRef<OrvexEngine::Transform> get_cachedTransform();
    ScriptRef<OrvexEngine::Camera> get_cachedCamera();
    ScriptRef<UISprite> get_background() { return mBG; }
    void set_background(const ScriptRef<UISprite>& value);
    ScriptRef<UISprite> get_foreground() { return mFG; }
    void set_foreground(const ScriptRef<UISprite>& value);
    Direction get_direction() { return mDir; }
    // A track laid across the new direction is turned and the bar laid out at once.
    void set_direction(Direction value);
    bool get_inverted() { return mInverted; }
    void set_inverted(bool value);
    float get_scrollValue() { return mScroll; }
    void set_scrollValue(float value);
    float get_barSize() { return mSize; }
    void set_barSize(float value);
    float get_alpha();
    // Hides a sprite that becomes invisible.
    void set_alpha(float value);

    void ScrollToLocalPoint(Vector2 localPos);
    void ScrollToScreenPoint(Vector2 screenPos);
    void ForceUpdate();

    void Start();
    void Update();
    void OnPressBackground(const ScriptRef<OrvexEngine::GameObject>& go, bool isPressed);
    void OnDragBackground(const ScriptRef<OrvexEngine::GameObject>& go, Vector2 delta);
    void OnPressForeground(const ScriptRef<OrvexEngine::GameObject>& go, bool isPressed);
    void OnDragForeground(const ScriptRef<OrvexEngine::GameObject>& go, Vector2 delta);

private:
    Direction mDir;
    bool mInverted;
    float mScroll;
    float mSize;
    bool mIsDirty;
    Vector2 mScreenPos;
};

}  // namespace UIToolkit
