#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks an element raises (a button's click, a pointer entering). Connections are
// removed by key; a callback may connect or disconnect others while the signal is being raised.
// The reactive layer wraps signals into observable streams.
template <class... Args>
class Signal {
public:
    using Key = uint64_t;

    Key Connect(std::function<void(Args...)> fn) {
        const Key key = nextKey_++;
        slots_.push_back({key, std::move(fn)});
        return key;
    }
    void Disconnect(Key key) {
        for (auto& s : slots_)
            if (s.key == key) s.fn = nullptr;
        dirty_ = true;
    }
    void Raise(Args... args) {
        // Only slots present when raising began are called; new ones wait for the next raise.
        ++raising_;
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            if (slots_[i].fn) {
                auto fn = slots_[i].fn;  // the slot may be disconnected while it runs
                fn(args...);
            }
        }
        if (--raising_ == 0 && dirty_) Compact();
    }
    bool empty() const {
        for (auto& s : slots_)
            if (s.fn) return false;
        return true;
    }

private:
    struct Slot {
        Key key;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        std::vector<Slot> kept;
        for (auto& s : slots_)
            if (s.fn) kept.push_back(std::move(s));
        slots_ = std::move(kept);
        dirty_ = false;
    }
    std::vector<Slot> slots_;
    Key nextKey_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
