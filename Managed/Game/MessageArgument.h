// The one argument of a wired message: a stored constant, or a field or property of another
// object read when the message is sent.
#pragma once
#include "Managed/Game/MessageArgumentKind.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

class ScriptString;
namespace OrvexEngine { class Object; }
namespace System { class Type; }

namespace Game {

class MessageArgument final : public ScriptObject, public System::ICloneable {
    ORVEX_SCRIPT_CLASS(MessageArgument);
public:
    ScriptRef<ScriptString> stringValue;
    ScriptRef<OrvexEngine::Object> objectValue;
    ScriptRef<OrvexEngine::Object> memberSource;
    ScriptRef<ScriptString> memberName;
    MessageArgumentKind kind;
    int32_t intValue;
    float floatValue;
    OrvexEngine::Vector3 vector3Value;
    bool boolValue;

    void ctor();
    void ctor(const ScriptRef<OrvexEngine::Object>& source, const ScriptRef<ScriptString>& member, const ScriptRef<System::Type>& valueType);
    void ctor(const ScriptRef<ScriptObject>& value, const ScriptRef<System::Type>& valueType);

    void SetKindFromType(const ScriptRef<System::Type>& type);
    ScriptRef<ScriptObject> GetValue();
    ScriptRef<System::Type> GetValueType();
    ScriptRef<ScriptObject> Clone() override;

private:
    void StoreValue(const ScriptRef<ScriptObject>& value, ScriptClass* valueClass);
    ScriptRef<ScriptObject> ReadMember();
};

}  // namespace Game
