/*
 * Turns the progress of a count-up into whole pip steps, lighting pips and raising the shown value
 * together. SetupTally stores the counts and names RenderTallyStep as the render method; that maps
 * progress to a step number, and ShowTallyStep works out which pips lie between the last step and
 * this one. lastPip remembers the step reached and litCount how many steps have counted, which
 * also decides whether a pip is good: the first goodCount ones are.
 */
#include "Managed/Game/UI_Gameplay_TallyLabel.h"

#include <algorithm>
#include <string>

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Before the value of the good pips lit.
constexpr char kValuePrefix[] = "+";
constexpr float kPipClipSpeed = 2.0f;

// One character plus the terminator. IsGoodChild splits at the first character only, so a longer
// separator would be cut short unnoticed.
static_assert(sizeof(Game::Names::kPlanetKeySeparator) == 2, "the key separator is one character");

// Whether the name, split at the separator, ends with the good part.
bool IsGoodChild(const ScriptRef<ScriptString>& name) {
    const ScriptRef<System::StringArray> parts =
        System::String::Split(name, {static_cast<char16_t>(Game::Names::kPlanetKeySeparator[0])});
    // Only the last part counts, so a name without a separator is compared whole.
    return parts->GetLength() > 0 && ToUtf8(parts->Get(parts->GetLength() - 1)) == Game::Names::kPipGoodSuffix;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void UI_Gameplay_TallyLabel::ctor() {
    UI_Gameplay_CountUpLabel::ctor();
    pips = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
    // One before the first pip, so that step 0 counts as new and lights pip 0.
    lastPip = -1;
}

void UI_Gameplay_TallyLabel::SetupTally(uint32_t good, uint32_t total, uint32_t unit, uint32_t unit2, bool highlighted) {
    goodCount = static_cast<int32_t>(good);
    pipTotal = total;
    unitValue = unit;
    unitValue2 = unit2;
    highlight = highlighted;
    RenderWith("RenderTallyStep");
    // Too few pips only brings a warning: the steps beyond them still add to the value but light
    // nothing.
    if (static_cast<uint32_t>(pips->get_Count()) < pipTotal)
        LogWarningLine("Tally line: " + std::to_string(pips->get_Count()) + " pips for a total of " + std::to_string(pipTotal));
    for (int32_t i = 0; i < pips->get_Count(); ++i) pips->get_Item(i)->SetActive(static_cast<uint32_t>(i) < pipTotal);
}

void UI_Gameplay_TallyLabel::RenderTallyStep(float t) {
    // With 5 pips, progress 0.5 gives step 2 and progress 1 gives step 5, one past the last index.
    // ShowTallyStep has to cope with that final step.
    ShowTallyStep(ScriptFloatToInt32(OrvexEngine::Mathf::Floor(t * static_cast<float>(pipTotal))));
}

void UI_Gameplay_TallyLabel::ShowTallyStep(int32_t n) {
    if (n == lastPip) return;
    if (static_cast<uint32_t>(litCount) >= pipTotal) return;
    // A long frame (the app back from the background, a hitch) passes over pips: they light as
    // well, so the line ends at the worth of every good pip and shows each good one.
    const int64_t first = n > lastPip ? static_cast<int64_t>(lastPip) + 1 : static_cast<int64_t>(n);
    // Caps the steps at the pips still unlit and keeps litCount within 32 bits, as pipTotal is
    // unsigned and may be larger. With 5 pips, 3 of them lit and the last step 2, step 5 covers 3
    // to 5, but only 2 steps count.
    const int64_t left = std::min<int64_t>(static_cast<int64_t>(pipTotal) - litCount, INT32_MAX - litCount);
    const int64_t steps = std::min(static_cast<int64_t>(n) - first + 1, left);
    // A total beyond the pips, or a final step past the last pip, lights no pip of its own.
    const int64_t end = std::min(first + steps, static_cast<int64_t>(pips->get_Count()));
    // litCount is raised after the loop, so the offset from first gives each pip its own place:
    // with 1 lit, pips 1 and 2 get 1 and 2 as litBefore. Starting at 0 or above keeps a negative
    // step from indexing the list.
    for (int64_t pip = std::max<int64_t>(first, 0); pip < end; ++pip)
        LightPip(pips->get_Item(static_cast<int32_t>(pip)), litCount + static_cast<int32_t>(pip - first));
    lastPip = n;
    litCount += static_cast<int32_t>(steps);
    // Pips past the good ones add nothing: 4 lit, 3 good and a unit of 50 show +150.
    const float value = static_cast<float>(std::min(litCount, goodCount)) * static_cast<float>(unitValue);
    label->set_text(ScriptString::FromUtf8(ORVEX_FILE_ID::kValuePrefix + ToUtf8(System::Single::ToString(value))));
}

void UI_Gameplay_TallyLabel::LightPip(const ScriptRef<OrvexEngine::GameObject>& pip, int32_t litBefore) {
    const ScriptRef<OrvexEngine::Transform> t = pip->get_transform();
    for (int32_t i = 0; i < t->GetChildCount(); ++i) {
        const ScriptRef<OrvexEngine::Transform> child = t->GetChild(i);
        // Set both ways, so a pip past the good ones has its good child hidden even if it was
        // visible before.
        if (ORVEX_FILE_ID::IsGoodChild(child->get_name())) child->get_gameObject()->SetActive(litBefore < goodCount);
    }
    const ScriptRef<OrvexEngine::Animation> animation = pip->get_animation();
    // Without an animation, a clip or a matching state, the pip keeps its good or plain look and
    // just plays nothing.
    if (!animation || !pipClip) return;
    const ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(pipClip->get_name());
    if (!state) return;
    state->set_speed(ORVEX_FILE_ID::kPipClipSpeed);
    AnimationHelper::PlayOnRealTime(animation, pipClip, nullptr);
}

// Counts a pip without lighting one or changing the text; the next step shown takes it into
// account.
void UI_Gameplay_TallyLabel::CountPip() { ++litCount; }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_TallyLabel, Game::kGameImage, "", "UI_Gameplay_TallyLabel") {
    c.field(ORVEX_FIELD(Public, pips)).field(ORVEX_FIELD(Public, pipClip)).field(ORVEX_FIELD(Public, goodCount))
     .field(ORVEX_FIELD(Public, pipTotal)).field(ORVEX_FIELD(Public, unitValue)).field(ORVEX_FIELD(Public, unitValue2))
     .field(ORVEX_FIELD(Public, litCount)).field(ORVEX_FIELD(Public, lastPip)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetupTally), {"good", "total", "unit", "unit2", "highlighted"})
     .method(ORVEX_METHOD(Public, RenderTallyStep), {"t"}).method(ORVEX_METHOD(Public, ShowTallyStep), {"n"})
     .method(ORVEX_METHOD(Public, CountPip));
}
