// Script-field serialization: which fields of a script class are serialized, compiled once per
// class and transfer kind into a flat list of commands, each naming the operation that moves one
// field (or one nested group of fields), and replayed over instances by plain memory access.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class ScriptClass;
struct CommonScriptingClasses;
struct MonoScriptCache;
struct ScriptField;
struct ScriptingMethod;

// The low byte names the kind; a high byte of 1 marks a list that keeps only what can hold
// object references.
enum ScriptFieldKindKey : uint16_t {
    kScriptFieldRead = 1,
    kScriptFieldWrite = 3,
    kScriptFieldTypeTree = 6,
    kScriptFieldRemap = 0x0107,
};
inline bool IsReferencesOnlyKind(uint16_t kind) { return (kind >> 8) == 1; }

// Class-typed, array and list fields of a class reached this deep are not serialized.
constexpr int kMaxScriptFieldNesting = 8;
// Every script field carries this meta flag.
constexpr uint32_t kScriptFieldMetaFlag = 0x800;

// What a list runs over: a managed object, or a struct stored inline in an object or an array.
// Field offsets count from the object start or from the struct start, so the data pointer is the
// base of every field address and serves as the owner of the field stores.
struct ScriptInstanceRef {
    bool hasObjectHeader = true;
    char* data = nullptr;
    ScriptClass* structClass = nullptr;

    static ScriptInstanceRef Object(ScriptObject* object);
    static ScriptInstanceRef Inline(void* address, ScriptClass* klass);
    bool Exists() const { return data != nullptr; }
    ScriptObject* Owner() const { return reinterpret_cast<ScriptObject*>(data); }
    // Null without an instance.
    char* FieldAddress(const ScriptField& field) const;
};

struct ScriptFieldCommand;
class ScriptFieldCommandList;

struct ScriptFieldRun {
    ScriptInstanceRef instance;
    void* transfer;
};

// The managed array of an array or list field with its used count; -1 when there is none.
struct ScriptArraySlot {
    ScriptRef<ScriptArray> array;
    int32_t count = -1;
};

using ScriptFieldOperation = void (*)(const ScriptFieldCommand& command, ScriptFieldRun& run);
using ScriptFieldElementOperation = void (*)(const ScriptFieldCommand& command, ScriptFieldRun& run,
                                             ScriptArraySlot& slot);

struct ScriptValueLayout;

struct ScriptFieldCommand {
    ScriptFieldOperation operation = nullptr;
    const ScriptField* field = nullptr;
    // The field's class; the element class for arrays and lists.
    ScriptClass* targetClass = nullptr;
    uint32_t metaFlags = kScriptFieldMetaFlag;
    // Arrays and lists: the per-element operation.
    ScriptFieldElementOperation elementOperation = nullptr;
    // Value rows: the serialized layout of the value.
    const ScriptValueLayout* value = nullptr;
    // Wrapper classes: where the wrapper keeps the address of its native value.
    uint32_t nativeOffset = 0;
    // Nested classes and arrays of them: the commands of the class, shared by every field of that
    // class at that nesting level.
    const ScriptFieldCommandList* nested = nullptr;
    // Serialization callbacks.
    const ScriptingMethod* callback = nullptr;
    bool isBefore = false;
    bool isAfter = false;
};

class ScriptFieldCommandList {
public:
    dynamic_array<ScriptFieldCommand> commands{kMemMono};
    // The least number of bytes a read of one instance consumes (bounds element counts).
    uint32_t minimumReadSize = 0;
    bool IsEmpty() const { return commands.empty(); }
};

// The lists of one script class: the read, write, type-tree and remap lists, and the lists of
// the nested classes they refer to.
class ScriptFieldCommandCache {
public:
    static constexpr int kEntryCapacity = 7;
    struct Entry {
        uint16_t kind;
        const ScriptFieldCommandList* list;
    };
    int count = 0;
    Entry entries[kEntryCapacity] = {};
    std::vector<std::unique_ptr<ScriptFieldCommandList>> lists;

    const ScriptFieldCommandList* Find(uint16_t kind) const;
    // Builds the list of `klass` for `kind` at nesting level 0, owned by this cache.
    const ScriptFieldCommandList* Build(ScriptClass* klass, const CommonScriptingClasses& common, uint16_t kind);
};

// The cached list of the class for the kind, built with the cache at first use; null without a
// script class cache.
const ScriptFieldCommandList* GetScriptFieldCommands(MonoScriptCache* cache, uint16_t kind);
void ReleaseScriptFieldCommandCache(void* block);

// The field rules.
bool IsSerializedScriptField(const ScriptClass* declaringClass, int level, const ScriptField& field,
                             const CommonScriptingClasses& common);
bool IsArrayOrListClass(const ScriptClass* klass);
bool IsSerializableScriptClass(const ScriptClass* klass);

void RunScriptFieldCommands(const ScriptFieldCommandList& list, void* transfer, const ScriptInstanceRef& instance);
