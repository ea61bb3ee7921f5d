/*
 * Plays legacy clips through a list of states that is built from the clips on first need. Play,
 * fade and queue calls only change the states and the queue; UpdateAnimation then advances the
 * states, starts queued clones whose wait is over and samples the result. Changes that affect
 * bindings or layers are gathered in m_DirtyFlags. In the playing world the manager lists the
 * component only while it is enabled, has states and is visible or set to animate always. Log
 * lines and event handlers can run scripts that change the state list or destroy the component, so
 * several methods check for that before going on.
 */
#include "Runtime/Animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Animation/AnimationBoundProperty.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/AnimationStateNetworkProvider.h"
#include "Runtime/Animation/ClipRangeCopy.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr const char* kCloneSuffix = " - Queued Clone";
// Renderer events.
enum : int { kBecameVisible = 0, kBecameInvisible = 1, kWillDestroy = 2 };

// A clone answers to its source's name, not its own: "Run - Queued Clone" matches "Run".
bool NameMatches(const AnimationState& state, const std::string& name) {
    return (state.IsClone() ? state.GetParentName() : state.GetName()) == name;
}

double CurrentTime() { return GetTimeManager().GetCurTime(); }

// The owners are told before a null clip empties the list, since the walk needs its links.
void LegacyClipModified(AnimationClip* clip, ClipStateList& states) {
    for (auto* node = states.First(); node != nullptr; node = states.Next(node)) node->GetOwner()->ClipModified(clip);
    if (clip == nullptr) states.Clear();
}

}}  // namespace ::ORVEX_FILE_ID

Animation::Animation(MemoryLabel label) : Behaviour(label) {}

Animation::~Animation() {
    // The renderers' events carry this object as their user data, so they are taken back before
    // anything is freed.
    ClearRendererTracking();
    for (AnimationState* state : m_States) delete state;
    m_States.clear();
    for (AnimationState* state : m_DetachedStates) delete state;
    m_ManagerLink.Unlink();
}

// States

AnimationClip* Animation::CheckLegacyClip(AnimationClip* clip) {
    // A null clip passes through without a report, so callers have to handle null in either case.
    if (clip == nullptr || clip->GetAnimationType() == AnimationClip::kLegacy) return clip;
    ReportNotLegacy(*clip);
    return nullptr;
}

void Animation::ReportNotLegacy(AnimationClip& clip) {
    WarningStringObject(FormatString("The AnimationClip '%s' used by the Animation component '%s' must be marked as Legacy.",
                                     clip.GetName(), GetName()),
                        clip.GetInstanceID());
}

// The clip's own mode wins, and 0 means it has none: clip 0 with component 2 gives 2, clip 1 with
// component 2 gives 1.
int Animation::WrapModeFor(AnimationClip& clip) const { return clip.GetWrapMode() != 0 ? clip.GetWrapMode() : m_WrapMode; }

// The component owns the state through m_States. Raising m_StateListChanges is how UpdateStates
// learns that an event handler changed the list during its walk.
AnimationState* Animation::NewState(const std::string& name, AnimationClip* clip, bool isClone, int wrapMode, double time) {
    auto* state = new AnimationState;
    state->Setup(name, clip, time, wrapMode, isClone);
    m_States.push_back(state);
    ++m_StateListChanges;
    return state;
}

void Animation::DeleteState(size_t index) {
    AnimationState* state = m_States[index];
    // The states behind the index move down by one, so a forward walk must stay at the same index
    // after a removal. The state leaves the list first, so that the check for a shared curve table
    // sees only the others.
    m_States.erase(m_States.begin() + static_cast<ptrdiff_t>(index));
    ++m_StateListChanges;
    // A queued clone goes from the queue with its state.
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(), [&](const QueuedAnimation& entry) { return entry.state == state; }),
                  m_Queue.end());
    // Clones made from it still use its curve table: they get their own before it goes.
    if (std::any_of(m_States.begin(), m_States.end(), [&](const AnimationState* other) { return other->SharesCurveTableOf(*state); }))
        m_DirtyFlags |= AnimationState::kRebindDirty;
    m_ActiveStateCount = 0;
    // An event handler that removes a state runs inside that state's update: it is freed after.
    if (m_UpdatingStates) {
        // The state waits in m_DetachedStates until UpdateAnimation ends, or until the destructor
        // runs if the component goes first.
        state->Detach();
        m_DetachedStates.push_back(state);
        return;
    }
    delete state;
}

bool Animation::HasState(const AnimationState* state) const {
    return std::find(m_States.begin(), m_States.end(), state) != m_States.end();
}

// False means that this component was destroyed during the reports, and callers must not touch a
// member after it. True does not promise any states: there may be no clips, or none that could be
// used.
bool Animation::BuildStates() {
    if (!m_States.empty() || m_Animations.empty()) return true;
    m_States.reserve(m_Animations.size());
    const double time = ORVEX_FILE_ID::CurrentTime();
    // The clips not marked legacy are told of once the states stand: a script told of the line may
    // destroy this component, or build the states itself and change the clips.
    std::vector<int> refused;
    for (const PPtr<AnimationClip>& reference : m_Animations) {
        AnimationClip* clip = reference.Get();
        if (clip == nullptr) continue;
        if (clip->GetAnimationType() == AnimationClip::kLegacy)
            NewState(clip->GetName(), clip, false, WrapModeFor(*clip), time);
        else
            refused.push_back(clip->GetInstanceID());
    }
    // Tracking sets m_Visible, which AddToManager reads in the playing world, so it comes first.
    if (m_CullingType == kAnimateWhenVisible) SetupRendererTracking();
    m_DirtyFlags |= AnimationState::kRebindDirty;
    AddToManager();
    // The ID is taken while the component surely exists. After each report it is looked up again,
    // and so is each clip, because a script may have destroyed either.
    const int selfID = GetInstanceID();
    for (int clipID : refused) {
        if (auto* clip = static_cast<AnimationClip*>(Object::IDToPointer(clipID))) ReportNotLegacy(*clip);
        if (Object::IDToPointer(selfID) == nullptr) return false;
    }
    return true;
}

// Compares the state's own name, so a clone is found only under its name with the suffix. Null can
// mean an unknown name or a destroyed component; GetStateOrReport tells the two apart by the
// instance ID.
AnimationState* Animation::GetState(const std::string& name) {
    if (!BuildStates()) return nullptr;
    for (AnimationState* state : m_States)
        if (state->GetName() == name) return state;
    return nullptr;
}

AnimationState* Animation::GetStateOrReport(const std::string& name) {
    const int selfID = GetInstanceID();
    AnimationState* state = GetState(name);
    if (state == nullptr && Object::IDToPointer(selfID) != nullptr) ReportNotFound(name);
    return state;
}

// An index is no lasting handle: adding, removing and sampling can all change the order.
AnimationState* Animation::GetStateAtIndex(int index) {
    if (!BuildStates()) return nullptr;
    return index >= 0 && index < static_cast<int>(m_States.size()) ? m_States[size_t(index)] : nullptr;
}

int Animation::GetStateCount() { return BuildStates() ? static_cast<int>(m_States.size()) : 0; }

// Playing

void Animation::ReportNotFound(const std::string& name) {
    ErrorStringObject(FormatString("The animation state %s could not be played because it couldn't be found!\nPlease attach "
                                   "an animation clip with the name '%s' or call this function only for existing animations.",
                                   name.c_str(), name.c_str()),
                      GetInstanceID());
}

void Animation::ReportNotAttached(const std::string& name) {
    ErrorStringObject(FormatString("The animation state %s could not be played because it is not attached to the animation "
                                   "component!\nYou have to provide an animation state that is attached to the same "
                                   "animation component.",
                                   name.c_str()),
                      GetInstanceID());
}

// The result is true even for an unknown name, which shows only in the log. A fade length of 0
// takes the immediate path in CrossFadeState.
bool Animation::Play(const std::string& name, int mode) {
    if (mode == kPlayModeQueue)
        QueueCrossFade(name, 0.0f, kQueueAfterOthers, kPlayModeSameLayer);
    else
        CrossFade(name, 0.0f, mode);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, int mode) {
    AnimationState* state = GetStateOrReport(name);
    if (state != nullptr) CrossFadeState(*state, fadeLength, mode, true);
}

// Brings the target to weight 1 and the other states of its layer, or of all layers, to 0. With a
// fade of 0.3 on layer 0, the target rises and the rest of layer 0 falls over the same 0.3, while
// layer 1 keeps its weights. Lengths up to 0.001 switch at once. A target that is not in the list
// is reported after the others have been handled.
void Animation::CrossFadeState(AnimationState& target, float fadeLength, int mode, bool clearQueue) {
    const bool allLayers = (mode & kPlayModeAllLayers) != 0;
    bool found = false;
    for (AnimationState* state : m_States) {
        if (!allLayers && state->GetLayer() != target.GetLayer()) continue;
        if (state == &target) {
            state->SetEnabled(true);
            if (fadeLength > 0.001f)
                state->Fade(1.0f, fadeLength, false);
            else
                state->SetWeightImmediate(1.0f, false);
            state->SetFadeOutLength(fadeLength);
            found = true;
        } else if (fadeLength > 0.001f) {
            state->Fade(0.0f, fadeLength, true);
        } else {
            state->Stop();
            state->SetWeight(0.0f);
        }
    }
    // ProcessQueue passes false, because the entry it is starting is still in the queue and would
    // be marked for destruction here.
    if (clearQueue) {
        auto removed = std::remove_if(m_Queue.begin(), m_Queue.end(), [&](const QueuedAnimation& entry) {
            if (!allLayers && entry.state->GetLayer() != target.GetLayer()) return false;
            // Dropped clones go at the next update, started or not.
            entry.state->Stop();
            entry.state->SetFlag(AnimationState::kMarkedForDestruction, true);
            return true;
        });
        m_Queue.erase(removed, m_Queue.end());
    }
    if (!found) ReportNotAttached(target.GetName());
}

void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    AnimationState* state = GetStateOrReport(name);
    if (state != nullptr) BlendState(*state, targetWeight, fadeLength);
}

// Unlike CrossFadeState, this leaves the other states and the queue as they are, so several states
// can be blended together.
void Animation::BlendState(AnimationState& state, float targetWeight, float fadeLength) {
    if (!HasState(&state)) return ReportNotAttached(state.GetName());
    // Such a fade never reaches its target, and the weight it leaves is no number or infinite.
    if (!std::isfinite(targetWeight)) {
        ErrorStringObject(FormatString("Cannot blend the animation state %s to the weight %g", state.GetName().c_str(), targetWeight),
                          GetInstanceID());
        return;
    }
    state.SetEnabled(true);
    state.Fade(targetWeight, fadeLength, false);
    state.SetFadeOutLength(fadeLength);
}

AnimationState* Animation::QueueCrossFade(const std::string& name, float fadeLength, int queueMode, int playMode) {
    AnimationState* state = GetStateOrReport(name);
    return state != nullptr ? QueueCrossFadeState(*state, fadeLength, queueMode, playMode) : nullptr;
}

// The clone lets a clip play again while its source is still playing. It takes over the source's
// layer, wrap mode and, when there is one, its curve table, and keeps the source's name as parent
// name for the lookups by name.
AnimationState* Animation::MakeQueuedClone(AnimationState& source) {
    // States still to be built would not hold it.
    if (!HasState(&source)) return nullptr;
    AnimationState* clone = NewState(source.GetName() + ORVEX_FILE_ID::kCloneSuffix, source.GetClip(), true,
                                     source.GetWrapMode(), ORVEX_FILE_ID::CurrentTime());
    clone->SetParentName(source.GetName());
    clone->SetLayer(source.GetLayer());
    if (source.HasCurveTable()) clone->ShareCurveTable(source);
    // The clone's own flags are dropped so that UpdateStates does not pass them on to
    // m_DirtyFlags; only the layers are marked here.
    clone->ClearDirtyFlags();
    m_DirtyFlags |= AnimationState::kLayersDirty;
    return clone;
}

// The clone joins m_States at once in either mode. Queued after others, it also waits in m_Queue
// until ProcessQueue starts it.
AnimationState* Animation::QueueCrossFadeState(AnimationState& source, float fadeLength, int queueMode, int playMode) {
    AnimationState* clone = MakeQueuedClone(source);
    if (clone == nullptr) {
        ReportNotAttached(source.GetName());
        return nullptr;
    }
    clone->SetFlag(AnimationState::kQueuedClone, true);
    // The clone is not in the queue yet, so clearing the queue here drops only the entries that
    // were waiting before it.
    if (queueMode != kQueueAfterOthers)
        CrossFadeState(*clone, fadeLength, playMode, true);
    else
        m_Queue.push_back(QueuedAnimation{playMode, 0, fadeLength, clone});
    return clone;
}

void Animation::PlayState(AnimationState& state, int mode) {
    if (mode == kPlayModeQueue)
        QueueCrossFadeState(state, 0.0f, kQueueAfterOthers, kPlayModeSameLayer);
    else
        CrossFadeState(state, 0.0f, mode, true);
}

// Looks for the default clip by identity, not by name. False covers no default clip, a component
// destroyed while its states were built, and a clip that no state uses.
bool Animation::PlayDefault(int mode) {
    AnimationClip* clip = m_Animation.Get();
    if (clip == nullptr || !BuildStates()) return false;
    for (AnimationState* state : m_States)
        if (state->GetClip() == clip) {
            PlayState(*state, mode);
            // The loop must end here: a queued play appends a clone to m_States, which can
            // invalidate the iterators.
            return true;
        }
    LogStringObject("Default clip could not be found in attached animations list.", GetInstanceID());
    return false;
}

void Animation::Stop() {
    for (AnimationState* state : m_States) state->Stop();
    // Clones that were waiting never started: they go at the next update instead of staying.
    for (const QueuedAnimation& entry : m_Queue) entry.state->SetFlag(AnimationState::kMarkedForDestruction, true);
    m_Queue.clear();
}

void Animation::Stop(const std::string& name) {
    // Clones made from the named state stop with it, as NameMatches goes by their parent name.
    for (AnimationState* state : m_States)
        if (ORVEX_FILE_ID::NameMatches(*state, name)) state->Stop();
    // Clones that were waiting never started: they go at the next update instead of staying.
    auto removed = std::remove_if(m_Queue.begin(), m_Queue.end(), [&](const QueuedAnimation& entry) {
        if (entry.state->GetParentName() != name) return false;
        entry.state->SetFlag(AnimationState::kMarkedForDestruction, true);
        return true;
    });
    m_Queue.erase(removed, m_Queue.end());
}

void Animation::Rewind() {
    for (AnimationState* state : m_States) state->SetTime(0.0f);
}

void Animation::Rewind(const std::string& name) {
    // States not yet built have nothing to rewind, and GetState would build them.
    if (m_States.empty()) return;
    if (AnimationState* state = GetState(name)) state->SetTime(0.0f);
}

// Looks only at states that exist and builds none, so the answer is false before the first need
// for them.
bool Animation::IsPlaying() {
    return std::any_of(m_States.begin(), m_States.end(), [](const AnimationState* state) { return state->GetEnabled(); });
}

// A playing clone counts for its source: while "Jump - Queued Clone" is enabled, "Jump" is
// playing.
bool Animation::IsPlaying(const std::string& name) {
    return std::any_of(m_States.begin(), m_States.end(),
                       [&](const AnimationState* state) { return state->GetEnabled() && ORVEX_FILE_ID::NameMatches(*state, name); });
}

// Keeps the layers sorted and without duplicates: adding 1 to {0, 2} gives {0, 1, 2}, and adding 2
// again changes nothing.
void Animation::AddSyncedLayer(int layer) {
    auto position = std::lower_bound(m_SyncedLayers.begin(), m_SyncedLayers.end(), layer);
    if (position == m_SyncedLayers.end() || *position != layer) m_SyncedLayers.insert(position, layer);
}

void Animation::SetWrapMode(int mode) {
    m_WrapMode = mode;
    // This overrides the modes that existing states took from their clips. States made later go
    // through WrapModeFor again, where the clip's own mode comes first.
    for (AnimationState* state : m_States) state->SetWrapMode(mode);
}

void Animation::SetAnimatePhysics(bool animatePhysics) {
    // The flag is set even when the component is not listed: AddToManager reads it to choose the
    // list in the playing world.
    m_AnimatePhysics = animatePhysics;
    if (m_ManagerLink.IsLinked() && GetAnimationManagerPtr() != nullptr)
        GetAnimationManagerPtr()->GetList(animatePhysics).PushBack(m_ManagerLink);
}

// Clips

void Animation::AddClip(AnimationClip& source, const std::string& name, int firstFrame, int lastFrame, bool addLoopFrame) {
    AnimationClip* clip = CheckLegacyClip(&source);
    // The report may have run a script that destroyed this component, so nothing of it is used
    // after a refusal.
    if (clip == nullptr) return;
    // A loop frame changes the curves even over the full range, so such a clip does not count as
    // whole.
    const bool whole = firstFrame == kWholeClipFirst && lastFrame == kWholeClipLast && !addLoopFrame;
    // Frames 15 to 45 at a rate of 30 become the times 0.5 to 1.5. For a whole clip these times go
    // unused, so its rate is not checked.
    const float rate = source.GetSampleRate();
    const float first = static_cast<float>(firstFrame) / rate, last = static_cast<float>(lastFrame) / rate;
    // Frames become times through the rate: without a positive one, or past the float range at a
    // tiny one, the copy's keys would lie at no finite time.
    if (!whole && !(rate > 0.0f && std::isfinite(rate) && ClipRangeTimesAreFinite(first, last, rate, addLoopFrame))) {
        ErrorStringObject(FormatString("The frames of AnimationClip '%s' cannot be added: at its sample rate (%g) they are no finite times.",
                                       source.GetName(), double(rate)),
                          GetInstanceID());
        return;
    }
    // A cut or a new name needs a copy, as the source clip must keep its own curves and name. A
    // whole clip under its own name is listed itself.
    if (!whole || name != source.GetName()) {
        auto* copy = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
        CopySerializedState(source, *copy);
        copy->SetName(name.c_str());
        if (!whole) {
            // CopySerializedState brought over all the curves; they go before the range is copied
            // in, or the full clip would remain beside the cut one.
            copy->ClearCurves();
            CopyClipRange(source, *copy, first, last, addLoopFrame);
            copy->ClipWasModified(true);
        }
        clip = copy;
    }
    // A clip of the same name is replaced in its place, so adding under a used name does not
    // lengthen the list.
    auto existing = std::find_if(m_Animations.begin(), m_Animations.end(), [&](const PPtr<AnimationClip>& entry) {
        AnimationClip* listed = entry.Get();
        return listed != nullptr && name == listed->GetName();
    });
    if (existing != m_Animations.end())
        *existing = clip;
    else
        m_Animations.push_back(clip);
    // Without states there is nothing to bring up to date: BuildStates will read the new list when
    // states are needed.
    if (m_States.empty()) return;
    m_DirtyFlags |= AnimationState::kRebindDirty;
    // The old state of that name is deleted and a new one made below, so pointers to the old one
    // must not be kept across AddClip. Its clones have names of their own and stay.
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i]->GetName() == name) {
            DeleteState(i);
            break;
        }
    NewState(name, clip, false, WrapModeFor(*clip), ORVEX_FILE_ID::CurrentTime());
}

// States are matched by clip here, so clones that play the clip go as well.
void Animation::RemoveClip(AnimationClip& clip) {
    const size_t before = m_Animations.size();
    m_Animations.erase(std::remove_if(m_Animations.begin(), m_Animations.end(),
                                      [&](const PPtr<AnimationClip>& entry) { return entry.Get() == &clip; }),
                       m_Animations.end());
    // When the clip was not listed, the states stay as they are.
    if (m_Animations.size() == before) return;
    // Walking from the back keeps the indexes still to be visited valid after each removal.
    for (size_t i = m_States.size(); i-- > 0;)
        if (m_States[i]->GetClip() == &clip) DeleteState(i);
    m_DirtyFlags |= AnimationState::kRebindDirty;
}

// States are matched by their own name here, so a clone, whose name ends in the suffix, stays.
void Animation::RemoveClip(const std::string& name) {
    const size_t before = m_Animations.size();
    m_Animations.erase(std::remove_if(m_Animations.begin(), m_Animations.end(),
                                      [&](const PPtr<AnimationClip>& entry) {
                                          AnimationClip* clip = entry.Get();
                                          return clip != nullptr && name == clip->GetName();
                                      }),
                       m_Animations.end());
    if (m_Animations.size() == before) return;
    for (size_t i = m_States.size(); i-- > 0;)
        if (m_States[i]->GetName() == name) DeleteState(i);
    m_DirtyFlags |= AnimationState::kRebindDirty;
}

// Life cycle

void Animation::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // The data just loaded may hold another culling type, so tracking starts afresh. Without
    // states it is left to BuildStates.
    ClearRendererTracking();
    if (m_CullingType == kAnimateWhenVisible && !m_States.empty()) SetupRendererTracking();
    GameObject* gameObject = GetGameObjectPtr();
    // Deactivation keeps the behaviour counted as listed, so states made while the object was
    // inactive join the manager here, when it becomes active.
    if (GetEnabled() && !m_ManagerLink.IsLinked()) AddToManager();
    // Only reading, instantiating and activation start the default clip; other awake modes do not
    // restart it.
    if (m_PlayAutomatically && (awakeMode & (kAwakeFromRead | kAwakeFromInstantiate | kAwakeFromActivation)) != 0 &&
        gameObject != nullptr && gameObject->IsActive() && IsWorldPlaying())
        PlayDefault(kPlayModeAllLayers);
}

// The flag goes with the emptied list: the states have to be bound again before their curves can
// be used.
void Animation::FreeBoundCurves() {
    m_BoundCurves.clear();
    m_DirtyFlags |= AnimationState::kRebindDirty;
}

void Animation::Deactivate(int operation) {
    // Operation 1 leaves playback and bound curves untouched; for other values the states stop and
    // the queue is emptied.
    if (operation == 1) return;
    Stop();
    if (!m_BoundCurves.empty()) FreeBoundCurves();
}

// Unlinking comes first, so a component that no longer meets the conditions ends up unlisted;
// SetVisible relies on this when the last renderer goes out of sight. Outside the playing world,
// visibility, states and the enabled flag do not matter, and the list for normal updates is used.
void Animation::AddToManager() {
    m_ManagerLink.Unlink();
    AnimationManager* manager = GetAnimationManagerPtr();
    GameObject* gameObject = GetGameObjectPtr();
    if (manager == nullptr || gameObject == nullptr || !gameObject->IsActive()) return;
    if (IsWorldPlaying()) {
        if (!GetEnabled() || !(m_Visible || m_CullingType == kAnimateAlways) || m_States.empty()) return;
        manager->GetList(m_AnimatePhysics).PushBack(m_ManagerLink);
    } else {
        manager->GetList(false).PushBack(m_ManagerLink);
    }
}

void Animation::RemoveFromManager() { m_ManagerLink.Unlink(); }

// Culling

void Animation::SetupRendererTracking() {
    // Clearing first keeps a renderer from being registered twice.
    ClearRendererTracking();
    std::vector<Transform*> pending;
    if (GameObject* gameObject = GetGameObjectPtr())
        if (Transform* root = gameObject->GetTransformPtr()) pending.push_back(root);
    while (!pending.empty()) {
        Transform* transform = pending.back();
        pending.pop_back();
        if (GameObject* owner = transform->GetGameObjectPtr())
            if (auto* renderer = static_cast<Renderer*>(owner->QueryComponentDerived(kClassRenderer))) {
                m_Renderers.push_back(renderer);
                EventManager::AddEvent(*renderer, &Animation::OnRendererEvent, this);
            }
        // Children are pushed last to first, so the stack gives them back first to last.
        for (int i = transform->GetChildrenCount(); i-- > 0;)
            if (Transform* child = transform->GetChild(i)) pending.push_back(child);
    }
    RecomputeVisible();
}

void Animation::ClearRendererTracking() {
    // These pointers are still valid, since a renderer about to be destroyed is taken from the
    // list by OnRendererEvent.
    for (Renderer* renderer : m_Renderers) EventManager::RemoveEvent(*renderer, &Animation::OnRendererEvent, this);
    m_Renderers.clear();
}

// With no renderers the result is not visible, so a component that animates only when visible
// stays unlisted in the playing world.
void Animation::RecomputeVisible() {
    SetVisible(std::any_of(m_Renderers.begin(), m_Renderers.end(), [](const Renderer* r) { return r->IsVisibleInScene(); }));
}

void Animation::OnRendererEvent(void* userData, Object* renderer, int eventKind) {
    using namespace ORVEX_FILE_ID;
    auto* animation = static_cast<Animation*>(userData);
    switch (eventKind) {
        // One visible renderer is enough, but when one goes out of sight the others have to be
        // asked.
        case kBecameVisible: animation->SetVisible(true); break;
        case kBecameInvisible: animation->RecomputeVisible(); break;
        // The renderer leaves the list before visibility is worked out, so that it is not asked
        // while being destroyed. The last entry fills its place, as the order does not matter.
        case kWillDestroy: {
            auto& renderers = animation->m_Renderers;
            auto found = std::find(renderers.begin(), renderers.end(), static_cast<Renderer*>(renderer));
            if (found != renderers.end()) {
                *found = renderers.back();
                renderers.pop_back();
            }
            animation->RecomputeVisible();
            break;
        }
        default: break;
    }
}

void Animation::SetVisible(bool visible) {
    m_Visible = visible;
    // Outside the playing world the visibility is only remembered, and the manager's list stays as
    // it is.
    if (!IsWorldPlaying()) return;
    const bool wasListed = m_ManagerLink.IsLinked();
    AddToManager();
    // A component that has just been listed is updated at once, so its pose does not wait for the
    // manager's next pass.
    if (!wasListed && m_ManagerLink.IsLinked()) UpdateAnimation(ORVEX_FILE_ID::CurrentTime());
}

void Animation::SetCullingType(int type) {
    if (m_CullingType == kAnimateAlways) RemoveFromManager();
    if (m_CullingType == kAnimateWhenVisible) ClearRendererTracking();
    // The values 2 and 3 are stored as kAnimateWhenVisible, as Transfer does on reading; the tests
    // below still use the value that was given.
    m_CullingType = type == 2 || type == 3 ? kAnimateWhenVisible : type;
    if (type >= 1 && type <= 3) {
        // RecomputeVisible, at the end of the setup, lists the component again in the playing
        // world when a renderer is visible.
        if (!m_States.empty()) SetupRendererTracking();
    } else if (type == kAnimateAlways && !m_ManagerLink.IsLinked()) {
        AddToManager();
    }
}

// Update

void Animation::SyncLayer(int layer) {
    // A state whose speed or length is no finite number stands still by itself; in the means it
    // would stop every state of the layer.
    const auto takesPart = [layer](const AnimationState& state) {
        const float length = state.GetLength();
        return state.GetEnabled() && state.GetLayer() == layer && length > 0.0f && std::isfinite(length) &&
               std::isfinite(state.GetSpeed());
    };
    // Summed in double: weights near the float's end overflowed the sums, and the mean of
    // infinities, no number, stopped every state of the layer.
    double weightSum = 0.0, speedSum = 0.0, timeSum = 0.0;
    // Speeds and times are averaged as fractions of each state's length, by weight. Two states of
    // weight 1, speed 1 and time 0.5, with lengths 1 and 2, give a mean speed of 0.75 and a mean
    // time of 0.375. They then get speeds 0.75 and 1.5 and times 0.375 and 0.75, and so reach
    // their ends together.
    for (AnimationState* state : m_States) {
        const double length = state->GetLength();
        if (!takesPart(*state)) continue;
        // A negative weight counts as 0, so it cannot cancel the weight of another state.
        const double w = std::max(0.0f, state->GetWeight());
        weightSum += w;
        speedSum += w * state->GetSpeed() / length;
        timeSum += w * state->GetTime() / length;
    }
    // With almost no weight there is no usable mean and a sum of 0 could not be divided by, so the
    // states keep their own speeds and times.
    if (weightSum <= 0.0001) return;
    // A second pass is needed because the means must be complete before a time is changed. States
    // of weight 0 are set too, so one that fades in later is already in step.
    for (AnimationState* state : m_States) {
        const double length = state->GetLength();
        if (!takesPart(*state)) continue;
        state->SetEffectiveSpeed(float(length * speedSum / weightSum));
        state->SetTime(float(length * timeSum / weightSum));
    }
}

// Finds the longest time left among the enabled states, overall and on one layer. With 0.5 left on
// one state and 0.8 on another, the wait is 0.8; with none enabled, or all past their end, it is
// 0. A state in another wrap mode never ends by itself, so it gives infinity and holds the queue
// until it is disabled.
void Animation::GetQueueWaitTimes(int layer, float& allStates, float& layerStates) {
    allStates = layerStates = 0.0f;
    for (AnimationState* state : m_States) {
        if (!state->GetEnabled()) continue;
        const int mode = state->GetWrapMode();
        const float remaining = mode == kWrapDefault || mode == kWrapOnce ? state->GetLength() - state->GetTime()
                                                                          : ORVEX_FILE_ID::kInfinity;
        allStates = std::max(allStates, remaining);
        if (state->GetLayer() == layer) layerStates = std::max(layerStates, remaining);
    }
}

bool Animation::ProcessQueue() {
    bool started = false;
    // Real waits are never below 0, so -1 marks them as not worked out.
    float allWait = -1.0f, layerWait = -1.0f;
    int waitLayer = 0;
    for (size_t i = 0; i < m_Queue.size();) {
        const QueuedAnimation entry = m_Queue[i];
        const int layer = entry.state->GetLayer();
        if (allWait < 0.0f || layerWait < 0.0f || waitLayer != layer) {
            GetQueueWaitTimes(layer, allWait, layerWait);
            waitLayer = layer;
        }
        const float wait = (entry.playMode & kPlayModeAllLayers) != 0 ? allWait : layerWait;
        // An entry starts once the time left is no longer than its fade, so the fade covers the
        // end of what is playing: a fade of 0.3 still waits at 0.5 left and starts at 0.3.
        if (entry.fadeLength < wait) {
            ++i;
            continue;
        }
        CrossFadeState(*entry.state, entry.fadeLength, entry.playMode, false);
        m_Queue.erase(m_Queue.begin() + static_cast<ptrdiff_t>(i));
        started = true;
        // The clone just started counts as playing now, so the waits are worked out again and the
        // next entry waits for it too. The index stays, as that entry has moved into this place.
        allWait = layerWait = -1.0f;
    }
    return started;
}

void Animation::UpdateAnimation(double time) {
    // An event handler or a change of visibility can call this again during an update; the inner
    // call does nothing, as the walk over the states is not made to be nested.
    if (m_UpdatingStates) return;
    m_UpdatingStates = true;
    // A false result comes from SampleInternal. After it no member is touched, neither the flag
    // nor the detached states, just as after a false BuildStates.
    if (!UpdateStates(time)) return;
    m_UpdatingStates = false;
    // No state's update is running any more, so the states removed during the walk can be freed.
    for (AnimationState* state : m_DetachedStates) delete state;
    m_DetachedStates.clear();
}

bool Animation::UpdateStates(double time) {
    // The loop runs over a copy, so a change to m_SyncedLayers cannot disturb it.
    for (int layer : std::vector<int32_t>(m_SyncedLayers)) SyncLayer(layer);
    std::vector<AnimationState*> stopped;
    bool needsSample = false;
    // Each update has its own number, by which TakeAdvance refuses a state already advanced in it.
    // This lets the walk restart from the front without moving a state twice.
    const uint64_t update = ++m_StateUpdates;
    for (size_t i = 0; i < m_States.size();) {
        AnimationState* state = m_States[i];
        if (!state->TakeAdvance(update)) {
            ++i;
            continue;
        }
        // The count is taken before UpdateTime, which may run handlers; a difference afterwards
        // means the index can no longer be relied on.
        const uint32_t changes = m_StateListChanges;
        if (state->GetEnabled() && state->UpdateTime(time, *this) && !state->ShouldBeDestroyed()) stopped.push_back(state);
        // Event handlers may have changed the list: one that samples sorts it, which can move states
        // not yet advanced ahead of this one. The walk then goes again from the front, past those done.
        const bool changed = m_StateListChanges != changes;
        const auto at = changed ? std::find(m_States.begin(), m_States.end(), state) : m_States.begin() + static_cast<ptrdiff_t>(i);
        // A handler removed this state. It is not used further, and as its memory is kept until
        // the update ends, no new state can have the same address and be taken for it.
        if (at == m_States.end()) {
            i = 0;
            continue;
        }
        if (state->ShouldSample()) needsSample = true;
        m_DirtyFlags |= state->TakeDirtyFlags();
        const bool destroyed = state->ShouldBeDestroyed();
        if (destroyed) {
            // A state about to be deleted must not be enabled again for the last sample below.
            stopped.erase(std::remove(stopped.begin(), stopped.end(), state), stopped.end());
            DeleteState(static_cast<size_t>(at - m_States.begin()));
            m_DirtyFlags |= AnimationState::kLayersDirty;
        }
        // After a deletion the next state already sits at i; after a change by a handler the walk
        // starts over.
        i = changed ? 0 : destroyed ? i : i + 1;
    }
    // The queue comes after the times have advanced, so the waits are those of this update. A
    // started clone makes a sample necessary.
    if (ProcessQueue()) needsSample = true;
    // A handler may have removed a state that had stopped earlier in the walk.
    stopped.erase(std::remove_if(stopped.begin(), stopped.end(), [&](AnimationState* s) { return !HasState(s); }), stopped.end());
    if (stopped.empty()) return !needsSample || SampleInternal();
    // Stopped states show their final pose once more, barely weighted.
    constexpr float kJustAboveThreshold = 0.0001001f;
    for (AnimationState* state : stopped) {
        // The stop time is swapped in for the sample and the same call swaps the old time back
        // afterwards, so the two calls have to stay paired.
        state->SwapStopTime();
        state->SavedWeight() = state->GetWeight();
        state->SetWeight(kJustAboveThreshold);
        state->SetEnabled(true);
    }
    // On false the states are left alone, as they may be gone with the component.
    if (!SampleInternal()) return false;
    for (AnimationState* state : stopped) {
        state->SwapStopTime();
        state->SetWeight(state->SavedWeight());
        // The states were enabled only to be sampled; left so, they would count as playing and
        // hold up the queue.
        state->SetEnabled(false);
    }
    return true;
}

// Samples the states at their present times, without advancing them or the queue. The flags are
// collected first, since outside UpdateStates nothing else has moved them from the states to the
// component.
void Animation::Sample() {
    CollectStateDirtyFlags();
    if (std::any_of(m_States.begin(), m_States.end(), [](const AnimationState* state) { return state->ShouldSample(); }))
        SampleInternal();
}

// Registration and storage

void Animation::RegisterClass() {
    // The base class must be registered before a class that names it; the check allows either to
    // be asked for first.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassAnimation, kClassBehaviour, "Animation", sizeof(Animation), &ProduceObject<Animation>, false);
}

void Animation::InitializeClass() {
    SetDidModifyClipCallback(&ORVEX_FILE_ID::LegacyClipModified);
    InstallAnimationPropertyTables();
    CreateAnimationManager();
    InstallAnimationStateNetworkProvider();
    // Data stored under the old field name is read into the field that Transfer calls
    // m_AnimatePhysics.
    RegisterRenamedField("Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics");
    RegisterRenamedField("Animation", "m_AnimateIfVisible", "m_AnimateOnlyIfVisible");
}

// Undoes InitializeClass. The clip callback goes first, so a clip changed during the rest no
// longer reaches the states, and the property tables go last, after the binder cache.
void Animation::CleanupClass() {
    SetDidModifyClipCallback(nullptr);
    RemoveAnimationStateNetworkProvider();
    DestroyAnimationManager();
    ClearPropertyBinderCache();
    RemoveAnimationPropertyTables();
}

ORVEX_REGISTER_CLASS_CALLBACKS(Animation, kClassAnimation, &Animation::RegisterClass, &Animation::InitializeClass, nullptr,
                               &Animation::CleanupClass)

template <class TransferFunction>
void Animation::Transfer(TransferFunction& transfer) {
    // The order of the fields, their names and the version belong to the stored format, so a
    // change here affects data already written.
    Behaviour::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Animation, "m_Animation", 0x800);
    transfer.Transfer(m_Animations, "m_Animations", 0x800);
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    transfer.Transfer(m_PlayAutomatically, "m_PlayAutomatically", 0x800);
    transfer.Transfer(m_AnimatePhysics, "m_AnimatePhysics");
    // The two flags before this are single bytes; aligning puts the next integer where readers of
    // the format expect it.
    transfer.Align();
    transfer.Transfer(m_CullingType, "m_CullingType");
    if (transfer.IsReading() && (m_CullingType == 2 || m_CullingType == 3)) m_CullingType = kAnimateWhenVisible;
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Animation)
