#pragma once
// What an exporter wrote, read back as entities (group code and value
// pairs), and the export state of a program just started.

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "tests/dxf/EstadoDXF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

// One entity: its kind ("LINE", "TEXT", ..., "999" for a comment) and its
// groups after the kind, in the order written.
struct EntidadeEscrita {
    std::string tipo;
    std::vector<std::pair<std::string, std::string>> grupos;

    // The value of the first group of that code; "<sem>" when there is none.
    std::string operator[](const std::string& codigo) const
    {
        for (const auto& [c, v] : grupos)
            if (c == codigo) return v;
        return "<sem>";
    }
    std::string Layer() const { return (*this)["  8"]; }
};

// Lines with CR LF checked, pairs grouped at every "  0" and "999".
inline std::vector<EntidadeEscrita> EntidadesEscritas(const std::string& texto)
{
    std::vector<std::string> linhas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fim = texto.find("\r\n", inicio);
        EXPECT_NE(fim, std::string::npos) << "linha sem CR LF no fim";
        if (fim == std::string::npos) break;
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    EXPECT_EQ(linhas.size() % 2, 0u) << "código sem valor";
    std::vector<EntidadeEscrita> entidades;
    for (std::size_t i = 0; i + 1 < linhas.size(); i += 2) {
        const std::string& codigo = linhas[i];
        const std::string& valor = linhas[i + 1];
        if (codigo == "  0") entidades.push_back({valor, {}});
        else if (codigo == "999") entidades.push_back({"999", {{codigo, valor}}});
        else if (entidades.empty()) ADD_FAILURE() << "grupo antes da primeira entidade: " << codigo;
        else entidades.back().grupos.emplace_back(codigo, valor);
    }
    return entidades;
}

template <typename F>
std::vector<EntidadeEscrita> Exportado(F exporta)
{
    std::ostringstream s(std::ios::binary);
    exporta(s);
    return EntidadesEscritas(s.str());
}

inline std::size_t Conta(const std::vector<EntidadeEscrita>& es, const std::string& tipo, const std::string& layer)
{
    return static_cast<std::size_t>(std::count_if(
        es.begin(), es.end(), [&](const EntidadeEscrita& e) { return e.tipo == tipo && e.Layer() == layer; }));
}

inline std::vector<std::string> Tipos(const std::vector<EntidadeEscrita>& es)
{
    std::vector<std::string> t;
    for (const auto& e : es) t.push_back(e.tipo);
    return t;
}

// A stream buffer that takes `limite` bytes and then refuses, as a full disk does.
class BufferQueEnche : public std::streambuf {
public:
    explicit BufferQueEnche(std::streamsize limite) : resta_(limite) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()) || resta_ <= 0) return traits_type::eof();
        --resta_;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        const std::streamsize k = std::clamp<std::streamsize>(resta_, 0, n);
        resta_ -= k;
        return k;
    }

private:
    std::streamsize resta_;
};

// The export state of a program just started, extents as an export starts them.
class EstadoExportaFundos : public ::testing::Test {
protected:
    void SetUp() override { Zera(); }
    void TearDown() override { Zera(); }
    static void Zera()
    {
        ZeraEstadoDXF();
        XminExportaDXF = YminExportaDXF = 1e13;
        XmaxExportaDXF = YmaxExportaDXF = -1e13;
        EscalaPapelDXF = 0;
        PadraoOpcoesExportaDXF();
        AreaTrabalho = TipoAreaTrabalho{};
        TextosDXFRuas = -1;
        TextosDXFTopografia = 0;
        SeparadorDecimal = ".";
    }
    static void Extensao(double xmin, double ymin, double xmax, double ymax)
    {
        XminExportaDXF = xmin;
        YminExportaDXF = ymin;
        XmaxExportaDXF = xmax;
        YmaxExportaDXF = ymax;
    }
};
