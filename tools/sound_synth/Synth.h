#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The synthesiser's toolkit: mono float samples at 44.1 kHz, oscillators, envelopes,
// a seeded noise source, two filters, two instrument voices and the mixing helpers.
namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double MidiToHz(double note);
double DbToGain(double db);

// Waveforms of a phase given in cycles.
double Sine(double cycles);
// A sawtooth built from its harmonics, stopped below the Nyquist limit so it never aliases.
double AdditiveSaw(double cycles, double freq, int maxHarmonics);

// Phase accumulator: keeps a sweep continuous while its frequency moves.
class Oscillator {
public:
    // Returns the current phase in cycles, then advances it by one sample at freq Hz.
    double Next(double freq);

private:
    double phase_ = 0.0;
};

// Envelopes, 0 to 1, at t seconds after the note began; both start and end at exactly 0.
double AttackDecay(double t, double attack, double decay);
double AttackHoldRelease(double t, double attack, double hold, double release);

// xorshift32 with a fixed seed, so every build writes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double Next();  // uniform in [-1, 1]

private:
    std::uint32_t state_;
};

class LowPass {
public:
    double Process(double x, double cutoffHz);

private:
    double y_ = 0.0;
};

// State-variable band-pass with unity gain at its centre; stable while the centre moves.
class BandPass {
public:
    double Process(double x, double centreHz, double q);

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// Instrument voices at t seconds after the strike of a note of freq Hz.
double Bell(double t, double freq, double decay, double brightness);
double Mallet(double t, double freq, double decay);

// Calls sampleAt(t) once per sample, in order, so stateful lambdas work.
template <typename SampleAt>
Samples Render(double seconds, SampleAt&& sampleAt) {
    Samples out(SampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(sampleAt(static_cast<double>(i) / kSampleRate));
    }
    return out;
}

// Adds src into dst from atSeconds on, growing dst when src runs past its end.
void MixAt(Samples& dst, const Samples& src, double atSeconds, double gain);
// Adds src into a loop; whatever runs past the end wraps to the start, so tails join the seam.
void MixWrapped(Samples& loop, const Samples& src, double atSeconds, double gain);
// Feedback echo on a loop, run until it settles so the echo of the end sounds at the start.
void LoopedEcho(Samples& loop, double delaySeconds, double feedback, double wet);
void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);
void NormalizePeak(Samples& samples, double peakDb);

}  // namespace synth
