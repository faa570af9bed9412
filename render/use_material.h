// TUseMaterial: makes a material (or none) current for the commands that follow.
#pragma once

#include "core/command.h"
#include "render/material.h"

namespace quor {

class TUseMaterial : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;

  TMaterial* Material = nullptr;
};

} // namespace quor
