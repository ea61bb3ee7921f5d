// The kit's documentation pages: an address setting, empty by default, so that nothing opens
// until a build names one.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace MeshKit {

class MeshDeformHelp final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformHelp);
public:
    static inline ScriptRef<ScriptString> documentationAddress;

    // Opens the address followed by the page; nothing when no address is set.
    static void Open(const ScriptRef<ScriptString>& page);
};

}  // namespace MeshKit
