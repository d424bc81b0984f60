#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace synth::effects {

namespace {

// Effects sit a little under full scale; the quiet interface sounds lower still.
constexpr double kEffectPeakDb = -4.0;
constexpr double kQuietPeakDb = -9.0;

Samples Finish(Samples samples, double peakDb) {
    FadeEdges(samples, 0.002, 0.02);
    NormalizePeak(samples, peakDb);
    return samples;
}

// Paper: band-passed noise whose loudness jumps at random every few milliseconds, cubed so
// that most grains are faint and a few crackle.
class Rustle {
public:
    explicit Rustle(std::uint32_t seed) : noise_(seed) {}

    double Next(double centreHz) {
        if (samplesLeft_ == 0) {
            const double r = 0.5 + 0.5 * noise_.Next();
            level_ = r * r * r;
            samplesLeft_ = 120 + static_cast<int>(200.0 * (0.5 + 0.5 * noise_.Next()));
        }
        --samplesLeft_;
        return band_.Process(noise_.Next(), centreHz, 0.9) * smooth_.Process(level_, 400.0);
    }

private:
    Noise noise_;
    BandPass band_;
    LowPass smooth_;
    double level_ = 0.0;
    int samplesLeft_ = 0;
};

// Wind-like noise through a band-pass whose centre glides from one frequency to another.
Samples Whoosh(double seconds, double fromHz, double toHz, std::uint32_t seed) {
    Noise noise(seed);
    BandPass band;
    return Render(seconds, [&](double t) {
        const double u = t / seconds;
        const double centre = fromHz * std::pow(toHz / fromHz, u);
        const double env = AttackHoldRelease(t, 0.45 * seconds, 0.05 * seconds, 0.5 * seconds);
        return band.Process(noise.Next(), centre, 1.4) * env;
    });
}

// A short interface blip: a soft sine with a touch of its octave.
double Blip(double t, double freq) {
    return (Sine(freq * t) + 0.2 * Sine(2.0 * freq * t)) * AttackDecay(t, 0.004, 0.06);
}

}  // namespace

Samples OpenLetter() {
    Rustle rustle(0x1e77e501u);
    Noise flapNoise(0x0f1a9001u);
    LowPass flapTone;
    const double seconds = 0.5;
    return Finish(Render(seconds,
                         [&](double t) {
                             const double paper = rustle.Next(2500.0 + 2000.0 * t / seconds) *
                                                  AttackHoldRelease(t, 0.03, 0.3, 0.15);
                             // The sheet unfolding moves a little air.
                             const double flap =
                                 flapTone.Process(flapNoise.Next(), 600.0) * AttackDecay(t - 0.04, 0.03, 0.08);
                             return paper + 1.5 * flap;
                         }),
                  kEffectPeakDb);
}

Samples CloseLetter() {
    Rustle rustle(0xc105e777u);
    Oscillator thump;
    const double seconds = 0.38;
    return Finish(Render(seconds,
                         [&](double t) {
                             const double paper = rustle.Next(4000.0 - 1800.0 * t / seconds) *
                                                  AttackHoldRelease(t, 0.02, 0.16, 0.12);
                             // The folded letter laid down: a soft low tap.
                             const double tap = Sine(thump.Next(140.0 - 200.0 * std::max(0.0, t - 0.24))) *
                                                AttackDecay(t - 0.24, 0.004, 0.04);
                             return paper + 0.35 * tap;
                         }),
                  kEffectPeakDb);
}

Samples Heal() {
    // A warm major chord swelling up, shimmering, with sparkles climbing over it.
    const double chord[] = {MidiToHz(72), MidiToHz(76), MidiToHz(79)};
    const double sparkles[] = {MidiToHz(84), MidiToHz(88), MidiToHz(91), MidiToHz(96)};
    return Finish(Render(1.2,
                         [&](double t) {
                             double pad = 0.0;
                             for (double f : chord) {
                                 pad += Sine(f * t) + 0.5 * Sine(f * 1.004 * t);
                             }
                             const double shimmer = 0.8 + 0.2 * Sine(7.0 * t);
                             double sparkle = 0.0;
                             for (std::size_t i = 0; i < std::size(sparkles); ++i) {
                                 sparkle += Bell(t - 0.15 - 0.12 * i, sparkles[i], 0.35, 1.5);
                             }
                             return 0.25 * pad * shimmer * AttackHoldRelease(t, 0.35, 0.25, 0.6) +
                                    0.5 * sparkle;
                         }),
                  kEffectPeakDb);
}

Samples MouseHover() {
    Oscillator osc;
    return Finish(Render(0.09,
                         [&](double t) {
                             // A slight upward lift reads as "this can be pressed".
                             const double freq = 1250.0 + 1500.0 * t;
                             return Sine(osc.Next(freq)) * AttackDecay(t, 0.004, 0.022);
                         }),
                  kQuietPeakDb);
}

Samples Think() {
    // Two soft wooden notes stepping down: a thoughtful "hm-mm".
    return Finish(Render(0.65,
                         [](double t) {
                             return Mallet(t, MidiToHz(69), 0.18) + 0.9 * Mallet(t - 0.14, MidiToHz(64), 0.25);
                         }),
                  kEffectPeakDb);
}

Samples MapClose() {
    return Finish(Whoosh(0.35, 3200.0, 450.0, 0x3a9c105eu), kEffectPeakDb);
}

Samples MapOpen() {
    return Finish(Whoosh(0.4, 450.0, 3200.0, 0x3a90be11u), kEffectPeakDb);
}

Samples Warp() {
    Oscillator lead;
    Oscillator fifth;
    Noise noise(0x77a4b001u);
    BandPass air;
    const double seconds = 1.1;
    return Finish(Render(seconds,
                         [&](double t) {
                             const double u = t / seconds;
                             // Three octaves up, with a vibrato that quickens as it rises.
                             const double freq = 220.0 * std::pow(2.0, 3.0 * u) * (1.0 + 0.01 * Sine(6.0 * t + 4.0 * t * t));
                             const double tone = Sine(lead.Next(freq)) + 0.4 * Sine(fifth.Next(1.5 * freq));
                             const double rush = air.Process(noise.Next(), 2.0 * freq, 2.0);
                             return (0.6 * tone + 0.8 * rush) * AttackHoldRelease(t, 0.1, 0.65, 0.35);
                         }),
                  kEffectPeakDb);
}

Samples ItemOpen() {
    return Finish(Render(0.28,
                         [](double t) { return Blip(t, MidiToHz(79)) + Blip(t - 0.06, MidiToHz(86)); }),
                  kEffectPeakDb - 1.0);
}

Samples ItemClose() {
    return Finish(Render(0.28,
                         [](double t) { return Blip(t, MidiToHz(86)) + 0.8 * Blip(t - 0.06, MidiToHz(79)); }),
                  kEffectPeakDb - 2.0);
}

Samples PickedItemGet() {
    // A soft chime: three quick bell notes of a major chord, left to ring.
    const double notes[] = {MidiToHz(84), MidiToHz(88), MidiToHz(91)};
    return Finish(Render(1.1,
                         [&](double t) {
                             double sum = 0.0;
                             for (std::size_t i = 0; i < std::size(notes); ++i) {
                                 sum += Bell(t - 0.07 * i, notes[i], 0.45, 0.8);
                             }
                             return sum;
                         }),
                  kEffectPeakDb);
}

Samples NG() {
    // Two short low buzzes; the detuned pair beats roughly, which reads as "wrong".
    LowPass tone;
    return Finish(Render(0.5,
                         [&](double t) {
                             const double env = AttackHoldRelease(t, 0.01, 0.12, 0.03) +
                                                AttackHoldRelease(t - 0.2, 0.01, 0.2, 0.06);
                             const double buzz = AdditiveSaw(130.0 * t, 130.0, 30) + AdditiveSaw(138.0 * t, 138.0, 30);
                             return tone.Process(buzz, 1800.0) * env;
                         }),
                  kEffectPeakDb);
}

Samples Question_Answer() {
    // Bright "ding-ding" up a fourth: a bell with more shine than the pickup chime.
    return Finish(Render(0.95,
                         [](double t) {
                             return Bell(t, MidiToHz(88), 0.3, 1.3) + Bell(t - 0.14, MidiToHz(93), 0.4, 1.3);
                         }),
                  kEffectPeakDb);
}

Samples Hit_Number() {
    // A keypad key: a tiny noise snap, a high tick and a short plastic body.
    Noise noise(0x4b1c0001u);
    BandPass snap;
    return Finish(Render(0.07,
                         [&](double t) {
                             const double click = snap.Process(noise.Next(), 4500.0, 1.0) * AttackDecay(t, 0.0005, 0.004);
                             const double tick = Sine(2100.0 * t) * AttackDecay(t, 0.0008, 0.012);
                             const double body = Sine(650.0 * t) * AttackDecay(t, 0.001, 0.015);
                             return click + 0.5 * tick + 0.4 * body;
                         }),
                  kEffectPeakDb - 1.0);
}

Samples Open_Exit_Door() {
    // A heavy door grinding open, then its latch hitting the stop.
    Noise noise(0xd0025001u);
    LowPass rumbleFilter;
    LowPass rumbleFilter2;
    BandPass creakFilter;
    Oscillator hinge;
    Oscillator drone;
    Noise impactNoise(0xc1a4c001u);
    LowPass impactFilter;
    LowPass impactFilter2;
    constexpr double kClankAt = 1.35;
    const double clankPartials[] = {196.0, 471.0, 862.0, 1313.0, 1877.0};
    return Finish(
        Render(2.1,
               [&](double t) {
                   const double grind = AttackHoldRelease(t, 0.5, 0.75, 0.35);
                   const double rumble = rumbleFilter2.Process(rumbleFilter.Process(noise.Next(), 160.0), 160.0) * 6.0;
                   const double low = Sine(drone.Next(42.0 + 6.0 * Sine(0.7 * t))) * 0.5;
                   // The hinge: a slow, wavering saw filtered into a groan.
                   const double hingeHz = 85.0 - 12.0 * t + 4.0 * Sine(3.1 * t);
                   const double creak =
                       creakFilter.Process(AdditiveSaw(hinge.Next(hingeHz), hingeHz, 40), 650.0, 3.0) *
                       (0.6 + 0.4 * Sine(2.3 * t));
                   double clank = 0.0;
                   for (std::size_t i = 0; i < std::size(clankPartials); ++i) {
                       clank += Sine(clankPartials[i] * t) * AttackDecay(t - kClankAt, 0.001, 0.35 / (1.0 + 0.6 * i));
                   }
                   const double impact = impactFilter2.Process(impactFilter.Process(impactNoise.Next(), 700.0), 700.0) *
                                         AttackDecay(t - kClankAt, 0.001, 0.06) * 8.0;
                   return (rumble + low + 0.35 * creak) * grind + 0.35 * clank + impact;
               }),
        kEffectPeakDb + 0.5);
}

Samples StartButton() {
    // A bright confirming flourish: a quick rising arpeggio with a bell on top.
    const double notes[] = {MidiToHz(72), MidiToHz(76), MidiToHz(79), MidiToHz(84)};
    return Finish(Render(0.85,
                         [&](double t) {
                             double sum = 0.0;
                             for (std::size_t i = 0; i < std::size(notes); ++i) {
                                 sum += Mallet(t - 0.05 * i, notes[i], 0.25);
                             }
                             return sum + 0.6 * Bell(t - 0.15, MidiToHz(96), 0.4, 1.2);
                         }),
                  kEffectPeakDb);
}

}  // namespace synth::effects
