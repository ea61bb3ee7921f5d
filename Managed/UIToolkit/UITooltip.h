// The scene's one tooltip: a label with an optional background that appears at the pointer,
// sized to its text, kept inside the screen, and faded (and optionally scaled) in and out. Any
// code shows or hides it through ShowText.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

class ScriptString;
template <class E> class ScriptArrayOf;
namespace OrvexEngine { class Camera; class Transform; }

namespace UIToolkit {

class UILabel;
class UISprite;
class UIWidget;

class UITooltip final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITooltip);
public:
    using Str = ScriptRef<ScriptString>;

    ScriptRef<OrvexEngine::Camera> uiCamera;
    ScriptRef<UILabel> text;
    ScriptRef<UISprite> background;
    float appearSpeed;
    bool scalingTransitions;

    // An empty or missing text hides the tooltip; without a tooltip nothing happens.
    static void ShowText(const Str& tooltipText);
    void SetText(const Str& tooltipText);
    void SetAlpha(float val);

private:
    static inline ScriptRef<UITooltip> mInstance;
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<ScriptArrayOf<ScriptRef<UIWidget>>> mWidgets;
    float mTarget;
    float mCurrent;
    OrvexEngine::Vector3 mPos;
    OrvexEngine::Vector3 mSize;

    void ctor();
    void Awake();
    void OnDestroy();
    void Start();
    void Update();
};

}  // namespace UIToolkit
