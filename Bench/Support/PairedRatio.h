// A ratio between two measured paths that the machine's load does not move: each repetition of the
// measured path is timed right beside its own repetition of the reference, alternated, and the
// figure is the median of the pairs' ratios. A load that changes between pairs moves both halves of
// a pair alike; one that changes inside a pair moves only that pair, which the median leaves out.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace OrvexBench {

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class PairedRatio {
public:
    void Add(double measuredSeconds, double referenceSeconds) {
        m_Measured += measuredSeconds;
        m_Reference += referenceSeconds;
        if (referenceSeconds > 0) m_Ratios.push_back(measuredSeconds / referenceSeconds);
    }

    double Median() const {
        if (m_Ratios.empty()) return 0;
        std::vector<double> sorted = m_Ratios;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 == 1 ? sorted[middle] : 0.5 * (sorted[middle - 1] + sorted[middle]);
    }
    double MeasuredSeconds() const { return m_Measured; }
    double ReferenceSeconds() const { return m_Reference; }
    size_t Pairs() const { return m_Ratios.size(); }

    // The median of the pairs' ratios as `name`, the ratio of the totals beside it (how far the load
    // moved the pairs apart shows in their difference) and the pair count.
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name] = Median();
        state.counters[name + "_of_totals"] = m_Reference > 0 ? m_Measured / m_Reference : 0;
        state.counters[name + "_pairs"] = double(Pairs());
    }

private:
    std::vector<double> m_Ratios;
    double m_Measured = 0, m_Reference = 0;
};

}  // namespace OrvexBench
