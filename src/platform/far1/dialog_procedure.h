// The one dialog procedure the FAR 1.7x side hands to DialogEx. FAR gives the
// procedure no pointer of the plugin's own, and its dialogs are modal, so the
// events of the dialog being run are kept by the facade while it runs.
#pragma once

#include "../far.h"

namespace far1 {

// Tells the running dialog's events of clicks and edits, then passes every
// message on to DefDlgProc and returns what it gives.
long WINAPI dialogProcedure(HANDLE dialog, int message, int param1, long param2);

}  // namespace far1
