#pragma once
// What a run reads from outside the network: named series of the open
// series database and IDF files, and the design storms built from those
// files. A network of thousands of basins names the same few tables and
// files again and again; while a GuardaLeiturasDaRodada lives (the run),
// each is read (or built) once and kept. The store ends with the run, so the
// next run reads again and sees any edit made in between.

#include "model/ControleBancoSeries.h"
#include "simulation/HietogramasIDF.h"

#include <optional>
#include <string>

// How a run reads its series and IDF files: each once (the program), or at
// every use (the plain path the store must agree with, bit for bit).
enum class ModoLeituras { UmaVezPorRodada, ACadaUso };

// Opens the run's store (UmaVezPorRodada) for its lifetime; ACadaUso opens none.
class GuardaLeiturasDaRodada {
public:
    explicit GuardaLeiturasDaRodada(ModoLeituras modo = ModoLeituras::UmaVezPorRodada);
    ~GuardaLeiturasDaRodada();
    GuardaLeiturasDaRodada(const GuardaLeiturasDaRodada&) = delete;
    GuardaLeiturasDaRodada& operator=(const GuardaLeiturasDaRodada&) = delete;

private:
    bool abriu_ = false;
};

// Row `nome` of `tabela` as LeSerieDoBanco reads it; with the store open, the
// first read of that table and key that did not fail is kept and given back
// after (valid while the store lives), else it is read now (valid until the
// next call).
const TipoSerieLida& SerieDaRodada(const std::string& tabela, const std::string& nome);

// The bytes of an IDF file kept by the store under `caminho`; nothing when
// no store is open or it has not kept that file.
const std::string* BytesIDFGuardados(const std::string& caminho);
// Keeps the bytes read from `caminho` when the store is open.
void GuardaBytesIDF(const std::string& caminho, const std::string& bytes);

// A design storm is built from the equation, the duration, the model (Huff
// or alternating blocks), the time step and the return period; the run's
// basins share a few of them. What the store kept for IDF file `arquivo`
// with these inputs, when the equation it was built from equals `eq`;
// nothing otherwise.
struct TipoChaveTormenta {
    std::string Arquivo;
    float Duracao_h;
    bool Huff;
};
const std::vector<float>* TormentaGuardada(const TipoChaveTormenta& chave, const TipoEquacaoIDF& eq);
// Keeps a storm built from `eq` when the store is open.
void GuardaTormenta(const TipoChaveTormenta& chave, const TipoEquacaoIDF& eq, const std::vector<float>& chuva);
