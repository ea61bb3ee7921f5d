// The older keyboard handle, of which only the release of its engine record remains.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class iPhoneKeyboard final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(iPhoneKeyboard);
public:
    void* m_Ptr;
    void Destroy();
    void Finalize() override;
};

}  // namespace OrvexEngine
