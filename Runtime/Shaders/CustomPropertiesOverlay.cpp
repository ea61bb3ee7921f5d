/*
 * Keeps a list of the sheet values it overwrites and walks it backwards to undo them, so a
 * property written twice ends on its first value. The material is held by plain pointer and must
 * live until Restore has run.
 */
#include "Runtime/Shaders/CustomPropertiesOverlay.h"

#include <algorithm>

#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"

namespace { namespace ORVEX_FILE_ID {

// The sheet's current value of the property in the given shape; false when it holds none.
bool ReadSheetValue(const Quillet::PropertySheet& sheet, int32_t id, int count, float* out) {
    // The count picks the sheet's storage, and an array counts as held only if it has exactly 16
    // floats.
    if (count == 1) {
        const float* value = sheet.FindFloat(id);
        if (value == nullptr) return false;
        out[0] = *value;
        return true;
    }
    if (count == 4) {
        const Vector4f* value = sheet.FindVector(id);
        if (value == nullptr) return false;
        out[0] = value->x;
        out[1] = value->y;
        out[2] = value->z;
        out[3] = value->w;
        return true;
    }
    uint32_t stored = 0;
    const float* values = sheet.GetArray(id, stored);
    if (values == nullptr || stored != 16) return false;
    std::copy(values, values + 16, out);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

void CustomPropertiesOverlay::Write(Material& material, int32_t id, int count, const float* values) {
    const Quillet::PropertySheet* sheet = material.GetProperties();
    if (sheet == nullptr || (count != 1 && count != 4 && count != 16)) return;
    // The entries carry no material of their own, so the previous one must get its values back
    // before the list serves another.
    if (m_Material != &material) Restore();
    m_Material = &material;
    Replaced replaced{id, count, false, {}};
    replaced.held = ORVEX_FILE_ID::ReadSheetValue(*sheet, id, count, replaced.values);
    m_Replaced.push_back(replaced);
    material.SetSheetValue(id, count, values);
}

void CustomPropertiesOverlay::Restore() {
    for (auto it = m_Replaced.rbegin(); it != m_Replaced.rend(); ++it) {
        // A value that was not there before is removed, not zeroed, so lookups miss it again.
        if (it->held)
            m_Material->SetSheetValue(it->id, it->count, it->values);
        else
            m_Material->RemoveSheetValue(it->id, it->count);
    }
    m_Replaced.clear();
    m_Material = nullptr;
}
