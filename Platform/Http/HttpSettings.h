// Process-wide limits of every HTTP request; read when a request starts.
#pragma once
#include <cstdint>

struct HttpSettings {
    // Seconds to connect; 0 waits as long as the system does.
    long connectTimeoutSeconds = 30;
    // A request that receives and sends nothing for this many seconds fails; 0 never.
    long stallTimeoutSeconds = 60;
    // A response body larger than this fails the request (announced or received).
    uint64_t maximumBodyBytes = 256ull << 20;
    // Credentials from a URL answer a challenge over plain http too, not only over https.
    bool allowCredentialsOverHttp = false;
};

const HttpSettings& GetHttpSettings();
void SetHttpSettings(const HttpSettings& settings);
