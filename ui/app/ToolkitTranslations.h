#pragma once

// Loads the toolkit's own translations for the user's language, so that its
// standard dialogs and buttons (the printer dialog, a message box's OK) speak
// it. The program's own texts are not translated and stay as they are. Needs
// the QApplication.
void LoadToolkitTranslations();
