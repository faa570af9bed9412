// TMusicControl: the command that starts a music (making it the application's current one) or stops it.
#pragma once

#include "core/command.h"

namespace quor {

class TMusic;

class TMusicControl : public TCommand {
public:
  enum : std::uint8_t { KindPlay = 0, KindStop = 1 };

  void DeclareProperties(TQuorPropertyList& List) override;
  // Play starts Music from its beginning (none: nothing happens); stop leaves sounding notes
  // to their end; other kinds do nothing.
  void Execute() override;

  std::uint8_t Kind = KindPlay;
  TMusic* Music = nullptr;
};

} // namespace quor
