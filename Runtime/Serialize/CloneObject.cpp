#include "Runtime/Serialize/CloneObject.h"

#include <sparsehash/dense_hash_set>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/TempRemapTable.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kReservedPairs = 64;
constexpr size_t kReservedBlocks = 256;
constexpr uint32_t kCloneFlags = TransferSkipOwnerReference;

Transform* FindTransform(GameObject& gameObject) {
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        if (gameObject.GetComponentClassIDAtIndex(i) == kClassTransform) {
            return static_cast<Transform*>(gameObject.GetComponentPtrAtIndex(i));
        }
    }
    return nullptr;
}

// A script component's clone gets its instance now: a reference remapped to it while an
// earlier object is copied would otherwise find no instance and be stored as null.
Object* ProduceClone(Object& source) {
    Object* clone = Object::Produce(source.GetClassID(), 0, kMemBaseObject, kCreateDefault);
    if (clone == nullptr || !clone->IsDerivedFrom(kClassMonoBehaviour)) return clone;
    if (IScriptComponents* scripts = GetIScriptComponents()) scripts->CopyBehaviourScript(*clone, source);
    return clone;
}

// The pairs of one clone in the order the walk makes them, entered into the table at the end: one
// stable sort puts them in the table's order, where each is appended, the first for a source kept.
// Entered one at a time as made, a hierarchy whose sources' IDs fall as the walk goes (as objects
// made at run time, parents first, have) would insert each pair at the table's front.
class ClonePairs {
public:
    ClonePairs() : m_Pairs(kMemTempAlloc) {}
    void Add(Object& source, Object& clone) { m_Pairs.push_back(TempRemapTable::Pair(source.GetInstanceID(), clone.GetInstanceID())); }
    void EnterInto(TempRemapTable& table) {
        std::stable_sort(m_Pairs.begin(), m_Pairs.end(),
                         [](const TempRemapTable::Pair& a, const TempRemapTable::Pair& b) { return a.first < b.first; });
        for (const TempRemapTable::Pair& pair : m_Pairs) table.Insert(pair.first, pair.second);
    }

private:
    dynamic_array<TempRemapTable::Pair> m_Pairs;
};

// The game object's clone with a clone of each of its components, in the same places.
GameObject* CloneGameObjectAndComponents(GameObject& source, ClonePairs& pairs) {
    GameObject* clone = static_cast<GameObject*>(ProduceClone(source));
    if (clone == nullptr) return nullptr;
    pairs.Add(source, *clone);
    GameObject::Container& components = clone->GetComponentContainerInternal();
    components.resize(static_cast<size_t>(source.GetComponentCount()));
    for (int i = 0; i < source.GetComponentCount(); ++i) {
        Component* component = source.GetComponentPtrAtIndex(i);
        Component* componentClone = component != nullptr ? static_cast<Component*>(ProduceClone(*component)) : nullptr;
        components[static_cast<size_t>(i)].classID = source.GetComponentClassIDAtIndex(i);
        components[static_cast<size_t>(i)].component = componentClone;
        if (componentClone == nullptr) continue;
        componentClone->SetGameObjectInternal(clone);
        pairs.Add(*component, *componentClone);
    }
    return clone;
}

// The transform of the game object's clone, ready to take the clones of the source transform's
// children; null when there is no transform to link them to.
Transform* CloneTransformOf(GameObject& clone, Transform* transform) {
    if (transform == nullptr) return nullptr;
    Transform* transformClone = FindTransform(clone);
    if (transformClone == nullptr) return nullptr;
    Transform::TransformList& children = transformClone->GetChildrenInternal();
    children.clear();
    children.reserve(static_cast<size_t>(transform->GetChildrenCount()));
    return transformClone;
}

// Each game object before its children, the children in sibling order, on a stack of its own rather
// than a call per level, so that a hierarchy of any depth is cloned.
void CloneGameObjectHierarchy(GameObject& root, Transform* rootTransform, ClonePairs& pairs) {
    // A source transform with its clone, handing out the source's children in order.
    struct Level {
        Transform* source;
        Transform* clone;
        int next = 0;
        Transform* handedOut = nullptr;
        Transform* NextChild() {
            while (next < source->GetChildrenCount())
                if ((handedOut = source->GetChild(next++)) != nullptr) return handedOut;
            return nullptr;
        }
    };
    GameObject* rootClone = CloneGameObjectAndComponents(root, pairs);
    Transform* rootTransformClone = rootClone != nullptr ? CloneTransformOf(*rootClone, rootTransform) : nullptr;
    // A lone object needs no walk.
    if (rootTransformClone == nullptr || rootTransform->GetChildrenCount() == 0) return;
    // A hierarchy that leads back to an object already cloned is not followed again.
    google::dense_hash_set<int> cloned;
    cloned.set_empty_key(-1);
    cloned.insert(root.GetInstanceID());
    std::vector<Level> levels{Level{rootTransform, rootTransformClone}};
    while (GameObject* childObject = NextGameObjectInWalk(levels, [](const Level&) {})) {
        if (!cloned.insert(childObject->GetInstanceID()).second) continue;
        Transform* child = levels.back().handedOut;
        Transform* parentClone = levels.back().clone;
        GameObject* childClone = CloneGameObjectAndComponents(*childObject, pairs);
        Transform* childTransformClone = childClone != nullptr ? CloneTransformOf(*childClone, child) : nullptr;
        if (childTransformClone == nullptr) continue;
        childTransformClone->SetParentInternal(parentClone);
        parentClone->GetChildrenInternal().push_back(childTransformClone);
        levels.push_back(Level{child, childTransformClone});
    }
}

void CollectAndProduceClones(Object& source, TempRemapTable& table) {
    table.Reserve(kReservedPairs);
    GameObject* gameObject = nullptr;
    if (source.IsDerivedFrom(kClassGameObject)) {
        gameObject = static_cast<GameObject*>(&source);
    } else if (source.IsDerivedFrom(kClassComponent)) {
        gameObject = static_cast<Component&>(source).GetGameObjectPtr();
    }
    if (gameObject != nullptr) {
        ClonePairs pairs;
        CloneGameObjectHierarchy(*gameObject, FindTransform(*gameObject), pairs);
        pairs.EnterInto(table);
        return;
    }
    if (Object* clone = ProduceClone(source)) table.Insert(source.GetInstanceID(), clone->GetInstanceID());
}

// A script's serialization callback may destroy the source or the clone while they are copied:
// each step takes them again by their IDs. False when the source was gone before its turn.
bool CopyInto(int sourceID, int cloneID, BlockMemoryCacheWriter& writer, ReferenceRemapTransfer& remap) {
    Object* source = ResolveInstanceID(sourceID);
    if (source == nullptr) return false;
    Object* clone = ResolveInstanceID(cloneID);
    if (clone == nullptr) return true;
    BinaryWriteTransfer write;
    write.SetFlagsAndTargetPlatform(kCloneFlags, kTargetPlatformMemory);
    write.GetCursor().Init(writer);
    source->VirtualRedirectTransfer(write);
    write.GetCursor().FinishWriting();

    if ((clone = Object::IDToPointer(cloneID)) == nullptr) return true;
    MemoryCacherReadBlocks reader(writer.GetBlocks(), writer.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    BinaryReadTransfer read;
    read.SetFlags(kCloneFlags);
    read.GetCursor().Init(reader, 0, writer.GetFileLength());
    clone->VirtualRedirectTransfer(read);
    read.GetCursor().End();

    if ((clone = Object::IDToPointer(cloneID)) != nullptr) clone->VirtualRedirectTransfer(remap);
    return true;
}

// Game objects go first, with their components and children; a component is taken off a game
// object that stays. A transform goes only with its game object.
void DestroyCopies(const std::vector<int>& clones) {
    for (const bool gameObjects : {true, false}) {
        for (int id : clones) {
            Object* stray = Object::IDToPointer(id);
            if (stray == nullptr || stray->IsDerivedFrom(kClassGameObject) != gameObjects ||
                stray->IsDerivedFrom(kClassTransform))
                continue;
            DestroyObjectHighLevel(stray, true);
        }
    }
}

void AppendCloneSuffix(Object& clone) {
    const std::string name = std::string(clone.GetName()) + "(Clone)";
    clone.SetName(name.c_str());
}

Transform* TransformOfClone(Object& clone) {
    if (clone.IsDerivedFrom(kClassGameObject)) return FindTransform(static_cast<GameObject&>(clone));
    if (clone.IsDerivedFrom(kClassComponent)) {
        GameObject* gameObject = static_cast<Component&>(clone).GetGameObjectPtr();
        return gameObject != nullptr ? FindTransform(*gameObject) : nullptr;
    }
    return nullptr;
}

// The copies awakened; the clone's own awakening may have destroyed it, so it is answered by its ID.
Object* AwakeAndFind(Object* clone, TempRemapTable& table) {
    const int cloneID = clone != nullptr ? clone->GetInstanceID() : 0;
    AwakeClonedObjects(table);
    return cloneID != 0 ? Object::IDToPointer(cloneID) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

Object* CloneObjectImpl(Object& source, TempRemapTable& table) {
    using namespace ORVEX_FILE_ID;
    // The source may be gone once it is copied; its clone is found by the ID it had.
    const int sourceID = source.GetInstanceID();
    CollectAndProduceClones(source, table);

    BlockMemoryCacheWriter writer(kMemTempAlloc);
    writer.ReserveBlocks(kReservedBlocks);
    RemapFunctorTempRemapTable functor(table);
    ReferenceRemapTransfer remap(kCloneFlags, true);
    remap.SetGenerateIDFunctor(&functor);
    // A script destroyed their sources before their turn: the copies hold nothing of them and
    // would stay in the clone unnamed or empty.
    std::vector<int> uncopied;
    for (const TempRemapTable::Pair& pair : table)
        if (!CopyInto(pair.first, pair.second, writer, remap)) uncopied.push_back(pair.second);
    DestroyCopies(uncopied);
    const int32_t cloneID = table.Find(sourceID);
    Object* clone = cloneID != 0 ? ResolveInstanceID(cloneID) : nullptr;
    // Without the copy of the source there is nothing to answer: the rest of its hierarchy's copy
    // would stay in the scene, and wake, owned by no caller.
    if (clone == nullptr) {
        std::vector<int> copies;
        for (const TempRemapTable::Pair& pair : table) copies.push_back(pair.second);
        DestroyCopies(copies);
    }
    return clone;
}

void AwakeClonedObjects(TempRemapTable& table) {
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (const TempRemapTable::Pair& pair : table) {
        Object* clone = ResolveInstanceID(pair.second);
        if (clone == nullptr) continue;
        clone->SetHideFlags(0);
        // A clone's transform takes the change notice as its game object's components will have
        // it: the awakening tells each cloned transform once, whether or not its game object has
        // woken by then.
        if (clone->IsDerivedFrom(kClassTransform)) {
            Transform& transform = static_cast<Transform&>(*clone);
            transform.SupportedMessagesDidChange(transform.GetSupportedMessages());
        }
        queue.Add(*clone);
    }
    // Each cloned transform is marked and told by the first of it and its cloned ancestors to
    // finish; the later ones pass over it, so a chain's awakening costs a step a level.
    const Transform::ActivationScope scope(kAwakeFromInstantiate);
    queue.AwakeFromLoad(kAwakeFromInstantiate);
}

Object* CloneObject(Object& source) {
    using namespace ORVEX_FILE_ID;
    TempRemapTable table;
    Object* clone = CloneObjectImpl(source, table);
    if (clone != nullptr) AppendCloneSuffix(*clone);
    return AwakeAndFind(clone, table);
}

Object* InstantiateObjectNoAwake(Object& source, const Vector3f& position, const Quaternionf& rotation,
                                 TempRemapTable& table) {
    using namespace ORVEX_FILE_ID;
    Object* clone = CloneObjectImpl(source, table);
    if (clone == nullptr) return nullptr;
    Transform* transform = TransformOfClone(*clone);
    AppendCloneSuffix(*clone);
    if (transform != nullptr) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }
    return clone;
}

Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation) {
    TempRemapTable table;
    return ORVEX_FILE_ID::AwakeAndFind(InstantiateObjectNoAwake(source, position, rotation, table), table);
}
