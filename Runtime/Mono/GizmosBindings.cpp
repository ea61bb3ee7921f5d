// Internal calls of the managed Gizmos: this runtime draws no gizmos, keeps neither colour nor
// matrix, and reads the colour back as opaque white.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector3.h"

ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawLine", void, (Vector3f*, Vector3f*)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawWireSphere", void, (Vector3f*, float)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawSphere", void, (Vector3f*, float)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawWireCube", void, (Vector3f*, Vector3f*)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawCube", void, (Vector3f*, Vector3f*)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_CALL_DrawIcon", void, (Vector3f*, ScriptString*, bool)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_get_color", void, (ColorRGBAf * out)) { *out = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f); }
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_set_color", void, (ColorRGBAf*)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Gizmos::INTERNAL_set_matrix", void, (Matrix4x4f*)) {}
