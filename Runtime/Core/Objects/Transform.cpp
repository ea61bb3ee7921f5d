#include "Runtime/Core/Objects/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <type_traits>
#include <vector>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kScaleEpsilon = 1e-4f;
constexpr float kRotationEpsilon = 1e-5f;
constexpr int kMaxFindDepth = 2000;
int s_FindDepth = 0;
const RectTransformReparentHooks* s_RectTransformHooks = nullptr;

Component* RectTransformOf(Transform& transform) {
    GameObject* gameObject = transform.GetGameObjectPtr();
    if (s_RectTransformHooks == nullptr || gameObject == nullptr) return nullptr;
    return gameObject->QueryComponentDerived(kClassRectTransform);
}

bool IsFiniteBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return (bits & 0x7F800000u) != 0x7F800000u;
}

void ZeroIfNotFinite(float& value) {
    if (!IsFiniteBits(value)) value = 0.0f;
}

void ZeroIfNotFinite(Vector3f& value) {
    ZeroIfNotFinite(value.x);
    ZeroIfNotFinite(value.y);
    ZeroIfNotFinite(value.z);
}

// The position, rotation and scale lie end to end (floats, no padding): two 16-byte reads cover
// the position and the scale, and two of the rotation's values, which are finite once the
// rotation is checked.
bool AnyNotFiniteFromPositionToScale(const Vector3f& position) {
    static_assert(sizeof(Vector3f) == 3 * sizeof(float) && sizeof(Quaternionf) == 4 * sizeof(float) &&
                      alignof(Vector3f) == alignof(float) && alignof(Quaternionf) == alignof(float),
                  "the local values are plain floats");
    using Lanes = uint32_t __attribute__((vector_size(16)));
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&position);
    Lanes low, high;
    std::memcpy(&low, bytes, sizeof(low));
    std::memcpy(&high, bytes + sizeof(Vector3f) + 3 * sizeof(float), sizeof(high));
    constexpr Lanes kExponent = {0x7F800000u, 0x7F800000u, 0x7F800000u, 0x7F800000u};
    const Lanes notFinite = ((low & kExponent) == kExponent) | ((high & kExponent) == kExponent);
    uint64_t halves[2];
    std::memcpy(halves, &notFinite, sizeof(halves));
    return (halves[0] | halves[1]) != 0;
}

bool GameObjectBusy(Transform* transform) {
    GameObject* gameObject = transform != nullptr ? transform->GetGameObjectPtr() : nullptr;
    return gameObject != nullptr && gameObject->IsActivating();
}

bool GameObjectDestroying(Transform* transform) {
    GameObject* gameObject = transform != nullptr ? transform->GetGameObjectPtr() : nullptr;
    return gameObject != nullptr && gameObject->IsDestroying();
}

struct FindDepthScope {
    FindDepthScope() { ++s_FindDepth; }
    ~FindDepthScope() { --s_FindDepth; }
};

// What a path gives from a child when it goes back up or restarts at the roots is the same for
// every child: once it fails for one, it fails for all of them.
bool LeadsAwayFromChild(const char* path) {
    return path[0] == '/' || (path[0] == '.' && path[1] == '.' && (path[2] == '/' || path[2] == '\0'));
}

// Whether some part of the path is "..": only a path that climbs back reaches a transform again
// with the same rest of the path.
bool PathClimbs(const char* path) {
    for (const char* part = path;; ++part) {
        if (part[0] == '.' && part[1] == '.' && (part[2] == '/' || part[2] == '\0')) return true;
        part = std::strchr(part, '/');
        if (part == nullptr) return false;
    }
}

// The look-ups that failed during the outermost one, from a transform or (null) from the roots:
// the scene does not change during a look-up, so the same rest of the path fails again from the
// same place. Names many objects share would otherwise walk it once per object and level, after
// a restart at the roots or a climb back up from below them ("A/B/../../"). Failures below a
// transform are kept only for a path that climbs, the only kind that comes back to one. A
// failure cut short by the nesting limit may not repeat at another depth, so none is remembered
// once the limit was reached.
struct FailedLookup {
    const Transform* from;
    const char* path;
    auto operator<=>(const FailedLookup&) const = default;
};
std::set<FailedLookup>* s_FailedLookups = nullptr;
bool s_PathClimbs = false;
bool s_FindDepthReached = false;

struct FailedLookupsScope {
    explicit FailedLookupsScope(const char* path) : outermost(s_FailedLookups == nullptr) {
        if (!outermost) return;
        s_FailedLookups = &failed;
        s_PathClimbs = PathClimbs(path);
        s_FindDepthReached = false;
    }
    ~FailedLookupsScope() {
        if (!outermost) return;
        s_FailedLookups = nullptr;
        s_FindDepthReached = false;
    }
    bool Failed(const Transform* from, const char* path) const { return s_FailedLookups->count({from, path}) != 0; }
    void Remember(const Transform* from, const char* path) const {
        if (!s_FindDepthReached && (from == nullptr || s_PathClimbs)) s_FailedLookups->insert({from, path});
    }
    std::set<FailedLookup> failed;
    const bool outermost;
};

}}  // namespace ::ORVEX_FILE_ID

void SetRectTransformReparentHooks(const RectTransformReparentHooks* hooks) { ORVEX_FILE_ID::s_RectTransformHooks = hooks; }

Quaternionf NormalizeRotationGuarded(const Quaternionf& rotation) {
    // A rotation whose squared length is exactly 1 would be divided by exactly 1: it is its own
    // answer, without the square root and the divisions (a level's identity rotations).
    const float squared = Dot(rotation, rotation);
    if (squared == 1.0f) return rotation;
    if (std::isinf(squared)) {
        // Components near 1e20 overflow the squared length: divided by the largest first, they do not.
        const float largest = std::max(std::max(std::fabs(rotation.x), std::fabs(rotation.y)),
                                       std::max(std::fabs(rotation.z), std::fabs(rotation.w)));
        if (std::isfinite(largest)) {
            const Quaternionf scaled = rotation / largest;
            return scaled / std::sqrt(Dot(scaled, scaled));
        }
    }
    const float length = std::sqrt(squared);
    if (length < ORVEX_FILE_ID::kRotationEpsilon) return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    return rotation / length;
}

int Transform::ComputeScaleKind(const Vector3f& s) {
    using namespace ORVEX_FILE_ID;
    if (std::fabs(s.x - s.y) < kScaleEpsilon && std::fabs(s.y - s.z) < kScaleEpsilon) {
        if (std::fabs(s.x - 1.0f) < kScaleEpsilon) return kNoScaleTransform;
        return s.x >= 0.0f ? kScaleUniform : (kScaleNonUniform | kScaleMirrored);
    }
    return s.x * s.y * s.z < 0.0f ? (kScaleNonUniform | kScaleMirrored) : kScaleNonUniform;
}

int Transform::CombineScaleKinds(int parent, int child) {
    int combined = (parent | child) & ~kScaleMirrored;
    combined |= (parent ^ child) & kScaleMirrored;
    if (combined & kScaleNonUniform) combined &= ~kScaleUniform;
    return combined;
}

uint32_t Transform::GetSupportedMessages() {
    GameObject* gameObject = GetGameObjectPtr();
    return SupportedMessagesFor(gameObject != nullptr && gameObject->WillHandleMessage(kMsgOnTransformChanged));
}

void Transform::SupportedMessagesDidChange(uint32_t mask) { m_SupportsTransformChanged = (mask & kTransformChangedMessage) != 0; }

void Transform::SetLocalPosition(const Vector3f& position) {
    m_LocalPosition = position;
    SendTransformChanged(kChangePosition);
}

void Transform::SetLocalPositionWithMask(const Vector3f& position, int changeMask) {
    m_LocalPosition = position;
    SendTransformChanged(changeMask);
}

void Transform::SetLocalRotation(const Quaternionf& rotation) {
    m_LocalRotation = NormalizeRotationGuarded(rotation);
    SendTransformChanged(kChangeRotation);
}

void Transform::SetLocalScale(const Vector3f& scale) {
    m_LocalScale = scale;
    RecalculateTransformType();
    SendTransformChanged(kChangePosition | kChangeRotation | kChangeScale);
}

void Transform::SetLocalTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale) {
    m_LocalPosition = position;
    m_LocalRotation = NormalizeRotationGuarded(rotation);
    m_LocalScale = scale;
    RecalculateTransformType();
    SendTransformChanged(kChangePosition | kChangeRotation | kChangeScale);
}

void Transform::SendTransformChanged(int mask) {
    // A hierarchy change may wake the game object up, and what wakes up may destroy this transform.
    const ObjectDestroyWatch self(*this);
    // The re-check runs the scripts of the whole subtree before their transforms hear of the
    // change: their matrices are dropped first, so that those scripts find them where they are.
    if ((mask & kChangeHierarchy) && !m_Children.empty()) MarkDescendantsChanged();
    // A re-check that went over the whole subtree leaves nothing for the descendants' own: each
    // would walk all below it again, and a deep hierarchy would take a walk per level.
    const bool checked = NotifyChanged(mask, true);
    if (self.Gone()) return;
    if (!m_Children.empty()) SendToDescendants(mask | kChangePosition, !checked);
}

bool Transform::NotifyChanged(int mask, bool recheckActivation) {
    m_CachedTransformMatrixValid = false;
    m_HasChanged = true;
    GameObject* gameObject = GetGameObjectPtr();
    if (m_SupportsTransformChanged && gameObject != nullptr) {
        // A component told of the change may log, and a script told of the line may destroy the object.
        const ObjectDestroyWatch self(*this);
        MessageData data = MessageData::Int(mask);
        gameObject->SendMessage(kMsgOnTransformChanged, data);
        if (self.Gone()) return false;
    }
    return (mask & kChangeHierarchy) && recheckActivation && gameObject != nullptr && gameObject->RecheckActivation();
}

void Transform::MarkChangedRecursively() {
    m_CachedTransformMatrixValid = false;
    m_HasChanged = true;
    if (!m_Children.empty()) MarkDescendantsChanged();
}

// A load finishes transforms, and fixes their game objects' component lists, while children
// lists read with them may still be unchecked: they can name an ancestor again, name a child twice
// or name no transform. A walk down the hierarchy therefore visits a transform once, follows only
// entries that are loaded transforms, and loads nothing.
uint32_t Transform::StartWalk() {
    static uint32_t s_Walk = 0;
    if (++s_Walk == 0) ++s_Walk;
    m_VisitedInWalk = s_Walk;
    return s_Walk;
}

Transform* Transform::UnvisitedChild(size_t index, uint32_t walk) {
    CachedRef<Transform>& entry = m_Children[index];
    Transform* child = entry.IsUnresolved() ? ObjectAs<Transform>(ResolveLoadedInstanceID(entry.GetInstanceID())) : entry.Get();
    if (child == nullptr) return nullptr;
    if (child->m_VisitedInWalk == walk) return nullptr;
    child->m_VisitedInWalk = walk;
    return child;
}

__attribute__((noinline)) void Transform::SendToDescendants(int mask, bool recheckActivation) {
    SendToChildrenInWalk(mask, recheckActivation, StartWalk());
}

void Transform::SendToChildrenInWalk(int mask, bool recheckActivation, uint32_t walk) {
    VisitDescendantsInWalk(walk, [mask, recheckActivation](Transform& child) { child.NotifyChanged(mask, recheckActivation); });
}

__attribute__((noinline)) void Transform::MarkDescendantsChanged() { MarkChildrenInWalk(StartWalk()); }

void Transform::MarkChildrenInWalk(uint32_t walk) {
    VisitDescendantsInWalk(walk, [](Transform& child) {
        child.m_CachedTransformMatrixValid = false;
        child.m_HasChanged = true;
    });
}

// Parents before their children, on a stack of its own rather than a call per level, so that a
// hierarchy of any depth is walked. A visit may run callbacks that reorder, add, move away or
// destroy transforms: a list whose child last visited is no longer where it was is looked through
// again from its start (the walk's marks pass over those visited), and the walk leaves a
// destroyed transform and what lay below it.
template <class Visit>
void Transform::VisitDescendantsInWalk(uint32_t walk, Visit visit) {
    struct Frame {
        Transform* transform;
        int instanceID;
        int lastChildID;
        size_t next;
    };
    // Each thread's walks share one stack; a walk started by a visit works above the frames of
    // the walk it interrupts.
    thread_local std::vector<Frame> t_Frames;
    std::vector<Frame>& frames = t_Frames;
    const size_t base = frames.size();
    struct Unwind {
        std::vector<Frame>& frames;
        size_t base;
        ~Unwind() { frames.resize(base); }
    } unwind{frames, base};
    frames.push_back(Frame{this, GetInstanceID(), 0, 0});
    uint64_t destroyed = Object::GetDestroyedObjectCount();
    while (frames.size() > base) {
        Frame frame = frames.back();
        TransformList& children = frame.transform->m_Children;
        if (frame.lastChildID != 0 &&
            (frame.next > children.size() || children[frame.next - 1].GetInstanceID() != frame.lastChildID))
            frame.next = 0;
        Transform* child = nullptr;
        while (child == nullptr && frame.next < children.size()) child = frame.transform->UnvisitedChild(frame.next++, walk);
        if (child == nullptr) {
            frames.pop_back();
            continue;
        }
        const int childID = child->GetInstanceID();
        frame.lastChildID = childID;
        frames.back() = frame;
        // A visit that answers whether to go on below the child may keep the walk above it.
        bool below = true;
        if constexpr (std::is_same_v<decltype(visit(*child)), bool>)
            below = visit(*child);
        else
            visit(*child);
        if (Object::GetDestroyedObjectCount() != destroyed) {
            destroyed = Object::GetDestroyedObjectCount();
            const size_t depth = frames.size();
            for (size_t i = base; i < frames.size(); ++i)
                if (Object::IDToPointer(frames[i].instanceID) != frames[i].transform) frames.resize(i);
            if (frames.size() != depth || Object::IDToPointer(childID) != child) continue;
        }
        if (!below) continue;
        frames.push_back(Frame{child, childID, 0, 0});
    }
}

bool Transform::RemoveChildEntry(Transform* child) {
    for (size_t i = 0; i < m_Children.size(); ++i) {
        if (m_Children[i].Get() != child) continue;
        m_Children.erase(m_Children.begin() + static_cast<ptrdiff_t>(i));
        return true;
    }
    return false;
}

void Transform::RemoveFromParent() {
    if (Transform* parent = m_Father.Get()) parent->RemoveChildEntry(this);
}

bool Transform::SetParent(Transform* parent, int options) {
    using namespace ORVEX_FILE_ID;
    if (GameObjectDestroying(this) || GameObjectDestroying(parent)) return false;
    // An object of this subtree in its own activation pass could not re-check its activation
    // under the new parent: it would keep the state of the old one.
    GameObject* own = GetGameObjectPtr();
    if (GameObjectBusy(m_Father.Get()) || GameObjectBusy(parent) || (own != nullptr && own->FindActivatingInHierarchy())) {
        ErrorStringObject("Cannot change GameObject hierarchy while activating or deactivating the parent.",
                          GetInstanceID());
        return false;
    }
    for (Transform* walk = parent; walk != nullptr; walk = walk->GetParent())
        if (walk == this) return false;

    const Vector3f worldPosition = GetPosition();
    const Quaternionf worldRotation = GetRotation();
    const Matrix3x3f worldRotationAndScale = GetWorldRotationAndScale();
    Component* rectTransform = RectTransformOf(*this);
    uint8_t scratch[16] = {};
    if (rectTransform != nullptr) s_RectTransformHooks->beforeReparent(*rectTransform, worldPosition, scratch);

    RemoveFromParent();
    if (parent != nullptr) parent->m_Children.push_back(CachedRef<Transform>(this));
    m_Father = parent;

    const ObjectDestroyWatch self(*this);
    if (!(options & kDisableTransformMessage)) {
        if (options & kWorldPositionStays) {
            // Each set tells what the transform carries, which may log, and a script told of the
            // line may destroy this transform.
            SetRotation(worldRotation);
            // A world position past the float range may have come out of the walk as no number:
            // it cannot be kept, so the local position stays.
            if (!self.Gone() && !HasNoNumber(worldPosition)) SetPosition(worldPosition);
            if (!self.Gone()) SetWorldRotationAndScale(worldRotationAndScale);
            if (self.Gone()) return true;
            if (rectTransform != nullptr) s_RectTransformHooks->afterReparent(*rectTransform, worldPosition, scratch);
            SendTransformChanged(kChangeHierarchy);
        } else {
            SendTransformChanged(kChangePosition | kChangeRotation | kChangeScale | kChangeHierarchy);
        }
    }
    if (!self.Gone()) MarkChangedRecursively();
    return true;
}

void Transform::SetAsLastSibling() {
    Transform* parent = m_Father.Get();
    if (parent == nullptr || parent->m_Children.size() < 2 || parent->m_Children.back().Get() == this) return;
    parent->RemoveChildEntry(this);
    parent->m_Children.push_back(CachedRef<Transform>(this));
    SendTransformChanged(kChangeHierarchy);
}

void Transform::SetAsFirstSibling() {
    Transform* parent = m_Father.Get();
    if (parent == nullptr || parent->m_Children.size() < 2 || parent->m_Children.front().Get() == this) return;
    parent->RemoveChildEntry(this);
    parent->m_Children.insert(parent->m_Children.begin(), CachedRef<Transform>(this));
    SendTransformChanged(kChangeHierarchy);
}

void Transform::SetSiblingIndex(int index) {
    if (index <= 0) {
        SetAsFirstSibling();
        return;
    }
    Transform* parent = m_Father.Get();
    if (parent == nullptr) return;
    const int count = static_cast<int>(parent->m_Children.size());
    if (index >= count - 1) {
        SetAsLastSibling();
        return;
    }
    if (count < 2 || parent->m_Children[static_cast<size_t>(index)].Get() == this) return;
    parent->RemoveChildEntry(this);
    parent->m_Children.insert(parent->m_Children.begin() + index, CachedRef<Transform>(this));
    SendTransformChanged(kChangeHierarchy);
}

int Transform::GetSiblingIndex() {
    Transform* parent = m_Father.Get();
    if (parent == nullptr) return 0;
    for (size_t i = 0; i < parent->m_Children.size(); ++i)
        if (parent->m_Children[i].Get() == this) return static_cast<int>(i);
    return 0;
}

Transform& Transform::GetRoot() {
    Transform* root = this;
    while (Transform* parent = root->GetParent()) root = parent;
    return *root;
}

int Transform::GetDepth() {
    int depth = 0;
    for (Transform* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) ++depth;
    return depth;
}

bool Transform::IsChildOf(Transform& other) {
    for (Transform* walk = this; walk != nullptr; walk = walk->GetParent())
        if (walk == &other) return true;
    return false;
}

Transform* Transform::FindByPath(const char* path) {
    using namespace ORVEX_FILE_ID;
    const FailedLookupsScope lookups(path);
    FindDepthScope depth;
    if (s_FindDepth > kMaxFindDepth) {
        s_FindDepthReached = true;
        return nullptr;
    }
    if (*path == '\0') return this;
    if (path[0] == '/') return FindActiveTransformByPath(path);
    const char* slash = std::strchr(path, '/');
    const size_t length = slash != nullptr ? static_cast<size_t>(slash - path) : std::strlen(path);
    if (length == 2 && path[0] == '.' && path[1] == '.') {
        Transform* parent = GetParent();
        if (slash == nullptr) return parent;
        return parent != nullptr ? parent->FindByPath(slash + 1) : nullptr;
    }
    if (lookups.Failed(this, path)) return nullptr;
    for (size_t i = 0; i < m_Children.size(); ++i) {
        Transform* child = m_Children[i].Get();
        if (child == nullptr) continue;
        const char* name = child->GetName();
        if (std::strlen(name) != length || std::strncmp(name, path, length) != 0) continue;
        if (slash == nullptr) return child;
        if (Transform* found = child->FindByPath(slash + 1)) return found;
        if (LeadsAwayFromChild(slash + 1)) break;
    }
    lookups.Remember(this, path);
    return nullptr;
}

Transform* Transform::FindActiveTransformByPath(const char* path) {
    const ORVEX_FILE_ID::FailedLookupsScope lookups(path);
    const char* const asked = path;
    if (lookups.Failed(nullptr, asked)) return nullptr;
    bool absolute = false;
    if (*path == '/') {
        absolute = true;
        ++path;
    }
    if (*path == '\0') return nullptr;
    for (int list = 0; list < 2; ++list) {
        for (GameObject* gameObject = GameObject::GetFirstActive(list == 0); gameObject != nullptr;
             gameObject = gameObject->GetNextActive()) {
            const char* name = gameObject->GetName();
            const size_t length = std::strlen(name);
            if (std::strncmp(name, path, length) != 0) continue;
            const char* rest = path + length;
            if (*rest == '/') ++rest;
            Transform* transform = gameObject->GetTransformPtr();
            if (transform == nullptr || (absolute && transform->GetParent() != nullptr)) continue;
            if (*rest == '\0') {
                if (gameObject->IsActive()) return transform;
                continue;
            }
            Transform* found = transform->FindByPath(rest);
            if (found != nullptr && found->GetGameObjectPtr() != nullptr && found->GetGameObjectPtr()->IsActive())
                return found;
        }
    }
    lookups.Remember(nullptr, asked);
    return nullptr;
}

void Transform::BroadcastMessageToHierarchy(const MessageIdentifier& message, MessageData& data) {
    // A handler may destroy this transform's game object, and this transform with it: the walk
    // ends with it. A handler may also destroy or reorder the children: each one still here hears
    // it once, and a destroyed one's children not at all. Parents before their children, on a
    // stack of its own rather than a call per level, so that a hierarchy of any depth is reached.
    struct Level {
        ObjectDestroyWatch owner;
        ChildrenAsFound children;
    };
    const ObjectDestroyWatch self(*this);
    std::vector<Level> levels;
    for (Transform* next = this;;) {
        if (next != nullptr) {
            const ObjectDestroyWatch heard(*next);
            if (GameObject* gameObject = next->GetGameObjectPtr()) gameObject->SendMessage(message, data);
            if (self.Gone()) return;
            if (!heard.Gone()) levels.push_back(Level{heard, ChildrenAsFound(*next)});
        }
        while (!levels.empty() && (levels.back().owner.Gone() || (next = levels.back().children.Next()) == nullptr))
            levels.pop_back();
        if (levels.empty()) return;
    }
}

void Transform::FinishLoad(int awakeMode) {
    // A load's finishing step with the link held as a pointer, as the consistency step leaves it:
    // the marks alone, as a tail call that needs no saved registers.
    if ((awakeMode & kAwakeFromRead) != 0 && !m_GameObject.IsUnresolved()) return MarkChangedRecursively();
    FinishLoadInFull(awakeMode);
}

namespace { namespace ORVEX_FILE_ID {
Transform::ActivationScope* s_ActivationScope = nullptr;
uint32_t s_LastPass = 0;
}}  // namespace ::ORVEX_FILE_ID

__attribute__((noinline)) void Transform::FinishLoadInFull(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    Component::FinishLoad(awakeMode);
    // The innermost open scope of the mode serves it.
    for (ActivationScope* scope = s_ActivationScope; scope != nullptr; scope = scope->m_Outer)
        if (scope->m_AwakeMode == awakeMode) return FinishActivation(*scope);
    MarkChangedRecursively();
    if (awakeMode & kAwakeFromRead) return;
    RecalculateTransformType();
    SendTransformChanged(kChangePosition | kChangeRotation | kChangeScale);
}

void Transform::FinishActivation(ActivationScope& scope) {
    constexpr int kMask = kChangePosition | kChangeRotation | kChangeScale;
    RecalculateTransformType();
    // Reached by an ancestor finished before it in this pass: marked and told then, with all below.
    if (m_ToldInPass == scope.m_Pass) return;
    m_CachedTransformMatrixValid = false;
    m_HasChanged = true;
    VisitDescendantsInWalk(StartWalk(), [&scope](Transform& child) {
        if (child.PassedOverIn(scope)) return false;
        child.m_CachedTransformMatrixValid = false;
        child.m_HasChanged = true;
        return true;
    });
    const ObjectDestroyWatch self(*this);
    m_ToldInPass = scope.m_Pass;
    NotifyChanged(kMask, true);
    if (self.Gone()) return;
    VisitDescendantsInWalk(StartWalk(), [&scope](Transform& child) {
        if (child.PassedOverIn(scope)) return false;
        child.m_ToldInPass = scope.m_Pass;
        child.NotifyChanged(kMask, true);
        return true;
    });
    if (self.Gone()) return;
    m_FinishedInActivation = true;
    scope.m_Finished.push_back(ActivationScope::Finished{this, GetInstanceID()});
}

Transform::ActivationScope::ActivationScope(int awakeMode)
    : m_Outer(ORVEX_FILE_ID::s_ActivationScope),
      m_AwakeMode(awakeMode),
      m_Pass(++ORVEX_FILE_ID::s_LastPass),
      m_Finished(kMemTempAlloc),
      m_DestroyedAtStart(Object::GetDestroyedObjectCount()) {
    // No transform's mark names the pass 0.
    if (m_Pass == 0) m_Pass = ++ORVEX_FILE_ID::s_LastPass;
    ORVEX_FILE_ID::s_ActivationScope = this;
}

Transform::ActivationScope::~ActivationScope() {
    const bool destroyed = Object::GetDestroyedObjectCount() != m_DestroyedAtStart;
    for (const Finished& finished : m_Finished)
        if (!destroyed || Object::IDToPointer(finished.instanceID) == finished.transform)
            finished.transform->m_FinishedInActivation = false;
    ORVEX_FILE_ID::s_ActivationScope = m_Outer;
}

void Transform::Reset() {
    m_LocalRotation = Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    m_LocalPosition = Vector3f(0.0f, 0.0f, 0.0f);
    m_LocalScale = Vector3f(1.0f, 1.0f, 1.0f);
    RecalculateTransformType();
    m_CachedTransformMatrixValid = false;
    m_HasChanged = true;
    if (GetGameObjectPtr() != nullptr)
        SendTransformChanged(kChangePosition | kChangeRotation | kChangeScale | kChangeHierarchy);
}

namespace { namespace ORVEX_FILE_ID {
// Floyd's walk over the parent links: the first transform on the way up from `start` that lies on
// a cycle of them, or null when the walk reaches a root. `start` itself when it is its own ancestor.
Transform* ParentCycleEntry(Transform* start) {
    Transform* slow = start;
    Transform* fast = start;
    do {
        fast = fast->GetFatherInternal().Get();
        if (fast == nullptr) return nullptr;
        fast = fast->GetFatherInternal().Get();
        if (fast == nullptr) return nullptr;
        slow = slow->GetFatherInternal().Get();
    } while (fast != slow);
    // The cycle's first link is as far from the start as from the meeting place.
    Transform* entry = start;
    while (entry != slow) {
        entry = entry->GetFatherInternal().Get();
        slow = slow->GetFatherInternal().Get();
    }
    return entry;
}

__attribute__((noinline)) void DetachFromParentCycle(Transform& transform) {
    ErrorStringObject("CheckConsistency: Transform is its own ancestor; detached it from its parent",
                      transform.GetInstanceID());
    transform.RemoveFromParent();
    transform.GetFatherInternal() = nullptr;
}

// The repairs below are out of line: a sound transform, a root without children, makes none of
// their calls, and its check needs no saved registers.
__attribute__((noinline)) void RepairRotation(Quaternionf& rotation) {
    ZeroIfNotFinite(rotation.x);
    ZeroIfNotFinite(rotation.y);
    ZeroIfNotFinite(rotation.z);
    ZeroIfNotFinite(rotation.w);
    if (Dot(rotation, rotation) != 1.0f) rotation = NormalizeRotationGuarded(rotation);
}

// The parent comes from the file: it must name a transform, not the transform's own descendant,
// that lists the transform among its children.
__attribute__((noinline)) void CheckParentLink(Transform& transform) {
    CachedRef<Transform>& father = transform.GetFatherInternal();
    if (father.Get() == nullptr)
        ErrorStringObject("CheckConsistency: Transform parent can't be loaded", transform.GetInstanceID());
    // A transform that is its own ancestor would make every walk endless: cut it loose. A root
    // is none.
    if (!father.IsNull() && ParentCycleEntry(&transform) == &transform) DetachFromParentCycle(transform);
    if (Transform* parent = father.Get()) {
        Transform::TransformList& siblings = parent->GetChildrenInternal();
        bool listed = false;
        // By ID: resolving a sibling could load it, and its own check grows this list.
        for (size_t i = 0; i < siblings.size() && !listed; ++i)
            listed = siblings[i].GetInstanceID() == transform.GetInstanceID();
        if (!listed) siblings.push_back(CachedRef<Transform>(&transform));
    }
}

// The children come from the file: each must name a transform whose parent is this one, once.
__attribute__((noinline)) void CheckChildLinks(Transform& transform) {
    Transform::TransformList& children = transform.GetChildrenInternal();
    for (size_t i = 0; i < children.size();) {
        // Resolving may load the child, whose own check adds to or takes from this list: resolve a
        // copy, and look again when the entry moved.
        const int childID = children[i].GetInstanceID();
        CachedRef<Transform> link = children[i];
        Transform* child = link.Get();
        if (i >= children.size() || children[i].GetInstanceID() != childID) continue;
        children[i] = link;
        if (child == nullptr) {
            ErrorStringObject("CheckConsistency: Transform child can't be loaded", transform.GetInstanceID());
            children.erase(children.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        if (child->GetFatherInternal().Get() != &transform) {
            ErrorStringObject("CheckConsistency: Transform child has another parent", child->GetInstanceID());
            children.erase(children.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        bool removed = false;
        for (size_t j = i + 1; j < children.size();) {
            if (children[j].GetInstanceID() == child->GetInstanceID()) {
                children.erase(children.begin() + static_cast<ptrdiff_t>(j));
                removed = true;
            } else {
                ++j;
            }
        }
        if (removed)
            ErrorStringObject("CheckConsistency: Transform child is linked multiple times to parent; removed extraneous "
                              "links from parent",
                              child->GetInstanceID());
        ++i;
    }
}
}}  // namespace ::ORVEX_FILE_ID

void CutParentCycleAbove(Transform& transform) {
    if (Transform* entry = ORVEX_FILE_ID::ParentCycleEntry(&transform)) ORVEX_FILE_ID::DetachFromParentCycle(*entry);
}

void Transform::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    Component::CheckConsistency();
    // A rotation of length 1 is finite and its own normalized form.
    if (Dot(m_LocalRotation, m_LocalRotation) != 1.0f) RepairRotation(m_LocalRotation);
    if (AnyNotFiniteFromPositionToScale(m_LocalPosition)) {
        ZeroIfNotFinite(m_LocalPosition);
        ZeroIfNotFinite(m_LocalScale);
    }
    if (!m_Father.IsNull()) CheckParentLink(*this);
    if (!m_Children.empty()) CheckChildLinks(*this);
}

void Transform::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassTransform, kClassComponent, "Transform", sizeof(Transform), &ProduceObject<Transform>,
                          false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Transform, kClassTransform, &Transform::RegisterClass, nullptr, nullptr, nullptr)

// Inline in the virtual slots: a load reads each object through its slot, which then jumps through no
// call table.
template <class TransferFunction>
inline __attribute__((always_inline)) void Transform::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    if constexpr (std::is_same_v<TransferFunction, BinaryReadTransfer>) {
        // Stored back to back as their bytes: read under one bounds check.
        static_assert(StoredAsItsBytes<Quaternionf> && StoredAsItsBytes<Vector3f>);
        transfer.GetCursor().ReadEach(m_LocalRotation, m_LocalPosition, m_LocalScale);
    } else {
        transfer.Transfer(m_LocalRotation, "m_LocalRotation", 0x800);
        transfer.Transfer(m_LocalPosition, "m_LocalPosition", 0x800);
        transfer.Transfer(m_LocalScale, "m_LocalScale", 0x800);
    }
    if (transfer.IsReading()) RecalculateTransformType();
    // Cloning builds the hierarchy links itself.
    if (transfer.IsSkipOwnerReference()) return;
    transfer.Transfer(m_Children, "m_Children", 0x10041);
    transfer.Transfer(m_Father, "m_Father", 0x10001);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Transform)
