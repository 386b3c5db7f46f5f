#pragma once
// The IDF folder chooser: asks for a folder through the dialog layer until
// the user picks one that holds "*.idf" files (it becomes DiretorioIDF, with
// its closing "/"; a folder other than the one held discards the loaded
// results) or gives up (DiretorioIDF stays as it was).

// True when a folder was chosen.
bool MostraFrmDriveIdf();
