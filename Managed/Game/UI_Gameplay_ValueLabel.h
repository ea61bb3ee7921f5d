// One value line of the level tally: its intro clip plays on real time (the tally runs while the
// game is paused) and its end calls Run, which finishes the line; the tally shows the line's
// reward after it and its highlight when the line asks for one.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class AnimationClip; class GameObject; }
namespace UIToolkit { class ActiveAnimation; class UILabel; }

namespace Game {

class UI_Gameplay_ValueLabel : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ValueLabel);
public:
    ScriptRef<OrvexEngine::AnimationClip> introClip;
    ScriptRef<UIToolkit::UILabel> label;
    ScriptRef<OrvexEngine::GameObject> highlightObject;
    ScriptRef<OrvexEngine::AnimationClip> highlightClip;
    ORVEX_EVENT(Finished, System::Action<>);
    uint32_t reward;
    bool highlight;
    bool finished;

    virtual void Run();
    virtual void SetFloat(float value, bool highlighted);
    virtual void SetInt(int32_t value, bool highlighted);
    virtual void ResetLine();

    void Start();
    void HideHighlight();
    void PlayIntro();
    void Finish();
    void SetText(const ScriptRef<ScriptString>& text, bool highlighted);
    void ShowHighlight();

private:
    void OnIntroEnded(const ScriptRef<UIToolkit::ActiveAnimation>& driver);
};

}  // namespace Game
