#pragma once

namespace engine::sdl {

// Keeps a window's loop at the display's pace where the swap does not: a virtual screen or a
// driver without vertical sync returns from the swap at once, and the loop would spin on every
// core it can get. A frame whose work and swap took most of the display's frame was paced by the
// swap (or is simply slow) and gets no rest.
class FramePacer {
public:
    // Displays that do not say their rate are taken as the common one.
    static constexpr int kUnknownRefreshRate = 60;
    // Below this share of the display's frame, the swap did not wait for the display.
    static constexpr double kPacedShare = 0.9;

    // Hz; 0 or less: unknown.
    void SetRefreshRate(int hz) { frameSeconds_ = 1.0 / (hz > 0 ? hz : kUnknownRefreshRate); }
    double frameSeconds() const { return frameSeconds_; }

    // Seconds to sleep after a frame whose work and swap took `elapsed` seconds.
    double RestAfter(double elapsed) const {
        return elapsed >= 0.0 && elapsed < kPacedShare * frameSeconds_ ? frameSeconds_ - elapsed : 0.0;
    }

private:
    double frameSeconds_ = 1.0 / kUnknownRefreshRate;
};

}  // namespace engine::sdl
