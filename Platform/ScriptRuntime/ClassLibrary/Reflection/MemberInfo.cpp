/*
 * Decides which members a reflection lookup shows, and registers the flag enums and the abstract
 * member base with the script runtime. The choice runs as successive filters: access, then static
 * or instance, then the rules for inherited members.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace System::Reflection {

bool BindingChooses(BindingFlags flags, bool isPublic, bool isPrivate, bool isStatic, bool inherited) {
    // Whatever is not public counts as NonPublic, protected members included. Flags with neither
    // bit, such as Default, therefore choose nothing.
    if (!HasFlag(flags, isPublic ? BindingFlags::Public : BindingFlags::NonPublic)) return false;
    if (!HasFlag(flags, isStatic ? BindingFlags::Static : BindingFlags::Instance)) return false;
    if (!inherited) return true;
    if (HasFlag(flags, BindingFlags::DeclaredOnly) || isPrivate) return false;
    // With kDefaultLookup (16 + 4 + 8 = 28) an inherited public instance method passes, but an
    // inherited public static one does not, as 64 is not set.
    return !isStatic || HasFlag(flags, BindingFlags::FlattenHierarchy);
}

}  // namespace System::Reflection

// These numbers repeat the C++ enum and must change together with it.
ORVEX_REGISTER(System::Reflection::BindingFlags, kCoreLibraryImage, "System.Reflection", "BindingFlags") {
    c.constant("Default", 0).constant("IgnoreCase", 1).constant("DeclaredOnly", 2).constant("Instance", 4).constant("Static", 8)
     .constant("Public", 16).constant("NonPublic", 32).constant("FlattenHierarchy", 64);
}
ORVEX_REGISTER(System::Reflection::MemberTypes, kCoreLibraryImage, "System.Reflection", "MemberTypes") {
    c.constant("Constructor", 1).constant("Event", 2).constant("Field", 4).constant("Method", 8).constant("Property", 16)
     .constant("TypeInfo", 32);
}
ORVEX_REGISTER(System::Reflection::MemberInfo, kCoreLibraryImage, "System.Reflection", "MemberInfo") {
    c.method(ORVEX_INTERFACE_METHOD(get_Name)).method(ORVEX_INTERFACE_METHOD(get_DeclaringType))
     .method(ORVEX_INTERFACE_METHOD(get_MemberType));
}
