// A benchmark formula written in Lua and run by LuaJIT's interpreter with its compiler off (as
// `luajit -joff` runs), with the engine's Noise3 as the C function noise3: the yardstick for the machine.
#pragma once

#include "math/noise.h"

#include <lua.hpp>
#include <luajit.h>

#include <stdexcept>

namespace quor::bench {

class TLuaJitFormula {
public:
  // Source returns a function (side, time) that shades a side x side image and answers a sum of the
  // last pixel's colour, so that nothing it computes is dead.
  explicit TLuaJitFormula(const char* Source) : State(luaL_newstate()) {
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

  lua_State* State;
  int Image = LUA_NOREF;
};

} // namespace quor::bench
