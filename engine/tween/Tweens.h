#pragma once
// The whole tweening library in one include.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
