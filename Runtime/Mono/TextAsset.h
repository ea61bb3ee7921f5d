// An asset holding a text or binary blob from the build, read by game code as a string or bytes.
#pragma once
#include <string>

#include "Runtime/Core/Objects/NamedObject.h"

class TextAsset : public NamedObject {
public:
    explicit TextAsset(MemoryLabel label) : NamedObject(label) {}

    int GetClassID() const override { return kClassTextAsset; }

    // Stores the text; unless `keepAsIs` is set or it is valid UTF-8, only its bytes below 127 stay.
    virtual void SetScriptText(const std::string& text, bool keepAsIs);
    virtual void SetScript(const std::string& text) { SetScriptText(text, false); }
    // Empty here; a script asset answers its class name.
    virtual std::string GetScriptClassName() const { return std::string(); }
    // Stores the text without any check.
    void SetScriptRaw(const std::string& text) { m_Script = text; }

    const std::string& GetScript() const { return m_Script; }
    const std::string& GetPathName() const { return m_PathName; }
    void SetPathName(const std::string& path) { m_PathName = path; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(TextAsset)

protected:
    std::string m_PathName;
    std::string m_Script;
};
