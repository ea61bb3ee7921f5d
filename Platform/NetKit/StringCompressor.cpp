/*
 * Writes text as a count and variable-length bit codes, and reads it back by walking the same
 * tree. The tree is built on first use and then shared, unchanged, by both directions. Its shape
 * follows from the weights and the tie rule alone, so both ends need the same table: changing one
 * weight can alter the codes of many characters.
 */
#include "Platform/NetKit/StringCompressor.h"

#include <algorithm>
#include <array>
#include <queue>
#include <vector>

#include "Platform/NetKit/BitStream.h"

namespace NetKit {
namespace { namespace ORVEX_FILE_ID {

// Relative frequencies of English text and identifiers; every byte gets at least 1, so any text
// can be written.
std::array<uint32_t, 256> FrequencyTable() {
    std::array<uint32_t, 256> weights;
    weights.fill(1);
    const struct {
        const char* characters;
        uint32_t weight;
    } groups[] = {
        {" ", 1800}, {"e", 1200}, {"t", 900}, {"aoin", 800}, {"shr", 600}, {"dl", 420}, {"cu", 280},
        {"mwfgyp", 200}, {"b", 150}, {"v", 100}, {"k", 80}, {"jxqz", 15}, {"ETAOINSHR", 60},
        {"DLCUMWFGYPBVK", 30}, {"JXQZ", 5}, {"0123456789", 70}, {".,", 90}, {"_-:'\"!?()/", 25},
        {"\n\t;[]{}<>=+*&%$#@\\|~^`", 6},
    };
    for (const auto& group : groups)
        for (const char* c = group.characters; *c; ++c) weights[uint8_t(*c)] = group.weight;
    return weights;
}

// The code sits in the low `length` bits, with the first branch from the root as the highest of
// them.
struct Code {
    uint32_t bits = 0;
    uint8_t length = 0;
};

// Internal nodes from 256 on; leaves are the byte values.
struct Tree {
    std::vector<std::array<uint16_t, 2>> children;  // indexed by node - 256
    uint16_t root = 0;
    std::array<Code, 256> codes;

    Tree() {
        const std::array<uint32_t, 256> weights = FrequencyTable();
        struct Item {
            uint64_t weight;
            uint16_t node;
        };
        // Ties go to the lower node number, so the tree is the same on every machine.
        auto later = [](const Item& a, const Item& b) { return a.weight != b.weight ? a.weight > b.weight : a.node > b.node; };
        // priority_queue puts the greatest item on top, so the reversed comparison brings the
        // lightest node out first.
        std::priority_queue<Item, std::vector<Item>, decltype(later)> queue(later);
        for (uint16_t symbol = 0; symbol < 256; ++symbol) queue.push({weights[symbol], symbol});
        while (queue.size() > 1) {
            const Item a = queue.top();
            queue.pop();
            const Item b = queue.top();
            queue.pop();
            // The first pair becomes node 256. Joining 256 leaves takes 255 pairs, so the last
            // node, the root, is 510.
            children.push_back({a.node, b.node});
            queue.push({a.weight + b.weight, uint16_t(256 + children.size() - 1)});
        }
        root = queue.top().node;
        Assign(root, 0, 0);
    }

    // Going to child 0 adds a 0 bit and to child 1 a 1 bit. A code longer than 32 bits would need
    // a total weight in the millions, far above this table's, so `bits` cannot overflow.
    void Assign(uint16_t node, uint32_t bits, uint8_t length) {
        if (node < 256) {
            codes[node] = {bits, length};
            return;
        }
        const auto& pair = children[node - 256];
        Assign(pair[0], bits << 1, uint8_t(length + 1));
        Assign(pair[1], (bits << 1) | 1, uint8_t(length + 1));
    }
};

const Tree& EnglishTree() {
    static const Tree tree;
    return tree;
}

}}  // namespace ::ORVEX_FILE_ID

bool EncodeString(std::string_view text, int maxCharacters, BitStream& output, int language) {
    if (language != kStringLanguage || maxCharacters < 1) return false;
    // With a maximum of 10, at most 9 characters are written and longer text is cut short. 0xFFFF
    // is the most the count can hold.
    const size_t count = std::min<size_t>({text.size(), size_t(maxCharacters - 1), 0xFFFF});
    const ORVEX_FILE_ID::Tree& tree = ORVEX_FILE_ID::EnglishTree();
    output.WriteU16(uint16_t(count));
    for (size_t i = 0; i < count; ++i) {
        const ORVEX_FILE_ID::Code code = tree.codes[uint8_t(text[i])];
        // Highest bit first, the order in which the decoder walks down from the root.
        for (int bit = code.length - 1; bit >= 0; --bit) output.WriteBit((code.bits >> bit) & 1);
    }
    return true;
}

bool DecodeString(std::string& text, int maxCharacters, BitStream& input, int language) {
    text.clear();
    uint16_t count = 0;
    if (language != kStringLanguage || !input.ReadU16(count) || int(count) >= maxCharacters) return false;
    // Every code is at least one bit long.
    if (count > input.GetNumberOfUnreadBits()) return false;
    const ORVEX_FILE_ID::Tree& tree = ORVEX_FILE_ID::EnglishTree();
    std::string result;
    result.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t node = tree.root;
        // Node numbers below 256 are leaves, and the number itself is the decoded byte.
        while (node >= 256) {
            bool bit = false;
            if (!input.ReadBit(bit)) return false;
            node = tree.children[node - 256][bit ? 1 : 0];
        }
        result.push_back(char(node));
    }
    // Handed over only when complete, so running out of bits midway leaves `text` empty, not
    // partly filled.
    text = std::move(result);
    return true;
}

}  // namespace NetKit
