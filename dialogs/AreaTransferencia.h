#pragma once
// The clipboard's text as the point-table editor uses it: the window gives
// the system's clipboard, tests a string of their own.

#include <string>

class AreaTransferencia {
public:
    virtual ~AreaTransferencia() = default;
    virtual std::string Texto() const = 0;
    virtual void DefineTexto(const std::string& texto) = 0;
};
