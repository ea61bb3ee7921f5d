// The JSON writer's default strategy: dates, GUIDs, URIs and enumerations in a fixed form, any
// other object as a dictionary of its instance properties and then fields, public or not.
#pragma once
#include "Managed/Plugins/IJsonStrategy.h"
#include "Managed/Plugins/MemberMapBuilder.h"

namespace Plugins {

class CacheResolver;

class ReflectionJsonStrategy : public ScriptObject, public IJsonStrategy {
    ORVEX_SCRIPT_CLASS(ReflectionJsonStrategy);
public:
    void ctor();
    bool ConvertValue(const ScriptRef<ScriptObject>& value, ScriptRef<ScriptObject>& result) override;
    virtual bool ConvertToMemberDictionary(const ScriptRef<ScriptObject>& value, ScriptRef<ScriptObject>& result);
    virtual bool ConvertKnownType(const ScriptRef<ScriptObject>& value, ScriptRef<ScriptObject>& result);
    virtual ScriptRef<ScriptObject> EnumToNumber(const ScriptRef<ScriptObject>& value);
    virtual void BuildMemberMap(const ScriptRef<System::Type>& type, const ScriptRef<MemberMapTable>& map);

    ScriptRef<CacheResolver> cacheResolver;
    static ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> Iso8601Format;
};

}  // namespace Plugins
