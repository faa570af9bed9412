// TQuorReader and TQuorBinaryReader: rebuild a component tree from project data and resolve its references.
#pragma once

#include "core/quor_component_list.h"
#include "core/quor_input_stream.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quor {

class TQuorReader {
public:
  virtual ~TQuorReader() = default;
  // Reads one component and its subtree; with an owner list the component joins it at once
  // (and the list owns it), otherwise the caller takes ownership of the result.
  virtual TQuorComponent* ReadComponent(TQuorComponentList* OwnerList) = 0;
  virtual void BeginRead() = 0;
  // Resolves the references between the components read.
  virtual void EndRead() = 0;

  // BeginRead, the root component, EndRead. Nothing leaks when a fatal error throws midway.
  std::unique_ptr<TQuorComponent> ReadRoot();
};

class TQuorBinaryReader : public TQuorReader {
public:
  // MainStream is positioned at the first byte of the data block and ends where the block ends.
  explicit TQuorBinaryReader(TQuorInputStream& MainStream);
  ~TQuorBinaryReader() override;

  TQuorComponent* ReadComponent(TQuorComponentList* OwnerList) override;
  void BeginRead() override;
  void EndRead() override;

private:
  struct TComponentRefFixup {
    TQuorComponent** Slot;
    std::int32_t Id;
    const TQuorProperty* Property;
    const TQuorComponent* Holder;
  };
  struct TPropertyRefFixup {
    TPropertyRef* Slot;
    std::int32_t Id;
    std::uint8_t PropId;
    const TQuorProperty* Property;
    const TQuorComponent* Holder;
  };

  // Reads a value-stream property into Value, noting references to resolve later.
  void ReadValue(TQuorComponent& Component, const TQuorProperty& Property, TPropertyValue& Value);
  void ReadChildren(TQuorComponent& Component, const TQuorProperty& Property);
  TQuorInputStream& ValueStream(TPropertyType Type);
  // The component that carried Id, none for an id no component carries; fatal outside the table.
  TQuorComponent* LookUp(std::int32_t Id) const;

  TQuorInputStream& MainStream;
  std::array<std::optional<TQuorInputStream>, PropTypeCount> TypeStreams;
  std::vector<TComponentRefFixup> ComponentRefFixups;
  std::vector<TPropertyRefFixup> PropertyRefFixups;
  // Sparse, so that a crafted id cannot make the table huge; TableSize is the highest id + 1.
  std::unordered_map<std::int32_t, TQuorComponent*> ObjectTable;
  std::int64_t TableSize = 0;
  std::vector<TQuorComponent*> ComponentsRead;
  // The list and owned-component properties still to read, of every component being read.
  std::vector<const TQuorProperty*> Deferred;
  int Depth = 0;
};

} // namespace quor
