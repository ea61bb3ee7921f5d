// A text laid out letter by letter around a ring, words in alternating colours, the ring swinging
// back and forth by random amounts.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

class ScriptString;
namespace OrvexEngine { class GameObject; class Transform; }
namespace UIToolkit { class TweenRotation; class UIFont; class UILabel; class UITweener; }

namespace Game {

class UI_OrbitingText final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_OrbitingText);
public:
    using Labels = System::List<ScriptRef<UIToolkit::UILabel>>;

    ScriptRef<Labels> labels;
    ScriptRef<OrvexEngine::GameObject> ring;
    ScriptRef<OrvexEngine::Transform> ringTransform;
    ScriptRef<UIToolkit::TweenRotation> spinTween;
    OrvexEngine::Color colorA;
    OrvexEngine::Color colorB;
    float letterSpacing;
    int32_t direction;

    void ctor();
    void Build(const ScriptRef<ScriptString>& text, const ScriptRef<UIToolkit::UIFont>& font, float radius);
    void Reverse();

private:
    void Awake();
    void OnSpinFinished(const ScriptRef<UIToolkit::UITweener>& tween);
};

}  // namespace Game
