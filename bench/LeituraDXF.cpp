#include "bench/LeituraDXF.h"

#include <algorithm>
#include <chrono>

namespace {

using Relogio = std::chrono::steady_clock;

// The program's yield callback: the library calls it once per entity, and it
// lets the host's events run at most every 30 ms (here there are none to run).
struct Vez {
    Relogio::time_point ultima = Relogio::now();
    long vezes = 0;
};

void CedeAoHospedeiro(void* ctx)
{
    auto* v = static_cast<Vez*>(ctx);
    const auto agora = Relogio::now();
    if (agora - v->ultima < std::chrono::milliseconds(30)) return;
    v->ultima = agora;
    ++v->vezes;
}

} // namespace

void LeComoOPrograma(const std::string& caminho, LeituraDXF& r)
{
    InterfaceQuarnel& q = Quarnel();
    static Vez vez;
    q.Define_Processa_Mensagens(&CedeAoHospedeiro, &vez);
    r.h = q.cria(caminho);
    TipoIdentificacaoDXF id{};
    q.Identifica2(&id, r.h);
    const int32_t n = q.Conta_Layers(r.h);
    r.layers.resize(static_cast<size_t>(std::max(n, 0)) + 1);
    q.CopiaLayers(r.h, r.layers.data());
    float progresso = 0, zmin = 0, zmax = 0;
    q.Le_DXF3(&r.c, r.h, &progresso, &r.xmin, &r.xmax, &r.ymin, &r.ymax, &zmin, &zmax);
    auto tam = [](int32_t v) { return static_cast<size_t>(std::max(v, 0)) + 1; };
    r.p.resize(tam(r.c.NumPolilinhas));
    r.a.resize(tam(r.c.NumArcos));
    r.l.resize(tam(r.c.NumLinhas));
    r.ci.resize(tam(r.c.NumCirculos));
    r.t.resize(tam(r.c.NumTextos));
    r.v.resize(tam(r.c.NumVertices));
    r.pt.resize(tam(r.c.NumPontos));
    q.Le_Entidades(r.h, r.p.data(), r.a.data(), r.l.data(), r.ci.data(), r.t.data(), r.v.data(), r.pt.data());
    q.Limpa(r.h);
}
