// Description texts of enumeration members: the text of a member's description attribute, else its
// name, and the member whose text that is.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { class Type; }

namespace Game {

class EnumText final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EnumText);
public:
    using Str = ScriptRef<ScriptString>;
    // `member` is a boxed enumeration value.
    static Str TextOf(const ScriptRef<ScriptObject>& member);
    // The first member in declaration order whose text is `text`, boxed; ArgumentException for none.
    static ScriptRef<ScriptObject> ValueOf(const Str& text, const ScriptRef<System::Type>& enumType);
};

}  // namespace Game
