// Test helper: a game that shows whether the A key is down, for the tests of focus loss.
#pragma once

namespace quor::test {

// The whole window is white while A is down, black otherwise.
inline constexpr const char* KeyLampProject = R"(<Project>
  <Mesh Name="Block"><Producers><MeshBox Scale="8 8 1"/></Producers></Mesh>
  <Model Name="Lamp">
    <OnRender><RenderMesh Mesh="Block"/></OnRender>
    <OnUpdate>
      <Expression Expression="Lamp.Scale.X = 0;"/>
      <KeyPress Keys="a"><OnPressed><Expression Expression="Lamp.Scale.X = 1;"/></OnPressed></KeyPress>
    </OnUpdate>
  </Model>
  <Application Caption="Key Lamp"><OnLoaded><SpawnModel Model="Lamp" SpawnStyle="itself"/></OnLoaded></Application>
</Project>)";

} // namespace quor::test
