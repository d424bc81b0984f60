#pragma once
// The whole task library in one include.
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenOnDestroy.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
