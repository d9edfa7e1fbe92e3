#pragma once
// The editor's questions and messages on the screen, in the user's
// language: error boxes for files, the save questions, the save-as file
// dialog, the find and replace dialogs and the replace prompt.

#include <cstdint>

#include "platform/editor/editor_dialog.h"
#include "platform/views/rect.h"

class Desktop;

// Installs EditorDialogOnScreen as the editors' dialog function, showing
// its dialogs on the desktop of the running application. Called once at
// start-up.
void InstallEditorDialogs();
std::uint16_t EditorDialogOnScreen(Desktop& desktop, EditorDialogKind kind, EditorDialogInfo& info);

// Where the replace prompt goes (desktop coordinates): a 40 x 7 box centred
// at the top, or at the bottom when the cursor's row would be under it.
Rect ReplacePromptBounds(Point desktopSize, int cursorRowOnDesktop);
