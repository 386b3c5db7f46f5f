#pragma once
// Qt's own texts (standard buttons, file, folder, colour and print dialogs,
// the overwrite question, input boxes) in the program's language, Brazilian
// Portuguese, whatever the system's locale: Qt's file, and our own words for
// the few texts it leaves in English.

// Installs Qt's Brazilian Portuguese translations into the running
// application, once; later calls do nothing. False when the translation file
// cannot be loaded: Qt's texts then stay in English.
bool InstalaTraducoesQt();
