#pragma once
#include <functional>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Waits on the frame loop. Each resumes its task in FrameScheduler::Tick, in the update phase,
// and never counts the frame it was started in. A cancelled token throws
// OperationCanceledException into the task at the wait, inside the cancelling call (at once when
// the token is already cancelled).

namespace engine {

// Scaled game time (Time::deltaTime): ends in the Tick of the first later frame whose summed
// deltaTime reaches `seconds`. With timeScale 0 it never ends; with 2 it takes half the frames.
// Zero or less ends at once.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayMs(int milliseconds, CancellationToken token = {});

// Tests the predicate once per frame, in Tick (not at the call); ends in the first Tick where it
// is true. A predicate that throws ends the wait with that exception.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

// Resumes in the next frame's Tick.
Task<> Yield(CancellationToken token = {});

}  // namespace engine
