// An asset's identity: four words, ordered one after the other as unsigned values.
#pragma once
#include <algorithm>
#include <cstdint>

struct NetworkAssetGUID {
    uint32_t data[4] = {};

    // The first word that differs decides: {1, 9, 0, 0} sorts before {2, 0, 0, 0}. Equal GUIDs
    // give false both ways round, which ordered containers need to treat them as one key.
    bool operator<(const NetworkAssetGUID& other) const { return std::lexicographical_compare(data, data + 4, other.data, other.data + 4); }
    bool operator==(const NetworkAssetGUID& other) const { return std::equal(data, data + 4, other.data); }
    static const char* GetTypeString() { return "GUID"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(data[0], "data[0]");
        transfer.Transfer(data[1], "data[1]");
        transfer.Transfer(data[2], "data[2]");
        transfer.Transfer(data[3], "data[3]");
    }
};
