/*
 * Shows loaded images to scripts as Assembly objects, each a thin wrapper around an image pointer.
 * The static listing wraps the domain's images through For, and the instance methods then read
 * names and classes from the wrapped image. Both type lookups apply the same filter, so GetType
 * finds nothing that GetTypes would leave out.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/Assembly.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace System::Reflection {

ScriptRef<Assembly> Assembly::For(Orvex::Script::Image* image) {
    if (!image) return nullptr;
    // A new object is made on each call, so two lookups of one image give distinct Assembly
    // objects.
    auto assembly = ScriptRef<Assembly>::FromObject(CreateScriptObject(StaticClass()).Object());
    assembly->m_Image = image;
    return assembly;
}

ScriptRef<ScriptArrayOf<ScriptRef<Assembly>>> Assembly::GetLoadedAssemblies() {
    const auto& images = Domain::Get()->GetImages();
    auto list = ScriptArrayOf<ScriptRef<Assembly>>::Create(static_cast<int32_t>(images.size()));
    for (size_t i = 0; i < images.size(); ++i) list->Set(static_cast<int32_t>(i), For(images[i].get()));
    return list;
}

ScriptRef<ScriptString> Assembly::get_FullName() { return ScriptString::FromUtf8(m_Image->GetName()); }

ScriptRef<ScriptArrayOf<ScriptRef<Type>>> Assembly::GetTypes() {
    // Collected first because the script array is created with its final length.
    std::vector<ScriptClass*> own;
    for (ScriptClass* k : m_Image->GetClasses())
        if (k->kind != ScriptKind::Array && !k->genericDefinition) own.push_back(k);
    auto types = ScriptArrayOf<ScriptRef<Type>>::Create(static_cast<int32_t>(own.size()));
    for (size_t i = 0; i < own.size(); ++i) types->Set(static_cast<int32_t>(i), Type::Of(own[i]));
    return types;
}

ScriptRef<Type> Assembly::GetType(const ScriptRef<ScriptString>& name) {
    const std::string full = ToUtf8(name);
    // The full name must match exactly, case included, and the first match in the image's order
    // wins.
    for (ScriptClass* k : m_Image->GetClasses())
        if (k->kind != ScriptKind::Array && !k->genericDefinition && k->GetFullName() == full) return Type::Of(k);
    return nullptr;
}

}  // namespace System::Reflection

ORVEX_REGISTER(System::Reflection::Assembly, kCoreLibraryImage, "System.Reflection", "Assembly") {
    c.method(ORVEX_STATIC_METHOD(Public, GetLoadedAssemblies)).method(ORVEX_METHOD(Public, get_FullName))
     .method(ORVEX_METHOD(Public, GetTypes)).method(ORVEX_METHOD(Public, GetType), {"name"});
}
