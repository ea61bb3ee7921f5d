// A float field and a float property for probes to read by member path.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace TestTools {

class FloatMembersComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FloatMembersComponent);
public:
    float floatField;

    void ctor() { floatField = 3.0f; }
    float get_floatProperty() { return storedFloat; }
    void set_floatProperty(float value) { storedFloat = value; }

private:
    float storedFloat;
};

}  // namespace TestTools
