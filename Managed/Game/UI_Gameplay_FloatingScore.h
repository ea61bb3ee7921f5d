// A reward score that rises from where an enemy fell: four stacked copies of the text start one
// after another, each rising and fading, and the object then goes back to the pool it came from.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

class ScriptString;
namespace UIToolkit { class UILabel; }

namespace Game {

class UI_Gameplay_FloatingScore final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_FloatingScore);
public:
    ScriptRef<UIToolkit::UILabel> label;
    ScriptRef<UIToolkit::UILabel> trailLabel1;
    ScriptRef<UIToolkit::UILabel> trailLabel2;
    ScriptRef<UIToolkit::UILabel> trailLabel3;
    ScriptRef<ScriptString> poolName;
    OrvexEngine::Color startColour;
    OrvexEngine::Color endColour;
    float stepInterval;
    float riseTime;
    float riseHeight;
    OrvexEngine::Vector3 riseTarget;
    int32_t stepIndex;

    void ctor();
    void Show(int32_t value, const ScriptRef<ScriptString>& poolName);
    void RiseStep();
    void ReturnToPool();

private:
    ScriptRef<UIToolkit::UILabel> CopyFor(int32_t step);
};

}  // namespace Game
