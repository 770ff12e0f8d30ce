#pragma once

// Loads the toolkit's own translations for the user's language, so that its
// standard dialogs, buttons and menus (the printer dialog, a message box's OK,
// a text box's Copy and Paste) speak it. The program's own texts are not
// translated and stay as they are. Needs the QApplication; only the first
// call loads, so each dialog calls it before it is built and the program also
// calls it once its first window is up.
void LoadToolkitTranslations();
