// The reader object: identification, LAYER and BLOCKS tables, layer filter, copies.

#include "quarnel32/TDXF.h"

#include "quarnel32/Mensagens.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {
// Capacity given to every short text field these records get: one length byte, then up to 50 bytes
// of text.
constexpr size_t kTextoCurto = 50;

// Converts a drawing value to hundredths of a unit and rounds it in the current rounding mode. For
// example, 12.346 becomes 1234.6, which rounds to 1235. NaN, infinity and results outside int32
// return false and leave saida unchanged.
bool Arredonda32(double v, int32_t& saida)
{
    const double r = std::nearbyint(v * 100.0);
    // The range test has to come before the cast, because converting an out-of-range double to
    // int32_t is undefined.
    if (!std::isfinite(r) || r < INT32_MIN || r > INT32_MAX) return false;
    saida = static_cast<int32_t>(r);
    return true;
}
} // namespace

// The field must have capacidade + 1 bytes, because that many are zeroed. Byte 0 takes the length
// n, cut to capacidade, and the text follows it. For example, "ABC" gives the bytes 3, 'A', 'B',
// 'C', and zeros to the end.
void GravaTextoCurto(uint8_t* campo, size_t capacidade, std::string_view texto)
{
    const size_t n = std::min(capacidade, texto.size());
    std::memset(campo, 0, capacidade + 1);
    campo[0] = static_cast<uint8_t>(n);
    if (n > 0) std::memcpy(campo + 1, texto.data(), n);
}

// The view points into the field itself, so it is valid only while the record lives. The length
// byte is clamped to capacidade, so a larger value never reads past the field.
std::string_view LeTextoCurto(const uint8_t* campo, size_t capacidade)
{
    const size_t n = std::min<size_t>(campo[0], capacidade);
    return std::string_view(reinterpret_cast<const char*>(campo + 1), n);
}

// Identifies the source again on every call. An unreadable one is reported as size 0, version -1,
// not binary, with an empty description.
void TDXF::Identifica(TipoIdentificacaoDXF& registro)
{
    id_ = IdentificaArquivoDXF(origem_);
    if (!id_.legivel) {
        registro.Tamanho = 0;
        registro.Versao = -1;
        registro.Binario = 0;
        GravaTextoCurto(registro.Descricao, kTextoCurto, {});
        return;
    }
    // Sources larger than INT32_MAX bytes report INT32_MAX.
    registro.Tamanho = static_cast<int32_t>(std::min<int64_t>(id_.tamanho, INT32_MAX));
    registro.Versao = id_.versao;
    // Binario is written only for a DXF; otherwise the caller's value stays.
    if (id_.ehDXF) registro.Binario = id_.binario ? -1 : 0;
    GravaTextoCurto(registro.Descricao, kTextoCurto, id_.descricao);
}

// Every reading operation starts here. It identifies the source afresh and clears the state and
// message of the last operation. A non-DXF sets LeituraNaoDXF with no message. The progress
// callback and the UTF-8 setting are attached only after a successful open.
bool TDXF::AbreLeitor(LeitorGrupos& leitor)
{
    id_ = IdentificaArquivoDXF(origem_);
    estado_ = LeituraOk;
    mensagemErro_.clear();
    if (!id_.ehDXF) {
        estado_ = LeituraNaoDXF;
        return false;
    }
    if (!leitor.Abre(origem_, id_.binario, id_.codigosDoisBytes)) {
        RegistraErro(leitor);
        return false;
    }
    leitor.DefineProgresso(&TDXF::AvisoProgresso, this);
    leitor.DefineTextosUtf8(id_.textosUtf8);
    return true;
}

void TDXF::RegistraErro(const LeitorGrupos& leitor)
{
    estado_ = LeituraComErro;
    // A reader that stopped without reporting an error ran out of groups, so the message names an
    // unexpected end of file.
    mensagemErro_ = leitor.Erro() ? leitor.MensagemErro() : std::string("fim inesperado do arquivo");
}

// Publishes the fraction read whenever it passes the last one published by
// more than 2 %; returns the byte count to wait for before asking again.
int64_t TDXF::AvisoProgresso(void* ctx, int64_t lidos, int64_t tamanho)
{
    auto* dxf = static_cast<TDXF*>(ctx);
    // With no known size, INT64_MAX means the reader never calls again.
    if (tamanho <= 0) return INT64_MAX;
    const double fracao = static_cast<double>(lidos) / static_cast<double>(tamanho);
    // For example, with tamanho 1000, progressoAtual_ 0 and lidos 30, the fraction 0.03 passes
    // 0.02. It is published as 0.03, and the bar receives 3.
    if (fracao > dxf->progressoAtual_ + 0.02) {
        dxf->progressoAtual_ = fracao;
        if (dxf->progresso_) *dxf->progresso_ = static_cast<float>(fracao);
        if (dxf->barra_ && dxf->barra_->posicao)
            dxf->barra_->posicao(dxf->barra_->ctx, static_cast<int32_t>(std::nearbyint(fracao * 100.0)));
    }
    // One byte below the exact threshold, so that rounding never skips it.
    const double limiar = (dxf->progressoAtual_ + 0.02) * static_cast<double>(tamanho) - 1.0;
    // Continuing that example, limiar = 0.05 × 1000 − 1 = 49, so the next call comes at byte 49.
    // lidos + 1 guarantees the threshold moves forward, and the 9e18 cap keeps the cast within
    // int64.
    return std::max(lidos + 1, static_cast<int64_t>(std::min(limiar, 9.0e18)));
}

// Layer table from its first entry on, until ENDTAB. Values before the first
// name land in element 0, which nobody reads.
int32_t TDXF::LeTabelaLayers(LeitorGrupos& leitor)
{
    // Element 0 is a placeholder, so layer j sits at index j.
    layers_.assign(1, TipoLayerDXF{});
    GrupoDXF g;
    for (;;) {
        // Running out of groups before ENDTAB is a failure; the caller turns it into an error
        // through FalhaLayers.
        if (!leitor.Proximo(g)) return -1;
        // In case 2 this reference could dangle after push_back, so that case uses layers_.back()
        // instead of camada.
        TipoLayerDXF& camada = layers_.back();
        int32_t valor = 0;
        switch (g.codigo) {
        case 0: {
            const std::string_view texto = LeitorGrupos::Texto(g);
            // EOF also ends the table, so a truncated table still keeps the layers read so far.
            if (texto == "ENDTAB" || texto == "EOF") return 0;
            break;
        }
        // Group 2 opens a new record. Its name is cut to 50, and its line type starts empty until
        // a group 6 follows.
        case 2:
            layers_.push_back(TipoLayerDXF{});
            GravaTextoCurto(layers_.back().Nome, kTextoCurto, LeitorGrupos::Texto(g));
            GravaTextoCurto(layers_.back().TipoLinha, kTextoCurto, {});
            break;
        case 6: GravaTextoCurto(camada.TipoLinha, kTextoCurto, LeitorGrupos::Texto(g)); break;
        // A negative colour marks the layer as off and stores colour 0. For example, -7 gives
        // Desligado -1 and Cor 0.
        case 62:
            if (!leitor.Inteiro(g, valor)) return -1;
            camada.Desligado = valor < 0 ? -1 : 0;
            camada.Cor = valor < 0 ? 0 : valor;
            break;
        // Bit 1 of group 70 freezes the layer and bit 4 locks it. For example, 5 sets both flags
        // to -1.
        case 70:
            if (!leitor.Inteiro(g, valor)) return -1;
            camada.Congelado = (valor & 1) ? -1 : 0;
            camada.Travado = (valor & 4) ? -1 : 0;
            break;
        default: break;
        }
    }
}

// Without a table: layer names in the order the entities first use them.
int32_t TDXF::ColetaLayersDasEntidades(LeitorGrupos& leitor)
{
    // Names are cut to 50 before the duplicate test, so names that differ only after the 50th
    // character become one layer. Layers found this way keep all their flags at 0.
    layers_.assign(1, TipoLayerDXF{});
    std::unordered_map<std::string, int32_t> vistos;
    std::string chave;
    GrupoDXF g;
    for (;;) {
        if (!leitor.Proximo(g)) return -1;
        const std::string_view texto = LeitorGrupos::Texto(g);
        if (g.codigo == 0 && (texto == "ENDSEC" || texto == "EOF")) return 0;
        if (g.codigo == 0) ProcessaMensagens();  // the host's events once per entity: this scan reads the whole file
        if (g.codigo != 8) continue;
        chave.assign(texto.substr(0, kTextoCurto));
        if (vistos.emplace(chave, static_cast<int32_t>(layers_.size())).second) {
            layers_.push_back(TipoLayerDXF{});
            GravaTextoCurto(layers_.back().Nome, kTextoCurto, chave);
            GravaTextoCurto(layers_.back().TipoLinha, kTextoCurto, {});
        }
    }
}

// A damaged table is not kept half-read: the caller sizes its array from the
// count returned, and a later copy must not write past it.
int32_t TDXF::FalhaLayers(const LeitorGrupos& leitor)
{
    // The count goes to 0 and the index is rebuilt empty, so a later CopiaLayersPara copies
    // nothing.
    RegistraErro(leitor);
    layers_.clear();
    contagem_.NumLayers = 0;
    IndexaLayers();
    return -1;
}

int32_t TDXF::FalhaBlocos(const LeitorGrupos& leitor)
{
    RegistraErro(leitor);
    // Clearing the blocks makes a later CopiaBlocosPara copy nothing.
    blocos_.clear();
    return -1;
}

// A scan ended by an exception (no memory, or the host's event processing
// failed) keeps no half-read table and is a read error.
int32_t TDXF::AbandonaLayers(const char* motivo) noexcept
{
    // The index is cleared directly rather than through IndexaLayers, which builds strings and
    // could throw inside this noexcept path.
    RegistraFalha(motivo);
    layers_.clear();
    contagem_.NumLayers = 0;
    indiceLayers_.clear();
    temUltimoLayer_ = false;
    return -1;
}

int32_t TDXF::LeLayers(void** saida)
{
    try {
        // Any exception from the scan becomes a -1 with a message, so none escapes to the caller
        // of the export.
        return LeLayersDoArquivo(saida);
    } catch (const std::bad_alloc&) {
        return AbandonaLayers("memória insuficiente para ler o desenho");
    } catch (...) {
        return AbandonaLayers("a leitura foi interrompida");
    }
}

int32_t TDXF::LeLayersDoArquivo(void** saida)
{
    LeitorGrupos leitor;
    if (!AbreLeitor(leitor)) return -1;
    // The table's name is the first "LAYER", its first entry's type the second.
    int vistos = 0;
    GrupoDXF g;
    for (;;) {
        if (!leitor.Proximo(g)) {
            if (leitor.Erro()) return FalhaLayers(leitor);
            return 0;  // the end of the file stands for "EOF"
        }
        // A file without tables and entities is read to its end: the host's events go on meanwhile.
        if (g.codigo == 0) ProcessaMensagens();
        // In binary files only groups 0 and 2 are tested as text; all other groups are skipped
        // before Texto is taken.
        if (id_.binario && g.codigo != 0 && g.codigo != 2) continue;
        const std::string_view texto = LeitorGrupos::Texto(g);
        if (texto == "EOF") return 0;
        // Reaching ENTITIES before a second "LAYER" means the file has no table, so names are
        // gathered from the entities.
        if (texto == "ENTITIES") {
            if (ColetaLayersDasEntidades(leitor) < 0) return FalhaLayers(leitor);
            break;
        }
        if (texto == "LAYER" && ++vistos == 2) {
            if (LeTabelaLayers(leitor) < 0) return FalhaLayers(leitor);
            break;
        }
    }
    // A layer that is off or frozen is marked as excluded.
    for (size_t i = 1; i < layers_.size(); ++i)
        layers_[i].Excluido = (layers_[i].Desligado || layers_[i].Congelado) ? -1 : 0;
    contagem_.NumLayers = NumLayers();
    IndexaLayers();
    // The out cell receives the address of element 0 of the 1-based array.
    if (saida) *saida = layers_.data();
    return contagem_.NumLayers;
}

int32_t TDXF::LeBlocos()
{
    LeitorGrupos leitor;
    if (!AbreLeitor(leitor)) return -1;
    GrupoDXF g;
    // Set on each group, so only the group directly after a SECTION marker is tested for BLOCKS.
    bool depoisDeSecao = false;
    for (;;) {
        if (!leitor.Proximo(g)) {
            if (leitor.Erro()) return FalhaBlocos(leitor);
            return 0;
        }
        const std::string_view texto = LeitorGrupos::Texto(g);
        if (g.codigo == 0 && texto == "EOF") return 0;
        if (depoisDeSecao && g.codigo == 2 && texto == "BLOCKS") break;
        depoisDeSecao = g.codigo == 0 && texto == "SECTION";
    }
    blocos_.clear();
    // Groups that come before the first BLOCK are written into lixo and discarded.
    TipoBlocoDXF lixo{};
    // The base point's Z ends the block header. Later name, line-type and coordinate groups belong
    // to the block's entities and leave the record unchanged.
    bool baseLida = false;
    for (;;) {
        if (!leitor.Proximo(g)) return FalhaBlocos(leitor);
        TipoBlocoDXF& bloco = blocos_.empty() ? lixo : blocos_.back();
        const std::string_view texto = LeitorGrupos::Texto(g);
        double valor = 0;
        switch (g.codigo) {
        case 0:
            // The count returned matches blocos_, where block j sits at index j-1.
            if (texto == "ENDSEC" || texto == "EOF") return static_cast<int32_t>(blocos_.size());
            if (texto == "BLOCK") {
                blocos_.push_back(TipoBlocoDXF{});
                GravaTextoCurto(blocos_.back().Nome, kTextoCurto, {});
                GravaTextoCurto(blocos_.back().TipoLinha, kTextoCurto, {});
                baseLida = false;
            }
            break;
        case 2:
            if (!baseLida) GravaTextoCurto(bloco.Nome, kTextoCurto, texto);
            break;
        case 6:
            if (!baseLida) GravaTextoCurto(bloco.TipoLinha, kTextoCurto, texto);
            break;
        case 10:
        case 20:
        case 30:
            // A value is parsed even when it is ignored, so a malformed number anywhere in the
            // section fails the read.
            if (!leitor.Real(g, valor)) return FalhaBlocos(leitor);
            if (baseLida) break;
            if (g.codigo == 30) {
                bloco.BaseZ = static_cast<float>(valor);
                baseLida = true;
            } else if (!Arredonda32(valor, g.codigo == 10 ? bloco.BaseX : bloco.BaseY)) {
                leitor.Falha("coordenada fora do limite");
                return FalhaBlocos(leitor);
            }
            break;
        default: break;
        }
    }
}

// emplace keeps the first index of a duplicated name. Names are read through Layer(), so they come
// from the caller's kept array when there is one.
void TDXF::IndexaLayers()
{
    temUltimoLayer_ = false;
    indiceLayers_.clear();
    for (int32_t i = 1; i <= NumLayers(); ++i)
        indiceLayers_.emplace(std::string(LeTextoCurto(Layer(i).Nome, kTextoCurto)), i);
}

bool TDXF::LayerAceito(std::string_view nome)
{
    // With no layers listed, every entity is read.
    if (NumLayers() <= 0) return true;
    // Names are compared as stored: cut to 50 characters. Consecutive entities
    // mostly share a layer, so the last answer's index is kept; the flags are
    // always read afresh from the records.
    nome = nome.substr(0, kTextoCurto);
    if (!temUltimoLayer_ || nome != ultimoLayer_) {
        ultimoLayer_.assign(nome);
        const auto achado = indiceLayers_.find(ultimoLayer_);
        indiceUltimoLayer_ = achado == indiceLayers_.end() ? 0 : achado->second;
        temUltimoLayer_ = true;
    }
    // An entity whose layer is not listed is read.
    if (indiceUltimoLayer_ == 0) return true;
    const TipoLayerDXF& c = Layer(indiceUltimoLayer_);
    // The flags are read each time, so changes the caller makes in the kept array take effect on
    // the next lookup.
    return c.Congelado == 0 && c.Desligado == 0 && c.Excluido == 0;
}

void TDXF::CopiaLayersPara(TipoLayerDXF* destino)
{
    // destino must hold NumLayers() records. A null destino stops the kept array from being used,
    // and lookups fall back to the object's own records.
    if (destino && NumLayers() > 0)
        std::memcpy(destino, &layers_[1], static_cast<size_t>(NumLayers()) * sizeof(TipoLayerDXF));
    layersExt_ = destino;
    // The source of the names may have changed, so the index is rebuilt.
    IndexaLayers();
}

void TDXF::PosicionaLayersDe(const TipoLayerDXF* origem)
{
    // The caller's records, names included, overwrite the object's own. Layer() still prefers a
    // kept caller array, so these records are read only while no array is kept.
    if (origem && NumLayers() > 0)
        std::memcpy(&layers_[1], origem, static_cast<size_t>(NumLayers()) * sizeof(TipoLayerDXF));
    IndexaLayers();
}

void TDXF::CopiaBlocosPara(TipoBlocoDXF* destino)
{
    if (destino && !blocos_.empty()) std::memcpy(destino, blocos_.data(), blocos_.size() * sizeof(TipoBlocoDXF));
    blocosExt_ = destino;
}

void TDXF::GuardaEntidadesExternas(TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                                   TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                                   TipoPontoDXF* pontos)
{
    polilinhasExt_ = polilinhas;
    arcosExt_ = arcos;
    linhasExt_ = linhas;
    circulosExt_ = circulos;
    textosExt_ = textos;
    verticesExt_ = vertices;
    pontosExt_ = pontos;
    // The external contour index was built on the previous arrays, so it is invalidated.
    indiceExterno_.Invalida();
}

void TDXF::CopiaEntidadesPara(TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                              TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                              TipoPontoDXF* pontos)
{
    // The addresses are kept even when there is nothing to copy. Each non-null array must hold the
    // count of the last parse.
    GuardaEntidadesExternas(polilinhas, arcos, linhas, circulos, textos, vertices, pontos);
    if (!entidadesProprias_) return;  // freed by Limpa: nothing to copy
    if (polilinhas) polilinhas_.CopiaPara(polilinhas);
    if (arcos) arcos_.CopiaPara(arcos);
    if (linhas) linhas_.CopiaPara(linhas);
    if (circulos) circulos_.CopiaPara(circulos);
    if (textos) textos_.CopiaPara(textos);
    if (vertices) vertices_.CopiaPara(vertices);
    if (pontos) pontos_.CopiaPara(pontos);
}

// Frees the own blocks and invalidates the index built on them. The caller's kept arrays and the
// contour index over them are left alone.
void TDXF::LimpaEntidades()
{
    vertices_.Limpa();
    pontos_.Limpa();
    linhas_.Limpa();
    polilinhas_.Limpa();
    circulos_.Limpa();
    arcos_.Limpa();
    textos_.Limpa();
    entidadesProprias_ = false;
    indiceProprio_.Invalida();
}
