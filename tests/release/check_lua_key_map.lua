-- Runs the FAR 3 key map in a real Lua, with LuaMacro's two globals stood in
-- for: every Macro must be one LuaMacro takes (area, filemask, key, an action
-- function), and each action, run, must make one Plugin.Call with the one
-- GUID of them all (the unit test holds it to the plugin's) and a name. Prints
-- "KEY NAME" a line for the caller to compare.
-- Usage: lua5.4 check_lua_key_map.lua MAP.lua
local mapFile = arg[1]
local guid
local calls
local macros = {}
local env = {
  Macro = function(m) macros[#macros + 1] = m end,
  Plugin = {Call = function(...) calls[#calls + 1] = table.pack(...) end},
}
local chunk = assert(loadfile(mapFile, "t", env))
chunk()
assert(#macros > 0, "no Macro in " .. mapFile)
for i, m in ipairs(macros) do
  local where = mapFile .. ": Macro " .. i
  assert(type(m) == "table", where .. " is not a table")
  assert(m.area == "Editor", where .. ": area is not Editor")
  assert(m.filemask == "*.ass,*.ssa", where .. ": filemask is not *.ass,*.ssa")
  assert(type(m.key) == "string" and m.key ~= "", where .. ": no key")
  assert(type(m.description) == "string", where .. ": no description")
  assert(type(m.action) == "function", where .. ": no action")
  calls = {}
  m.action()
  assert(#calls == 1, where .. ": the action makes " .. #calls .. " calls, not one")
  local call = calls[1]
  assert(call.n == 2, where .. ": Plugin.Call with " .. call.n .. " arguments, not two")
  guid = guid or call[1]
  assert(call[1] == guid, where .. ": Plugin.Call for " .. tostring(call[1]) .. ", not " .. guid)
  assert(type(call[2]) == "string", where .. ": the name is not a string")
  print(m.key .. " " .. call[2])
end
