#pragma once
// The IDF folder chooser: asks for a folder through the dialog layer until
// the user picks one that holds "*.idf" files (it becomes DiretorioIDF, with
// its closing "/") or gives up (DiretorioIDF stays as it was).

// True when a folder was chosen.
bool MostraFrmDriveIdf();
