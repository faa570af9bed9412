// The transform commands' shared properties.
#include "render/transform_command.h"

#include "render/transform.h"

namespace quor {

// Declares the three transform properties ahead of a subclass's own, provided the subclass calls
// this first.
void TTransformCommand::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TTransformCommand::Scale>("Scale", PropVector3).Default(TVector3{1.0f, 1.0f, 1.0f});
  List.AddProperty<&TTransformCommand::Translate>("Translate", PropVector3);
  List.AddProperty<&TTransformCommand::Rotate>("Rotate", PropVector3);
}

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// arguments.
void TTransformCommand::ApplyTransform() const { quor::ApplyTransform(Translate, Rotate, Scale); }

} // namespace quor
