#pragma once
// The whole reactive-streams library in one include.
#include "engine/rx/Disposable.h"
#include "engine/rx/EveryUpdate.h"
#include "engine/rx/Interval.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
