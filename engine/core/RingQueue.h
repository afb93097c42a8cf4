#pragma once
// A first-in first-out queue over one growing buffer: once it has held its largest size, pushing
// and popping allocate nothing (a std::deque keeps freeing and allocating blocks as it walks).

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

template <class T>
class RingQueue {
public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() {
        head_ = 0;
        count_ = 0;
    }
    void push_back(T value) {
        if (count_ == items_.size()) Grow();
        items_[(head_ + count_) % items_.size()] = std::move(value);
        ++count_;
    }
    void pop_front() {
        ZD_ASSERT(count_ > 0, "pop_front on an empty RingQueue");
        head_ = (head_ + 1) % items_.size();
        --count_;
    }
    const T& front() const {
        ZD_ASSERT(count_ > 0, "front of an empty RingQueue");
        return items_[head_];
    }
    const T& operator[](size_t i) const { return items_[(head_ + i) % items_.size()]; }

private:
    void Grow() {
        std::vector<T> bigger(items_.empty() ? 16 : items_.size() * 2);
        for (size_t i = 0; i < count_; ++i)
            bigger[i] = std::move(items_[(head_ + i) % items_.size()]);
        items_.swap(bigger);
        head_ = 0;
    }
    std::vector<T> items_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace eng
