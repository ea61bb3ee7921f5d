/*
 * Decides which fields of a script class are serialized and turns them into flat command lists,
 * then replays a list over an instance. The first request for a class builds all its cached kinds
 * at once and attaches them to its script cache; later requests only look up the kind. A builder
 * walks the class from its bases down, filters the fields, picks a row for each one's type and
 * recurses into nested classes with a nesting level that ends cycles. The lists keep pointers into
 * the class metadata, so they are valid only as long as that metadata is.
 */
#include "Runtime/Mono/ScriptFieldCommands.h"

#include <atomic>
#include <map>
#include <utility>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Serialize/TransferFlags.h"

namespace { namespace ORVEX_FILE_ID {

// The type code of a class as the classification reads it.
ScriptKind TypeCodeOf(const ScriptClass* klass) {
    // Folds the object-like kinds into two codes by isValueType, so an instantiated generic struct
    // counts as ValueType and a generic class such as a list as Class. Arrays, strings and
    // primitives keep their own kind.
    switch (klass->kind) {
        case ScriptKind::Class:
        case ScriptKind::ValueType:
        case ScriptKind::GenericInstance:
        case ScriptKind::Object:
        case ScriptKind::Enumerator:
            return klass->isValueType ? ScriptKind::ValueType : ScriptKind::Class;
        default:
            return klass->kind;
    }
}

// A common class that was not found is null and simply matches nothing.
bool IsOrDerivesFrom(const ScriptClass* klass, const ScriptClass* base) {
    return klass && base && klass->IsSubclassOf(base);
}

ScriptClass* ArrayOrListElementClass(const ScriptClass* klass) {
    if (klass->kind == ScriptKind::Array) return klass->elementClass;
    return klass->genericArguments.empty() ? nullptr : klass->genericArguments[0];
}

// The value classes in the order they are tested.
constexpr std::pair<int, ScriptFieldRow> kValueClasses[] = {
    {kCommonVector3, ScriptFieldRow::Vector3},       {kCommonVector2, ScriptFieldRow::Vector2},
    {kCommonVector4, ScriptFieldRow::Vector4},       {kCommonRect, ScriptFieldRow::Rect},
    {kCommonQuaternion, ScriptFieldRow::Quaternion}, {kCommonMatrix4x4, ScriptFieldRow::Matrix4x4},
    {kCommonBounds, ScriptFieldRow::Bounds},         {kCommonColor, ScriptFieldRow::Color},
    {kCommonColor32, ScriptFieldRow::Color32},       {kCommonLayerMask, ScriptFieldRow::LayerMask},
};
// Classes whose data sits in a native value behind the wrapper. They are ordinary classes to the
// type code, so they have to be matched before the Nested fallback.
constexpr std::pair<int, ScriptFieldRow> kWrapperClasses[] = {
    {kCommonAnimationCurve, ScriptFieldRow::AnimationCurve},
    {kCommonGradient, ScriptFieldRow::Gradient},
    {kCommonRectOffset, ScriptFieldRow::RectOffset},
    {kCommonGUIStyle, ScriptFieldRow::GUIStyle},
};

// Builds the lists of one class and kind; the list of a nested class at a level is built once
// and shared by every field that refers to it.
class ListBuilder {
public:
    ListBuilder(const CommonScriptingClasses& common, uint16_t kind,
                std::vector<std::unique_ptr<ScriptFieldCommandList>>& owned)
        : m_Common(common), m_Kind(kind), m_Owned(owned) {}

    // Recursion always asks for a higher level than the lists still being built, so a list found
    // here is already complete and its minimumReadSize is final. A serializable Node with a
    // List<Node> field gets lists for levels 0 to 8; at level 8 the field rule drops the list
    // field and the recursion ends.
    const ScriptFieldCommandList* BuildClass(ScriptClass* klass, int level) {
        auto found = m_Built.find({klass, level});
        if (found != m_Built.end()) return found->second;
        // Each list is held by its own pointer, so its address stays valid when nested builds grow
        // the vector.
        m_Owned.push_back(std::make_unique<ScriptFieldCommandList>());
        ScriptFieldCommandList* list = m_Owned.back().get();
        m_Built[{klass, level}] = list;
        // The callback commands enclose the fields: the "before" one runs ahead of the first
        // field, inherited ones included, and the "after" one follows the last.
        AddCallbackCommand(klass, true, *list);
        AddClassFields(klass, level, *list);
        AddCallbackCommand(klass, false, *list);
        return list;
    }

private:
    bool IsSerializationRoot(const ScriptClass* klass) const {
        return klass == m_Common.Class(kCommonMonoBehaviour) || klass == m_Common.Class(kCommonScriptableObject) ||
               klass == m_Common.Class(kCommonSystemObject);
    }

    // Inherited fields first, from the most distant serialized base down to the class.
    void AddClassFields(ScriptClass* klass, int level, ScriptFieldCommandList& list) {
        // Each step passes the class that declares the fields, so the attribute and self-type
        // rules are judged against that class and not the most derived one. Read and write lists
        // come from this same walk and therefore agree in field order.
        if (klass->parent && !IsSerializationRoot(klass->parent)) AddClassFields(klass->parent, level, list);
        for (const ScriptField& field : klass->fields)
            if (IsSerializedScriptField(klass, level, field, m_Common)) EmitField(field, level, list);
    }

    void AddCallbackCommand(ScriptClass* klass, bool before, ScriptFieldCommandList& list) {
        // A type tree is also described without an instance, as for array elements, so there may
        // be no object to call.
        if (m_Kind == kScriptFieldTypeTree || klass->isValueType) return;
        if (!IsOrDerivesFrom(klass, m_Common.Class(kCommonISerializationCallbackReceiver))) return;
        const ScriptingMethod* declared = m_Common.Method(before ? kCommonOnBeforeSerialize : kCommonOnAfterDeserialize);
        if (!declared) return;
        // The implementation is looked up on an object of the class (its constructor is not run).
        ScriptRef<ScriptObject> temporary = CreateScriptingObject(klass);
        const ScriptingMethod* implementation = temporary ? GetScriptingVirtualMethod(*declared, temporary.Object()) : nullptr;
        if (!implementation) return;
        ScriptFieldCommand command;
        command.operation = GetCallbackOperation(m_Kind);
        command.callback = implementation;
        command.isBefore = before;
        command.isAfter = !before;
        // Added directly and not through Append, because a callback consumes no bytes of the
        // stream. It still makes the list non-empty, which keeps a nested class in a
        // references-only list.
        if (command.operation) list.commands.push_back(command);
    }

    // The order of the tests matters: the value classes are structs and the wrappers are classes,
    // so both would otherwise end as Nested. Nested is only a candidate here; the callers still
    // check that the class is serializable. Arrays and primitives without a row give None.
    ScriptFieldRow Classify(const ScriptField& field, ScriptClass* klass) const {
        switch (TypeCodeOf(klass)) {
            // Both are stored as a byte; a bool differs only by the extra meta flag.
            case ScriptKind::Boolean: case ScriptKind::U1: return ScriptFieldRow::Byte;
            case ScriptKind::I4: return ScriptFieldRow::Int;
            case ScriptKind::R4: return ScriptFieldRow::Float;
            case ScriptKind::R8: return ScriptFieldRow::Double;
            case ScriptKind::String: return ScriptFieldRow::String;
            default: break;
        }
        for (const auto& [slot, row] : kValueClasses)
            if (klass == m_Common.Class(slot)) return row;
        if (klass->isEnum) {
            if (klass->enumUnderlying == ScriptKind::I4) return ScriptFieldRow::Int;
            if (klass->enumUnderlying == ScriptKind::U1) return ScriptFieldRow::Byte;
            ErrorString(FormatUnsupportedEnumMessage(field));
            return ScriptFieldRow::None;   // enums carry the serializable flag, but this one is not written
        }
        for (const auto& [slot, row] : kWrapperClasses)
            if (klass == m_Common.Class(slot)) return row;
        const ScriptKind code = TypeCodeOf(klass);
        // Engine objects are classes too, so they are taken out first and stored as references
        // instead of being written in place.
        if (code == ScriptKind::Class && IsOrDerivesFrom(klass, m_Common.Class(kCommonObject))) return ScriptFieldRow::Reference;
        if (code == ScriptKind::Class || code == ScriptKind::ValueType) return ScriptFieldRow::Nested;
        return ScriptFieldRow::None;
    }

    static uint32_t MetaFlagsOf(ScriptClass* klass) {
        return kScriptFieldMetaFlag | (klass->kind == ScriptKind::Boolean ? uint32_t(MetaIntegerAsBool) : 0u);
    }

    // Fills the wrapper's native-pointer offset; false when the wrapper class has none.
    static bool FindNativeOffset(ScriptClass* wrapperClass, ScriptFieldCommand& command) {
        const ScriptField* pointer = wrapperClass->FindField("m_Ptr");
        if (!pointer) return false;
        command.nativeOffset = pointer->offset;
        return true;
    }

    void Append(ScriptFieldCommandList& list, const ScriptFieldCommand& command, uint32_t minimumReadSize) {
        // No operation means the row has nothing to do for this kind. The runner calls operations
        // without a null check, so such a command must not enter the list, nor may its bytes
        // count.
        if (!command.operation) return;
        list.commands.push_back(command);
        list.minimumReadSize += minimumReadSize;
    }

    void EmitField(const ScriptField& field, int level, ScriptFieldCommandList& list) {
        ScriptClass* klass = field.GetFieldClass();
        if (!klass) return;
        ScriptFieldCommand command;
        // Points into the class's own field array, which must not be moved or freed while the list
        // exists.
        command.field = &field;
        command.targetClass = klass;
        command.metaFlags = MetaFlagsOf(klass);
        // Tested before Classify, which would take a list for a nested class.
        if (IsArrayOrListClass(klass)) {
            EmitArrayField(field, command, level, list);
            return;
        }
        const ScriptFieldRow row = Classify(field, klass);
        if (row == ScriptFieldRow::None) return;
        if (row == ScriptFieldRow::Nested) {
            EmitNestedField(command, level, list);
            return;
        }
        if (IsWrapperRow(row) && !FindNativeOffset(klass, command)) return;
        command.value = GetValueLayout(row);
        command.operation = GetFieldOperation(row, m_Kind);
        Append(list, command, GetRowMinimumReadSize(row));
    }

    void EmitNestedField(ScriptFieldCommand& command, int level, ScriptFieldCommandList& list) {
        if (!IsSerializableScriptClass(command.targetClass)) return;
        command.nested = BuildClass(command.targetClass, level + 1);
        // With no commands inside there is no reference to visit. The other kinds keep a nested
        // field even when its list is empty.
        if (IsReferencesOnlyKind(m_Kind) && command.nested->IsEmpty()) return;
        command.operation = GetNestedFieldOperation(m_Kind);
        Append(list, command, command.nested->minimumReadSize);
    }

    void EmitArrayField(const ScriptField& field, ScriptFieldCommand& command, int level, ScriptFieldCommandList& list) {
        ScriptClass* element = ArrayOrListElementClass(command.targetClass);
        // Arrays of arrays are left out: int[][] and List<int[]> both stop here.
        if (!element || IsArrayOrListClass(element)) return;
        // From here on the command describes the element. A bool[] field thus gets the bool meta
        // flag, which the array class itself did not give.
        command.targetClass = element;
        command.metaFlags = MetaFlagsOf(element);
        const ScriptFieldRow row = Classify(field, element);
        if (row == ScriptFieldRow::None) return;
        const bool keepsReferences = row == ScriptFieldRow::Reference || row == ScriptFieldRow::GUIStyle ||
                                     row == ScriptFieldRow::Nested;
        // Only these elements can lead to object references, so an int[] is skipped in a remap
        // list while a list of nested classes goes on to the check below.
        if (IsReferencesOnlyKind(m_Kind) && !keepsReferences) return;
        if (row == ScriptFieldRow::Nested) {
            if (!IsSerializableScriptClass(element)) return;
            command.nested = BuildClass(element, level + 1);
            if (IsReferencesOnlyKind(m_Kind) && command.nested->IsEmpty()) return;
        } else if (IsWrapperRow(row) && !FindNativeOffset(element, command)) {
            return;
        }
        command.value = GetValueLayout(row);
        command.elementOperation = GetElementOperation(row, m_Kind);
        // The array command calls the element operation unconditionally, so a command without one
        // must not be added.
        if (!command.elementOperation) return;
        command.operation = GetArrayFieldOperation(m_Kind);
        // An empty array still consumes its 4-byte element count, whatever the element type. A
        // class with two array fields and nothing else therefore has a minimum of 8.
        Append(list, command, 4);
    }

    const CommonScriptingClasses& m_Common;
    uint16_t m_Kind;
    std::vector<std::unique_ptr<ScriptFieldCommandList>>& m_Owned;
    // The level is part of the key because it changes the content: a class at level 7 keeps its
    // class-typed and array fields, at level 8 it loses them.
    std::map<std::pair<ScriptClass*, int>, const ScriptFieldCommandList*> m_Built;
};

// The cache has room for 7 entries and BuildCache does not check it, so this table must not grow
// beyond that.
constexpr uint16_t kCachedKinds[] = {kScriptFieldRead, kScriptFieldWrite, kScriptFieldTypeTree, kScriptFieldRemap};

ScriptFieldCommandCache* BuildCache(ScriptClass* klass) {
    auto* cache = new ScriptFieldCommandCache;
    for (uint16_t kind : kCachedKinds) {
        cache->entries[cache->count].kind = kind;
        cache->entries[cache->count].list = cache->Build(klass, GetCommonScriptingClasses(), kind);
        ++cache->count;
    }
    return cache;
}

}}  // namespace ::ORVEX_FILE_ID

// A null object gives a reference for which Exists() is false and every field address is null.
ScriptInstanceRef ScriptInstanceRef::Object(ScriptObject* object) {
    return ScriptInstanceRef{true, reinterpret_cast<char*>(object), nullptr};
}

ScriptInstanceRef ScriptInstanceRef::Inline(void* address, ScriptClass* klass) {
    return ScriptInstanceRef{false, static_cast<char*>(address), klass};
}

char* ScriptInstanceRef::FieldAddress(const ScriptField& field) const { return data ? data + field.offset : nullptr; }

const ScriptFieldCommandList* ScriptFieldCommandCache::Find(uint16_t kind) const {
    for (int i = 0; i < count; ++i)
        if (entries[i].kind == kind) return entries[i].list;
    return nullptr;
}

const ScriptFieldCommandList* ScriptFieldCommandCache::Build(ScriptClass* klass, const CommonScriptingClasses& common,
                                                              uint16_t kind) {
    // A new builder for each kind keeps nested lists of different kinds apart, although all of
    // them are stored in the same vector.
    ORVEX_FILE_ID::ListBuilder builder(common, kind, lists);
    return builder.BuildClass(klass, 0);
}

// The cast back to the real type is needed so that the destructor runs and frees the lists.
void ReleaseScriptFieldCommandCache(void* block) { delete static_cast<ScriptFieldCommandCache*>(block); }

const ScriptFieldCommandList* GetScriptFieldCommands(MonoScriptCache* cache, uint16_t kind) {
    if (!cache || !cache->klass) return nullptr;
    // Threads may build the same cache at once without a lock. The acquire load pairs with the
    // release in the exchange, so a thread that sees the pointer also sees the finished lists.
    std::atomic_ref<void*> slot(cache->attached);
    auto* built = static_cast<ScriptFieldCommandCache*>(slot.load(std::memory_order_acquire));
    if (!built) {
        ScriptFieldCommandCache* fresh = ORVEX_FILE_ID::BuildCache(cache->klass);
        void* expected = nullptr;
        if (slot.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel, std::memory_order_acquire)) {
            cache->freeAttached = &ReleaseScriptFieldCommandCache;
            built = fresh;
        } else {
            // Another thread was first. The strong exchange fails only when the slot is filled, so
            // expected now holds that thread's block and the one built here was never visible to
            // others.
            delete fresh;
            built = static_cast<ScriptFieldCommandCache*>(expected);
        }
    }
    return built->Find(kind);
}

bool IsArrayOrListClass(const ScriptClass* klass) {
    return klass && (klass->kind == ScriptKind::Array || IsGenericListClass(klass));
}

bool IsSerializableScriptClass(const ScriptClass* klass) {
    if (!klass || (klass->typeAttributes & kTypeSerializable) == 0) return false;
    // Reading fills null array elements with newly constructed objects of the class, which an
    // abstract class or interface cannot provide.
    if ((klass->typeAttributes & (kTypeAbstract | kTypeInterface)) != 0) return false;
    // Core library types are refused even when they are marked serializable; beyond that, only
    // classes from the manager's assembly images pass.
    if (!klass->image || klass->image->GetName() == kCoreLibraryImage) return false;
    MonoManager* manager = GetMonoManagerPtr();
    if (!manager) return false;
    for (Orvex::Script::Image* image : manager->GetAssemblyImages())
        if (image == klass->image) return true;
    return false;
}

bool IsSerializedScriptField(const ScriptClass* declaringClass, int level, const ScriptField& field,
                             const CommonScriptingClasses& common) {
    using namespace ORVEX_FILE_ID;
    if (field.isStatic || field.isLiteral || field.notSerialized) return false;
    const ScriptClass* klass = field.GetFieldClass();
    if (!klass) return false;
    const bool isClass = TypeCodeOf(klass) == ScriptKind::Class;
    if (isClass) {
        if (IsOrDerivesFrom(klass, common.Class(kCommonMulticastDelegate))) return false;
        // Drops a field such as "Node next" inside Node. Engine objects are exempt because they
        // are stored as references, and a Node[] passes because its class is the array.
        if (klass == declaringClass && !IsOrDerivesFrom(klass, common.Class(kCommonObject))) return false;
    }
    // Arrays have a type code of their own and need the second test. Structs pass at any depth,
    // but their own class and array fields are held to the same limit one level further down.
    if (level >= kMaxScriptFieldNesting && (isClass || IsArrayOrListClass(klass))) return false;
    if (field.name.find('.') != std::string::npos) return false;
    if (field.IsPublic()) return true;
    if (HasAttribute(declaringClass->attributes, common.Class(kCommonSerializePrivateVariables))) return true;
    return ScriptingFieldHasAttribute(field, common.Class(kCommonSerializeField));
}

// The transfer is untyped, so it must be of the transfer class that belongs to the kind the list
// was built for. The instance may be empty, as when array elements are described for a type tree.
void RunScriptFieldCommands(const ScriptFieldCommandList& list, void* transfer, const ScriptInstanceRef& instance) {
    ScriptFieldRun run{instance, transfer};
    for (const ScriptFieldCommand& command : list.commands) command.operation(command, run);
}
