#pragma once
#include <cstdint>

// Ids of the master records. Scene objects carry one of these to name their record; every value
// here must have its record in the shipped tables.

enum class QuestionItem : int32_t { Item01 = 0, Item02 = 1, Item03 = 2, Item04 = 3 };

enum class LockedItem : int32_t { Item01 = 0, Item02 = 1, Item03 = 2, Item04 = 3 };

enum class PickupItem : int32_t { Item01 = 0, Item02 = 1, Item03 = 2, Item04 = 3 };

enum class InfoItem : int32_t {
    Item01 = 0,
    Item02 = 1,
    Item03 = 2,
    Item04 = 3,
    Item05 = 4,
    Item06 = 5,
    Item07 = 6,
    Item08 = 7,
    Item09 = 8,
    Item10 = 9,
};

enum class LetterNo : int32_t {
    No1 = 0,
    No2 = 1,
    No3 = 2,
    No4 = 3,
    No5 = 4,
    No6 = 5,
    No7 = 6,
    No8 = 7,
    No9 = 8,
    No10 = 9,
    No11 = 10,
    No12 = 11,
    No13 = 12,
    No14 = 13,
    No15 = 14,
    No16 = 15,
    No17 = 16,
    No18 = 17,
    No19 = 18,
};

// 999 among a play's unlocked events marks the play as cleared.
enum class ScenarioEvent : int32_t { No00 = 0, No01 = 1, No02 = 2, No03 = 3, No04 = 4, No05 = 5, No06 = 6, Clear = 999 };

// The kind of a scenario event (ScenarioEventMaster::EventType).
enum class EventType : int32_t { Letter = 0, PickedItem = 1, Clear = 2 };
