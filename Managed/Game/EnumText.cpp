/*
 * Maps enumeration members to display texts and back. ValueOf has no table of its own: it runs
 * TextOf on each member until one matches, so both directions follow the same rule.
 */
#include "Managed/Game/EnumText.h"

#include <string>
#include <vector>

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ComponentModel/DescriptionAttribute.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

// A value that matches no single member, such as a combination of flags, has no field of that
// name, so its ToString text is returned as it is.
EnumText::Str EnumText::TextOf(const ScriptRef<ScriptObject>& member) {
    Str name = System::Enum::ToString(member);
    ScriptField* field = member->GetClass()->FindField(ToUtf8(name));
    if (!field) return name;
    for (const ScriptRef<ScriptObject>& attribute : GetCustomAttributes(field->attributes)) {
        ScriptRef<System::ComponentModel::DescriptionAttribute> description =
            as_cast<System::ComponentModel::DescriptionAttribute>(attribute);
        if (description) return description->get_Description();
    }
    return name;
}

// The comparison is ordinal, so case counts, and a member with a description is found by that
// description, not by its name. A null or non-enumeration type skips the search and ends in the
// exception.
ScriptRef<ScriptObject> EnumText::ValueOf(const Str& text, const ScriptRef<System::Type>& enumType) {
    ScriptClass* klass = enumType ? enumType->GetTypeClass() : nullptr;
    if (klass && klass->isEnum) {
        for (const auto& [name, value] : klass->enumConstants) {
            ScriptRef<ScriptObject> member = System::Enum::Parse(enumType, ScriptString::FromUtf8(name));
            if (System::String::CompareOrdinal(TextOf(member), text) == 0) return member;
        }
    }
    RaiseSystemException("ArgumentException", "No member of the enumeration has the text '" + (text ? ToUtf8(text) : std::string()) + "'");
}

}  // namespace Game

ORVEX_REGISTER(Game::EnumText, Game::kGameImage, "", "EnumText") {
    c.method(ORVEX_STATIC_METHOD(Public, TextOf), {"member"}).method(ORVEX_STATIC_METHOD(Public, ValueOf), {"text", "enumType"});
}
