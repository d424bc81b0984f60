#pragma once
#include <cstdint>

// The outcome of every dialog.
enum class DialogResult : int32_t {
    OK = 0,
    Cancel = 1,
};
