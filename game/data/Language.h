#pragma once
#include <cstdint>

// The player's language: the value of ConfigUser::Language and the index of every per-language text.
enum class Language : int32_t {
    English = 0,
    Japanese = 1,
};
