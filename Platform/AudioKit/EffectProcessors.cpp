/*
 * Implements the built-in effects as processors that MakeEffectProcessor creates by type. Each
 * constructor hands a static range table to InitParameters, which stores the initial values and
 * calls ParametersChanged so that derived coefficients match them. Blocks enter through
 * ProcessFinite, which calls Process and clears the signal state if the output held a non-finite
 * sample. Filter memories and delay lines carry over from block to block, so an instance belongs
 * to a single signal.
 */
#include "Platform/AudioKit/EffectProcessors.h"

#include <cmath>
#include <vector>

#include "Platform/AudioKit/PcmConversion.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265358979f;

// Second-order section (transposed direct form II), one state pair per channel.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1[8] = {}, z2[8] = {};

    // Computes low-pass or high-pass coefficients, already divided by a0 so that Run needs no
    // division. The stored signal is kept, so a parameter change does not restart the filter.
    void Design(bool highPass, float cutoff, float q, float rate) {
        // The cutoff must stay below half the sample rate, where alpha would reach zero and then
        // turn negative, making the filter unstable. At 44100 Hz a request for 22000 becomes
        // 21609.
        const float w = 2.0f * kPi * std::min(cutoff, rate * 0.49f) / rate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        const float a0 = 1.0f + alpha;
        const float k = highPass ? (1.0f + c) : (1.0f - c);
        b0 = k * 0.5f / a0;
        b1 = (highPass ? -k : k) / a0;
        b2 = b0;
        a1 = -2.0f * c / a0;
        a2 = (1.0f - alpha) / a0;
    }
    void Clear() {
        std::fill(std::begin(z1), std::end(z1), 0.0f);
        std::fill(std::begin(z2), std::end(z2), 0.0f);
    }
    // z1 must be updated before z2, because it needs the z2 of the previous sample. ch indexes
    // arrays of eight, so it has to be 0 to 7.
    float Run(int ch, float x) {
        const float y = b0 * x + z1[ch];
        z1[ch] = b1 * x - a1 * y + z2[ch];
        z2[ch] = b2 * x - a2 * y;
        return y;
    }
};

class PassFilter final : public EffectProcessor {
public:
    PassFilter(bool highPass, int rate) : m_HighPass(highPass), m_Rate(static_cast<float>(rate)) {
        static constexpr Range kRanges[] = {{10, 22000, 5000}, {1, 10, 1}};
        InitParameters(kRanges, 2);
    }
    int ParameterCount() const override { return 2; }
    void Process(const float* in, float* out, unsigned int frames, int channels) override {
        for (unsigned int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) out[i * channels + c] = m_Filter.Run(c, in[i * channels + c]);
    }

private:
    // The second parameter scales a Q of 0.7071, so its initial value 1 gives the flattest
    // passband without a resonant peak.
    void ParametersChanged() override { m_Filter.Design(m_HighPass, m_Values[0], m_Values[1] * 0.70710678f, m_Rate); }
    void Clear() override { m_Filter.Clear(); }
    bool m_HighPass;
    float m_Rate;
    Biquad m_Filter;
};

// A delay line per channel with feedback: out = dry × in + wet × delayed.
class Echo final : public EffectProcessor {
public:
    explicit Echo(int rate) : m_Rate(rate) {
        static constexpr Range kRanges[] = {{10, 5000, 500}, {0, 1, 0.5f}, {0, 16, 0}, {0, 1, 1}, {0, 1, 1}};
        InitParameters(kRanges, 5);
    }
    int ParameterCount() const override { return 5; }
    void Process(const float* in, float* out, unsigned int frames, int channels) override {
        const size_t size = m_Delay * static_cast<size_t>(channels);
        // A new delay changes the size, which drops the stored echoes and restarts at position 0.
        if (m_Line.size() != size) { m_Line.assign(size, 0.0f); m_Position = 0; }
        for (unsigned int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                float& slot = m_Line[m_Position * channels + c];
                // Read before out is written, since both may be the same buffer.
                const float x = in[i * channels + c];
                const float delayed = slot;
                // Feedback goes into the line, not straight to the output. With feedback 0.5 and
                // full dry and wet levels, a single sample of 1 comes out as 1, then after each
                // delay as 1, 0.5 and 0.25.
                slot = x + delayed * m_Values[1];
                out[i * channels + c] = x * m_Values[3] + delayed * m_Values[4];
            }
            if (++m_Position == m_Delay) m_Position = 0;
        }
    }

private:
    void ParametersChanged() override {
        // Rounds to whole frames: 500 ms at 48000 Hz is 24000. The minimum of one keeps the line
        // from being empty and the position in range.
        m_Delay = std::max<size_t>(1, static_cast<size_t>(m_Values[0] * 0.001 * m_Rate + 0.5));
    }
    void Clear() override { std::fill(m_Line.begin(), m_Line.end(), 0.0f); }
    int m_Rate;
    size_t m_Delay = 1;
    size_t m_Position = 0;
    std::vector<float> m_Line;
};

// A waveshaper without memory, which is why it has no Clear: each output sample depends on its own
// input alone.
class Distortion final : public EffectProcessor {
public:
    Distortion() {
        static constexpr Range kRanges[] = {{0, 1, 0.5f}};
        InitParameters(kRanges, 1);
    }
    int ParameterCount() const override { return 1; }
    void Process(const float* in, float* out, unsigned int frames, int channels) override {
        // The cap keeps the divisor in the next line above zero when the level is 1.
        const float level = std::min(m_Values[0], 0.999f);
        // Level 0.5 gives k = 2, so an input of 0.5 becomes 3 × 0.5 / (1 + 2 × 0.5) = 0.75. Inputs
        // of 0 and ±1 map to themselves for any k, and level 0 leaves the signal unchanged.
        const float k = 2.0f * level / (1.0f - level);
        for (unsigned int i = 0; i < frames * channels; ++i) out[i] = (1.0f + k) * in[i] / (1.0f + k * std::fabs(in[i]));
    }
};

// Three taps around the delay, swept by one oscillator at quarter-period offsets.
class Chorus final : public EffectProcessor {
public:
    explicit Chorus(int rate) : m_Rate(static_cast<float>(rate)) {
        static constexpr Range kRanges[] = {{0, 1, 0.5f}, {0, 1, 0.5f}, {0, 1, 0.5f}, {0, 1, 0.5f},
                                            {0.1f, 100, 40}, {0, 20, 0.8f}, {0, 1, 0.03f}};
        InitParameters(kRanges, 7);
    }
    int ParameterCount() const override { return 7; }
    void Process(const float* in, float* out, unsigned int frames, int channels) override {
        // A quarter second covers the longest delay: 100 ms at full depth swings up to 200 ms.
        const size_t length = static_cast<size_t>(m_Rate * 0.25f);
        if (m_Line.size() != length * channels) { m_Line.assign(length * channels, 0.0f); m_Write = 0; }
        const float center = m_Values[4] * 0.001f * m_Rate;
        // Depth is a fraction of the delay: 40 ms at 48000 Hz is 1920 frames, and depth 0.03 moves
        // each tap by about 58 frames either way.
        const float swing = center * m_Values[6];
        const float step = 2.0f * kPi * m_Values[5] / m_Rate;
        for (unsigned int i = 0; i < frames; ++i) {
            // The whole frame is stored before any output is written, because out may overwrite
            // in.
            for (int c = 0; c < channels; ++c) m_Line[m_Write * channels + c] = in[i * channels + c];
            for (int c = 0; c < channels; ++c) {
                float wet = 0.0f;
                for (int tap = 0; tap < 3; ++tap) {
                    // At full depth the sweep reaches zero delay. The floor of one frame below
                    // keeps the interpolation from reading past the newest frame into the oldest
                    // one.
                    const float delay = center + swing * std::sin(m_Phase + tap * kPi * 0.5f);
                    wet += m_Values[1 + tap] * Tap(c, channels, length, std::max(delay, 1.0f));
                }
                out[i * channels + c] = in[i * channels + c] * m_Values[0] + wet;
            }
            m_Write = (m_Write + 1) % length;
            m_Phase += step;
            // Wrapping by a full period leaves the sine continuous and keeps the phase small
            // enough for float precision.
            if (m_Phase > 2.0f * kPi) m_Phase -= 2.0f * kPi;
        }
    }

private:
    void Clear() override { std::fill(m_Line.begin(), m_Line.end(), 0.0f); }
    // Reads between two stored frames by linear interpolation.
    float Tap(int c, int channels, size_t length, float delay) const {
        // Adding the length keeps the position positive before the cast to an unsigned type. With
        // write position 0, length 12000 and delay 1920.5 it is 10079.5, halfway between frames
        // 10079 and 10080.
        const float position = static_cast<float>(m_Write) - delay + static_cast<float>(length);
        const size_t whole = static_cast<size_t>(position);
        const float frac = position - static_cast<float>(whole);
        const float a = m_Line[(whole % length) * channels + c];
        const float b = m_Line[((whole + 1) % length) * channels + c];
        return a + (b - a) * frac;
    }
    float m_Rate;
    float m_Phase = 0.0f;
    size_t m_Write = 0;
    std::vector<float> m_Line;
};

// Environment reverb: early reflections as one tap, then parallel damped combs and allpasses.
class SfxReverb final : public EffectProcessor {
public:
    explicit SfxReverb(int rate) : m_Rate(static_cast<float>(rate)) {
        static constexpr Range kRanges[] = {{-10000, 0, 0},     {-10000, 0, -10000}, {-10000, 0, 0},  {0.1f, 20, 1},
                                            {0.1f, 2, 0.5f},    {-10000, 1000, -10000}, {0, 0.3f, 0.02f}, {-10000, 2000, 0},
                                            {0, 0.1f, 0.04f},   {0, 100, 100},       {0, 100, 100},   {20, 20000, 5000},
                                            {-10000, 0, 0},     {20, 1000, 250}};
        InitParameters(kRanges, 14);
    }
    int ParameterCount() const override { return 14; }
    void Process(const float* in, float* out, unsigned int frames, int channels) override {
        // Must come first: it creates the channel states and the lines that the loop indexes.
        Prepare(channels);
        const float dry = MillibelsToGain(m_Values[0]);
        const float room = MillibelsToGain(m_Values[1]);
        // The room level scales both reflections and tail, so at its initial value of -10000 only
        // the dry signal is heard.
        const float early = MillibelsToGain(m_Values[5]) * room;
        const float late = MillibelsToGain(m_Values[7]) * room;
        for (unsigned int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                Channel& state = m_Channels[c];
                const float x = in[i * channels + c];
                // The oldest sample is taken before the new one replaces it, so the line's length
                // is the delay. This one tap serves as the early reflection and also feeds the
                // combs.
                const float reflected = state.pre[state.prePosition];
                state.pre[state.prePosition] = x;
                state.prePosition = (state.prePosition + 1) % state.pre.size();
                float sum = 0.0f;
                for (Comb& comb : state.combs) {
                    const float y = comb.line[comb.position];
                    // A one-pole low-pass inside the loop: the larger m_Damping is, the faster
                    // high frequencies fade from the tail.
                    comb.store = y * (1.0f - m_Damping) + comb.store * m_Damping;
                    comb.line[comb.position] = reflected + comb.store * comb.feedback;
                    comb.position = (comb.position + 1) % comb.line.size();
                    sum += y;
                }
                // Averages the four combs.
                sum *= 0.25f;
                for (Allpass& pass : state.passes) {
                    const float buffered = pass.line[pass.position];
                    // Each allpass feeds the next through sum, spreading the echoes in time. Its
                    // input must still be in sum when the line is written, so sum is replaced
                    // last.
                    const float y = buffered - sum * m_Diffusion;
                    pass.line[pass.position] = sum + buffered * m_Diffusion;
                    pass.position = (pass.position + 1) % pass.line.size();
                    sum = y;
                }
                out[i * channels + c] = x * dry + reflected * early + sum * late;
            }
        }
    }

private:
    struct Comb {
        std::vector<float> line;
        size_t position = 0;
        float feedback = 0, store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t position = 0;
    };
    struct Channel {
        std::vector<float> pre;
        size_t prePosition = 0;
        Comb combs[4];
        Allpass passes[2];
    };
    // Only sets a flag; the work waits for the next block, where the channel count is known and
    // several changes cost one rebuild.
    void ParametersChanged() override { m_Dirty = true; }
    // The next block shapes the lines again, empty.
    void Clear() override { m_Channels.clear(); }
    // Sizes the lines and derives the coefficients. A line is emptied only when its length
    // changes, so a new decay time or damping leaves the sounding tail in place.
    void Prepare(int channels) {
        if (!m_Dirty && static_cast<int>(m_Channels.size()) == channels) return;
        static constexpr float kCombSeconds[4] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
        static constexpr float kPassSeconds[2] = {0.005f, 0.0017f};
        const bool reshape = static_cast<int>(m_Channels.size()) != channels;
        // Also the path after Clear, since no channels are left then.
        if (reshape) m_Channels.assign(channels, Channel{});
        // Maps 0 to 100 onto 0.5 to 1, so lower density shortens the combs to as little as half.
        const float density = 0.5f + m_Values[10] * 0.005f;
        for (int c = 0; c < channels; ++c) {
            Channel& state = m_Channels[c];
            const size_t pre = std::max<size_t>(1, static_cast<size_t>((m_Values[6] + m_Values[8]) * m_Rate));
            if (state.pre.size() != pre) { state.pre.assign(pre, 0.0f); state.prePosition = 0; }
            for (int k = 0; k < 4; ++k) {
                // Each further channel has combs 2% longer, so that the tails differ between
                // channels. At 48000 Hz and full density the first comb has 1425 frames on channel
                // 0 and 1454 on channel 1.
                const float seconds = kCombSeconds[k] * density * (1.0f + 0.02f * c);
                const size_t length = std::max<size_t>(1, static_cast<size_t>(seconds * m_Rate));
                if (state.combs[k].line.size() != length) { state.combs[k].line.assign(length, 0.0f); state.combs[k].position = 0; }
                // Feedback that decays by 60 dB over the decay time.
                state.combs[k].feedback = std::pow(0.001f, seconds / m_Values[3]);
            }
            for (int k = 0; k < 2; ++k) {
                const size_t length = std::max<size_t>(1, static_cast<size_t>(kPassSeconds[k] * m_Rate));
                if (state.passes[k].line.size() != length) { state.passes[k].line.assign(length, 0.0f); state.passes[k].position = 0; }
            }
        }
        // The product is zero when parameter 2 is at 0 millibels, whatever parameter 4 says. The
        // limit of 0.95 keeps the low-pass store from freezing.
        m_Damping = std::clamp(1.0f - m_Values[4] * 0.5f, 0.0f, 0.95f) * (1.0f - MillibelsToGain(m_Values[2]));
        // Yields 0 to 0.5, so the allpass feedback stays well below 1 and dies away.
        m_Diffusion = 0.5f * m_Values[9] / 100.0f;
        m_Dirty = false;
    }
    float m_Rate;
    bool m_Dirty = true;
    float m_Damping = 0.0f;
    float m_Diffusion = 0.5f;
    std::vector<Channel> m_Channels;
};

}}  // namespace ::ORVEX_FILE_ID

// The lowest level is exact silence, where the formula would still give 0.00001. A level of -2000
// gives 0.1, and 0 gives 1.
float MillibelsToGain(float millibels) {
    return millibels <= -10000.0f ? 0.0f : std::pow(10.0f, millibels / 2000.0f);
}

// Keeps the pointer, not a copy, so the table must outlive the processor; the callers use static
// arrays. Call it from the derived constructor's body: from the base constructor the
// ParametersChanged override would not run.
void EffectProcessor::InitParameters(const Range* ranges, int count) {
    m_Ranges = ranges;
    for (int i = 0; i < count; ++i) m_Values[i] = ranges[i].initial;
    ParametersChanged();
}

void EffectProcessor::ProcessFinite(const float* in, float* out, unsigned int frames, int channels) {
    Process(in, out, frames, channels);
    // Clearing comes after the output is silenced, so the next block starts with empty state
    // instead of feeding the bad values back.
    if (SilenceNonFinite(out, static_cast<size_t>(frames) * channels)) Clear();
}

Result EffectProcessor::SetParameter(int index, float value) {
    // Written as a negated in-range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (index < 0 || index >= ParameterCount() || !(value >= m_Ranges[index].minimum && value <= m_Ranges[index].maximum))
        return kErrInvalidParam;
    m_Values[index] = value;
    ParametersChanged();
    return kOk;
}

// The sample rate is fixed at creation because delays and coefficients are derived from it;
// distortion needs none.
std::unique_ptr<EffectProcessor> MakeEffectProcessor(int type, int sampleRate) {
    using namespace ORVEX_FILE_ID;
    switch (type) {
        case kEffectLowPass: return std::make_unique<PassFilter>(false, sampleRate);
        case kEffectHighPass: return std::make_unique<PassFilter>(true, sampleRate);
        case kEffectEcho: return std::make_unique<Echo>(sampleRate);
        case kEffectDistortion: return std::make_unique<Distortion>();
        case kEffectChorus: return std::make_unique<Chorus>(sampleRate);
        case kEffectSfxReverb: return std::make_unique<SfxReverb>(sampleRate);
        default: return nullptr;
    }
}

}  // namespace AudioKit
