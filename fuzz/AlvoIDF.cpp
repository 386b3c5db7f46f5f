// Fuzz target: an IDF equation file's bytes, interpreted in both modes, and
// the design storms its equation gives within their limits.

#include "simulation/ArquivoIDF.h"
#include "simulation/HietogramasIDF.h"

#include <cstdint>
#include <string_view>

// The result of the locality-mode reading is discarded; that call runs only to exercise that mode
// over the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    InterpretaArquivoIDF(bytes, ModoIDFLocalidade, TipoLeituraIDF{});
    const TipoLeituraIDF lida = InterpretaArquivoIDF(bytes, ModoIDFCompleto, TipoLeituraIDF{});
    // Storms are built only from a complete reading whose equation type is supported.
    if (!lida.Completa || !TipoIDFSuportado(lida.Equacao)) return 0;
    struct Chuva { float duracao_h, passo_h; int16_t periodoRetorno; };
    // Three fixed storms: 0.5 h in 5-minute steps with return period 2, 2 h in 10-minute steps
    // with 25, and 24 h in hourly steps with 100.
    for (const Chuva c : {Chuva{0.5f, 1.0f / 12, 2}, Chuva{2.0f, 1.0f / 6, 25}, Chuva{24.0f, 1.0f, 100}}) {
        // The last argument of the limit check differs between the Huff and the block hyetograph,
        // and each is built only when its own check passes.
        if (ChuvaIDFDentroDosLimites(lida.Equacao, c.duracao_h, c.passo_h, true))
            MontaHietogramaHuff(lida.Equacao, c.duracao_h, c.passo_h, c.periodoRetorno);
        if (ChuvaIDFDentroDosLimites(lida.Equacao, c.duracao_h, c.passo_h, false))
            MontaHietogramaBlocos(lida.Equacao, c.duracao_h, c.passo_h, c.periodoRetorno);
    }
    return 0;
}
