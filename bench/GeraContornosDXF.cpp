/*
 * Writes a synthetic contour drawing to a DXF file, growing it until the written bytes pass a
 * target, and reports its counts and extents through `gerado`. An `Escritor` buffers every group
 * in ASCII or binary form and flushes it to the file. `GeraContornosDXF` emits an R12 or R2000
 * header and layer table, then one polyline per elevation level until the size target is met, then
 * the closing groups. The binary sentinel goes to the file before the `Escritor` exists, so the 22
 * bytes are added back to the reported size.
 */
#include "bench/GeraContornosDXF.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr double kX0 = 300000.0;    // m
constexpr double kY0 = 7500000.0;   // m
constexpr double kPasso = 2.0;      // m between vertices
constexpr double kEspacamento = 5.0;  // m between contours

// Bytes of an integer value in a binary file with two-byte codes (R13 and
// later), by the public DXF reference: 280-289 are 16-bit there too.
int LarguraInteiro(int codigo)
{
    // Example: code 90 takes 4 bytes, 290 takes 1 byte and 70 takes 2 bytes.
    if ((codigo >= 90 && codigo <= 99) || (codigo >= 420 && codigo <= 429) || (codigo >= 440 && codigo <= 459) ||
        codigo == 1071)
        return 4;
    if (codigo >= 290 && codigo <= 299) return 1;
    return 2;
}

// Buffered writer of DXF groups in either form.
class Escritor {
public:
    Escritor(std::FILE* f, bool binario) : f_(f), binario_(binario) { buf_.reserve(1 << 20); }
    ~Escritor() { Descarrega(); }

    void Texto(int codigo, const char* valor)
    {
        Codigo(codigo);
        if (binario_) {
            buf_.append(valor);
            buf_.push_back('\0');
        } else {
            buf_.append(valor);
            buf_.push_back('\n');
        }
        Talvez();
    }
    void Real(int codigo, double v)
    {
        Codigo(codigo);
        if (binario_) {
            char b[8];
            std::memcpy(b, &v, 8);
            buf_.append(b, 8);
        } else {
            char t[64];
            // Three fixed decimals give millimetres: 7500000.0 prints as "7500000.000".
            const auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, 3);
            buf_.append(t, r.ptr);
            buf_.push_back('\n');
        }
        Talvez();
    }
    void Inteiro(int codigo, int32_t v)
    {
        Codigo(codigo);
        if (binario_) {
            char b[4];
            std::memcpy(b, &v, 4);
            // Copies only the first LarguraInteiro bytes of v's in-memory form, which are the
            // low-order bytes on a little-endian host; for example, -1 under code 370 becomes FF
            // FF.
            buf_.append(b, static_cast<size_t>(LarguraInteiro(codigo)));
        } else {
            char t[16];
            const auto r = std::to_chars(t, t + sizeof t, v);
            buf_.append(t, r.ptr);
            buf_.push_back('\n');
        }
        Talvez();
    }
    // Adds flushed and buffered bytes, so the generation loop can test the size without forcing a
    // flush.
    int64_t Escritos() const { return escritos_ + static_cast<int64_t>(buf_.size()); }
    bool Ok() const { return ok_; }
    void Descarrega()
    {
        // A short write only clears ok_; escritos_ still grows by the whole buffer, and callers
        // learn of the failure through Ok.
        if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size()) ok_ = false;
        escritos_ += static_cast<int64_t>(buf_.size());
        buf_.clear();
    }

private:
    void Codigo(int c)
    {
        if (binario_) {
            // In binary form a group code is two bytes, low byte first.
            buf_.push_back(static_cast<char>(c & 0xFF));
            buf_.push_back(static_cast<char>(c >> 8));
        } else {
            char t[8];
            const auto r = std::to_chars(t, t + sizeof t, c);
            buf_.append(t, r.ptr);
            buf_.push_back('\n');
        }
    }
    void Talvez()
    {
        // Flushes once fewer than 1024 bytes of the reserved 1 MiB remain, so appends normally
        // stay within the reservation.
        if (buf_.size() > (1u << 20) - 1024) Descarrega();
    }

    std::FILE* f_;
    bool binario_;
    std::string buf_;
    int64_t escritos_ = 0;
    bool ok_ = true;
};

// Header and layer table as an R2000 writer puts them: handles, subclass
// markers and the 280-299 and 370-390 groups of those versions.
void CabecalhoETabelasR2000(Escritor& e)
{
    e.Texto(0, "SECTION");
    e.Texto(2, "HEADER");
    e.Texto(9, "$ACADVER");
    e.Texto(1, "AC1015");
    e.Texto(9, "$HANDSEED");
    e.Texto(5, "FFFFFF");
    e.Texto(9, "$MEASUREMENT");
    e.Inteiro(70, 1);
    e.Texto(9, "$CELWEIGHT");
    e.Inteiro(370, -1);
    e.Texto(9, "$ENDCAPS");
    e.Inteiro(280, 0);
    e.Texto(9, "$JOINSTYLE");
    e.Inteiro(280, 0);
    e.Texto(9, "$XEDIT");
    e.Inteiro(290, 1);
    e.Texto(9, "$PSTYLEMODE");
    e.Inteiro(290, 1);
    e.Texto(0, "ENDSEC");
    e.Texto(0, "SECTION");
    e.Texto(2, "TABLES");
    e.Texto(0, "TABLE");
    e.Texto(2, "LAYER");
    e.Texto(5, "2");
    e.Texto(330, "0");
    e.Texto(100, "AcDbSymbolTable");
    e.Inteiro(70, 1);
    e.Texto(0, "LAYER");
    e.Texto(5, "10");
    e.Texto(330, "2");
    e.Texto(100, "AcDbSymbolTableRecord");
    e.Texto(100, "AcDbLayerTableRecord");
    e.Texto(2, "CURVAS");
    e.Inteiro(70, 0);
    e.Inteiro(62, 3);
    e.Texto(6, "CONTINUOUS");
    e.Inteiro(290, 1);
    e.Inteiro(370, -3);
    e.Texto(390, "F");
    e.Texto(0, "ENDTAB");
    e.Texto(0, "ENDSEC");
}

void CabecalhoETabelasR12(Escritor& e)
{
    e.Texto(0, "SECTION");
    e.Texto(2, "HEADER");
    e.Texto(9, "$ACADVER");
    e.Texto(1, "AC1009");
    e.Texto(0, "ENDSEC");
    e.Texto(0, "SECTION");
    e.Texto(2, "TABLES");
    e.Texto(0, "TABLE");
    e.Texto(2, "LAYER");
    e.Texto(0, "LAYER");
    e.Texto(2, "CURVAS");
    e.Inteiro(70, 0);
    e.Inteiro(62, 3);
    e.Texto(6, "CONTINUOUS");
    e.Texto(0, "ENDTAB");
    e.Texto(0, "ENDSEC");
}

struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

bool GeraContornosDXF(const std::string& caminho, FormatoBench formato, int64_t bytesAlvo, DesenhoGerado& gerado,
                      int verticesPorCurva)
{
    // The deleter closes the file on every return path.
    std::unique_ptr<std::FILE, FechaArquivo> f(std::fopen(caminho.c_str(), "wb"));
    if (!f) return false;
    const bool binario = formato == FormatoBench::BinarioR2000;
    const bool r12 = formato == FormatoBench::AsciiR12;
    // The sentinel is written straight to the file, so the Escritor never counts these 22 bytes.
    if (binario) std::fwrite("AutoCAD Binary DXF\r\n\x1a\0", 1, 22, f.get());
    gerado = DesenhoGerado{};
    {
        // The inner scope destroys the Escritor, which flushes its buffer, before the fflush below
        // and before the file closes on the early return.
        Escritor e(f.get(), binario);
        if (r12) CabecalhoETabelasR12(e);
        else CabecalhoETabelasR2000(e);
        e.Texto(0, "SECTION");
        e.Texto(2, "ENTITIES");
        gerado.xmin = kX0;
        // Example: 500 vertices give xmax = 300000 + 499 × 2 = 300998.
        gerado.xmax = kX0 + (verticesPorCurva - 1) * kPasso;
        // Level 0 dips at most 1.5 m below kY0, so this bound lies below every vertex.
        gerado.ymin = kY0 - 3;
        // Each polyline is written whole, so the file overshoots the target by up to one polyline.
        // A target smaller than the header yields no polylines and leaves ymax at 0.
        for (int64_t nivel = 0; e.Escritos() < bytesAlvo - 64; ++nivel) {
            // Elevation rises by 1 m per level while the contour's base moves 5 m north.
            const double z = 100.0 + static_cast<double>(nivel);
            const double base = kY0 + static_cast<double>(nivel) * kEspacamento;
            if (r12) {
                e.Texto(0, "POLYLINE");
                e.Texto(8, "CURVAS");
                e.Inteiro(66, 1);
                e.Real(10, 0);
                e.Real(20, 0);
                e.Real(30, z);
            } else {
                char handle[24];
                // Handles count up in hex from 0x100: level 0 is "100" and level 255 is "1FF".
                std::snprintf(handle, sizeof handle, "%llX", static_cast<unsigned long long>(0x100 + nivel));
                e.Texto(0, "LWPOLYLINE");
                e.Texto(5, handle);
                e.Texto(330, "1F");
                e.Texto(100, "AcDbEntity");
                e.Texto(8, "CURVAS");
                e.Texto(100, "AcDbPolyline");
                e.Inteiro(90, verticesPorCurva);
                e.Inteiro(70, 0);
                e.Real(43, 0);
                e.Real(38, z);
            }
            for (int k = 0; k < verticesPorCurva; ++k) {
                const double x = kX0 + k * kPasso;
                // A sine of amplitude 1.5 m whose phase shifts by 0.3 per level keeps neighbouring
                // contours from being identical.
                const double y = base + 1.5 * std::sin(k * 0.05 + static_cast<double>(nivel) * 0.3);
                if (r12) {
                    e.Texto(0, "VERTEX");
                    e.Texto(8, "CURVAS");
                    e.Real(10, x);
                    e.Real(20, y);
                    e.Real(30, 0);
                } else {
                    e.Real(10, x);
                    e.Real(20, y);
                }
            }
            if (r12) {
                e.Texto(0, "SEQEND");
                e.Texto(8, "CURVAS");
            }
            ++gerado.polilinhas;
            gerado.vertices += verticesPorCurva;
            // Levels ascend, so the last polyline's base + 1.5 bounds every vertex.
            gerado.ymax = base + 1.5;
        }
        e.Texto(0, "ENDSEC");
        e.Texto(0, "EOF");
        e.Descarrega();
        // Adds back the sentinel written outside the Escritor.
        gerado.bytes = e.Escritos() + (binario ? 22 : 0);
        if (!e.Ok()) return false;
    }
    return std::fflush(f.get()) == 0;
}
