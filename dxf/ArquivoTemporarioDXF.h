#pragma once
// The file an export writes: a fresh file beside the target, with a large
// buffer, that takes the target's name only when `Conclui` succeeds. An
// export that stops early (an exception, a failed write) removes it, so any
// earlier file of that name stays as it was. Failures throw std::runtime_error.

#include <fstream>
#include <string>
#include <vector>

class ArquivoTemporarioDXF {
public:
    // Refuses a target that is a folder or a file marked read-only, and a
    // folder where no file can be created.
    explicit ArquivoTemporarioDXF(const std::string& destino);
    ~ArquivoTemporarioDXF();
    ArquivoTemporarioDXF(const ArquivoTemporarioDXF&) = delete;
    ArquivoTemporarioDXF& operator=(const ArquivoTemporarioDXF&) = delete;

    // Opened in binary mode: the writers put CR LF themselves.
    std::ostream& Fluxo() { return fluxo_; }
    // Checks every write, closes, flushes to disk and renames over the target.
    void Conclui();

private:
    std::string destino_;
    std::string temporario_;
    std::vector<char> buffer_;
    std::ofstream fluxo_;
    bool concluido_ = false;
};
