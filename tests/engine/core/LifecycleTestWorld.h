#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tests/support/TestWorld.h"

namespace coretest {

// Where Recorders write; set by the fixture for the length of one test.
inline std::vector<std::string>* journal = nullptr;

// Writes every lifecycle step it receives into the journal as "NAME:Step".
class Recorder : public engine::Component {
public:
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) {
        if (journal != nullptr) journal->push_back((tag.empty() ? name() : tag) + ":" + step);
    }
};

class Other : public engine::Component {};

// A headless world whose Recorders journal into events.
class LifecycleTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        journal = &events;
    }
    void TearDown() override {
        TestWorld::TearDown();
        journal = nullptr;
    }
    int IndexOf(const std::string& e) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == e) return static_cast<int>(i);
        return -1;
    }
    int CountOf(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> events;
};

}  // namespace coretest
