-- Cuewright's keys in the editor of subtitle scripts (*.ass, *.ssa), for FAR 3.
-- Copy this file into %FARPROFILE%\Macros\scripts (by default
-- %APPDATA%\Far Manager\Profile\Macros\scripts) and restart FAR, or type
-- lm:load on its command line. To change a key, edit its key="..."; to
-- remove them all, delete the file and restart FAR (or lm:load).
-- The plugin's help (F1 in any of its menus, topic "Macros") lists every
-- command that Plugin.Call can name here.

Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF1"; description="Cuewright: Set start from player";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "SetStart") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF2"; description="Cuewright: Set end from player";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "SetEnd") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF3"; description="Cuewright: Set end and go to next line";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "SetEndNext") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF4"; description="Cuewright: Set end and start the next";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "SetEndStartNext") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF5"; description="Cuewright: Play the line";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "PlayLine") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF6"; description="Cuewright: Play before the start";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "PlayBefore") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF7"; description="Cuewright: Play after the end";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "PlayAfter") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF8"; description="Cuewright: Pause";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "Pause") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF9"; description="Cuewright: Start one frame earlier";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "StartFrameEarlier") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF10"; description="Cuewright: Start one frame later";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "StartFrameLater") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF11"; description="Cuewright: End one frame earlier";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "EndFrameEarlier") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltF12"; description="Cuewright: End one frame later";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "EndFrameLater") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltHome"; description="Cuewright: Seek to the line's start";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "SeekStart") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltPgUp"; description="Cuewright: Seek to previous keyframe";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "PrevKeyframe") end }
Macro { area="Editor"; filemask="*.ass,*.ssa"; key="CtrlAltPgDn"; description="Cuewright: Seek to next keyframe";
  action=function() Plugin.Call("1EE002FB-FF10-40B3-B73A-E944DDC1C310", "NextKeyframe") end }
