/*
 * Counts ability uses, heard through a class-level event of WeaponBehaviour, until the goal is
 * reached. Begin resets the count and calls the base class, which subscribes through OnBegin. Each
 * use updates the display, and the one that reaches the goal calls Complete, which unsubscribes
 * through OnStop.
 */
#include "Managed/Game/TutorialStep_Ability.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <string>

namespace Game {

void TutorialStep_Ability::ctor() {
    // The base constructor is an ordinary method here, so it must be called by hand, or the
    // default text key would not be set.
    TutorialStep::ctor();
    goal = 1;
}

void TutorialStep_Ability::Init() { textKey = Name<Names::kTutorialAbilityKey>(); }

void TutorialStep_Ability::Begin() {
    // Reset before the base class subscribes, so uses from an earlier run don't carry over.
    count = 0;
    TutorialStep::Begin();
}

void TutorialStep_Ability::OnBegin() {
    WeaponBehaviour::add_ChargeUsed(BindDelegate<System::Action<Str>>(this, "OnAbilityUsed"));
}

void TutorialStep_Ability::OnStop() {
    WeaponBehaviour::remove_ChargeUsed(BindDelegate<System::Action<Str>>(this, "OnAbilityUsed"));
}

// The argument is ignored: any ability counts.
void TutorialStep_Ability::OnAbilityUsed(const Str&) {
    ++count;
    // Shown before the goal test so that the display gets to zero. With a goal of 3 the uses show
    // 2, 1 and 0, and the third completes the step.
    ShowRemaining();
    if (count < goal) return;
    LogLine("TutorialStep_Ability: goal of " + std::to_string(goal) + " reached");
    Complete();
}

// The display's objects are optional: a scene without them still counts.
void TutorialStep_Ability::ShowRemaining() {
    const ScriptRef<OrvexEngine::GameObject> pulse = OrvexEngine::GameObject::Find(Name<Names::kAbilityHudPulseObject>());
    const ScriptRef<OrvexEngine::Animation> animation = pulse ? pulse->get_animation() : nullptr;
    if (animation) animation->Play();
    const ScriptRef<OrvexEngine::GameObject> counter = OrvexEngine::GameObject::Find(Name<Names::kAbilityHudCountObject>());
    const ScriptRef<UIToolkit::UILabel> label = counter ? counter->GetComponent<UIToolkit::UILabel>() : nullptr;
    // The lower bound matters once the count passes the goal: a goal of 0 with one use shows 0,
    // not -1.
    if (label) label->set_text(ScriptString::FromUtf8(std::to_string(std::max(0, goal - count))));
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Ability, Game::kGameImage, "", "TutorialStep_Ability") {
    c.field(ORVEX_FIELD(Public, goal)).field(ORVEX_FIELD(Public, count)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin)).method(ORVEX_METHOD(Public, Begin))
     .method(ORVEX_METHOD(Public, Init)).method(ORVEX_METHOD(Public, OnAbilityUsed), {"ability"});
}
