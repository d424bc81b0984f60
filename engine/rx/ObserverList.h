#pragma once
#include <algorithm>
#include <iterator>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rx/Observer.h"

namespace engine::detail {

// The subscribers of a subject or a reactive property. Subscribers may subscribe or dispose while
// a value goes out: new ones wait for the next value, disposed ones get nothing more, and nobody's
// callback is freed while it runs (dead entries are swept once no notification is running).
template <class T>
class ObserverList {
public:
    uint64_t Add(Observer<T> observer) {
        const uint64_t id = nextId_++;
        nodes_.push_back(std::make_unique<Node>(Node{id, std::move(observer), true}));
        return id;
    }

    void Remove(uint64_t id) {
        for (auto& node : nodes_) {
            if (node->id == id && node->live) {
                node->live = false;
                hasDead_ = true;
                break;
            }
        }
        Sweep();
    }

    // Delivers to one observer only (a new subscriber's first value), the same stored instance
    // that later values reach, so a stateful handler keeps its state.
    void NextTo(uint64_t id, const T& value) {
        Running running(*this);
        for (size_t i = 0; i < nodes_.size(); ++i) {
            Node* node = nodes_[i].get();
            if (node->id == id && node->live) {
                node->observer.Next(value);
                return;
            }
        }
    }

    void Next(const T& value) {
        Running running(*this);
        const size_t count = nodes_.size();
        for (size_t i = 0; i < count; ++i) {
            Node* node = nodes_[i].get();
            if (node->live) node->observer.Next(value);
        }
    }

    // Tells everyone the stream has ended, then lets them all go.
    void Completed() {
        {
            Running running(*this);
            const size_t count = nodes_.size();
            for (size_t i = 0; i < count; ++i) {
                Node* node = nodes_[i].get();
                if (!node->live) continue;
                node->live = false;
                hasDead_ = true;
                node->observer.Completed();
            }
        }
        Sweep();
    }

    size_t size() const {
        return static_cast<size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return n->live; }));
    }

private:
    struct Node {
        uint64_t id;
        Observer<T> observer;
        bool live;
    };
    // Counts running notifications, also when a subscriber throws.
    struct Running {
        explicit Running(ObserverList& l) : list(l) { ++list.depth_; }
        ~Running() {
            --list.depth_;
            list.Sweep();
        }
        ObserverList& list;
    };
    void Sweep() {
        if (depth_ > 0 || !hasDead_) return;
        // Free the dead only once the list is whole again: their callbacks' destructors may
        // dispose further subscriptions of this very list.
        auto firstDead = std::stable_partition(nodes_.begin(), nodes_.end(), [](const auto& n) { return n->live; });
        std::vector<std::unique_ptr<Node>> dead(std::make_move_iterator(firstDead), std::make_move_iterator(nodes_.end()));
        nodes_.erase(firstDead, nodes_.end());
        hasDead_ = false;
    }

    std::vector<std::unique_ptr<Node>> nodes_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool hasDead_ = false;
};

}  // namespace engine::detail
