// A material's saved property values: colours, floats and texture placements keyed by property
// id, as the material's file stores them, and their connection to a runtime property sheet.
#pragma once
#include <cstdint>
#include <map>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/PPtr.h"

class Texture;
namespace Quillet { class PropertySheet; }

struct OrvexTexEnv {
    Vector2f m_Scale{1.0f, 1.0f};
    Vector2f m_Offset{0.0f, 0.0f};
    PPtr<Texture> m_Texture;
};

class OrvexPropertySheet {
public:
    using TexEnvMap = std::map<int32_t, OrvexTexEnv>;
    using FloatMap = std::map<int32_t, float>;
    using ColorMap = std::map<int32_t, ColorRGBAf>;

    // Adds what the defaults declare and the saved maps lack; true when anything was added.
    bool AddNewShaderProperties(const Quillet::PropertySheet& defaults);
    // Writes the saved values of the ids the sheet holds into the sheet.
    void AssignDefinedPropertiesTo(Quillet::PropertySheet& sheet) const;
    // Copies the entries of `other` whose ids this one lacks.
    void MergeMissingFrom(const OrvexPropertySheet& other);

    static const char* GetTypeString() { return "OrvexPropertySheet"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    TexEnvMap m_TexEnvs;
    FloatMap m_Floats;
    ColorMap m_Colors;
};
