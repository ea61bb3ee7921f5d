#include "Managed/Plugins/CacheResolver.h"

#include "Managed/Plugins/MemberMap.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace Plugins {

void CacheResolver::ctor(const ScriptRef<MemberMapBuilder>& builder) {
    memberMaps = New<Maps>();
    memberMapBuilder = builder;
}

ScriptRef<MemberMapTable> CacheResolver::GetMemberMap(const ScriptRef<System::Type>& type) {
    if (!type || type->GetTypeClass() == ScriptObject::StaticClass()) return nullptr;
    ScriptRef<MemberMapTable> map;
    if (memberMaps->TryGetValue(type, map)) return map;
    map = New<MemberMapTable>();
    memberMapBuilder->Invoke(type, map);
    memberMaps->Add(type, map);
    memberMaps->TryGetValue(type, map);
    return map;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CacheResolver, Plugins::kPluginsImage, "", "CacheResolver") {
    c.field(ORVEX_FIELD(Private, memberMaps)).field(ORVEX_FIELD(Private, memberMapBuilder))
     .ctor(ORVEX_METHOD(Public, ctor), {"builder"}).method(ORVEX_METHOD(Public, GetMemberMap), {"type"});
}
