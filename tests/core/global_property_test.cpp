// Properties bound to global storage: every instance reads and writes the same cells.
#include "core/component_manager.h"
#include "tests/support/fatal_error_capture.h"

namespace quor {
namespace {

// Lives at namespace scope and nothing resets it, so a value set by one test in this file stays
// for the tests that run after it.
TVector3 SharedSetting;

class TGlobalSettings : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override {
    TQuorComponent::DeclareProperties(List);
    List.AddGlobalProperty<&SharedSetting>("Setting", PropVector3);
  }
};
QUOR_REGISTER_TEST_CLASS(TGlobalSettings, 205);

class GlobalProperty : public test::ThrowingFatalErrors {};

TEST_F(GlobalProperty, EveryInstanceReachesTheSameStorage) {
  const std::unique_ptr<TGlobalSettings> First(CreateComponent<TGlobalSettings>());
  const std::unique_ptr<TGlobalSettings> Second(CreateComponent<TGlobalSettings>());
  // Looked up through First but used with Second too, which works because both are instances of
  // one class.
  const TQuorProperty& Setting = *First->GetProperties().FindByName("Setting");
  TPropertyValue Value;
  Value.Vector3Value = {1, 2, 3};
  First->SetProperty(Setting, Value);
  EXPECT_EQ(SharedSetting, (TVector3{1, 2, 3}));
  // A fresh value, so {1, 2, 3} can only have come from the storage reached through Second, which
  // was never set itself.
  TPropertyValue Read;
  Second->GetProperty(Setting, Read);
  EXPECT_EQ(Read.Vector3Value, (TVector3{1, 2, 3}));
  // Element 2 of the vector is Z; comparing addresses rules out an equal copy.
  EXPECT_EQ(Second->GetPropertyAddress(Setting, 2), &SharedSetting.Z);
  EXPECT_TRUE(First->Changed) << "a global value set through a component still marks it";
}

} // namespace
} // namespace quor
