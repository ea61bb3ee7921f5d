/*
 * Turns a curve address into a direct target and writes float values through it. Binding walks
 * from the path to a game object, then to the component, then to the attribute, trying the
 * dedicated kinds first and looking a field up by name in the object's type tree last. The result
 * packs what a write needs, so SetCurveFloatValue does no name lookup. What the address part holds
 * depends on the kind: an object, a field in memory or a material slot number.
 */
#include "Runtime/Animation/PropertyBinder.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMetaFlagIntegerAsBool = 0x100;
constexpr const char kBlendShapePrefix[] = "blendShape.";
constexpr float kBoolThreshold = 0.001f;

// One tree per class ID, built from the first object of that class to be bound. Script behaviours
// are not kept here, since their fields depend on the script.
std::map<int, std::unique_ptr<TypeTree>> s_TypeTrees;

bool IsTrue(float value) { return value > kBoolThreshold || value < -kBoolThreshold; }

std::unique_ptr<TypeTree> GenerateTypeTree(Object& object) {
    auto tree = std::make_unique<TypeTree>();
    BuildTypeTree(object, *tree, 0);
    return tree;
}

// Follows a dotted path one child name at a time, so "m_Offset.x" is the child x of the child
// m_Offset. Comparing the lengths as well keeps a name from matching a longer one that begins with
// it. The node belongs to the tree and lives only as long as it does.
const TypeTree* FindNode(const TypeTree& root, const char* path) {
    const TypeTree* node = &root;
    while (*path != '\0') {
        const char* dot = std::strchr(path, '.');
        const size_t length = dot != nullptr ? size_t(dot - path) : std::strlen(path);
        const TypeTree* child = nullptr;
        for (const TypeTree& candidate : node->m_Children)
            if (candidate.m_Name.size() == length && std::strncmp(candidate.m_Name.c_str(), path, length) == 0) {
                child = &candidate;
                break;
            }
        if (child == nullptr) return nullptr;
        node = child;
        path += dot != nullptr ? length + 1 : length;
    }
    return node;
}

// Reads an optional material slot in brackets, a property name and an optional component.
// "_Color.g" is slot 0, component 1 of a color; "[2]._Color.g" is the same in slot 2. Without a
// component the property is a plain float.
bool ResolveMaterial(const char* attribute, CurveTarget& out) {
    uintptr_t& address = out.targetAddress;
    uint32_t& type = out.targetType;
    long index = 0;
    const char* rest = attribute;
    if (attribute[0] == '[') {
        const char* dot = std::strchr(attribute, '.');
        if (dot == nullptr) return false;
        index = std::strtol(attribute + 1, nullptr, 10);
        if (index < 0) return false;
        rest = dot + 1;
    }
    const char* point = std::strchr(rest, '.');
    uint32_t kind = kTargetMaterialFloat;
    uint32_t component = 0;
    std::string name(rest);
    if (point != nullptr) {
        name.assign(rest, size_t(point - rest));
        const char last = attribute[std::strlen(attribute) - 1];
        switch (point[1]) {
            case 'x': kind = kTargetMaterialColor; component = 0; break;
            case 'r':
                if (point[2] != '\0') { address = 0; type = 0; return false; }
                kind = kTargetMaterialColor; component = 0; break;
            case 'g': case 'y': kind = kTargetMaterialColor; component = 1; break;
            case 'b': case 'z': kind = kTargetMaterialColor; component = 2; break;
            case 'a': case 'w': kind = kTargetMaterialColor; component = 3; break;
            // Scale and offset share one set of four components, scale x and y as 0 and 1, offset
            // x and y as 2 and 3; the attribute's last letter picks the axis.
            case 'o': kind = kTargetMaterialScaleOffset; component = last == 'x' ? 2 : 3; break;
            case 's': kind = kTargetMaterialScaleOffset; component = last == 'x' ? 0 : 1; break;
            default: address = 0; type = 0; return false;
        }
    }
    out.propertyID = Quillet::FastPropertyName(name.c_str()).index;
    // The kind takes the low 4 bits, the property the next 24 and the component the top 4:
    // property 5 with component 1 is 0x10000050 plus the kind. The property is cut to 24 bits
    // here, so writes use the full propertyID instead.
    type = component << 28 | (static_cast<uint32_t>(out.propertyID) & 0xFFFFFFu) << 4 | kind;
    // This is a slot number, not a pointer; the material is fetched at each write.
    address = static_cast<uintptr_t>(index);
    return true;
}

// By the channel's name on the renderer's mesh; false (the generic path then) when it has none.
bool ResolveBlendShape(Object& target, const char* attribute, CurveTarget& out) {
    // The array's size includes the terminating zero, so the prefix is 11 characters.
    constexpr size_t prefix = sizeof(kBlendShapePrefix) - 1;
    if (std::strncmp(attribute, kBlendShapePrefix, prefix) != 0) return false;
    Mesh* mesh = static_cast<SkinnedMeshRenderer&>(target).GetMesh().Get();
    if (mesh == nullptr) return false;
    const int channel = GetBlendShapeChannelIndex(mesh->GetBlendShapeData(), attribute + prefix);
    if (channel < 0) return false;
    // The channel sits above the 4 kind bits, where SetCurveFloatValue reads it back: channel 3
    // gives 0x30 plus the kind. It is an index into the mesh the renderer had at binding.
    out.targetType = (static_cast<uint32_t>(channel) & 0xFFFFFFu) << 4 | kTargetBlendShape;
    out.targetAddress = reinterpret_cast<uintptr_t>(&target);
    return true;
}

// Finds the attribute in the object's type tree and yields the address of the field itself, for
// the few types that curves can drive. The address points into the live object, so it is valid
// only while that object exists.
bool ResolveField(int classID, Object& target, const char* attribute, CurveTarget& out) {
    uintptr_t& address = out.targetAddress;
    uint32_t& type = out.targetType;
    std::unique_ptr<TypeTree> scriptTree;
    const TypeTree* tree = nullptr;
    if (classID == kClassMonoBehaviour) {
        // Built for this very object, because its nodes can carry direct pointers into the script
        // instance, which would be wrong for another one.
        scriptTree = GenerateTypeTree(target);
        tree = scriptTree.get();
    } else {
        std::unique_ptr<TypeTree>& cached = s_TypeTrees[classID];
        if (cached == nullptr) cached = GenerateTypeTree(target);
        tree = cached.get();
    }
    const TypeTree* node = FindNode(*tree, attribute);
    if (node == nullptr) return false;
    uint8_t* field = nullptr;
    if (classID == kClassMonoBehaviour) {
        auto& behaviour = static_cast<MonoBehaviour&>(target);
        ScriptObject* instance = behaviour.GetInstance();
        ScriptClass* klass = behaviour.GetClass();
        if (instance == nullptr || klass == nullptr) return false;
        const auto* start = reinterpret_cast<const uint8_t*>(instance);
        const auto* direct = static_cast<const uint8_t*>(node->m_DirectPtr);
        // A direct pointer counts only when it falls inside the script instance. Otherwise the
        // node's offset from the native object is used, and -1 means there is none.
        if (direct != nullptr && direct >= start && size_t(direct - start) < klass->instanceSize)
            field = const_cast<uint8_t*>(direct);
        else if (node->m_ByteOffset != -1)
            field = reinterpret_cast<uint8_t*>(&target) + node->m_ByteOffset;
    } else if (node->m_ByteOffset != -1) {
        field = reinterpret_cast<uint8_t*>(&target) + node->m_ByteOffset;
    }
    if (field == nullptr) return false;
    // A UInt8 counts as a bool only when its flag says so; a plain small integer is refused, like
    // other types not listed.
    if (node->m_Type == "float")
        type = kTargetFloat;
    else if (node->m_Type == "bool" || (node->m_Type == "UInt8" && (node->m_MetaFlag & kMetaFlagIntegerAsBool) != 0))
        type = kTargetFloatToBool;
    else if (node->m_Type == "PPtr<Material>")
        type = kTargetMaterialReference;
    else if (node->m_Type == "PPtr<Sprite>")
        type = kTargetSpriteReference;
    else
        return false;
    address = reinterpret_cast<uintptr_t>(field);
    return true;
}

// For a material the target is the renderer, since the slot is only resolved when writing. For a
// script it is the first behaviour, in component order, whose class is the wanted one or derives
// from it; an address without a script finds none.
Object* FindTargetObject(const CurveAddress& address, GameObject& gameObject) {
    switch (address.classID) {
        case kClassGameObject: return &gameObject;
        case kClassMaterial: return gameObject.QueryComponentDerived(kClassRenderer);
        case kClassMonoBehaviour:
            for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
                if (gameObject.GetComponentClassIDAtIndex(i) != kClassMonoBehaviour || address.script == nullptr) continue;
                auto* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i));
                ScriptClass* wanted = address.script->GetClass();
                ScriptClass* klass = behaviour != nullptr ? behaviour->GetClass() : nullptr;
                if (klass != nullptr && wanted != nullptr && klass->IsSubclassOf(wanted)) return behaviour;
            }
            return nullptr;
        default: return gameObject.QueryComponentDerived(address.classID);
    }
}

// The marked transforms with no marked one above them, in the hierarchy's order, on a stack of its
// own rather than a call per level, so that a hierarchy of any depth is walked.
void CollectTopmostAnimated(Transform& root, const std::set<Transform*>& marked, std::vector<Transform*>& out) {
    std::vector<Transform*> pending{&root};
    while (!pending.empty()) {
        Transform* transform = pending.back();
        pending.pop_back();
        // A marked transform ends the descent, as its children are covered by it: with a marked
        // parent and a marked child, only the parent is listed.
        if (marked.count(transform) != 0) {
            out.push_back(transform);
            continue;
        }
        // Last child first onto the stack, so that the first is taken next.
        for (int i = transform->GetChildrenCount(); i-- > 0;)
            if (Transform* child = transform->GetChild(i)) pending.push_back(child);
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Tries the dedicated kinds before the generic field lookup. A transform attribute other than the
// three whole members, such as "m_LocalPosition.x", falls through to the field lookup, as does a
// blend shape name the mesh lacks. On failure the output may be partly written, so callers should
// pass a scratch target.
bool ResolveCurveTarget(int classID, Object& target, const char* attribute, CurveTarget& out) {
    using namespace ORVEX_FILE_ID;
    uintptr_t& address = out.targetAddress;
    uint32_t& type = out.targetType;
    if (classID == kClassGameObject && std::strcmp(attribute, "m_IsActive") == 0) {
        address = reinterpret_cast<uintptr_t>(&target);
        type = kTargetGameObjectActive;
        return true;
    }
    if (classID == kClassTransform) {
        static const struct { const char* name; TargetKind kind; } kMembers[] = {
            {"m_LocalPosition", kTargetTransformPosition},
            {"m_LocalScale", kTargetTransformScale},
            {"m_LocalRotation", kTargetTransformRotation},
        };
        for (const auto& member : kMembers)
            if (std::strcmp(attribute, member.name) == 0) {
                address = reinterpret_cast<uintptr_t>(&target);
                type = member.kind;
                return true;
            }
    }
    if (classID == kClassMaterial) return ResolveMaterial(attribute, out);
    if (classID == kClassSkinnedMeshRenderer && ResolveBlendShape(target, attribute, out)) return true;
    return ResolveField(classID, target, attribute, out);
}

bool BindCurve(const CurveAddress& address, CurveTarget& bound, Transform& root) {
    Transform* transform = root.FindByPath(address.path);
    if (transform == nullptr) return false;
    GameObject* gameObject = transform->GetGameObjectPtr();
    if (gameObject == nullptr) return false;
    Object* target = ORVEX_FILE_ID::FindTargetObject(address, *gameObject);
    if (target == nullptr) return false;
    // Resolved into a local and copied only on success, so a failed binding leaves the caller's
    // target unchanged.
    CurveTarget resolved;
    if (!ResolveCurveTarget(address.classID, *target, address.attribute, resolved)) return false;
    resolved.targetInstanceID = target->GetInstanceID();
    resolved.targetObject = target;
    bound = resolved;
    return true;
}

void BindCurves(const CurveAddressTable& table, Transform& root, std::vector<CurveTarget>& bound,
                std::vector<Transform*>& animated, uint32_t& transformMask) {
    // Sized before binding, so an address that fails keeps a default target in its place and the
    // other indices still match the table.
    bound.assign(table.size(), CurveTarget());
    animated.clear();
    transformMask = 0;
    // Only membership in this set matters; the order of the result comes from the walk over the
    // hierarchy.
    std::set<Transform*> marked;
    table.ForEach([&](const CurveAddress& address, int index) {
        CurveTarget result;
        if (!BindCurve(address, result, root)) return;
        if (address.classID == kClassTransform) {
            marked.insert(static_cast<Transform*>(result.targetObject));
            // Compares only the leading characters, so an attribute for a single component, such
            // as "m_LocalPosition.x", sets the same bit as the whole position.
            if (std::strncmp(address.attribute, "m_LocalPosition", 15) == 0) transformMask |= kAnimatedPosition;
            if (std::strncmp(address.attribute, "m_LocalRotation", 15) == 0) transformMask |= kAnimatedRotation;
            if (std::strncmp(address.attribute, "m_LocalScale", 12) == 0) transformMask |= kAnimatedScale;
        }
        bound[size_t(index)] = result;
    });
    ORVEX_FILE_ID::CollectTopmostAnimated(root, marked, animated);
}

// Writes one float through a resolved target and returns whether it was a kind that takes one.
// Whole transform members and material or sprite references return false, since they need other
// values. The bound object must still be alive, as its pointer and field address are used
// directly.
bool SetCurveFloatValue(const CurveTarget& bound, float value) {
    using namespace ORVEX_FILE_ID;
    switch (bound.GetKind()) {
        case kTargetFloat: *reinterpret_cast<float*>(bound.targetAddress) = value; return true;
        case kTargetFloatToBool: *reinterpret_cast<uint8_t*>(bound.targetAddress) = IsTrue(value) ? 1 : 0; return true;
        case kTargetGameObjectActive: static_cast<GameObject*>(bound.targetObject)->SetActive(IsTrue(value)); return true;
        case kTargetBlendShape:
            static_cast<SkinnedMeshRenderer*>(bound.targetObject)->SetBlendShapeWeight(int(bound.targetType >> 4 & 0xFFFFFFu), value);
            return true;
        case kTargetMaterialFloat:
        case kTargetMaterialColor:
        case kTargetMaterialScaleOffset: {
            auto* renderer = static_cast<Renderer*>(bound.targetObject);
            // The whole stored slot number is compared: a forged one past the int range names no slot.
            if (bound.targetAddress >= static_cast<uintptr_t>(renderer->GetMaterialCount())) return false;
            Material* material = renderer->GetInstantiatedMaterial(static_cast<int>(bound.targetAddress));
            if (material == nullptr) return false;
            const int32_t id = bound.propertyID;
            // The shift leaves just the component, because the type is an unsigned 32-bit value.
            const int component = static_cast<int>(bound.targetType >> 28);
            if (bound.GetKind() == kTargetMaterialFloat)
                material->SetFloat(id, value);
            else if (bound.GetKind() == kTargetMaterialColor)
                material->SetColorComponent(id, component, value);
            else
                material->SetTextureScaleOffsetComponent(id, component, value);
            return true;
        }
        default: return false;
    }
}

// Targets already bound hold field addresses rather than tree nodes, so they stay usable; the
// trees are rebuilt when next needed.
void ClearPropertyBinderCache() { ORVEX_FILE_ID::s_TypeTrees.clear(); }
