/*
 * Shows a score as four copies of one text that rise and fade in turn, then hands the object back
 * to its pool. `Show` clears what an earlier show left, resets the copies and starts a repeating
 * call to `RiseStep`. Each step launches one copy; the fourth ends the repetition and schedules
 * `ReturnToPool`. `stepIndex` carries the progress between steps, and `poolName` is kept from
 * `Show` for the return.
 */
#include "Managed/Game/UI_Gameplay_FloatingScore.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/RepeatInterval.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Has to match the labels that `CopyFor` can give: a higher count would launch the last one again.
constexpr int32_t kCopies = 4;
constexpr float kFirstStepDelay = 0.001f;
// The return waits this long past the last copy's rise.
constexpr float kReturnMargin = 0.2f;

// The tween is switched off, not removed. A copy that has not yet risen may have none, hence the
// test.
template <class Tween> void StopTween(const ScriptRef<UIToolkit::UILabel>& copy) {
    ScriptRef<Tween> tween = copy->get_gameObject()->GetComponent<Tween>();
    if (tween) tween->set_enabled(false);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector3;

void UI_Gameplay_FloatingScore::ctor() {
    poolName = ""_s;
    stepInterval = 0.2f;
    riseTime = 1.2f;
    riseHeight = 7.0f;
}

// Steps count from 1. Step 4 has no case of its own and takes the default, as would any number
// outside 1 to 3.
ScriptRef<UIToolkit::UILabel> UI_Gameplay_FloatingScore::CopyFor(int32_t step) {
    switch (step) {
    case 1: return label;
    case 2: return trailLabel1;
    case 3: return trailLabel2;
    default: return trailLabel3;
    }
}

// A score shown again before it went back starts over: the earlier show's steps and return are
// cancelled and its copies stop where this show puts them.
void UI_Gameplay_FloatingScore::Show(int32_t value, const ScriptRef<ScriptString>& pool) {
    CancelInvoke(Name<Names::kRiseStepMethod>());
    CancelInvoke(Name<Names::kReturnToPoolMethod>());
    poolName = pool;
    // `RiseStep` raises the index before using it, so 0 here makes `label` the first copy to rise.
    stepIndex = 0;
    // The copies are placed at the local origin below, so the target is simply the height to
    // climb.
    riseTarget = Vector3(0.0f, riseHeight, 0.0f);
    ScriptRef<ScriptString> text = System::String::Concat(ScriptRef<ScriptString>(Name<Names::kRewardScorePrefix>()),
                                                          System::Int32::ToString(value));
    for (int32_t step = 1; step <= kCopies; ++step) {
        ScriptRef<UIToolkit::UILabel> copy = CopyFor(step);
        // The tweens stop before position and colour are reset; one still running would overwrite
        // both on its next update.
        StopTween<UIToolkit::TweenPosition>(copy);
        StopTween<UIToolkit::TweenColor>(copy);
        copy->get_transform()->set_localPosition(Vector3(0, 0, 0));
        copy->set_color(startColour);
        copy->set_text(text);
    }
    // A step interval of no length starts the copies together, all in the first step's frame.
    InvokeRepeating(Name<Names::kRiseStepMethod>(), kFirstStepDelay, RepeatableInterval(stepInterval));
}

// With the default times, copies start about 0.001, 0.201, 0.401 and 0.601 s after `Show`. The
// last finishes its 1.2 s rise at about 1.8 s, and the object goes back at about 2.0 s.
void UI_Gameplay_FloatingScore::RiseStep() {
    ++stepIndex;
    ScriptRef<OrvexEngine::GameObject> copy = CopyFor(stepIndex)->get_gameObject();
    UIToolkit::TweenPosition::Begin(copy, riseTime, riseTarget)->easing = UIToolkit::UITweener::Easing::EaseOut;
    UIToolkit::TweenColor::Begin(copy, riseTime, endColour);
    if (stepIndex != kCopies) return;
    // The repeating call does not end by itself, and with the index back at 0 it would launch the
    // copies all over again.
    CancelInvoke(Name<Names::kRiseStepMethod>());
    stepIndex = 0;
    // A rise of no number would keep the score on the screen for good; its tweens take it as 0.
    const float rise = DueDelay(riseTime, [&] { return "UI_Gameplay_FloatingScore " + ToUtf8(get_gameObject()->get_name()) + ": its rise time"; });
    Invoke(Name<Names::kReturnToPoolMethod>(), rise + kReturnMargin);
}

// Without a pool name, or when no pool of that name is found, the object is neither returned nor
// destroyed and stays where it is.
void UI_Gameplay_FloatingScore::ReturnToPool() {
    if (System::String::IsNullOrEmpty(poolName)) return;
    ScriptRef<Plugins::SpawnPool> pool = FindPool(poolName.Get());
    if (pool) pool->Despawn(get_transform());
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_FloatingScore, Game::kGameImage, "", "UI_Gameplay_FloatingScore") {
    c.field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, trailLabel1)).field(ORVEX_FIELD(Public, trailLabel2))
     .field(ORVEX_FIELD(Public, trailLabel3)).field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, startColour))
     .field(ORVEX_FIELD(Public, endColour)).field(ORVEX_FIELD(Public, stepInterval)).field(ORVEX_FIELD(Public, riseTime))
     .field(ORVEX_FIELD(Public, riseHeight)).field(ORVEX_FIELD(Public, riseTarget)).field(ORVEX_FIELD(Public, stepIndex))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Show), {"value", "poolName"})
     .method(ORVEX_METHOD(Public, RiseStep)).method(ORVEX_METHOD(Public, ReturnToPool));
}
