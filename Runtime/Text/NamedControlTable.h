// The immediate GUI's names of controls: a name maps to the control ID handed out for it and to
// the GUI window it was drawn in (-1 outside every window).
#pragma once
#include <map>
#include <optional>
#include <string>

struct NamedControl {
    int controlID = 0;
    int windowID = -1;
};

class NamedControlTable {
public:
    // Adds the name or overwrites both values of its entry.
    void SetNamedControl(const std::string& name, int controlID, int windowID);
    // The first name in byte order whose entry holds the control ID; empty when none does.
    std::string GetNameOfControl(int controlID) const;
    std::optional<NamedControl> FindNamedControl(const std::string& name) const;

private:
    // std::string compares bytes as unsigned and puts a prefix first.
    std::map<std::string, NamedControl> m_Controls;
};
