// Progress of a load as a fraction: each object visited advances it by one, up to its total,
// and the output is done x maximum / total (1 for an empty load).
#pragma once

struct LoadProgress {
    LoadProgress() = default;
    LoadProgress(float* output, float maximum, int total) : output(output), maximum(maximum), total(total) {}

    // Inline: a load advances it once per object, most often without an output to publish to.
    void Increment(int count) {
        done = done + count < total ? done + count : total;
        if (output != nullptr) PublishFraction();
    }
    // Publishes the current fraction without advancing it.
    void Publish() { Increment(0); }
    // Without an output nobody sees the steps between: a loop may then advance a run of them at once.
    bool PublishesEachStep() const { return output != nullptr; }

    float* output = nullptr;
    float maximum = 1.0f;
    int total = 0;
    int done = 0;

private:
    void PublishFraction() const;
};
