/*
 * Copies state between two objects by reflection, driven by the class of source alone, so target
 * must have the same members. Fields go first and properties second, so a property setter runs on
 * a target whose public fields are already filled, and has the last word on any field it writes.
 */
#include "Managed/MeshKit/PublicMemberCopy.h"

#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace MeshKit {

void CopyPublicMembers(const ScriptRef<ScriptObject>& source, const ScriptRef<ScriptObject>& target) {
    using System::Reflection::BindingFlags;
    const ScriptRef<System::Type> type = System::Type::Of(source->GetClass());
    const auto fields = type->GetFields(BindingFlags::Public | BindingFlags::Instance);
    for (int32_t i = 0; i < fields->GetLength(); ++i) fields->Get(i)->SetValue(target, fields->Get(i)->GetValue(source));
    const auto properties = type->GetProperties(BindingFlags::Public | BindingFlags::Instance);
    for (int32_t i = 0; i < properties->GetLength(); ++i) {
        const ScriptRef<System::Reflection::PropertyInfo> property = properties->Get(i);
        // With false, only public accessors are returned; a property lacking either one is
        // skipped.
        if (!property->GetSetMethod(false) || !property->GetGetMethod(false)) continue;
        property->SetValue(target, property->GetValue(source, nullptr), nullptr);
    }
}

}  // namespace MeshKit
