// Property names that scripts hand over resolve through the shader layer's name table; installed
// when the library loads.
#include "Runtime/Core/Objects/ScriptPropertyNames.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

int32_t ResolvePropertyName(const char* name) {
    Quillet::FastPropertyName property;
    return property.Init(name);
}

const bool s_Installed = (SetPropertyNameResolver(&ResolvePropertyName), true);

}}  // namespace ::ORVEX_FILE_ID
