// The managed 3-D text component: scripts change its text; an equal text rebuilds nothing.
#pragma once
#include "Managed/OrvexEngine/Component.h"

namespace OrvexEngine {

class TextMesh final : public Component {
    ORVEX_SCRIPT_CLASS(TextMesh);
public:
    void set_text(const ScriptRef<ScriptString>& value);
};

}  // namespace OrvexEngine
