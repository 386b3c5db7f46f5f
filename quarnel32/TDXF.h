#pragma once
// The reader of one DXF file: the object behind each handle of the library.

#include "quarnel32/CotaContorno.h"
#include "quarnel32/IdentificacaoDXF.h"
#include "quarnel32/LeitorGrupos.h"
#include "quarnel32/Quarnel32.h"
#include "quarnel32/TabelaEmBlocos.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Result of the last reading operation, as Estado_Leitura reports it.
enum EstadoLeituraDXF : int32_t { LeituraOk = 0, LeituraNaoDXF = -1, LeituraComErro = -2 };

// Extents gathered by a parse: cm, and drawing units for Z.
struct ExtensaoDXF {
    int32_t xmin = INT32_MAX, xmax = INT32_MIN, ymin = INT32_MAX, ymax = INT32_MIN;
    float zmin = 2147483648.0f, zmax = -2147483648.0f;
};

// The caller's arrays kept by Le_Entidades (null when not kept) and the counts
// of the last parse.
struct EntidadesExternasDXF {
    const TipoPolilinhaDXF* polilinhas = nullptr;
    const TipoLinhaDXF* linhas = nullptr;
    const TipoVerticeDXF* vertices = nullptr;
    const TipoPontoDXF* pontos = nullptr;
    TipoContagemDXF contagem{};
};

class TDXF {
public:
    explicit TDXF(OrigemBytes origem) : origem_(std::move(origem)) {}

    // Identification (fills the crossing record) and the file's facts for the readers.
    void Identifica(TipoIdentificacaoDXF& registro);
    // LAYER table: -1 not a DXF or a read error, 0 neither table nor entities, else the count.
    int32_t LeLayers(void** saida);
    // BLOCKS section: -1 not a DXF or a read error, 0 no section, else the count.
    int32_t LeBlocos();
    // Whether an entity on this layer is read.
    bool LayerAceito(std::string_view nome);

    // Whole ENTITIES section (bloco empty) or one block. Returns the seven counts
    // in the order of TipoContagemDXF: -1 each when the file or section was not
    // found, 0 each after a read error.
    std::array<int32_t, 7> LeDXF(const std::string& bloco, ExtensaoDXF& extensao, bool& extensaoEscrita);

    void CopiaLayersPara(TipoLayerDXF* destino);
    void PosicionaLayersDe(const TipoLayerDXF* origem);
    void CopiaBlocosPara(TipoBlocoDXF* destino);
    void CopiaEntidadesPara(TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                            TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                            TipoPontoDXF* pontos);
    void LimpaEntidades();

    // Elevation search on the caller's kept arrays (externas) or on the object's own.
    bool ChecaCota(int32_t x, int32_t y, float raioMetros, int32_t direcoes, bool externas, float& cota);

    const TipoContagemDXF& Contagem() const { return contagem_; }
    int32_t Estado() const { return estado_; }
    const std::string& MensagemErro() const { return mensagemErro_; }
    int32_t Ignoradas() const { return ignoradas_; }
    // A reading operation that could not finish (an exception in the parse) is a read error.
    void RegistraFalha(const char* motivo) noexcept
    {
        estado_ = LeituraComErro;
        barra_ = nullptr;
        try {
            mensagemErro_ = motivo;
        } catch (...) {
            mensagemErro_.clear();
        }
    }
    // The caller's progress Single, kept for every later reading operation.
    void DefineProgresso(float* progresso) { progresso_ = progresso; }
    // The progress callback of one Le_DXF2 call (null: none).
    void DefineBarra(const QuarnelProgresso* barra) { barra_ = barra; }

    // The object's own entities on the host's canvas (nothing for an empty window).
    void Desenha(const QuarnelCanvas& canvas, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax);
    // The caller's arrays kept by Le_Entidades, for the terrain grid.
    EntidadesExternasDXF EntidadesExternas() const;

private:
    // Keeps the caller's entity arrays (null: none) for later elevation queries.
    void GuardaEntidadesExternas(TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                                 TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                                 TipoPontoDXF* pontos);
    friend class ParserEntidadesDXF;

    bool AbreLeitor(LeitorGrupos& leitor);
    void RegistraErro(const LeitorGrupos& leitor);
    int32_t LeLayersDoArquivo(void** saida);
    int32_t AbandonaLayers(const char* motivo) noexcept;
    int32_t LeTabelaLayers(LeitorGrupos& leitor);
    int32_t FalhaLayers(const LeitorGrupos& leitor);
    int32_t FalhaBlocos(const LeitorGrupos& leitor);
    int32_t ColetaLayersDasEntidades(LeitorGrupos& leitor);
    void IndexaLayers();
    int32_t NumLayers() const { return layers_.empty() ? 0 : static_cast<int32_t>(layers_.size() - 1); }
    // Layer j (from 1): the caller's record once its array is kept, else the object's.
    const TipoLayerDXF& Layer(int32_t j) const { return layersExt_ ? layersExt_[j - 1] : layers_[j]; }
    static int64_t AvisoProgresso(void* ctx, int64_t lidos, int64_t tamanho);

    OrigemBytes origem_;  // the file (its whole path), or bytes in memory
    IdentificacaoArquivoDXF id_;
    int32_t estado_ = LeituraOk;
    std::string mensagemErro_;
    int32_t ignoradas_ = 0;

    std::vector<TipoLayerDXF> layers_;   // layer j at index j; element 0 unused
    std::vector<TipoBlocoDXF> blocos_;   // block j at index j-1
    TipoContagemDXF contagem_{};
    std::unordered_map<std::string, int32_t> indiceLayers_;  // name -> first index
    std::string ultimoLayer_;       // name of the last layer looked up
    int32_t indiceUltimoLayer_ = 0; // its record (from 1), 0 when not listed
    bool temUltimoLayer_ = false;

    TabelaEmBlocos<TipoVerticeDXF> vertices_;
    TabelaEmBlocos<TipoPontoDXF> pontos_;
    TabelaEmBlocos<TipoLinhaDXF> linhas_;
    TabelaEmBlocos<TipoPolilinhaDXF> polilinhas_;
    TabelaEmBlocos<TipoCirculoDXF> circulos_;
    TabelaEmBlocos<TipoArcoDXF> arcos_;
    TabelaEmBlocos<TipoTextoDXF> textos_;
    bool entidadesProprias_ = false;  // own arrays hold a parse (not cleared by Limpa)

    // Caller addresses the object keeps.
    TipoLayerDXF* layersExt_ = nullptr;
    TipoBlocoDXF* blocosExt_ = nullptr;
    TipoPolilinhaDXF* polilinhasExt_ = nullptr;
    TipoVerticeDXF* verticesExt_ = nullptr;
    TipoLinhaDXF* linhasExt_ = nullptr;
    TipoPontoDXF* pontosExt_ = nullptr;
    TipoArcoDXF* arcosExt_ = nullptr;
    TipoCirculoDXF* circulosExt_ = nullptr;
    TipoTextoDXF* textosExt_ = nullptr;

    float* progresso_ = nullptr;
    const QuarnelProgresso* barra_ = nullptr;
    double progressoAtual_ = 0;

    IndiceContornos indiceExterno_;
    IndiceContornos indiceProprio_;
};

// A reader over bytes in memory in place of a file (tests and fuzzing); its
// handle is used through the exports like any other and freed by Destroi.
QuarnelDXF CriaDXFNaMemoria(std::string conteudo);

// Copies a text into a length-byte record field of capacity n (zero-filled), cut to n.
void GravaTextoCurto(uint8_t* campo, size_t capacidade, std::string_view texto);
std::string_view LeTextoCurto(const uint8_t* campo, size_t capacidade);
