/*
 * Builds the class table of the script runtime at start-up, and makes generic instances and boxes
 * on request. Static registration nodes link themselves into a list; RegisterAllClasses then
 * creates the primitives, creates and describes the class of each node, and adds the base and
 * exception classes that build on them. EnsureDescribed lets one description pull in another class
 * it depends on. Generic instances are cached by definition and arguments, and a box holds a value
 * behind an object header for BoxValue and UnboxAddress.
 */
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Attribute.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include "Platform/ScriptRuntime/ScriptHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace { namespace ORVEX_FILE_ID {

// Constant-initialized, so it is ready before any registration node's constructor runs, whatever
// the order of the translation units.
Orvex::Script::RegistrationNode* g_Nodes = nullptr;
// This map and the next are locals of RegisterAllClasses. The pointers are null outside it, which
// turns EnsureDescribed into a no-op.
std::unordered_map<const ScriptClass*, Orvex::Script::RegistrationNode*>* g_NodeOfClass = nullptr;
std::unordered_map<const ScriptClass*, int>* g_DescribeState = nullptr;   // 1 running, 2 done
// Indexed by ScriptKind. A slot that nothing fills stays null, and GetPrimitiveClass then answers
// null.
ScriptClass* g_Primitives[int(ScriptKind::Enumerator) + 1] = {};

struct PrimitiveInfo { ScriptKind kind; const char* name; size_t size; };
constexpr PrimitiveInfo kPrimitives[] = {
    {ScriptKind::Void, "Void", 0}, {ScriptKind::Boolean, "Boolean", 1}, {ScriptKind::Char, "Char", 2},
    {ScriptKind::I1, "SByte", 1}, {ScriptKind::U1, "Byte", 1}, {ScriptKind::I2, "Int16", 2},
    {ScriptKind::U2, "UInt16", 2}, {ScriptKind::I4, "Int32", 4}, {ScriptKind::U4, "UInt32", 4},
    {ScriptKind::I8, "Int64", 8}, {ScriptKind::U8, "UInt64", 8}, {ScriptKind::R4, "Single", 4},
    {ScriptKind::R8, "Double", 8}, {ScriptKind::IntPtr, "IntPtr", sizeof(void*)},
};

struct ExceptionInfo { const char* nameSpace; const char* name; const char* parent; };
// Order matters: a parent must be a registered class or stand earlier in the table, as
// ArithmeticException does before DivideByZeroException. It must also be in System or System.IO,
// the two namespaces CreateExceptionClasses searches.
constexpr ExceptionInfo kExceptions[] = {
    {"System", "NullReferenceException", "SystemException"},
    {"System", "IndexOutOfRangeException", "SystemException"},
    {"System", "InvalidCastException", "SystemException"},
    {"System", "InvalidOperationException", "SystemException"},
    {"System", "NotSupportedException", "SystemException"},
    {"System", "NotImplementedException", "SystemException"},
    {"System", "OutOfMemoryException", "SystemException"},
    {"System", "ArithmeticException", "SystemException"},
    {"System", "DivideByZeroException", "ArithmeticException"},
    {"System", "OverflowException", "ArithmeticException"},
    {"System", "FormatException", "SystemException"},
    {"System", "UriFormatException", "FormatException"},
    {"System.Xml", "XmlException", "SystemException"},
    {"System.IO", "IOException", "SystemException"},
    {"System.IO", "FileNotFoundException", "IOException"},
    {"System.IO", "DirectoryNotFoundException", "IOException"},
    {"System", "UnauthorizedAccessException", "SystemException"},
    {"System", "ObjectDisposedException", "InvalidOperationException"},
    {"System", "ArrayTypeMismatchException", "SystemException"},
    {"System", "ArgumentException", "SystemException"},
    {"System", "FieldAccessException", "SystemException"},
    {"System.Reflection", "TargetException", "Exception"},
    {"System.Reflection", "TargetInvocationException", "Exception"},
    {"System.Reflection", "TargetParameterCountException", "Exception"},
    {"System.Reflection", "AmbiguousMatchException", "SystemException"},
    {"System", "ArgumentNullException", "ArgumentException"},
    {"System", "ArgumentOutOfRangeException", "ArgumentException"},
    {"System", "MissingMemberException", "SystemException"},
    {"System", "MissingMethodException", "MissingMemberException"},
    {"System", "TypeLoadException", "SystemException"},
    {"System", "TypeInitializationException", "SystemException"},
    {"System", "EntryPointNotFoundException", "TypeLoadException"},
    {"System.Collections.Generic", "KeyNotFoundException", "SystemException"},
    {"System.Security", "SecurityException", "SystemException"},
    {"System.Security.Cryptography", "CryptographicException", "SystemException"},
};

// A boxed value: the header, then the value at a 16-byte aligned offset. Boxes compare, hash
// and print by their value.
class ScriptBox final : public ScriptObject {
public:
    ScriptBox() {}
    ~ScriptBox() override {
        // The value sits in raw memory behind the object, so C++ does not destroy it by itself; it
        // has to happen here.
        if (GetClass() && GetClass()->destroyValue) GetClass()->destroyValue(Data());
    }
    // Rounds the header up to a multiple of 16: a 24-byte header gives (24 + 15) / 16 * 16 = 32.
    static constexpr size_t kDataOffset = (sizeof(ScriptObject) + 15) / 16 * 16;
    void* Data() { return reinterpret_cast<char*>(this) + kDataOffset; }

    bool Equals(const ScriptRef<ScriptObject>& other) override {
        ScriptObject* o = other.Object();
        // The classes must be identical, so a boxed Int32 5 does not equal a boxed Int64 5. The
        // check also makes the cast below valid, as another object of a boxed value's class is a
        // box too.
        if (!o || o->GetClass() != GetClass()) return false;
        return ScriptValueEquals(GetClass(), Data(), static_cast<ScriptBox*>(o)->Data());
    }
    int32_t GetHashCode() override { return ScriptValueHashCode(GetClass(), Data()); }
    ScriptRef<ScriptString> ToString() override {
        std::string text;
        if (FormatValueText(GetClass(), Data(), "", text)) return ScriptString::FromUtf8(text);
        // A value type has no C++ slot: its registered ToString runs on the value.
        ScriptMethod* own = GetClass()->FindMethod("ToString", 0);
        if (!own || own->isStatic) return ScriptObject::ToString();
        ScriptRef<ScriptObject> exception;
        ScriptRef<ScriptObject> result = Invoke(own, this, nullptr, &exception);
        // Invoke hands a raised exception back through its last argument; it is thrown on here so
        // that the caller of ToString sees it.
        if (exception) throw ScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
        // A null result, or one that is not a string, comes out as null.
        return result && result->GetClass()->kind == ScriptKind::String ? ScriptRef<ScriptString>::FromObject(result.Object()) : nullptr;
    }
};
void* ConstructBox(void* memory) { return static_cast<ScriptObject*>(new (memory) ScriptBox); }

void CreatePrimitiveClasses(Orvex::Script::Image& core) {
    for (const PrimitiveInfo& p : kPrimitives) {
        ScriptClass& k = core.AddClass("System", p.name);
        k.kind = p.kind;
        // Void is the one entry that is no value type, so RegisterAllClasses later gives it no
        // ValueType parent.
        k.isValueType = p.kind != ScriptKind::Void;
        k.valueSize = p.size;
        g_Primitives[int(p.kind)] = &k;
    }
}

void CreateExceptionClasses(Orvex::Script::Image& core) {
    for (const ExceptionInfo& e : kExceptions) {
        ScriptClass* parent = core.FindClass("System", e.parent);
        if (!parent) parent = core.FindClass("System.IO", e.parent);
        ScriptClass& k = core.AddClass(e.nameSpace, e.name);
        k.parent = parent;
        // The new class has no C++ type of its own: its parent's construct function builds it, so
        // size, alignment and reference offsets must be the parent's as well.
        k.instanceSize = parent->instanceSize;
        k.alignment = parent->alignment;
        k.construct = parent->construct;
        k.referenceOffsets = parent->referenceOffsets;
    }
}

// Made classes stay in the map; one closed class is made and described at a time, and a
// class that names itself while it is described finds its record.
std::recursive_mutex g_GenericMutex;
std::map<std::pair<ScriptClass*, std::vector<ScriptClass*>>, ScriptClass*> g_GenericInstances;

ScriptClass* FindOrMakeInstance(ScriptClass* definition, const std::vector<ScriptClass*>& arguments, bool& made) {
    made = false;
    // A reference to the map slot. A new key starts as null and is filled before the caller sets
    // the class up, so a request for the same instance during that work finds the record instead
    // of making a second one.
    ScriptClass*& k = g_GenericInstances[{definition, arguments}];
    if (k) return k;
    k = &definition->image->AddClass(definition->nameSpace, definition->name);
    k->kind = ScriptKind::GenericInstance;
    // The instance shares the definition's name and namespace; this pointer tells the two apart
    // and makes Image::FindClass pass over the instance.
    k->genericDefinition = definition;
    k->genericArguments = arguments;
    k->declaringClass = definition->declaringClass;
    k->typeAttributes = definition->typeAttributes;
    made = true;
    return k;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {

RegistrationNode::RegistrationNode(const char* image_, const char* nameSpace_, const char* name_,
                                   ScriptClass* (*create_)(RegistrationNode&), void (*describe_)(ScriptClass&))
    : image(image_), nameSpace(nameSpace_), name(name_), create(create_), describe(describe_), next(ORVEX_FILE_ID::g_Nodes) {
    // Each node goes to the front, so the list runs from the node constructed last to the first.
    ORVEX_FILE_ID::g_Nodes = this;
}

ScriptClass& CreateRegisteredClass(const RegistrationNode& node) {
    // Works only once Domain::Create has published the domain, so nodes must not create their
    // classes from their own constructors.
    Domain* domain = Domain::Get();
    return domain->GetOrCreateImage(node.image).AddClass(node.nameSpace, node.name);
}

void EnsureDescribed(ScriptClass* klass) {
    using namespace ORVEX_FILE_ID;
    if (!klass || !g_NodeOfClass) return;
    auto node = g_NodeOfClass->find(klass);
    if (node == g_NodeOfClass->end()) return;
    // References into an unordered_map survive a rehash, so nested descriptions that add their own
    // states leave this one valid.
    int& state = (*g_DescribeState)[klass];
    if (state != 0) return;
    // Marked before the call: when two classes refer to each other, the inner request returns at
    // once with the first class half described, rather than recursing without end.
    state = 1;
    node->second->describe(*klass);
    state = 2;
}

// Works out where an instance holds references. The parent must be finished first, since its
// offsets, delegate flag and finalizer are read as they stand at this moment.
void FinishClassLayout(ScriptClass& klass) {
    std::vector<uint32_t> offsets = klass.parent ? klass.parent->referenceOffsets : std::vector<uint32_t>();
    // A value type lists only its own fields; nothing is taken over from a parent.
    if (klass.isValueType) offsets.clear();
    for (const ScriptField& f : klass.fields) {
        if (f.isStatic) continue;
        switch (f.kind) {
            case ScriptKind::String: case ScriptKind::Class: case ScriptKind::Array:
            case ScriptKind::GenericInstance: case ScriptKind::Object: case ScriptKind::Enumerator:
                offsets.push_back(f.offset);
                break;
            case ScriptKind::ValueType: {
                ScriptClass* v = f.GetFieldClass();
                // The field's type must be described first, or its offsets could still be missing.
                // A field at offset 32 whose type holds references at 0 and 8 adds 32 and 40.
                EnsureDescribed(v);
                if (v)
                    for (uint32_t inner : v->referenceOffsets) offsets.push_back(f.offset + inner);
                break;
            }
            default: break;
        }
    }
    std::sort(offsets.begin(), offsets.end());
    klass.referenceOffsets = std::move(offsets);
    // Matches direct children of MulticastDelegate and, through the parent's flag, classes further
    // down.
    if (klass.parent && (klass.parent->isDelegate || klass.parent == System::MulticastDelegate::StaticClass())) {
        klass.isDelegate = true;
        klass.typeAttributes |= kTypeSealed | kTypeSerializable;
    }
    // A finalizer the class declared itself wins; otherwise the parent's is inherited.
    if (!klass.finalizer && klass.parent) klass.finalizer = klass.parent->finalizer;
}

ScriptClass* GetPrimitiveClass(ScriptKind kind) { return ORVEX_FILE_ID::g_Primitives[int(kind)]; }


ScriptClass* MarkGenericDefinition(RegistrationNode& node) {
    ScriptClass& k = CreateRegisteredClass(node);
    const char* tick = std::strchr(node.name, '`');
    // The count follows the backtick: a name ending in "`2" gives 2, and a name without a backtick
    // gives 0.
    k.genericParameterCount = tick ? std::atoi(tick + 1) : 0;
    // A nested class (registered without a namespace) takes its arguments from its outer class.
    const bool nested = node.nameSpace == nullptr || node.nameSpace[0] == '\0';
    if (k.genericParameterCount <= 0 && !nested)
        ScriptLogError("Generic class %s has no argument count in its name", node.name);
    return &k;
}

ScriptClass* GetGenericInstance(ScriptClass* definition, const std::vector<ScriptClass*>& arguments,
                                size_t instanceSize, void* (*construct)(void*)) {
    using namespace ORVEX_FILE_ID;
    // The parent, fields and offsets of the definition are copied below, so it must be described
    // by now. Once registration is over this call does nothing.
    EnsureDescribed(definition);
    std::lock_guard<std::recursive_mutex> lock(g_GenericMutex);
    bool made;
    ScriptClass* k = FindOrMakeInstance(definition, arguments, made);
    // The size and construct function of the first request stay; a later one with the same
    // arguments gets that class back, and its own values are not looked at.
    if (!made) return k;
    k->parent = definition->parent;
    k->fields = definition->fields;
    // The copied fields still name the definition as their declaring class until they are pointed
    // at the instance.
    for (ScriptField& f : k->fields) f.declaringClass = k;
    k->referenceOffsets = definition->referenceOffsets;
    k->interfaces = definition->interfaces;
    k->instanceSize = instanceSize;
    k->alignment = definition->alignment;
    k->construct = construct;
    return k;
}

ScriptClass* GetGenericInstance(ScriptClass* definition, const std::vector<ScriptClass*>& arguments,
                                void (*setUp)(ScriptClass& made)) {
    using namespace ORVEX_FILE_ID;
    if (!definition) {
        ScriptLogError("A generic class is used before the domain registered it");
        return nullptr;
    }
    // Held while setUp runs, so another thread asking for the instance waits until it is complete.
    // The mutex is recursive so that setUp can ask for generic instances itself.
    std::lock_guard<std::recursive_mutex> lock(g_GenericMutex);
    bool made;
    ScriptClass* k = FindOrMakeInstance(definition, arguments, made);
    if (made) setUp(*k);
    return k;
}

void RegisterAllClasses(Domain& domain) {
    using namespace ORVEX_FILE_ID;
    Orvex::Script::Image& core = domain.GetOrCreateImage(kCoreLibraryImage);
    CreatePrimitiveClasses(core);
    // Creation in link order reversed back to declaration order, so images list classes stably.
    std::vector<RegistrationNode*> nodes;
    for (RegistrationNode* n = g_Nodes; n; n = n->next) nodes.push_back(n);
    std::reverse(nodes.begin(), nodes.end());
    std::unordered_map<const ScriptClass*, RegistrationNode*> nodeOfClass;
    std::unordered_map<const ScriptClass*, int> state;
    g_NodeOfClass = &nodeOfClass;
    g_DescribeState = &state;
    std::vector<ScriptClass*> classes;
    // The classes of all nodes are created before any is described, so a description can refer to
    // a class that comes later in the list.
    for (RegistrationNode* n : nodes) {
        ScriptClass* k = n->create(*n);
        nodeOfClass[k] = n;
        classes.push_back(k);
    }
    for (ScriptClass* k : classes) EnsureDescribed(k);
    // String and Object come from registered C++ types rather than from kPrimitives, so their
    // slots are null up to this point, including while the descriptions run.
    g_Primitives[int(ScriptKind::String)] = ScriptString::StaticClass();
    ScriptString::StaticClass()->kind = ScriptKind::String;
    ScriptString::StaticClass()->typeAttributes |= kTypeSealed;
    g_Primitives[int(ScriptKind::Object)] = ScriptObject::StaticClass();
    // Value types descend from System.ValueType, which descends from System.Object.
    ScriptClass& valueType = core.AddClass("System", "ValueType");
    valueType.parent = ScriptObject::StaticClass();
    valueType.typeAttributes |= kTypeAbstract;
    ScriptClass& enumBase = core.AddClass("System", "Enum");
    enumBase.parent = &valueType;
    enumBase.typeAttributes |= kTypeAbstract;
    // This covers the primitives as well: Int32 gets System.ValueType, an enum gets System.Enum,
    // and a parent already set is kept.
    for (const auto& image : domain.GetImages())
        for (ScriptClass* k : image->GetClasses())
            if (k->isValueType && !k->parent) k->parent = k->isEnum ? &enumBase : &valueType;
    g_Primitives[int(ScriptKind::Array)] = ScriptArray::StaticClass();
    g_Primitives[int(ScriptKind::Enumerator)] = Orvex::Script::ClassSlot<System::Collections::IEnumerator>::value;
    // Runs after the descriptions, because each entry copies the size, construct function and
    // reference offsets of its parent.
    CreateExceptionClasses(core);
    // The maps end with this function, so the pointers to them must be cleared before it returns.
    g_NodeOfClass = nullptr;
    g_DescribeState = nullptr;
}

void AddInterface(ScriptClass& klass, ScriptClass* interfaceClass) {
    // A null interface class is skipped, so the list holds no null entries from here.
    if (interfaceClass) klass.interfaces.push_back(interfaceClass);
}

ScriptRef<ScriptObject> BoxValue(ScriptClass* klass, const void* value) {
    using namespace ORVEX_FILE_ID;
    // With a data offset of 32, a boxed Int32 takes 32 + 4 = 36 bytes.
    const size_t size = ScriptBox::kDataOffset + klass->valueSize;
    auto* box = static_cast<ScriptBox*>(AllocateObject(klass, size, &ConstructBox));
    // Constructed first so that copyValue writes to a live value, not to raw memory. A type
    // without copyValue, such as a primitive, is copied byte by byte.
    if (klass->construct) klass->construct(box->Data());
    if (klass->copyValue) klass->copyValue(box->Data(), value);
    else std::memcpy(box->Data(), value, klass->valueSize);
    return ScriptRef<ScriptObject>::FromObject(box);
}

}  // namespace Orvex::Script

namespace { namespace ORVEX_FILE_ID {
// An enum is stored as its underlying integer, so the runtime unboxes either as the other.
const ScriptClass* StorageClassOf(const ScriptClass* k) {
    // An enum stored as I4 gives the Int32 class; any other class stands for itself.
    return k->isEnum ? Orvex::Script::GetPrimitiveClass(k->enumUnderlying) : k;
}
}}  // namespace ORVEX_FILE_ID

void* UnboxAddress(ScriptObject* box, const ScriptClass* expected) {
    using namespace ORVEX_FILE_ID;
    if (!box) Orvex::Script::ThrowNullReference();
    const ScriptClass* boxed = box->GetClass();
    // A boxed Int32 unboxes as an enum stored as I4, and two such enums unbox as each other, but a
    // boxed Int32 asked for as Int64 is an invalid cast: no number is converted here.
    if (!expected->isValueType || !boxed->isValueType || (boxed != expected && StorageClassOf(boxed) != StorageClassOf(expected)))
        Orvex::Script::ThrowInvalidCast(box, expected);
    // The address points into the box, so it is valid only as long as the box lives.
    return reinterpret_cast<char*>(box) + ORVEX_FILE_ID::ScriptBox::kDataOffset;
}

ORVEX_REGISTER(ScriptObject, kCoreLibraryImage, "System", "Object") {
    c.method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Protected, Finalize)).method(ORVEX_METHOD(Public, Equals), {"obj"})
     .method(ORVEX_STATIC_METHOD(Public, ReferenceEquals), {"objA", "objB"}).method(ORVEX_METHOD(Protected, MemberwiseClone));
}
// Equals is registered by its full signature, which selects the overload that takes an object.
ORVEX_REGISTER(ScriptString, kCoreLibraryImage, "System", "String") {
    c.method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_OVERLOAD(Public, Equals, bool(const ScriptRef<ScriptObject>&)), {"obj"});
}
ORVEX_REGISTER(System::Attribute, kCoreLibraryImage, "System", "Attribute") { c.attributes(kTypePublic | kTypeAbstract | kTypeSerializable); }
