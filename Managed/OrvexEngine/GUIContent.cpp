/*
 * Holds the text, image and tooltip that a control shows, and keeps a few shared instances so that
 * drawing need not create a new object per call. InitStatics creates the none object and three
 * temporaries on first use, and the static getters go through it. The Temp methods refill a
 * temporary and return it, so its contents last only until the next call of the same overload;
 * arrays and stored contents need objects of their own.
 */
#include "Managed/OrvexEngine/GUIContent.h"

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// A null source raises NullReferenceException, while an empty one gives an empty array. Each entry
// must be a new object from make, because a shared temporary would leave every slot showing the
// last element.
template <class E, class Make>
ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GUIContent>>> ArrayFrom(const ScriptRef<ScriptArrayOf<E>>& source, Make make) {
    if (!source) RaiseSystemException("NullReferenceException", "Object reference not set to an instance of an object");
    auto contents = ScriptArrayOf<ScriptRef<OrvexEngine::GUIContent>>::Create(source->GetLength());
    for (int32_t i = 0; i < source->GetLength(); ++i) contents->Set(i, make(source->Get(i)));
    return contents;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// The other constructors run this first and then overwrite what they were given, so fields without
// an argument keep these defaults. A null text passed to them stays null.
void GUIContent::ctor() {
    text = ""_s;
    tooltip = ""_s;
}
void GUIContent::ctor(const ScriptRef<ScriptString>& text_) {
    ctor();
    text = text_;
}
void GUIContent::ctor(const ScriptRef<Texture>& image_) {
    ctor();
    image = image_;
}
void GUIContent::ctor(const ScriptRef<ScriptString>& text_, const ScriptRef<ScriptString>& tooltip_) {
    ctor();
    text = text_;
    tooltip = tooltip_;
}
void GUIContent::ctor(const ScriptRef<GUIContent>& source) {
    ctor();
    text = source->text;
    image = source->image;
    tooltip = source->tooltip;
}

int32_t GUIContent::get_controlHash() {
    if (!text || text->GetLength() == 0) return 0;
    // The product is taken unsigned so that it wraps instead of overflowing a signed integer: a
    // hash of 0x10000000 times 37 is 0x250000000, which is cut to 0x50000000. Null and empty texts
    // have already answered 0.
    return int32_t(uint32_t(text->GetHashCode()) * 37u);
}

void GUIContent::InitStatics() {
    // s_None stands for all four objects being ready. Creating it once also matters because
    // GUIAutoLayout recognises the none content by identity.
    if (s_None) return;
    s_None = New<GUIContent>(""_s);
    s_TextTemp = New<GUIContent>();
    s_ImageTemp = New<GUIContent>();
    s_TextImageTemp = New<GUIContent>();
}

ScriptRef<GUIContent> GUIContent::get_none() {
    InitStatics();
    return s_None;
}

// After Temp("a") and then Temp("b"), both results are the same object and read "b". Use it at
// once or copy it.
ScriptRef<GUIContent> GUIContent::Temp(const ScriptRef<ScriptString>& text_) {
    InitStatics();
    s_TextTemp->text = text_;
    return s_TextTemp;
}
ScriptRef<GUIContent> GUIContent::Temp(const ScriptRef<Texture>& image_) {
    InitStatics();
    s_ImageTemp->image = image_;
    return s_ImageTemp;
}
// Has its own temporary, so filling it leaves the text-only and image-only ones untouched.
ScriptRef<GUIContent> GUIContent::Temp(const ScriptRef<ScriptString>& text_, const ScriptRef<Texture>& image_) {
    InitStatics();
    s_TextImageTemp->text = text_;
    s_TextImageTemp->image = image_;
    return s_TextImageTemp;
}

void GUIContent::ReleaseTemps() {
    // Makes sure the temporaries exist before they are written to. They survive the release and
    // drop only their references to texts and images; a released text is null, not empty.
    InitStatics();
    s_TextTemp->text = nullptr;
    s_ImageTemp->image = nullptr;
    s_TextImageTemp->text = nullptr;
    s_TextImageTemp->image = nullptr;
}

ScriptRef<ScriptArrayOf<ScriptRef<GUIContent>>> GUIContent::ArrayFromTexts(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>& texts) {
    return ORVEX_FILE_ID::ArrayFrom(texts, [](const ScriptRef<ScriptString>& t) { return New<GUIContent>(t); });
}
ScriptRef<ScriptArrayOf<ScriptRef<GUIContent>>> GUIContent::ArrayFromImages(const ScriptRef<ScriptArrayOf<ScriptRef<Texture>>>& images) {
    return ORVEX_FILE_ID::ArrayFrom(images, [](const ScriptRef<Texture>& t) { return New<GUIContent>(t); });
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIContent, kEngineImage, "OrvexEngine", "GUIContent") {
    using OrvexEngine::GUIContent;
    using OrvexEngine::Texture;
    using Orvex::Script::kNoAccessor;
    // Scripts can set text through its property, but image and tooltip have no setter there and
    // are given in a constructor.
    c.field(ORVEX_FIELD(Private, text)).field(ORVEX_FIELD(Private, image)).field(ORVEX_FIELD(Private, tooltip))
     .field(ORVEX_FIELD(Public, s_None)).field(ORVEX_FIELD(Private, s_TextTemp)).field(ORVEX_FIELD(Private, s_ImageTemp))
     .field(ORVEX_FIELD(Private, s_TextImageTemp))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"text"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<Texture>&)), {"image"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&)), {"text", "tooltip"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<GUIContent>&)), {"src"})
     .property("text", ORVEX_METHOD(Public, get_text), ORVEX_METHOD(Public, set_text))
     .property("image", ORVEX_METHOD(Public, get_image), kNoAccessor)
     .property("tooltip", ORVEX_METHOD(Public, get_tooltip), kNoAccessor)
     .property("controlHash", ORVEX_METHOD(Internal, get_controlHash), kNoAccessor)
     .property("none", ORVEX_STATIC_METHOD(Public, get_none), kNoAccessor)
     .method(ORVEX_STATIC_OVERLOAD(Internal, Temp, ScriptRef<GUIContent>(const ScriptRef<ScriptString>&)), {"t"})
     .method(ORVEX_STATIC_OVERLOAD(Internal, Temp, ScriptRef<GUIContent>(const ScriptRef<Texture>&)), {"i"})
     .method(ORVEX_STATIC_OVERLOAD(Internal, Temp, ScriptRef<GUIContent>(const ScriptRef<ScriptString>&, const ScriptRef<Texture>&)),
             {"t", "i"})
     .method(ORVEX_STATIC_METHOD(Internal, ReleaseTemps))
     .method(ORVEX_STATIC_METHOD(Internal, ArrayFromTexts), {"texts"})
     .method(ORVEX_STATIC_METHOD(Internal, ArrayFromImages), {"images"});
}
