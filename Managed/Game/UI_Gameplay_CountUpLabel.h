// A value line that counts its number up: once its intro clip calls Run, the step renderer draws
// the line at a fraction rising from 0 to 1 over the count's duration of real time (the game is
// paused while the tally shows), then at 1 once more, and the line finishes.
#pragma once
#include "Managed/Game/UI_Gameplay_ValueLabel.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class UI_Gameplay_CountUpLabel : public UI_Gameplay_ValueLabel {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_CountUpLabel);
public:
    ScriptRef<System::Action<float>> stepRenderer;
    float countDuration;
    int32_t intTarget;
    float floatTarget;

    void ctor();
    void Run() override;
    void SetFloat(float value, bool highlighted) override;
    void SetInt(int32_t value, bool highlighted) override;
    void ResetLine() override;
    virtual void RenderIntStep(float t);
    virtual void RenderFloatStep(float t);

protected:
    // The renderer of this line's method of that name.
    void RenderWith(const char* method);

private:
    Enumerator CountUp();
};

}  // namespace Game
