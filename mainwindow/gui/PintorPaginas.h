#pragma once
// What a print job or the print preview paints: the plan or a sheet. The
// preview window and the print command take one and call it on the printer
// they set up.

class QPrinter;

class PintorPaginas {
public:
    virtual ~PintorPaginas() = default;
    // Paints every page of the job on `impressora`, already begun with its
    // orientation and margins, starting a new page between pages. False when
    // the painting failed.
    virtual bool Pinta(QPrinter& impressora) = 0;
};
