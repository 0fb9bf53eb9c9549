#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// Live components of one kind in the order they were created; removal is constant time and
// leaves a gap that is squeezed out once gaps make up half of the list.
template <typename T>
class ComponentList {
 public:
  void Add(T* item) {
    if (index_.count(item)) return;
    index_[item] = items_.size();
    items_.push_back(item);
  }

  void Remove(T* item) {
    auto it = index_.find(item);
    if (it == index_.end()) return;
    items_[it->second] = nullptr;
    index_.erase(it);
    if (++gaps_ * 2 > items_.size()) Compact();
  }

  // May hold nullptr where an item was removed.
  const std::vector<T*>& Items() const { return items_; }
  size_t Count() const { return index_.size(); }

 private:
  void Compact() {
    std::vector<T*> kept;
    kept.reserve(index_.size());
    for (T* item : items_) {
      if (!item) continue;
      index_[item] = kept.size();
      kept.push_back(item);
    }
    items_ = std::move(kept);
    gaps_ = 0;
  }

  std::vector<T*> items_;
  std::unordered_map<T*, size_t> index_;
  size_t gaps_ = 0;
};

}  // namespace engine
