/*
 * Answers questions about script classes by reading the attributes on a class and its bases. Each
 * query walks from the given type towards MonoBehaviour with the helpers below, which look at one
 * class at a time, so inheritance of attributes comes from the walk alone. The queries keep no
 * state between calls, and a null type gives false or null.
 */
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/EngineCallbacks.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <vector>

namespace { namespace ORVEX_FILE_ID {

using TypeRef = ScriptRef<System::Type>;

// The walk: the type, then its bases, ending at null or at MonoBehaviour.
TypeRef NextInChain(const TypeRef& type) {
    // The type must not be null, which the loops ensure by testing IsEndOfChain first. A root
    // class has no parent and yields a null reference, which ends the walk.
    ScriptClass* parent = type->GetTypeClass()->parent;
    return parent ? TypeRef(System::Type::Of(parent)) : TypeRef();
}
// The null test must come first, because the second test dereferences the type. MonoBehaviour
// itself is never examined, and a class that does not derive from it is walked up to its root.
bool IsEndOfChain(const TypeRef& type) {
    return !type || type->GetTypeClass() == OrvexEngine::MonoBehaviour::StaticClass();
}

// The attributes of one attribute class declared on exactly this class.
std::vector<ScriptRef<ScriptObject>> DeclaredAttributes(const TypeRef& type, ScriptClass* attributeClass) {
    std::vector<ScriptRef<ScriptObject>> found;
    // Null entries are skipped before their class is read, and the class test is what lets the
    // caller cast each result to the attribute type.
    for (ScriptRef<ScriptObject>& attribute : GetCustomAttributes(type->GetTypeClass()->attributes))
        if (attribute && attribute->GetClass()->IsSubclassOf(attributeClass)) found.push_back(attribute);
    return found;
}

bool Declares(const TypeRef& type, ScriptClass* attributeClass) { return HasAttribute(type->GetTypeClass()->attributes, attributeClass); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

bool AttributeHelperEngine::CheckIsEditorScript(const ScriptRef<System::Type>& klass) {
    using namespace ORVEX_FILE_ID;
    for (TypeRef type = klass; !IsEndOfChain(type); type = NextInChain(type))
        if (Declares(type, EditorScriptAttribute::StaticClass())) return true;
    return false;
}

ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>> AttributeHelperEngine::GetRequiredComponents(const ScriptRef<System::Type>& klass) {
    using namespace ORVEX_FILE_ID;
    using TypeArray = ScriptArrayOf<TypeRef>;
    // Stays null until an attribute is found, which separates "no attribute" (null result) from
    // "attributes naming no types" (empty array).
    ScriptRef<System::List<TypeRef>> list;
    for (TypeRef type = klass; !IsEndOfChain(type); type = NextInChain(type)) {
        const std::vector<ScriptRef<ScriptObject>> attributes = DeclaredAttributes(type, RequiredComponentAttribute::StaticClass());
        for (const ScriptRef<ScriptObject>& object : attributes) {
            ScriptRef<RequiredComponentAttribute> attribute = script_cast<RequiredComponentAttribute>(object);
            // A lone attribute on a class directly below MonoBehaviour skips the list, and nothing
            // is missed because the walk would end there anyway. This array always has three
            // slots: an attribute naming only A gives {A, null, null}, so callers must tolerate
            // null entries.
            if (!list && attributes.size() == 1 && type->GetTypeClass()->parent == MonoBehaviour::StaticClass()) {
                ScriptRef<TypeArray> direct = TypeArray::Create(3);
                direct->Set(0, attribute->m_Type0);
                direct->Set(1, attribute->m_Type1);
                direct->Set(2, attribute->m_Type2);
                return direct;
            }
            // On this path nulls are dropped and duplicates kept, with derived classes first. If C
            // requires B and its base P, directly below MonoBehaviour, requires A, the result for
            // C is {B, A}, of length 2.
            if (!list) list = NewList<TypeRef>();
            for (const TypeRef* required : {&attribute->m_Type0, &attribute->m_Type1, &attribute->m_Type2})
                if (*required) list->Add(*required);
        }
    }
    if (!list) return nullptr;
    ScriptRef<TypeArray> result = TypeArray::Create(list->get_Count());
    for (int32_t i = 0; i < list->get_Count(); ++i) result->Set(i, list->get_Item(i));
    return result;
}

ScriptRef<System::Type> AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(const ScriptRef<System::Type>& type) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<System::List<TypeRef>> stack = NewList<TypeRef>();
    for (TypeRef walk = type; !IsEndOfChain(walk); walk = NextInChain(walk)) stack->Add(walk);
    // The list runs from derived to base, so scanning backwards finds the declaring class nearest
    // MonoBehaviour. For C : B : A with the attribute on A and C, the list is {C, B, A} and index
    // 2 returns A, so sibling subclasses of A share one answer.
    for (int32_t i = stack->get_Count() - 1; i >= 0; --i)
        if (Declares(stack->get_Item(i), DisallowMultipleAttribute::StaticClass())) return stack->get_Item(i);
    return nullptr;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AttributeHelperEngine, kEngineImage, "OrvexEngine", "AttributeHelperEngine") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Private, CheckIsEditorScript), {"klass"})
     .method(ORVEX_STATIC_METHOD(Private, GetRequiredComponents), {"klass"})
     .method(ORVEX_STATIC_METHOD(Private, GetParentTypeDisallowingMultipleInclusion), {"type"});
}
