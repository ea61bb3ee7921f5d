/*
 * Moves a block between hidden at home, carried, waiting and falling back. Update invokes whatever
 * StepAction holds, and the state changes by swapping that delegate: Take sets Spin, Restore sets
 * Fall and SetTimer sets Wait. Setup must run once the block stands in its final place, because
 * Fall steers towards the Home recorded there. Present tells whether the block may be taken.
 */
#include "Managed/Game/BuildingBlock.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// Kinds 0, 1 and 2 draw from the generator's first list, its second list or either; none for
// other kinds, or when the draw fails.
ScriptRef<ScriptString> NameOfKind(int32_t kind) {
    if (kind < 0 || kind > 2) return nullptr;
    const ScriptRef<Game::NameGenerator> names = Game::NameGenerator::Instance();
    if (kind == 0) return names->NameFromListA();
    if (kind == 1) return names->NameFromListB();
    return names->NameFromEither();
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Vector3;

void BuildingBlock::ctor() {
    Enabled = true;
    // No kind until Setup gives one.
    Kind = -1;
    FallAcceleration = 0.098f;
    Scale = 1.0f;
    // Minus one means no timer is set; HasTimer tests for exactly this value.
    Timer = -1.0f;
    Present = true;
}

void BuildingBlock::Awake() {
    // The object's name follows NameKind, not Kind; when no name comes back the object keeps its
    // own.
    if (const ScriptRef<ScriptString> name = ORVEX_FILE_ID::NameOfKind(NameKind)) get_gameObject()->set_name(name);
    if (IsLive(Model)) ModelTransform = Model->get_transform();
    Companion = GetComponent<OrvexEngine::Component>();
}

void BuildingBlock::Update() {
    // The local reference keeps the delegate alive during the call, since a step may replace
    // StepAction, as Fall does when it clears it on arrival.
    ScriptRef<System::Action<>> step = StepAction;
    if (step) step->Invoke();
}

// Steps are bound by method name, so the strings passed in must match the names registered below.
void BuildingBlock::SetStep(const char* method) { StepAction = BindDelegate<System::Action<>>(this, method); }

void BuildingBlock::Setup(int32_t kind) {
    Kind = kind;
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    // Home is in world space and HomeLocalY is relative to the parent, so both depend on where the
    // block stands at this moment.
    Home = transform->get_position();
    HomeLocalY = transform->get_localPosition().y;
    Hide();
    StepAction = nullptr;
}

bool BuildingBlock::Take() {
    // A block already taken is refused until Restore makes it present again, so two takers cannot
    // both succeed.
    if (!Present) return false;
    SetStep("Spin");
    Show();
    if (IsLive(Model)) {
        ScriptRef<OrvexEngine::Animation> animation = Model->GetComponent<OrvexEngine::Animation>();
        if (IsLive(animation)) animation->Play(Name<Names::kBlockCarriedClip>());
    }
    Present = false;
    return true;
}

void BuildingBlock::Restore() {
    Present = true;
    // Without the reset, a block returned a second time would start at the speed its last fall
    // ended with.
    FallSpeed = 0.0f;
    SetStep("Fall");
    Show();
    // Raised as the fall begins, not on arrival; Present is already true, so the block can be
    // taken again in mid-air.
    RaiseEvent(Restored);
}

void BuildingBlock::DropAt(Vector3 position) {
    // Home is not touched, so the block falls from the given position back to its old place.
    get_transform()->set_position(position);
    Restore();
}

void BuildingBlock::MarkRemoved() {
    StopModelAnimation();
    // The event is static, so its listeners hear of removals from all blocks, and it does not say
    // which one went.
    RaiseEvent(BlockRemoved, true);
}

void BuildingBlock::SetTimer(float value) {
    Timer = value;
    SetStep("Wait");
}

bool BuildingBlock::HasTimer() { return Timer != -1.0f; }

void BuildingBlock::Hide() {
    // The renderer is switched off as well as the object, so showing the block again has to undo
    // both, as Show does.
    if (IsLive(BlockRenderer)) BlockRenderer->set_enabled(false);
    get_gameObject()->SetActive(false);
}

void BuildingBlock::ShowRenderer() {
    if (IsLive(BlockRenderer)) BlockRenderer->set_enabled(true);
}

// A hidden block's object is inactive, and an inactive block would never spin or fall.
void BuildingBlock::Show() {
    get_gameObject()->SetActive(true);
    ShowRenderer();
}

void BuildingBlock::StopAndHide() {
    StepAction = nullptr;
    Hide();
}

// Four degrees about the y axis per call, not scaled by frame time: a full turn takes 90 frames.
void BuildingBlock::Spin() { get_transform()->Rotate(Vector3{0.0f, 4.0f, 0.0f}); }

void BuildingBlock::Fall() {
    // Speed grows by a fixed amount per call, while the distance moved is scaled by frame time.
    // From rest at 0.098, the tenth call reaches 0.98, which moves the block 0.0196 units in a
    // frame of 0.02 seconds.
    FallSpeed += FallAcceleration;
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    const Vector3 at = Vector3::MoveTowards(transform->get_position(), Home, FallSpeed * OrvexEngine::Time::get_deltaTime());
    transform->set_position(at);
    if (Vector3::Distance(at, Home) >= kHomeDistance) return;
    // Once within kHomeDistance the block is put exactly on Home; otherwise it would rest up to
    // 0.7 units short. Then it is hidden and its step cleared, which ends the fall.
    transform->set_position(Home);
    Hide();
    StopModelAnimation();
    StepAction = nullptr;
}

// A block on a timer waits for whoever set it.
void BuildingBlock::Wait() {}

void BuildingBlock::StopModelAnimation() {
    if (!IsLive(Model)) return;
    ScriptRef<OrvexEngine::Animation> animation = Model->GetComponent<OrvexEngine::Animation>();
    if (IsLive(animation)) animation->Stop();
}

}  // namespace Game

// StepAction and Restored are marked as not serialized; they are delegates set while the game
// runs.
ORVEX_REGISTER(Game::BuildingBlock, Game::kGameImage, "", "BuildingBlock") {
    c.field(ORVEX_FIELD(Public, Model)).field(ORVEX_FIELD(Public, ModelTransform)).field(ORVEX_FIELD(Public, BlockRenderer))
     .nonSerialized(ORVEX_FIELD(Public, StepAction)).nonSerialized(ORVEX_FIELD(Public, Restored)).field(ORVEX_FIELD(Public, Companion))
     .field(ORVEX_FIELD(Public, Enabled)).field(ORVEX_FIELD(Public, Kind)).field(ORVEX_FIELD(Public, HomeLocalY))
     .field(ORVEX_FIELD(Public, FallAcceleration)).field(ORVEX_FIELD(Public, FallSpeed)).field(ORVEX_FIELD(Public, Scale))
     .field(ORVEX_FIELD(Public, Home)).field(ORVEX_FIELD(Public, Timer)).field(ORVEX_FIELD(Public, NameKind))
     .field(ORVEX_FIELD(Public, Present))
     .event(ORVEX_STATIC_EVENT_OF(Public, BlockAdded)).event(ORVEX_STATIC_EVENT_OF(Public, BlockRemoved))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, Setup), {"kind"}).method(ORVEX_METHOD(Public, Take)).method(ORVEX_METHOD(Public, Restore))
     .method(ORVEX_METHOD(Public, DropAt), {"position"}).method(ORVEX_METHOD(Public, MarkRemoved))
     .method(ORVEX_METHOD(Public, SetTimer), {"value"}).method(ORVEX_METHOD(Public, HasTimer))
     .method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, ShowRenderer)).method(ORVEX_METHOD(Public, StopAndHide))
     .method(ORVEX_METHOD(Public, Spin)).method(ORVEX_METHOD(Public, Fall)).method(ORVEX_METHOD(Public, Wait));
}
