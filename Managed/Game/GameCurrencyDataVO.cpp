/*
 * Reads a currency item's amount out of the entries of a data node and makes copies by reading
 * that node again. The text is parsed strictly, so a malformed amount is logged and never stored.
 */
#include "Managed/Game/GameCurrencyDataVO.h"

#include <charconv>
#include <string>

#include "Managed/Game/DataNodeVO.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kAmountEntry = "amount";

// A whole decimal integer, or false.
bool ParseDecimal(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over: "+25" gives 25.
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const std::from_chars_result result = std::from_chars(begin, end, value);
    // The parse has to reach the end of the text: "25x" stops at the x and fails. Empty text fails
    // too, and so does 2147483648, which is one more than an int32_t holds.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// A later amount entry overwrites an earlier one; a bad one ends the walk with what was read.
void GameCurrencyDataVO::ReadFrom(const ScriptRef<DataNodeVO>& node) {
    if (!node || !node->entries) return;
    for (ScriptRef<DataNodeVO> entry : *node->entries) {
        if (!entry || ToUtf8(entry->name) != ORVEX_FILE_ID::kAmountEntry) continue;
        // Parsed into a local, so a failure leaves amount as it was: entries of 50, "x" and 70 end
        // with 50.
        int32_t value = 0;
        if (!ORVEX_FILE_ID::ParseDecimal(ToUtf8(entry->value), value)) {
            LogErrorLine("GameCurrencyDataVO: the amount of '" + ToUtf8(id) + "' is not a whole number: '" +
                         ToUtf8(entry->value) + "'");
            return;
        }
        amount = value;
    }
}

ScriptRef<GameCurrencyDataVO> GameCurrencyDataVO::Clone() {
    ScriptRef<GameCurrencyDataVO> copy = New<GameCurrencyDataVO>();
    CopyAttributesTo(*copy);
    // The amount is read again from sourceNode, so a value assigned to this object's amount after
    // reading does not reach the copy.
    copy->ReadFrom(sourceNode);
    return copy;
}

}  // namespace Game

ORVEX_REGISTER(Game::GameCurrencyDataVO, Game::kGameImage, "", "GameCurrencyDataVO") {
    c.field(ORVEX_FIELD(Public, amount))
     .method(ORVEX_METHOD(Public, ReadFrom), {"node"}).method(ORVEX_METHOD(Public, Clone));
}
