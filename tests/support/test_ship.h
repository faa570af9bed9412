// TTestShip: a test class with a property of every type the text format writes, written <TestShip> in projects.
#pragma once

#include "core/quor_component_list.h"
#include "core/owned_component.h"
#include "expr/define_variable.h"

namespace quor::test {

class TTestShip : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  float Speed = 0;
  float Shade = 0;
  TRect4 Box;
  TColor4 Tint;
  const char* Caption = nullptr;
  TDefineVariable* Counter = nullptr;
  std::int32_t Count = 0;
  TPropertyRef Watch;
  TVector3 Position;
  TQuorComponentList Parts;
  std::uint8_t Level = 0;
  TOwnedComponent Cargo;
  TQuorBool Visible = 0;
  TQuorComponentList OnUpdate;
  float Time = 0;
};

} // namespace quor::test
