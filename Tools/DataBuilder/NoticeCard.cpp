#include "Tools/DataBuilder/NoticeCard.h"

#include "Managed/Game/CurrencyNotice.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

const Vector2f kCardSize(640, 96);

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddNoticeCard(UIPrefabBuild& ui, GameObject& parent, int depth) {
    using namespace ORVEX_FILE_ID;
    GameObject* notice = ui.Node(parent, "Notice");
    ScriptRef<Game::CurrencyNotice> shower =
        notice != nullptr && ui.Panel(*notice) ? ui.Scene().AddScript<Game::CurrencyNotice>(*notice) : nullptr;
    GameObject* card = shower ? ui.Button(*notice, "Card", "", Vector2f(0, 0), kCardSize, notice, "Close", depth) : nullptr;
    if (card == nullptr) return nullptr;
    card->SetActive(false);
    shower->card = ObjectHandle(*card);
    return notice;
}
