/*
 * Computes sound one sample at a time and then mixes whole buffers of it. Oscillator, Noise and
 * the two filters carry state and step by one sample per call, so each needs its own instance per
 * voice and calls in sample order. The envelopes and instrument voices depend only on t and return
 * 0 until t is positive, which lets a caller delay a note by subtracting its onset. The functions
 * at the end work in place on finished buffers.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Rounds to the nearest sample, so 0.5 s gives 22050. Seconds must not be negative, since the
// result is unsigned.
std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Amplitude gain, not power: -6 dB gives about 0.501.
double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double Sine(double cycles) {
    return std::sin(2.0 * kPi * cycles);
}

double AdditiveSaw(double cycles, double freq, int maxHarmonics) {
    double sum = 0.0;
    // freq only decides where the series stops, at 19845 Hz: a 5000 Hz tone gets three harmonics,
    // however many are allowed.
    for (int k = 1; k <= maxHarmonics && k * freq < 0.45 * kSampleRate; ++k) {
        sum += Sine(k * cycles) / k;
    }
    // The harmonic sum peaks near pi / 2, so this brings the wave to roughly 1, with a slight
    // overshoot at the jump.
    return sum * (2.0 / kPi);
}

double Oscillator::Next(double freq) {
    const double current = phase_;
    phase_ += freq / kSampleRate;
    // Dropping whole cycles keeps the phase precise on long sounds. Sine and AdditiveSaw don't
    // notice, but scaling the returned phase by a non-integer would jump at each wrap.
    phase_ -= std::floor(phase_);
    return current;
}

namespace {

// Raised-cosine ramp from 0 to 1: no corner at either end, so no click.
double SmoothRamp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

}  // namespace

double AttackDecay(double t, double attack, double decay) {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return SmoothRamp(t / attack);
    }
    // decay is a time constant, not a length: the level is 0.37 after one decay and 0.05 after
    // three.
    return std::exp(-(t - attack) / decay);
}

double AttackHoldRelease(double t, double attack, double hold, double release) {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return SmoothRamp(t / attack);
    }
    if (t < attack + hold) {
        return 1.0;
    }
    // SmoothRamp clamps its input, so the level stays at 0 once the release is over.
    return 1.0 - SmoothRamp((t - attack - hold) / release);
}

// Xorshift never leaves a zero state, so a zero seed is swapped for a fixed non-zero one.
Noise::Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

double LowPass::Process(double x, double cutoffHz) {
    // The share of the gap to x closed per sample: about 0.023 at 160 Hz. It is recomputed on each
    // call, so the cutoff may move.
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    y_ += a * (x - y_);
    return y_;
}

double BandPass::Process(double x, double centreHz, double q) {
    // Trapezoidal state-variable filter; the centre is kept under Nyquist so tan() stays finite.
    const double g = std::tan(kPi * std::min(centreHz, 0.45 * kSampleRate) / kSampleRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states step by the trapezoidal rule, from values computed with the old
    // states; they must not change before v1 and v2 are known.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    // The raw band output peaks at q, so multiplying by 1 / q gives unity gain at the centre.
    return k * v1;
}

double Bell(double t, double freq, double decay, double brightness) {
    if (t <= 0.0) {
        return 0.0;
    }
    // FM at an inharmonic ratio gives the metallic partials; they fade faster than the tone.
    const double index = brightness * std::exp(-t / (0.3 * decay));
    const double modulator = Sine(3.5 * freq * t);
    // index is a phase swing in radians, while Sine takes cycles, hence the division by 2 * pi.
    return Sine(freq * t + index * modulator / (2.0 * kPi)) * AttackDecay(t, 0.003, decay);
}

double Mallet(double t, double freq, double decay) {
    if (t <= 0.0) {
        return 0.0;
    }
    // A wooden bar: the fundamental plus a short-lived overtone near the fourth harmonic.
    const double tone = Sine(freq * t) + 0.35 * Sine(3.93 * freq * t) * std::exp(-t / 0.04);
    return tone * AttackDecay(t, 0.002, decay);
}

// src must not be dst itself, because the resize would change both.
void MixAt(Samples& dst, const Samples& src, double atSeconds, double gain) {
    const std::size_t start = SampleCount(atSeconds);
    if (dst.size() < start + src.size()) {
        dst.resize(start + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[start + i] += static_cast<float>(gain * src[i]);
    }
}

void MixWrapped(Samples& loop, const Samples& src, double atSeconds, double gain) {
    if (loop.empty()) {
        return;
    }
    const std::size_t start = SampleCount(atSeconds);
    for (std::size_t i = 0; i < src.size(); ++i) {
        // With a 20 s loop, a 7.5 s note placed at 15 s has its last 2.5 s added at the start. A
        // source longer than the loop overlaps itself.
        loop[(start + i) % loop.size()] += static_cast<float>(gain * src[i]);
    }
}

void LoopedEcho(Samples& loop, double delaySeconds, double feedback, double wet) {
    // At least one slot, so the line is never empty and the modulo below never divides by zero.
    const std::size_t delay = std::max<std::size_t>(1, SampleCount(delaySeconds));
    std::vector<double> line(delay, 0.0);
    std::size_t head = 0;
    Samples out(loop.size());
    // The first passes only fill the delay line; by the last one it holds the loop's own tail.
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            // Read before the slot is overwritten, so the value is exactly delay samples old.
            // Feedback 0.4 and wet 0.45 give echoes of 0.45, 0.18, 0.072. Feedback must stay below
            // 1 in size for them to die out.
            const double delayed = line[head];
            line[head] = loop[i] + feedback * delayed;
            head = (head + 1) % delay;
            out[i] = static_cast<float>(loop[i] + wet * delayed);
        }
    }
    // loop stays dry until here, so each pass hears the same input, and out keeps only the last
    // pass.
    loop = std::move(out);
}

void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = samples.size();
    // A zero-length fade skips its loop, which also avoids dividing by zero. On a clip shorter
    // than both fades together they overlap and multiply.
    const std::size_t in = std::min(n, SampleCount(fadeInSeconds));
    const std::size_t out = std::min(n, SampleCount(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= static_cast<float>(SmoothRamp(static_cast<double>(i) / in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples[n - 1 - i] *= static_cast<float>(SmoothRamp(static_cast<double>(i) / out));
    }
}

void NormalizePeak(Samples& samples, double peakDb) {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    // Silence and empty buffers have no peak to scale by. Quiet input is raised as well as loud
    // input lowered, so fades belong before this call or they could lower the peak again.
    if (peak <= 0.0f) {
        return;
    }
    const float scale = static_cast<float>(DbToGain(peakDb) / peak);
    for (float& s : samples) {
        s *= scale;
    }
}

}  // namespace synth
