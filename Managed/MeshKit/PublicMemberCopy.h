// The kit's reflective copies of a behaviour onto another of its class: every public instance
// field, then every public instance property with a public setter. Shallow: references are shared.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

void CopyPublicMembers(const ScriptRef<ScriptObject>& source, const ScriptRef<ScriptObject>& target);

}  // namespace MeshKit
