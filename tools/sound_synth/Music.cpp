#include "Music.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth::music {

namespace {

constexpr double kMusicPeakDb = -6.0;

// A tone held across the seam joins itself only if it makes a whole number of cycles per loop.
double LoopFrequency(double hz, double loopSeconds) {
    return std::round(hz * loopSeconds) / loopSeconds;
}

// A pad note: three slightly detuned sines and a soft octave, swelling in and fading out.
Samples PadNote(double freq, double attack, double hold, double release) {
    return Render(attack + hold + release, [=](double t) {
        const double tone = Sine(freq * t) + 0.6 * Sine(freq * 1.003 * t) + 0.6 * Sine(freq * 0.997 * t) +
                            0.15 * Sine(2.0 * freq * t);
        return tone * AttackHoldRelease(t, attack, hold, release);
    });
}

// A struck note rendered until it is nearly silent, the last of its tail faded to zero.
template <typename Voice>
Samples StruckNote(double seconds, Voice&& voice) {
    Samples note = Render(seconds, voice);
    FadeEdges(note, 0.0, 0.3 * seconds);
    return note;
}

struct Chord {
    std::vector<int> notes;  // MIDI numbers
};

struct MelodyNote {
    double beat;
    int note;  // MIDI number
};

}  // namespace

Samples Main() {
    // 48 beats a minute, four bars of four: a 20 s loop.
    constexpr double kBeat = 1.25;
    constexpr double kBar = 4.0 * kBeat;
    const std::vector<Chord> chords = {
        {{50, 53, 57, 64}},  // Dm9
        {{46, 53, 57, 62}},  // Bbmaj7
        {{48, 53, 57, 64}},  // Fmaj7 over C
        {{48, 55, 62, 64}},  // C add9
    };
    const double loopSeconds = kBar * static_cast<double>(chords.size());
    const std::size_t loopSamples = SampleCount(loopSeconds);

    // Low drone on D with its fifth; a slightly detuned twin makes it breathe.
    const double root = LoopFrequency(MidiToHz(38), loopSeconds);
    const double twin = root + 3.0 / loopSeconds;
    const double fifth = LoopFrequency(MidiToHz(45), loopSeconds);
    const double swell = 2.0 / loopSeconds;
    Samples loop = Render(loopSeconds, [&](double t) {
        const double level = 0.8 + 0.2 * Sine(swell * t);
        return (0.35 * (Sine(root * t) + 0.7 * Sine(twin * t)) + 0.15 * Sine(fifth * t)) * level;
    });

    // Slow pad chords, one a bar; each swells over the release of the one before, and the last
    // one's release wraps round under the first.
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (int note : chords[bar].notes) {
            MixWrapped(loop, PadNote(MidiToHz(note), 1.8, kBar - 1.8, 2.5), kBar * bar, 0.07);
        }
    }

    // Sparse soft bells from D minor, echoing into the space.
    const MelodyNote melody[] = {
        {0.5, 69}, {2.0, 76}, {3.0, 74},    // Dm9
        {5.0, 77}, {6.5, 74},               // Bbmaj7
        {8.5, 72}, {10.0, 76}, {11.0, 81},  // Fmaj7
        {12.5, 79}, {14.0, 74},             // C add9
    };
    Samples bells(loopSamples, 0.0f);
    for (const MelodyNote& m : melody) {
        const double freq = MidiToHz(m.note);
        MixWrapped(bells, StruckNote(4.0, [freq](double t) { return Bell(t, freq, 0.8, 0.5); }), m.beat * kBeat,
                   0.16);
    }
    LoopedEcho(bells, 0.75 * kBeat, 0.4, 0.45);
    MixWrapped(loop, bells, 0.0, 1.0);

    NormalizePeak(loop, kMusicPeakDb);
    return loop;
}

Samples Sub() {
    // 60 beats a minute, two bars of four: an 8 s loop of a music-box arpeggio in F.
    constexpr double kBeat = 1.0;
    constexpr double kBar = 4.0 * kBeat;
    const std::vector<Chord> chords = {
        {{53, 57, 60, 64}},  // Fmaj7
        {{55, 58, 62, 65}},  // Gm7
    };
    const std::vector<std::vector<int>> arpeggios = {
        {65, 72, 69, 76, 72, 69, 72, 76},
        {67, 74, 70, 77, 74, 70, 74, 77},
    };
    const int bassNotes[] = {41, 43};
    const double loopSeconds = kBar * static_cast<double>(chords.size());
    Samples loop(SampleCount(loopSeconds), 0.0f);

    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double barStart = kBar * bar;
        for (int note : chords[bar].notes) {
            MixWrapped(loop, PadNote(MidiToHz(note), 1.2, kBar - 1.2, 1.6), barStart, 0.05);
        }
        MixWrapped(loop, PadNote(MidiToHz(bassNotes[bar]), 0.6, kBar - 0.6, 1.0), barStart, 0.2);
    }

    Samples box(loop.size(), 0.0f);
    for (std::size_t bar = 0; bar < arpeggios.size(); ++bar) {
        for (std::size_t i = 0; i < arpeggios[bar].size(); ++i) {
            const double freq = MidiToHz(arpeggios[bar][i]);
            // Accent the downbeats a little, as a hand-wound box does.
            const double gain = (i % 4 == 0) ? 0.2 : 0.14;
            MixWrapped(box, StruckNote(2.0, [freq](double t) { return Mallet(t, freq, 0.45); }),
                       kBar * bar + 0.5 * kBeat * i, gain);
        }
    }
    LoopedEcho(box, 0.75 * kBeat, 0.3, 0.3);
    MixWrapped(loop, box, 0.0, 1.0);

    NormalizePeak(loop, kMusicPeakDb);
    return loop;
}

}  // namespace synth::music
