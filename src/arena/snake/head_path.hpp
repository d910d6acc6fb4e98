// The recorded path of a snake's head, newest sample first. A ring over one block of memory: the
// body follows it every step for every snake, so adding and trimming never allocate once the
// ring has grown to the body's length.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

template <class T>
class HeadPath {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Index 0 is the newest sample.
    const T& operator[](std::size_t i) const { return ring_[(first_ + i) & mask_]; }
    void push_front(const T& v) {
        if (size_ == ring_.size()) grow();
        first_ = (first_ + mask_) & mask_;
        ring_[first_] = v;
        ++size_;
    }
    void pop_back() {
        if (size_) --size_;
    }
    void clear() { size_ = 0; }
    std::size_t capacity() const { return ring_.size(); }
    // Makes room for `n` samples at once, so the steps that fill them never allocate.
    void reserve(std::size_t n) {
        if (n <= ring_.size()) return;
        std::size_t to = ring_.empty() ? 64 : ring_.size();
        while (to < n) to *= 2;
        regrow(to);
    }

private:
    void grow() { regrow(ring_.empty() ? 64 : ring_.size() * 2); }
    void regrow(std::size_t n) {
        std::vector<T> next(n);
        for (std::size_t i = 0; i < size_; ++i) next[i] = (*this)[i];
        ring_ = std::move(next);
        first_ = 0;
        mask_ = n - 1;
    }
    std::vector<T> ring_;
    std::size_t first_ = 0, size_ = 0, mask_ = 0;
};
