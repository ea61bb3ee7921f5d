/*
 * Answers the set's count and registers its type; a set whose dictionary is not yet made counts as
 * empty.
 */
#include "Platform/ScriptRuntime/ClassLibrary/HashSet.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {
int32_t HashSetBase::get_Count() const { return _table ? _table->get_Count() : 0; }
}  // namespace System

ORVEX_REGISTER(System::HashSetBase, kCoreLibraryImage, "System.Collections.Generic", "HashSet`1") {
    c.field(ORVEX_FIELD(Private, _table)).method(ORVEX_METHOD(Public, get_Count));
}
