#include "Managed/OrvexEngine/GUIContent.h"

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine {

void GUIContent::ctor() {
    m_Text = ""_s;
    m_Tooltip = ""_s;
}
void GUIContent::ctor(const ScriptRef<ScriptString>& text) {
    ctor();
    m_Text = text;
}
void GUIContent::ctor(const ScriptRef<Texture>& image) {
    ctor();
    m_Image = image;
}
void GUIContent::ctor(const ScriptRef<ScriptString>& text, const ScriptRef<ScriptString>& tooltip) {
    ctor();
    m_Text = text;
    m_Tooltip = tooltip;
}
void GUIContent::ctor(const ScriptRef<GUIContent>& source) {
    ctor();
    m_Text = source->m_Text;
    m_Image = source->m_Image;
    m_Tooltip = source->m_Tooltip;
}

void GUIContent::EnsureStatics() {
    if (s_None) return;
    s_None = New<GUIContent>(ScriptRef<ScriptString>(""_s));
    s_Text = New<GUIContent>();
    s_Image = New<GUIContent>();
    s_TextImage = New<GUIContent>();
}

ScriptRef<GUIContent> GUIContent::get_none() {
    EnsureStatics();
    return s_None;
}

ScriptRef<GUIContent> GUIContent::Temp(const ScriptRef<ScriptString>& text) {
    EnsureStatics();
    s_Text->m_Text = text;
    return s_Text;
}

ScriptRef<GUIContent> GUIContent::Temp(const ScriptRef<Texture>& image) {
    EnsureStatics();
    s_Image->m_Image = image;
    return s_Image;
}

void GUIContent::ReleaseTemps() {
    if (!s_None) return;
    s_Text->m_Text = nullptr;
    s_Image->m_Image = nullptr;
    s_TextImage->m_Text = nullptr;
    s_TextImage->m_Image = nullptr;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIContent, kEngineImage, "OrvexEngine", "GUIContent") {
    using StringRef = ScriptRef<ScriptString>;
    c.field(ORVEX_FIELD(Private, m_Text)).field(ORVEX_FIELD(Private, m_Image)).field(ORVEX_FIELD(Private, m_Tooltip))
     .field(ORVEX_FIELD(Private, s_None)).field(ORVEX_FIELD(Private, s_Text)).field(ORVEX_FIELD(Private, s_Image))
     .field(ORVEX_FIELD(Private, s_TextImage))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const StringRef&)), {"text"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::Texture>&)), {"image"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const StringRef&, const StringRef&)), {"text", "tooltip"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::GUIContent>&)), {"src"})
     .property("text", ORVEX_METHOD(Public, get_text), ORVEX_METHOD(Public, set_text))
     .property("image", ORVEX_METHOD(Public, get_image), kNoAccessor)
     .property("tooltip", ORVEX_METHOD(Public, get_tooltip), kNoAccessor)
     .property("none", ORVEX_STATIC_METHOD(Public, get_none), kNoAccessor)
     .method(ORVEX_STATIC_OVERLOAD(Internal, Temp, ScriptRef<OrvexEngine::GUIContent>(const StringRef&)), {"t"})
     .method(ORVEX_STATIC_OVERLOAD(Internal, Temp, ScriptRef<OrvexEngine::GUIContent>(const ScriptRef<OrvexEngine::Texture>&)), {"i"})
     .method(ORVEX_STATIC_METHOD(Internal, ReleaseTemps));
}
