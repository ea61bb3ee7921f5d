/*
 * Stores the latest control ID and window for each name in an ordered map; finding by name follows
 * the map's order, while finding by control ID walks the entries until one matches.
 */
#include "Runtime/Text/NamedControlTable.h"

void NamedControlTable::SetNamedControl(const std::string& name, int controlID, int windowID) {
    m_Controls[name] = NamedControl{controlID, windowID};
}

std::string NamedControlTable::GetNameOfControl(int controlID) const {
    for (const auto& entry : m_Controls)
        if (entry.second.controlID == controlID) return entry.first;
    return std::string();
}

std::optional<NamedControl> NamedControlTable::FindNamedControl(const std::string& name) const {
    const auto found = m_Controls.find(name);
    if (found == m_Controls.end()) return std::nullopt;
    return found->second;
}
