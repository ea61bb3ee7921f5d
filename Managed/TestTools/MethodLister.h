// Lists the methods of a type that could be called with no argument or with one or two arguments
// of given types, for an editor that offers callable methods.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { class Type; }
namespace System::Reflection { class MethodInfo; }

namespace TestTools {

class MethodLister final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MethodLister);
public:
    using Methods = System::List<ScriptRef<System::Reflection::MethodInfo>>;
    using TypeRef = ScriptRef<System::Type>;

    static ScriptRef<Methods> ListMethods(const TypeRef& type, const TypeRef& first, const TypeRef& second);
    static ScriptRef<Methods> ListStaticMethods(const TypeRef& type, const TypeRef& first, const TypeRef& second);
    static ScriptRef<Methods> GatherMethods(const TypeRef& type, const TypeRef& first, const TypeRef& second);
};

}  // namespace TestTools
