#include "Tools/DataBuilder/NoticeCard.h"

#include "Managed/Game/CurrencyNotice.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

const Vector2f kCardSize(640, 96);
// The screens that show the card fit their layout at some three eighths of its size on the smallest
// screen: at this line height a capital of its text stays 8 pixels high there.
constexpr float kCardTextHeight = 36.0f;

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddNoticeCard(UIPrefabBuild& ui, GameObject& parent, int depth, const Vector3f& place) {
    using namespace ORVEX_FILE_ID;
    GameObject* notice = ui.Node(parent, "Notice");
    if (notice != nullptr) notice->GetTransformPtr()->SetLocalPosition(place);
    ScriptRef<Game::CurrencyNotice> shower =
        notice != nullptr && ui.Panel(*notice) ? ui.Scene().AddScript<Game::CurrencyNotice>(*notice) : nullptr;
    GameObject* card = shower ? ui.Button(*notice, "Card", "", Vector2f(0, 0), kCardSize, notice, "Close", depth, kCardTextHeight) : nullptr;
    if (card == nullptr) return nullptr;
    card->SetActive(false);
    shower->card = ObjectHandle(*card);
    return notice;
}
