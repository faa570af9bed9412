// The expression benchmark's formula written in Lua and run by LuaJIT's interpreter with its compiler
// off (as `luajit -joff` runs), with the engine's Noise3 as a C function: the yardstick for the machine.
#pragma once

#include "math/noise.h"

#include <lua.hpp>
#include <luajit.h>

#include <stdexcept>

namespace quor::bench {

class TLuaJitFormula {
public:
  TLuaJitFormula() : State(luaL_newstate()) {
    luaL_openlibs(State);
    luaJIT_setmode(State, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    lua_register(State, "noise3", Noise3Function);
    if (luaL_loadstring(State, Source) != 0 || lua_pcall(State, 0, 1, 0) != 0)
      throw std::runtime_error(lua_tostring(State, -1));
    Image = luaL_ref(State, LUA_REGISTRYINDEX);
  }
  ~TLuaJitFormula() { lua_close(State); }
  TLuaJitFormula(const TLuaJitFormula&) = delete;
  TLuaJitFormula& operator=(const TLuaJitFormula&) = delete;

  // Shades a Side x Side image and answers the last pixel's r + g + b.
  double RunImage(int Side, float Time) {
    lua_rawgeti(State, LUA_REGISTRYINDEX, Image);
    lua_pushinteger(State, Side);
    lua_pushnumber(State, Time);
    lua_call(State, 2, 1);
    const double Result = lua_tonumber(State, -1);
    lua_pop(State, 1);
    return Result;
  }

private:
  static int Noise3Function(lua_State* L) {
    lua_pushnumber(L, Noise3(static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2)),
                             static_cast<float>(lua_tonumber(L, 3))));
    return 1;
  }

  // The same steps as the benchmark's code: N, then V clamped to [0, 1], then the colour.
  static constexpr const char* Source = R"(
    local noise3 = noise3
    return function(side, time)
      local pixel = { r = 0, g = 0, b = 0 }
      for y = 0, side - 1 do
        for x = 0, side - 1 do
          local px, py = x * (1 / side), y * (1 / side)
          local n = noise3(px * 4, py * 4, time)
          local v = (n * 0.5 + 0.5) * 1.2 - 0.1
          if v < 0 then v = 0 elseif v > 1 then v = 1 end
          if v > 0.5 then pixel.r = v * v else pixel.r = 1 - v end
          pixel.g = v
          pixel.b = n * n
        end
      end
      return pixel.r + pixel.g + pixel.b
    end)";

  lua_State* State;
  int Image = LUA_NOREF;
};

} // namespace quor::bench
