/*
 * Counts Update calls down and writes the tint once, on the call that brings the counter to 0.
 */
#include "Managed/SecondaryScripts/DelayedTintSetter.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void DelayedTintSetter::countDown() {
    // A start of 1 tints on the first Update, 3 on the third. The counter rests at 0 afterwards,
    // so another use needs framesLeft set again as well as the behaviour enabled.
    if (--framesLeft != 0) return;
    get_renderer()->get_material()->SetColor("_TintColor"_s, OrvexEngine::Color(0.29f, 0.64f, 0.15f, 0.5f));
    set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::DelayedTintSetter, SecondaryGame::kSecondaryScriptsImage, "", "DelayedTintSetter") {
    c.field(ORVEX_FIELD(Public, framesLeft)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, countDown)).method(ORVEX_METHOD(Private, Update));
}
