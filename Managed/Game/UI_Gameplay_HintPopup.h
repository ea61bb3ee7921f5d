// The head-up display's hint card: places a hint's texts, numbers and icon, opens and closes with
// one clip played forward or back, and announces its close button.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/UIToolkit/AnimationOrTween.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace UIToolkit { class UILabel; class UISprite; }

namespace Game {

class HintRecord;

class UI_Gameplay_HintPopup final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_HintPopup);
public:
    ScriptRef<UIToolkit::UILabel> headingLabel;
    ScriptRef<UIToolkit::UILabel> bodyLabel;
    ScriptRef<UIToolkit::UILabel> footerLabel;
    ScriptRef<UIToolkit::UILabel> numberALabel;
    ScriptRef<UIToolkit::UILabel> numberBLabel;
    ScriptRef<UIToolkit::UISprite> iconSprite;

    ORVEX_STATIC_EVENT(HintClosed, System::Action<>);

    void Fill(int32_t index, const ScriptRef<HintRecord>& record);
    void PlayOpen();
    void PlayClose();
    void CloseHint();

private:
    void Play(UIToolkit::PlayDirection direction);
};

}  // namespace Game
