/*
 * Shows a planet's short text in lower case and picks one of two scales for a chosen object by the
 * length of that text.
 */
#include "Managed/Game/SectorMap_PlanetLabel.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SectorMap_PlanetLabel::SetText(const ScriptRef<ScriptString>& text) {
    if (!IsLive(label)) return;
    label->set_text(text ? System::String::ToLower(text) : ""_s);
    if (!IsLive(scaledObject)) return;
    // The length is read back from the label, after the change to lower case. "B" is shown as "b"
    // and gets singleCharScale; "12" gets multiCharScale, and so does an empty text, since its
    // length is 0 and not 1.
    const ScriptRef<ScriptString> shown = label->get_text();
    scaledObject->get_transform()->set_localScale(shown && shown->GetLength() == 1 ? singleCharScale : multiCharScale);
}

}  // namespace Game

ORVEX_REGISTER(Game::SectorMap_PlanetLabel, Game::kGameImage, "", "SectorMap_PlanetLabel") {
    c.field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, scaledObject))
     .field(ORVEX_FIELD(Public, singleCharScale)).field(ORVEX_FIELD(Public, multiCharScale))
     .method(ORVEX_METHOD(Public, SetText), {"text"});
}
