/*
 * Stores a text asset's contents, registers its class and transfers its fields after those of
 * NamedObject.
 */
#include "Runtime/Mono/TextAsset.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Mono/ScriptingStrings.h"

void TextAsset::SetScriptText(const std::string& text, bool keepAsIs) {
    m_Script = text;
    // Text is stored first and filtered only if the conversion from UTF-8 fails: the bytes 'a',
    // 0xE9, 'b' then become "ab".
    if (keepAsIs || ScriptString::FromUtf8(text)) return;
    std::string kept;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 127) kept += c;
    m_Script = kept;
}

void TextAsset::RegisterClass() {
    // The base class is registered first when it is not there yet, since the registration below
    // names it as parent.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassTextAsset, kClassNamedObject, "TextAsset", sizeof(TextAsset), &ProduceObject<TextAsset>,
                          false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(TextAsset, kClassTextAsset, &TextAsset::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void TextAsset::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    TRANSFER(m_Script);
    TRANSFER(m_PathName);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TextAsset)
