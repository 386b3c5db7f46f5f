#include "quarnel32/FonteBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Large enough that a file is read in few calls, small enough that the window
// stays a fraction of the entity arrays of a large drawing.
constexpr size_t kJanela = size_t{1} << 18;
}

FonteBytes::~FonteBytes() { Fecha(); }

bool FonteBytes::Abre(const OrigemBytes& origem, int64_t inicio)
{
    Fecha();
    if (origem.memoria) return AbreMemoria(origem.memoria, inicio);
    fd_ = ::open(origem.caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Fecha();
        return false;
    }
    tamanho_ = st.st_size;
    if (inicio < 0 || inicio > tamanho_ || ::lseek(fd_, inicio, SEEK_SET) < 0) {
        Fecha();
        return false;
    }
    // A small file gets a window of its own size; a large one grows on demand.
    const int64_t restante = tamanho_ - inicio + 1;
    dados_.resize(static_cast<size_t>(std::clamp<int64_t>(restante, 4096, static_cast<int64_t>(kJanela))));
    base_ = dados_.data();
    pos_ = fim_ = 0;
    inicioJanela_ = inicio;
    lidoAteOFim_ = false;
    falha_ = false;
    return true;
}

// The whole window is the bytes in memory, read to the end from the start.
bool FonteBytes::AbreMemoria(std::shared_ptr<const std::string> memoria, int64_t inicio)
{
    tamanho_ = static_cast<int64_t>(memoria->size());
    if (inicio < 0 || inicio > tamanho_) return false;
    memoria_ = std::move(memoria);
    base_ = memoria_->data();
    pos_ = static_cast<size_t>(inicio);
    fim_ = memoria_->size();
    inicioJanela_ = 0;
    lidoAteOFim_ = true;
    falha_ = false;
    return true;
}

void FonteBytes::Fecha()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::vector<char>().swap(dados_);
    memoria_.reset();
    base_ = nullptr;
    pos_ = fim_ = 0;
}

// Moves the unread bytes to the front and reads more behind them; the window
// doubles when one value fills it.
bool FonteBytes::Carrega()
{
    if (lidoAteOFim_ || fd_ < 0) return false;
    if (pos_ > 0) {
        std::memmove(dados_.data(), dados_.data() + pos_, fim_ - pos_);
        inicioJanela_ += static_cast<int64_t>(pos_);
        fim_ -= pos_;
        pos_ = 0;
    }
    if (fim_ == dados_.size()) {
        dados_.resize(dados_.size() * 2);
        base_ = dados_.data();
    }
    for (;;) {
        const ssize_t n = ::read(fd_, dados_.data() + fim_, dados_.size() - fim_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            falha_ = true;
            lidoAteOFim_ = true;
            return false;
        }
        if (n == 0) {
            lidoAteOFim_ = true;
            return false;
        }
        fim_ += static_cast<size_t>(n);
        return true;
    }
}

bool FonteBytes::Garante(size_t n)
{
    while (fim_ - pos_ < n) {
        if (!Carrega()) return false;
    }
    return true;
}

bool FonteBytes::AteDelimitador(char delimitador, std::string_view& resto)
{
    size_t procurado = pos_;
    for (;;) {
        const void* achado = std::memchr(base_ + procurado, delimitador, fim_ - procurado);
        if (achado) {
            const size_t fimValor = static_cast<size_t>(static_cast<const char*>(achado) - base_);
            resto = std::string_view(base_ + pos_, fimValor - pos_);
            return true;
        }
        const size_t jaVisto = fim_ - pos_;
        if (!Carrega()) {
            resto = std::string_view(base_ + pos_, fim_ - pos_);
            return false;
        }
        procurado = pos_ + jaVisto;
    }
}
