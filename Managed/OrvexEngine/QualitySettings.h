// The quality level scripts pick, its anisotropic filtering mode and the active colour space.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

// The range each texture's own anisotropic level is clamped into: 1..1, 1..16, 9..16.
enum class AnisotropicFiltering : int32_t { Disable = 0, Enable = 1, ForceEnable = 2 };
enum class ColorSpace : int32_t { Gamma = 0, Linear = 1 };

class QualitySettings final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(QualitySettings);
public:
    static int32_t GetQualityLevel();
    // Clamped to the levels there are; the index is saved under "OrvexGraphicsQuality".
    static void SetQualityLevel(int32_t index, bool applyExpensiveChanges);
    static AnisotropicFiltering get_anisotropicFiltering();
    static void set_anisotropicFiltering(AnisotropicFiltering value);
    static ColorSpace get_activeColorSpace();
};

}  // namespace OrvexEngine
