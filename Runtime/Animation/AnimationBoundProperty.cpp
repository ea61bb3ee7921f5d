#include "Runtime/Animation/AnimationBoundProperty.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/AnimationBinding.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"

namespace { namespace ORVEX_FILE_ID {

bool AboveThreshold(float value) { return value > 0.001f || value < -0.001f; }

BoundCurve AsCurve(const BoundProperty& bound) { return {uint32_t(bound.targetAddress), bound.targetObject}; }

constexpr uint32_t kExcludedFromAnimation = 0x800000;
constexpr uint32_t kBooleanField = 0x100;
constexpr int kClassTableCount = 236;

// The animatable fields of one class: path hash of the dot-joined field names, byte offset, kind;
// sorted by hash.
struct PropertyEntry {
    uint32_t hash;
    int32_t offset;
    int32_t kind;
};
using PropertyTable = std::vector<PropertyEntry>;

// Built-in classes: offsets into the component. Script classes: offsets into the script
// instance, for the fields that lie inside it.
struct TableSource {
    const uint8_t* instance = nullptr;
    size_t instanceSize = 0;
};

bool EntryOffset(const TypeTree& node, const TableSource& source, int32_t& offset) {
    if (source.instance == nullptr) {
        offset = node.m_ByteOffset;
        return offset != -1;
    }
    const auto* direct = static_cast<const uint8_t*>(node.m_DirectPtr);
    if (direct == nullptr || direct < source.instance || size_t(direct - source.instance) >= source.instanceSize) return false;
    offset = int32_t(direct - source.instance);
    return true;
}

void CollectProperties(const TypeTree& node, uint32_t parentHash, bool top, const TableSource& source, PropertyTable& table) {
    for (const TypeTree& child : node.m_Children) {
        uint32_t hash = top ? 0u : kinemar::NameHashAppend(parentHash, ".", 1);
        hash = kinemar::NameHashAppend(hash, child.m_Name.data(), child.m_Name.size());
        const bool excluded = (child.m_MetaFlag & kExcludedFromAnimation) != 0;
        const bool isFloat = child.m_Type == "float";
        const bool isBool = child.m_Type == "bool" || (child.m_Type == "UInt8" && (child.m_MetaFlag & kBooleanField) != 0);
        int32_t offset = -1;
        if (!excluded && (isFloat || isBool) && EntryOffset(child, source, offset))
            table.push_back({hash, offset, isFloat ? kBoundFloatField : kBoundBoolField});
        CollectProperties(child, hash, false, source, table);
    }
}

std::unique_ptr<PropertyTable> BuildTable(Object& object, const TableSource& source) {
    auto table = std::make_unique<PropertyTable>();
    TypeTree tree;
    BuildTypeTree(object, tree, 0);
    CollectProperties(tree, 0, true, source, *table);
    std::sort(table->begin(), table->end(), [](const PropertyEntry& a, const PropertyEntry& b) { return a.hash < b.hash; });
    return table;
}

// Built-in class tables live until shutdown; script tables until the next flush.
struct PropertyTables {
    std::array<std::unique_ptr<PropertyTable>, kClassTableCount> classes;
    std::vector<std::pair<const ScriptClass*, std::unique_ptr<PropertyTable>>> scripts;
};
PropertyTables& Tables() {
    static PropertyTables tables;
    return tables;
}

const PropertyTable& ClassTable(Object& component) {
    std::unique_ptr<PropertyTable>& table = Tables().classes[size_t(component.GetClassID())];
    if (table == nullptr) table = BuildTable(component, {});
    return *table;
}

const PropertyTable& ScriptTable(MonoBehaviour& behaviour, const ScriptClass& klass) {
    auto& scripts = Tables().scripts;
    for (const auto& [owner, table] : scripts)
        if (owner == &klass) return *table;
    const TableSource source{reinterpret_cast<const uint8_t*>(behaviour.GetInstance()), klass.instanceSize};
    scripts.emplace_back(&klass, BuildTable(behaviour, source));
    return *scripts.back().second;
}

void FlushScriptTables() { Tables().scripts.clear(); }

MonoScript* ScriptOf(const GenericBinding& binding) {
    Object* script = binding.script;
    return script != nullptr && script->GetClassID() == kClassMonoScript ? static_cast<MonoScript*>(script) : nullptr;
}

// The first script behaviour on the object that the predicate accepts.
template <class Accept>
MonoBehaviour* FirstBehaviour(GameObject& gameObject, Accept accept) {
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        if (gameObject.GetComponentClassIDAtIndex(i) != kClassMonoBehaviour) continue;
        auto* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i));
        if (behaviour != nullptr && accept(*behaviour)) return behaviour;
    }
    return nullptr;
}

// Whose script class is the script's or derives from it.
MonoBehaviour* BehaviourDerivedFrom(GameObject& gameObject, const MonoScript& script) {
    const ScriptClass* wanted = script.GetClass();
    if (wanted == nullptr) return nullptr;
    return FirstBehaviour(gameObject, [wanted](MonoBehaviour& behaviour) {
        const ScriptClass* klass = behaviour.GetClass();
        return klass != nullptr && klass->IsSubclassOf(wanted);
    });
}

// That runs the script itself.
MonoBehaviour* BehaviourRunning(GameObject& gameObject, const MonoScript& script) {
    return FirstBehaviour(gameObject, [&script](MonoBehaviour& behaviour) { return behaviour.GetScript().GetInstanceID() == script.GetInstanceID(); });
}

Object* CustomTarget(const GenericBinding& binding, GameObject& gameObject) {
    if (binding.classID != kClassMonoBehaviour) return gameObject.QueryComponentDerived(binding.classID);
    const MonoScript* script = ScriptOf(binding);
    return script != nullptr ? BehaviourDerivedFrom(gameObject, *script) : nullptr;
}

int LookUpProperty(const PropertyTable& table, uint32_t attribute, uintptr_t base, Object& target, BoundProperty& bound) {
    auto found = std::lower_bound(table.begin(), table.end(), attribute, [](const PropertyEntry& e, uint32_t h) { return e.hash < h; });
    if (found == table.end() || found->hash != attribute) {
        bound.bindKind = kUnboundProperty;
        return -1;
    }
    bound = {base + uintptr_t(found->offset), found->kind, nullptr, &target};
    return found->kind == kBoundBoolField ? kBoundValueBool : kBoundValueFloat;
}

}}  // namespace ::ORVEX_FILE_ID

int BindGenericBinding(const GenericBinding& binding, Transform& transform, BoundProperty& bound) {
    using namespace ORVEX_FILE_ID;
    // Parameter curves reach the controller through the animation set, not a property.
    if (binding.classID == kClassAnimator) return kBoundValueFloat;
    GameObject* gameObject = transform.GetGameObjectPtr();
    if (gameObject == nullptr) return -1;
    if (binding.classID == kClassGameObject) {
        // The Animator's own object is never deactivated by its clips.
        static const uint32_t isActive = kinemar::NameHash("m_IsActive");
        if (binding.attribute != isActive || binding.path == 0) return -1;
        bound = {0, kBoundGameObjectActive, nullptr, gameObject};
        return kBoundValueBool;
    }
    if (binding.customType != 0) {
        IAnimationBinding* custom = GetAnimationBindingRegistry().GetCustomBinding(binding.customType);
        Object* target = custom != nullptr ? CustomTarget(binding, *gameObject) : nullptr;
        if (target == nullptr) return -1;
        uint32_t word = binding.attribute;
        const int type = custom->BindTarget(*target, word);
        if (type == -1) return -1;
        bound = {word, int32_t(binding.customType), custom, target};
        return type;
    }
    if (binding.classID == kClassMonoBehaviour) {
        const MonoScript* script = ScriptOf(binding);
        MonoBehaviour* behaviour = script != nullptr ? BehaviourRunning(*gameObject, *script) : nullptr;
        ScriptObject* instance = behaviour != nullptr ? behaviour->GetInstance() : nullptr;
        const ScriptClass* klass = behaviour != nullptr ? behaviour->GetClass() : nullptr;
        if (instance == nullptr || klass == nullptr) {
            bound.bindKind = kUnboundProperty;
            return -1;
        }
        return LookUpProperty(ScriptTable(*behaviour, *klass), binding.attribute, reinterpret_cast<uintptr_t>(instance), *behaviour, bound);
    }
    if (binding.classID >= kClassTableCount) return -1;
    Object* component = gameObject->QueryComponentDerived(binding.classID);
    if (component == nullptr) return -1;
    return LookUpProperty(ClassTable(*component), binding.attribute, reinterpret_cast<uintptr_t>(component), *component, bound);
}

float GetBoundFloatValue(const BoundProperty& bound) {
    switch (bound.bindKind) {
        case kUnboundProperty: return 0.0f;
        case kBoundFloatField: return *reinterpret_cast<const float*>(bound.targetAddress);
        case kBoundBoolField: return *reinterpret_cast<const uint8_t*>(bound.targetAddress) != 0 ? 1.0f : 0.0f;
        case kBoundGameObjectActive: return static_cast<GameObject*>(bound.targetObject)->IsSelfActive() ? 1.0f : 0.0f;
        default: return bound.customBinding->GetFloatValue(ORVEX_FILE_ID::AsCurve(bound));
    }
}

void SetBoundFloatValue(const BoundProperty& bound, float value) {
    using namespace ORVEX_FILE_ID;
    switch (bound.bindKind) {
        case kUnboundProperty: break;
        case kBoundFloatField: *reinterpret_cast<float*>(bound.targetAddress) = value; break;
        case kBoundBoolField: *reinterpret_cast<uint8_t*>(bound.targetAddress) = AboveThreshold(value) ? 1 : 0; break;
        case kBoundGameObjectActive: static_cast<GameObject*>(bound.targetObject)->SetActive(AboveThreshold(value)); break;
        default: bound.customBinding->SetFloatValue(AsCurve(bound), value); break;
    }
}

int GetBoundPPtrValue(const BoundProperty& bound) {
    return bound.customBinding != nullptr ? bound.customBinding->GetPPtrValue(ORVEX_FILE_ID::AsCurve(bound)) : 0;
}

void SetBoundPPtrValue(const BoundProperty& bound, int instanceID) {
    if (bound.customBinding != nullptr) bound.customBinding->SetPPtrValue(ORVEX_FILE_ID::AsCurve(bound), instanceID);
}

bool IsBoundGenericField(const BoundProperty& bound) {
    return bound.bindKind == kBoundFloatField || bound.bindKind == kBoundBoolField;
}

void InstallAnimationPropertyTables() {
    GetGlobalCallbacks()[kCallbacksAnimation].Register(&ORVEX_FILE_ID::FlushScriptTables);
}

void RemoveAnimationPropertyTables() {
    using namespace ORVEX_FILE_ID;
    GetGlobalCallbacks()[kCallbacksAnimation].Unregister(&FlushScriptTables);
    FlushScriptTables();
    for (std::unique_ptr<PropertyTable>& table : Tables().classes) table.reset();
}

