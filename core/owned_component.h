// TOwnedComponent: storage of a PropComponent property, a single child the component owns.
#pragma once

namespace quor {

class TQuorComponent;

class TOwnedComponent {
public:
  TOwnedComponent() = default;
  ~TOwnedComponent();
  TOwnedComponent(const TOwnedComponent&) = delete;
  TOwnedComponent& operator=(const TOwnedComponent&) = delete;

  TQuorComponent* Get() const { return Child; }
  // Destroys the held child first when it differs from the new one.
  void Reset(TQuorComponent* NewChild);

private:
  TQuorComponent* Child = nullptr;
};

} // namespace quor
