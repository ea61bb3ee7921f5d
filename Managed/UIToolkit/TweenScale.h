// Tweens the local scale, unclamped; a table above can be asked to lay its children out again.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UITableLayout;

class TweenScale final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenScale);
public:
    using Vector3 = OrvexEngine::Vector3;

    Vector3 from;
    Vector3 to;
    // Asks the nearest table above to lay its children out again after each change.
    bool updateTable;

    void ctor();
    Vector3 get_scale();
    void set_scale(Vector3 value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenScale> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Vector3 scale);

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<UITableLayout> mTable;

    ScriptRef<OrvexEngine::Transform> get_cachedTransform();
};

}  // namespace UIToolkit
