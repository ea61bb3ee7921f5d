// The member maps of types, each built once by the builder it was given and kept.
#pragma once
#include "Managed/Plugins/MemberMapBuilder.h"

namespace Plugins {

class CacheResolver final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CacheResolver);
public:
    void ctor(const ScriptRef<MemberMapBuilder>& builder);
    // None for no type and for the root object type; when two threads race, the first map added stays.
    ScriptRef<MemberMapTable> GetMemberMap(const ScriptRef<System::Type>& type);

private:
    using Maps = SafeDictionary<ScriptRef<System::Type>, ScriptRef<MemberMapTable>>;
    ScriptRef<Maps> memberMaps;
    ScriptRef<MemberMapBuilder> memberMapBuilder;
};

}  // namespace Plugins
