/*
 * Slides the main and detail textures together by an offset computed afresh from the game clock on
 * each Update. The component switches itself off at Start, and the visibility callbacks switch it
 * on and off from then on.
 */
#include "Managed/SecondaryScripts/VisibleUvScroller.h"

#include <cmath>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void VisibleUvScroller::scroll() {
    // Only the fraction of a repeat is kept, so the offset stays small however long the game runs:
    // at speed 0.1, 12 seconds give 1.2, then 0.2. Time spent hidden still counts, as nothing is
    // accumulated here.
    const float o = std::fmod(OrvexEngine::Time::get_time() * scrollSpeed, 1.0f);
    const OrvexEngine::Vector2 offset(0, -o);
    scrollMaterial->set_mainTextureOffset(offset);
    scrollMaterial->SetTextureOffset("_DetailTex"_s, offset);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::VisibleUvScroller, SecondaryGame::kSecondaryScriptsImage, "", "VisibleUvScroller") {
    c.field(ORVEX_FIELD(Public, scrollMaterial)).field(ORVEX_FIELD(Public, scrollSpeed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, disableAtStart)).method(ORVEX_METHOD(Public, enableWhenShown))
     .method(ORVEX_METHOD(Public, disableWhenHidden)).method(ORVEX_METHOD(Public, scroll))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnBecameVisible))
     .method(ORVEX_METHOD(Private, OnBecameInvisible)).method(ORVEX_METHOD(Private, Update));
}
