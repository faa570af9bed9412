// TTransformCommand: the scale, translation and rotation shared by the transform commands.
#pragma once

#include "core/command.h"

namespace quor {

class TTransformCommand : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  TVector3 Scale;
  TVector3 Translate;
  TVector3 Rotate;  // in turns

protected:
  // Translates, rotates and scales the current matrix.
  void ApplyTransform() const;
};

} // namespace quor
