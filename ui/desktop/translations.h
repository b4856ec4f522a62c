#pragma once

// Loads Qt's own translations for the system's language, so the standard
// context menus and buttons speak it; without them installed Qt stays English.
void LoadQtTranslations();
