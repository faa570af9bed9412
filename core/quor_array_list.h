// TQuorArrayList: the growable array of object pointers used everywhere, owning or reference-only.
#pragma once

#include "platform/fatal_error.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quor {

[[noreturn]] void FailBadIndex();
// The same failure for an index that project data gave, naming where it came from ("TNote.SoundIndex").
[[noreturn]] void FailBadIndex(const char* Reading);

// Growth rule: +4 cells up to 8, +16 up to 64, then +25%.
constexpr std::int32_t GrowCapacity(std::int32_t Capacity) {
  if (Capacity > 64) return Capacity + Capacity / 4;
  if (Capacity > 8) return Capacity + 16;
  return Capacity + 4;
}

template <typename T>
class TQuorArrayList {
public:
  TQuorArrayList() = default;
  virtual ~TQuorArrayList() {
    Clear();
    std::free(Items);
  }
  TQuorArrayList(const TQuorArrayList&) = delete;
  TQuorArrayList& operator=(const TQuorArrayList&) = delete;

  // A list that never frees its items.
  static TQuorArrayList* CreateReferenced() {
    auto* List = new TQuorArrayList();
    List->ReferenceOnly = true;
    return List;
  }

  void Add(T* Item) {
    if (Count == Capacity) Grow();
    Items[Count++] = Item;
    ++Revision;
  }
  void Push(T* Item) { Add(Item); }

  T* Get(std::int32_t Index) const {
    CheckIndex(Index);
    return Items[Index];
  }
  // Get of an index read from the class and property Reading names ("TNote.SoundIndex").
  T* GetReading(std::int32_t Index, const char* Reading) const {
    if (Index < 0 || Index >= Count) FailBadIndex(Reading);
    return Items[Index];
  }
  // Replaces the item without freeing the old one.
  void Put(std::int32_t Index, T* Item) {
    CheckIndex(Index);
    Items[Index] = Item;
    ++Revision;
  }
  std::int32_t IndexOf(const T* Item) const {
    for (std::int32_t I = 0; I < Count; ++I)
      if (Items[I] == Item) return I;
    return -1;
  }
  void RemoveAt(std::int32_t Index) {
    CheckIndex(Index);
    T* Item = Items[Index];
    std::memmove(Items + Index, Items + Index + 1, sizeof(T*) * static_cast<std::size_t>(Count - Index - 1));
    --Count;
    ++Revision;
    FreeItem(Item);
  }
  void Remove(const T* Item) { RemoveAt(IndexOf(Item)); }
  // Constant-time removal that moves the last item into the hole; order is not kept.
  // The index is checked like every other.
  void SwapRemove(std::int32_t Index) {
    CheckIndex(Index);
    T* Item = Items[Index];
    if (Count > 1 && Index != Count - 1) Items[Index] = Items[Count - 1];
    --Count;
    ++Revision;
    FreeItem(Item);
  }
  // Removes every item for which Drop(Item) holds, keeping the order of the rest, in one pass (where
  // removing them one by one would move the rest once per item); frees them when the list owns them.
  template <typename TDrop>
  void RemoveWhere(TDrop&& Drop) {
    std::int32_t Kept = 0;
    for (std::int32_t I = 0; I < Count; ++I) {
      T* const Item = Items[I];
      if (Drop(Item))
        FreeItem(Item);
      else
        Items[Kept++] = Item;
    }
    if (Kept != Count) ++Revision;
    Count = Kept;
  }
  T* Last() const { return Get(Count - 1); }
  // Frees the popped item when the list owns its items; reference-only lists are the usual callers.
  T* Pop() {
    T* Item = Last();
    RemoveAt(Count - 1);
    return Item;
  }
  void Clear() {
    if (ReferenceOnly) {
      Count = 0;
      ++Revision;
      return;
    }
    while (Count > 0) RemoveAt(Count - 1);
  }

  std::int32_t GetCount() const { return Count; }
  std::int32_t GetCapacity() const { return Capacity; }
  bool IsReferenceOnly() const { return ReferenceOnly; }
  // Changes whenever an item is added, replaced or removed, so what was derived from the items can
  // tell that it is stale.
  std::uint32_t GetRevision() const { return Revision; }
  T* const* begin() const { return Items; }
  T* const* end() const { return Items + Count; }

protected:
  void Revise() { ++Revision; }

  bool ReferenceOnly = false;

private:
  void CheckIndex(std::int32_t Index) const {
    if (Index < 0 || Index >= Count) FailBadIndex();
  }
  void Grow() {
    const std::int32_t NewCapacity = GrowCapacity(Capacity);
    auto* NewItems = static_cast<T**>(std::realloc(Items, sizeof(T*) * static_cast<std::size_t>(NewCapacity)));
    if (!NewItems) FailOutOfMemory();
    Items = NewItems;
    Capacity = NewCapacity;
  }
  void FreeItem(T* Item) {
    if (!ReferenceOnly && Item) delete Item;
  }

  T** Items = nullptr;
  std::int32_t Capacity = 0;
  std::int32_t Count = 0;
  std::uint32_t Revision = 0;
};

} // namespace quor
