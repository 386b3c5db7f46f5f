#include "simulation/LeiturasDaRodada.h"

#include "base/GlobaisCalculo.h"
#include "model/BancoSeries.h"

#include <map>
#include <memory>
#include <utility>

namespace {

struct TipoTormenta {
    TipoEquacaoIDF equacao;
    std::vector<float> chuva;
};

struct TipoLeiturasGuardadas {
    std::map<std::pair<std::string, std::string>, TipoSerieLida> series;  // (table, ChaveSerie)
    std::map<std::string, std::string> bytesIDF;                           // path as asked
    std::map<std::string, TipoTormenta> tormentas;                        // ChaveDaTormenta
};

// The storm's inputs as bytes: the durations, step and return period bit for bit.
std::string ChaveDaTormenta(const TipoChaveTormenta& c)
{
    std::string chave = c.Arquivo;
    chave += '\0';
    const auto acrescenta = [&chave](const auto& v) { chave.append(reinterpret_cast<const char*>(&v), sizeof v); };
    acrescenta(c.Duracao_h);
    acrescenta(DadosGerais.IntervaloCalculo);
    acrescenta(DadosGerais.PeriodoRetorno);
    chave += c.Huff ? 'H' : 'B';
    return chave;
}

std::unique_ptr<TipoLeiturasGuardadas> Guardadas;

} // namespace

GuardaLeiturasDaRodada::GuardaLeiturasDaRodada(ModoLeituras modo)
{
    // A store already open (a run inside a run) stays the one in use.
    if (modo != ModoLeituras::UmaVezPorRodada || Guardadas) return;
    Guardadas = std::make_unique<TipoLeiturasGuardadas>();
    abriu_ = true;
}

GuardaLeiturasDaRodada::~GuardaLeiturasDaRodada()
{
    if (abriu_) Guardadas.reset();
}

const TipoSerieLida& SerieDaRodada(const std::string& tabela, const std::string& nome)
{
    static TipoSerieLida lida;
    if (!Guardadas) {
        lida = LeSerieDoBanco(tabela, nome);
        return lida;
    }
    // The database finds a row by this key, so equal keys are the same row.
    auto chave = std::make_pair(tabela, ChaveSerie(nome));
    const auto achada = Guardadas->series.find(chave);
    if (achada != Guardadas->series.end()) return achada->second;
    lida = LeSerieDoBanco(tabela, nome);
    // A failed read is not kept: the run may mend its cause before the next
    // read (the routing makes a reservoir's missing curve table).
    if (lida.Erro) return lida;
    return Guardadas->series.emplace(std::move(chave), std::move(lida)).first->second;
}

const std::string* BytesIDFGuardados(const std::string& caminho)
{
    if (!Guardadas) return nullptr;
    const auto achado = Guardadas->bytesIDF.find(caminho);
    return achado == Guardadas->bytesIDF.end() ? nullptr : &achado->second;
}

void GuardaBytesIDF(const std::string& caminho, const std::string& bytes)
{
    if (Guardadas) Guardadas->bytesIDF.emplace(caminho, bytes);
}

const std::vector<float>* TormentaGuardada(const TipoChaveTormenta& chave, const TipoEquacaoIDF& eq)
{
    if (!Guardadas) return nullptr;
    const auto achada = Guardadas->tormentas.find(ChaveDaTormenta(chave));
    if (achada == Guardadas->tormentas.end() || !(achada->second.equacao == eq)) return nullptr;
    return &achada->second.chuva;
}

void GuardaTormenta(const TipoChaveTormenta& chave, const TipoEquacaoIDF& eq, const std::vector<float>& chuva)
{
    if (Guardadas) Guardadas->tormentas.insert_or_assign(ChaveDaTormenta(chave), TipoTormenta{eq, chuva});
}
