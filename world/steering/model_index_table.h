// TModelIndexTable: where each model of one list stands in it, found by the model's address in a
// flat open-addressed table of list indices (one probe or two where a node-based map would chase
// pointers).
#pragma once

#include "world/model.h"

#include <cstdint>
#include <vector>

namespace quor {

class TModelIndexTable {
public:
  // Room for the list's models before the table first grows.
  explicit TModelIndexTable(const TModelList& List);

  // Takes in the model at Index in the list; false, and nothing changes, when the same model is
  // in the table already.
  bool Insert(std::int32_t Index);
  // Model's index, or -1 when it is not in the table.
  std::int32_t Find(const TModel& Model) const;

private:
  std::size_t Home(const TModel* Model) const;
  void Grow();

  const TModelList& List;
  std::vector<std::int32_t> Entries;  // list indices, -1 where free; a power of two long, at most half full
  std::size_t Count = 0;
};

} // namespace quor
