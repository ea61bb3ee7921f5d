// The managed handle of a native record of four edge widths (left, right, top, bottom). An offset
// made on a style's record keeps the style and never frees the record.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class GUIStyle;

class RectOffset final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RectOffset);
public:
    void* m_Ptr;
    ScriptRef<GUIStyle> m_SourceStyle;
    // A new native value with its defaults.
    void ctor();
    void Finalize();
};

}  // namespace OrvexEngine
