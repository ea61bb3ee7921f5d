// The base of the particle system's modules: an enabled flag, stored first in every module.
#pragma once

class ParticleSystemModule {
public:
    explicit ParticleSystemModule(bool enabledByDefault) : enabled(enabledByDefault) {}
    virtual ~ParticleSystemModule() = default;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    bool enabled;
};

// The speeds mapped onto curve times 0 and 1 by the by-speed modules, stored as a "Vector2f".
struct SpeedRange {
    float x = 0.0f;
    float y = 1.0f;

    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};
