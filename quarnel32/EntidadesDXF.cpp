// The entity parser: ENTITIES (or one block) into the seven entity arrays.

#include "quarnel32/Mensagens.h"
#include "quarnel32/TDXF.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Longest text kept in a record. GravaTextoCurto cuts longer strings to this length.
constexpr size_t kTextoCurto = 50;
constexpr double kGrausParaRadianos = std::numbers::pi / 180.0;

// The order matters: LacoEntidades reads every type up to Texto, and the four after it are section
// or file ends or unknown names.
enum class TipoEntidade { Ponto, Linha, Polilinha, Vertice, FimSequencia, Circulo, Arco, PolilinhaLeve, Face3D, Texto,
                          FimSecao, FimBloco, FimArquivo, Outra };

// Matches names exactly and case-sensitively. Any other entity name is Outra, and its groups are
// passed over.
TipoEntidade ClassificaEntidade(std::string_view t)
{
    struct Par { std::string_view nome; TipoEntidade tipo; };
    static constexpr Par kTipos[] = {
        {"POINT", TipoEntidade::Ponto},         {"LINE", TipoEntidade::Linha},
        {"POLYLINE", TipoEntidade::Polilinha},  {"VERTEX", TipoEntidade::Vertice},
        {"SEQEND", TipoEntidade::FimSequencia}, {"CIRCLE", TipoEntidade::Circulo},
        {"ARC", TipoEntidade::Arco},            {"LWPOLYLINE", TipoEntidade::PolilinhaLeve},
        {"3DFACE", TipoEntidade::Face3D},       {"TEXT", TipoEntidade::Texto},
        {"ENDSEC", TipoEntidade::FimSecao},     {"ENDBLK", TipoEntidade::FimBloco},
        {"EOF", TipoEntidade::FimArquivo},
    };
    for (const Par& p : kTipos)
        if (p.nome == t) return p.tipo;
    return TipoEntidade::Outra;
}

struct Vetor3 { double x = 0, y = 0, z = 0; };

Vetor3 ProdutoVetorial(const Vetor3& a, const Vetor3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vetor3 NormalizaVetor(const Vetor3& a)
{
    const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // A zero vector has length 0 and gives NaN components.
    return {a.x / n, a.y / n, a.z / n};
}

// World point of p given in the object coordinate system of extrusion n (arbitrary-axis rule).
Vetor3 TransformaExtrusao(const Vetor3& n, const Vetor3& p)
{
    const Vetor3 nz = NormalizaVetor(n);
    // If the normal lies within 1/64 of the Z axis in both x and y, world Y is the helper axis;
    // otherwise world Z is.
    const Vetor3 auxiliar = (std::fabs(nz.x) < 1.0 / 64 && std::fabs(nz.y) < 1.0 / 64) ? Vetor3{0, 1, 0} : Vetor3{0, 0, 1};
    // Example: n = (0,0,1) gives ax = Y×Z = (1,0,0) and ay = (0,1,0), so p is unchanged. n =
    // (0,0,-1) gives ax = (-1,0,0), which mirrors x.
    const Vetor3 ax = NormalizaVetor(ProdutoVetorial(auxiliar, nz));
    const Vetor3 ay = NormalizaVetor(ProdutoVetorial(nz, ax));
    return {p.x * ax.x + p.y * ay.x + p.z * nz.x, p.x * ax.y + p.y * ay.y + p.z * nz.y,
            p.x * ax.z + p.y * ay.z + p.z * nz.z};
}

// Metres (drawing units) to whole cm, a half to the even neighbour; false out of range.
bool ParaCm(double v, int32_t& cm)
{
    // nearbyint in the default rounding mode sends a half to the even neighbour. Example: 0.125 m
    // is 12.5 cm, which rounds to 12.
    const double r = std::nearbyint(v * 100.0);
    // NaN, infinity, and values outside int32 are rejected.
    if (!std::isfinite(r) || r < INT32_MIN || r > INT32_MAX) return false;
    cm = static_cast<int32_t>(r);
    return true;
}

// Saturates at the int32 limits instead of wrapping.
int32_t Limita32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

} // namespace

class ParserEntidadesDXF {
public:
    // Completo means the section or block was read to its end. NaoEncontrado means it is absent,
    // and LeDXF returns all -1. ErroLeitura means the reader failed.
    enum Resultado { Completo, NaoEncontrado, ErroLeitura };

    ParserEntidadesDXF(TDXF& dxf, LeitorGrupos& leitor, ExtensaoDXF& ext) : dxf_(dxf), leitor_(leitor), ext_(ext) {}

    Resultado Executa(const std::string& bloco)
    {
        // An empty block name means the ENTITIES section.
        const bool modoBloco = !bloco.empty();
        const Resultado r = modoBloco ? ProcuraBloco(bloco) : ProcuraEntidades();
        if (r != Completo) return r;
        return LacoEntidades(modoBloco);
    }

private:
    // Header scan up to ENTITIES (or BLOCKS); the end of the file stands for "EOF".
    Resultado ProcuraSecao(std::string_view marca)
    {
        GrupoDXF g;
        bool jaLido = false;  // the group that ended an extents scan is still to be looked at
        for (;;) {
            if (!jaLido && !leitor_.Proximo(g)) return leitor_.Erro() ? ErroLeitura : NaoEncontrado;
            jaLido = false;
            // Only codes 0, 2 and 9 carry section, name or variable markers. Every other group is
            // passed over.
            if (g.codigo != 0 && g.codigo != 2 && g.codigo != 9) continue;
            const std::string_view t = LeitorGrupos::Texto(g);
            if (t == marca) return Completo;
            if (t == "EOF") return NaoEncontrado;
            if (t == "$EXTMIN" || t == "$EXTMAX") {
                // The header's extents are read and play no part. A 2D drawing
                // (R10) has no 30: the next variable or section ends them.
                for (;;) {
                    double v = 0;
                    if (!leitor_.Proximo(g)) return leitor_.Erro() ? ErroLeitura : NaoEncontrado;
                    if (g.codigo == 0 || g.codigo == 9) {
                        jaLido = true;
                        break;
                    }
                    // The extent values are parsed only to check that they are numbers. A bad
                    // number is a read error.
                    if ((g.codigo == 10 || g.codigo == 20 || g.codigo == 30) && !leitor_.Real(g, v)) return ErroLeitura;
                    // In a 3D extent, 30 is the last coordinate, so the extent ends there.
                    if (g.codigo == 30) break;
                }
            }
        }
    }
    Resultado ProcuraEntidades() { return ProcuraSecao("ENTITIES"); }
    Resultado ProcuraBloco(const std::string& bloco)
    {
        const Resultado r = ProcuraSecao("BLOCKS");
        if (r != Completo) return r;
        GrupoDXF g;
        for (;;) {
            if (!leitor_.Proximo(g)) return leitor_.Erro() ? ErroLeitura : NaoEncontrado;
            const std::string_view t = LeitorGrupos::Texto(g);
            // A block's name is in group 2. The entity loop then starts at the group after the
            // name.
            if (g.codigo == 2 && t == bloco) return Completo;
            if (g.codigo == 0 && (t == "ENDSEC" || t == "EOF")) return NaoEncontrado;
        }
    }

    // Reads the next group; the end of the file inside the entities is a damaged file.
    bool Proximo(GrupoDXF& g)
    {
        if (leitor_.Proximo(g)) return true;
        // If the reader already has an error, that message stays and no new one is recorded.
        if (!leitor_.Erro()) leitor_.Falha("fim do arquivo antes do fim da seção de entidades");
        return false;
    }
    bool PulaAteCodigoZero(GrupoDXF& g)
    {
        // Always reads at least one group, so a g already on code 0 moves on to the next entity's
        // 0.
        do {
            if (!Proximo(g)) return false;
        } while (g.codigo != 0);
        return true;
    }

    Resultado LacoEntidades(bool modoBloco)
    {
        GrupoDXF g;
        // At each turn of the loop, g holds the code-0 group that names the entity.
        if (!Proximo(g)) return ErroLeitura;
        for (;;) {
            ProcessaMensagens();  // the host's events run once per entity
            const TipoEntidade tipo = ClassificaEntidade(LeitorGrupos::Texto(g));
            const bool parteDaPolilinha = tipo == TipoEntidade::Vertice || tipo == TipoEntidade::FimSequencia;
            // A polyline left open by a missing SEQEND ends where the next entity starts.
            if (emPolilinha_ && !parteDaPolilinha) FechaPolilinha();
            // In block mode, reaching EOF before ENDBLK counts as the block not found, so LeDXF
            // clears the entities.
            if (tipo == TipoEntidade::FimArquivo) return modoBloco ? NaoEncontrado : Completo;
            if (!modoBloco && tipo == TipoEntidade::FimSecao) return Completo;
            if (modoBloco && tipo == TipoEntidade::FimBloco) return Completo;
            // VERTEX and SEQEND are read only while a POLYLINE is open; stray ones are skipped
            // like unknown entities.
            const bool tratada = tipo <= TipoEntidade::Texto && (!parteDaPolilinha || emPolilinha_);
            if (!tratada) {
                if (!PulaAteCodigoZero(g)) return ErroLeitura;
                continue;
            }
            // Groups before the layer name are passed over.
            do {
                if (!Proximo(g)) return ErroLeitura;
            } while (g.codigo != 8 && g.codigo != 0);
            if (g.codigo == 0) continue;  // no layer: the entity is dropped
            // An entity on a layer that LayerAceito rejects is skipped whole.
            if (!dxf_.LayerAceito(LeitorGrupos::Texto(g))) {
                if (!PulaAteCodigoZero(g)) return ErroLeitura;
                continue;
            }
            // LeEntidade leaves g on the next entity's 0, ready for the next turn.
            if (!LeEntidade(tipo, g)) return ErroLeitura;
        }
    }

    bool Real(const GrupoDXF& g, double& v) { return leitor_.Real(g, v); }
    // Fails only on an unreadable number. A value out of the cm range just clears valido, so the
    // parse goes on and the entity is later left out.
    bool Cm(const GrupoDXF& g, int32_t& cm, bool& valido)
    {
        double v = 0;
        if (!Real(g, v)) return false;
        if (!ParaCm(v, cm)) valido = false;
        return true;
    }
    bool Inteiro(const GrupoDXF& g, int32_t& v) { return leitor_.Inteiro(g, v); }

    // tratado tells whether the group was one of 210, 220 or 230. The return is false only for a
    // bad number.
    bool Extrusao(const GrupoDXF& g, bool& tratado)
    {
        tratado = true;
        switch (g.codigo) {
        case 210: return Real(g, extrusao_.x);
        case 220: return Real(g, extrusao_.y);
        case 230: return Real(g, extrusao_.z);
        default: tratado = false; return true;
        }
    }
    // An all-zero vector means no extrusion was read, and points are used as read.
    bool TemExtrusao() const { return extrusao_.x != 0 || extrusao_.y != 0 || extrusao_.z != 0; }
    Vetor3 NoMundo(const Vetor3& p) const { return TemExtrusao() ? TransformaExtrusao(extrusao_, p) : p; }

    // Reads the accepted entity's groups up to the next code 0, then stores it.
    bool LeEntidade(TipoEntidade tipo, GrupoDXF& g)
    {
        // Each entity starts valid. A Cm group out of range clears this.
        valido_ = true;
        switch (tipo) {
        case TipoEntidade::Ponto:
        case TipoEntidade::Linha:
        case TipoEntidade::Polilinha:
        case TipoEntidade::Circulo:
        case TipoEntidade::Arco:
        case TipoEntidade::PolilinhaLeve:
        // Only the types that read groups 210–230 start without extrusion. VERTEX, SEQEND and
        // 3DFACE never take those groups as extrusion.
        case TipoEntidade::Texto: extrusao_ = {}; break;
        default: break;
        }
        // Vertex flags are cleared for every entity, so each VERTEX starts from 0.
        flagsVertice_ = 0;
        if (tipo == TipoEntidade::Polilinha) flagsPolilinha_ = 0;
        // Group 70 may be left out when 0: flags never carry over from the last entity.
        if (tipo == TipoEntidade::PolilinhaLeve) {
            leve_.clear();
            flagsPolilinha_ = 0;
            verticesDeclarados_ = -1;
        }
        if (tipo == TipoEntidade::Texto) {
            // A text without groups 41 or 50 gets width factor 1 and rotation 0.
            fatorLargura_ = 1;
            rotacao_ = 0;
        }
        for (;;) {
            if (!Proximo(g)) return false;
            // The code 0 that ends this entity stays in g.
            if (g.codigo == 0) break;
            if (!LeGrupo(tipo, g)) return false;
        }
        return Guarda(tipo);
    }

    bool LeGrupo(TipoEntidade tipo, const GrupoDXF& g)
    {
        bool tratado = false;
        // For VERTEX, 3DFACE and SEQEND, groups 210–230 fall through to the type's own cases.
        const bool comExtrusao = tipo != TipoEntidade::Vertice && tipo != TipoEntidade::Face3D &&
                                 tipo != TipoEntidade::FimSequencia;
        if (comExtrusao && !Extrusao(g, tratado)) return false;
        if (tratado) return true;
        const int c = g.codigo;
        switch (tipo) {
        case TipoEntidade::Ponto:
        case TipoEntidade::Linha:
        case TipoEntidade::Circulo:
        case TipoEntidade::Arco:
        case TipoEntidade::Texto:
            if (c == 10) return Real(g, ponto_.x);
            if (c == 20) return Real(g, ponto_.y);
            if (c == 30) return Real(g, ponto_.z);
            if (tipo == TipoEntidade::Linha) {
                if (c == 11) return Real(g, ponto2_.x);
                if (c == 21) return Real(g, ponto2_.y);
                if (c == 31) return Real(g, ponto2_.z);
            }
            // The radius is read in cm. A radius out of range marks the entity invalid.
            if ((tipo == TipoEntidade::Circulo || tipo == TipoEntidade::Arco) && c == 40) return Cm(g, raio_, valido_);
            if (tipo == TipoEntidade::Arco && (c == 50 || c == 51)) {
                double graus = 0;
                if (!Real(g, graus)) return false;
                (c == 50 ? angulo1_ : angulo2_) = graus * kGrausParaRadianos;
                return true;
            }
            if (tipo == TipoEntidade::Texto) {
                if (c == 1) {
                    texto_.assign(LeitorGrupos::Texto(g));
                    return true;
                }
                if (c == 40) return Cm(g, altura_, valido_);
                if (c == 41) return Real(g, fatorLargura_);
                if (c == 50) {
                    double graus = 0;
                    if (!Real(g, graus)) return false;
                    rotacao_ = graus * kGrausParaRadianos;
                    return true;
                }
            }
            return true;
        case TipoEntidade::Polilinha:
            // The header's 30 is the polyline's elevation, which AbrePolilinha takes as its
            // starting elevation.
            if (c == 30) return Real(g, elevacao_);
            if (c == 70) return Inteiro(g, flagsPolilinha_);
            return true;
        case TipoEntidade::Vertice:
            if (c == 10) return Cm(g, vertice_.X, valido_);
            if (c == 20) return Cm(g, vertice_.Y, valido_);
            if (c == 30) {
                double z = 0;
                if (!Real(g, z)) return false;
                // Writers put 30 = 0 on every vertex of a 2D polyline: its header holds the elevation.
                if (!(polilinha2D_ && z == 0)) elevacao_ = z;
                return true;
            }
            // Bits 16, 64 and 128 decide in GuardaVertice whether the vertex is taken.
            if (c == 70) return Inteiro(g, flagsVertice_);
            return true;
        case TipoEntidade::PolilinhaLeve:
            // Each 10 starts a new vertex, and each 20 fills the y of the latest. A 20 before any
            // 10 is dropped.
            if (c == 10) {
                double x = 0;
                if (!Real(g, x)) return false;
                leve_.push_back({x, 0, 0});
                return true;
            }
            if (c == 20) {
                double y = 0;
                if (!Real(g, y)) return false;
                if (!leve_.empty()) leve_.back().y = y;
                return true;
            }
            // Group 38 holds the lightweight polyline's elevation in its own coordinate system.
            if (c == 38) return Real(g, elevacao_);
            if (c == 70) return Inteiro(g, flagsPolilinha_);
            // Group 90 is the announced vertex count, checked later in GuardaPolilinhaLeve.
            if (c == 90) return Inteiro(g, verticesDeclarados_);
            return true;
        case TipoEntidade::Face3D:
            // Codes 10–13 and 20–23 are the X and Y of corners 1–4. Only the first corner's 30 is
            // read, and it serves as the face's elevation.
            if (c >= 10 && c <= 13) return Cm(g, cantos_[c - 10].X, valido_);
            if (c >= 20 && c <= 23) return Cm(g, cantos_[c - 20].Y, valido_);
            if (c == 30) return Real(g, elevacao_);
            return true;
        default: return true;
        }
    }

    // Every candidate is held to the 32-bit range the extents have.
    void Amplia(int64_t x, int64_t y)
    {
        // Clamping first keeps a value such as x + r beyond int32 at the limit rather than letting
        // it wrap.
        ext_.xmin = std::min(ext_.xmin, Limita32(x));
        ext_.xmax = std::max(ext_.xmax, Limita32(x));
        ext_.ymin = std::min(ext_.ymin, Limita32(y));
        ext_.ymax = std::max(ext_.ymax, Limita32(y));
    }
    // A candidate computed in double; one that is not a number is left out.
    void AmpliaReal(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        constexpr double kMenor = INT32_MIN, kMaior = INT32_MAX;
        // Clamping before the cast keeps the conversion to int64 defined.
        Amplia(static_cast<int64_t>(std::clamp(x, kMenor, kMaior)), static_cast<int64_t>(std::clamp(y, kMenor, kMaior)));
    }
    void AmpliaZ(double z)
    {
        const float f = static_cast<float>(z);
        // Z is compared after narrowing to float, the precision that the records store.
        if (f < ext_.zmin) ext_.zmin = f;
        if (f > ext_.zmax) ext_.zmax = f;
    }
    // Counts entities, or polylines, that were left out.
    void Ignora() { ++dxf_.ignoradas_; }

    // Stores the entity; false when it is damaged beyond reading.
    bool Guarda(TipoEntidade tipo)
    {
        switch (tipo) {
        case TipoEntidade::Ponto: GuardaPonto(); break;
        case TipoEntidade::Linha: GuardaLinha(); break;
        case TipoEntidade::Polilinha: AbrePolilinha(); break;
        case TipoEntidade::Vertice: GuardaVertice(); break;
        case TipoEntidade::FimSequencia: FechaPolilinha(); break;
        case TipoEntidade::Circulo:
        case TipoEntidade::Arco: GuardaCirculoOuArco(tipo == TipoEntidade::Arco); break;
        // Only LWPOLYLINE can stop the parse here, when its vertex count disagrees with group 90.
        case TipoEntidade::PolilinhaLeve: return GuardaPolilinhaLeve();
        case TipoEntidade::Face3D: GuardaFace3D(); break;
        case TipoEntidade::Texto: GuardaTexto(); break;
        default: break;
        }
        return true;
    }

    void GuardaPonto()
    {
        const Vetor3 p = NoMundo(ponto_);
        TipoPontoDXF r{};
        // A point whose fields were out of range, or whose world x or y does not fit in cm, is
        // counted as ignored and not stored.
        if (!valido_ || !ParaCm(p.x, r.X) || !ParaCm(p.y, r.Y)) return Ignora();
        r.Z = static_cast<float>(p.z);
        dxf_.pontos_.Acrescenta(r);
        Amplia(r.X, r.Y);
        AmpliaZ(p.z);
    }

    void GuardaLinha()
    {
        const Vetor3 a = NoMundo(ponto_);
        const Vetor3 b = NoMundo(ponto2_);
        TipoLinhaDXF r{};
        if (!ParaCm(a.x, r.X1) || !ParaCm(a.y, r.Y1) || !ParaCm(b.x, r.X2) || !ParaCm(b.y, r.Y2)) return Ignora();
        // A line's elevation comes from its start point only.
        r.Z = static_cast<float>(a.z);
        dxf_.linhas_.Acrescenta(r);
        Amplia(r.X1, r.Y1);
        Amplia(r.X2, r.Y2);
        AmpliaZ(a.z);
    }

    void AbrePolilinha()
    {
        // With extrusion, the elevation becomes the world z of the point (0, 0, elevation).
        // Example: normal (0,0,-1) with elevation 5 gives -5.
        if (TemExtrusao()) elevacao_ = TransformaExtrusao(extrusao_, {0, 0, elevacao_}).z;
        emPolilinha_ = true;
        primeiroDaPolilinha_ = dxf_.vertices_.Tamanho();
        verticesDaPolilinha_ = 0;
        verticeIgnorado_ = false;
        // Bit 1 marks a closed polyline. Bits 8, 16 and 64 mark 3D polyline, 3D mesh and polyface,
        // so a polyline is 2D only when none of them is set.
        fechada_ = (flagsPolilinha_ & 1) != 0;
        polilinha2D_ = (flagsPolilinha_ & (8 | 16 | 64)) == 0;
        // This starts as the header's elevation, and each taken vertex then replaces it.
        elevacaoDaPolilinha_ = elevacao_;
    }

    void GuardaVertice()
    {
        // Spline frame points and polyface face records are not vertices.
        const bool tomado = !(flagsVertice_ & 16) && !((flagsVertice_ & 128) && !(flagsVertice_ & 64));
        if (!tomado) return;
        // Left out as a vertex not taken is: the polyline keeps the others, in order.
        if (!valido_) {
            verticeIgnorado_ = true;
            return;
        }
        // The first taken vertex is kept so a closed polyline can repeat it at the end.
        if (verticesDaPolilinha_ == 0) primeiroVertice_ = vertice_;
        dxf_.vertices_.Acrescenta(vertice_);
        ++verticesDaPolilinha_;
        // A stored polyline ends up with the elevation of its last taken vertex.
        elevacaoDaPolilinha_ = elevacao_;
        Amplia(vertice_.X, vertice_.Y);
        AmpliaZ(elevacao_);
    }

    void FechaPolilinha()
    {
        emPolilinha_ = false;
        if (verticeIgnorado_) Ignora();  // the polyline counts once, however many vertices it lost
        if (verticesDaPolilinha_ == 0) return;  // nothing taken: no polyline
        // A closed polyline repeats its first vertex at the end, so its closing segment is an
        // ordinary pair of vertices.
        if (fechada_) {
            dxf_.vertices_.Acrescenta(primeiroVertice_);
            ++verticesDaPolilinha_;
        }
        // PrimeiroVertice is 1-based: with 10 vertices stored before this polyline, it is 11.
        dxf_.polilinhas_.Acrescenta({static_cast<int32_t>(primeiroDaPolilinha_ + 1),
                                     static_cast<float>(elevacaoDaPolilinha_),
                                     static_cast<int32_t>(verticesDaPolilinha_)});
    }

    void GuardaCirculoOuArco(bool arco)
    {
        const Vetor3 c = NoMundo(ponto_);
        int32_t x = 0, y = 0;
        if (!valido_ || !ParaCm(c.x, x) || !ParaCm(c.y, y)) return Ignora();
        // A zero radius is dropped without being counted as ignored.
        if (raio_ == 0) return;
        const int64_t r = raio_;
        if (!arco) {
            dxf_.circulos_.Acrescenta({x, y, static_cast<float>(c.z), raio_});
            // The extent of a circle is its bounding box x ± r, y ± r.
            Amplia(x - r, y - r);
            Amplia(x + r, y + r);
            AmpliaZ(c.z);
            return;
        }
        // An arc whose start and end angles are equal is dropped.
        if (angulo1_ == angulo2_) return;
        dxf_.arcos_.Acrescenta({x, y, static_cast<float>(c.z), raio_, static_cast<float>(angulo1_),
                                static_cast<float>(angulo2_)});
        AmpliaArco(x, y, r);
        AmpliaZ(c.z);
    }

    // An arc reaches X + r, Y + r, X - r or Y - r where it passes 0, 90, 180 or 270 degrees.
    void AmpliaArco(int64_t x, int64_t y, int64_t r)
    {
        constexpr double volta = 2 * std::numbers::pi;
        auto normaliza = [](double a) {
            double n = std::fmod(a, volta);
            return n < 0 ? n + volta : n;
        };
        // Both angles are brought into [0, 2π). passa tells whether t lies on the
        // counter-clockwise sweep from a to b, wrapping past 0 when a > b.
        const double a = normaliza(angulo1_), b = normaliza(angulo2_);
        auto passa = [&](double t) { return a <= b ? (a <= t && t <= b) : (t >= a || t <= b); };
        const double rd = static_cast<double>(r);
        const double ca = rd * std::cos(angulo1_), cb = rd * std::cos(angulo2_);
        const double sa = rd * std::sin(angulo1_), sb = rd * std::sin(angulo2_);
        auto arred = [](double v) { return static_cast<int64_t>(std::nearbyint(v)); };
        // Example: 350° to 10° passes 0 but not 90°, 180° or 270°. So xmax is x + r, xmin is x +
        // round(0.985r), ymax is y + round(0.174r) and ymin is y - round(0.174r).
        const int64_t xmax = passa(0) || passa(volta) ? x + r : x + arred(std::max(ca, cb));
        const int64_t xmin = passa(std::numbers::pi) ? x - r : x + arred(std::min(ca, cb));
        const int64_t ymax = passa(std::numbers::pi / 2) ? y + r : y + arred(std::max(sa, sb));
        const int64_t ymin = passa(3 * std::numbers::pi / 2) ? y - r : y + arred(std::min(sa, sb));
        Amplia(xmin, ymin);
        Amplia(xmax, ymax);
    }

    // The record counts the vertices group 90 announces; a file whose vertices
    // disagree with it is damaged (a reader trusting 90 would walk past them).
    bool GuardaPolilinhaLeve()
    {
        // A missing group 90 (-1), or a count that differs from the vertices read, fails the whole
        // parse.
        if (verticesDeclarados_ < 0 || static_cast<size_t>(verticesDeclarados_) != leve_.size()) {
            leitor_.Falha("LWPOLYLINE com " + std::to_string(leve_.size()) + " vértices e grupo 90 " +
                          std::to_string(verticesDeclarados_));
            return false;
        }
        const size_t primeiro = dxf_.vertices_.Tamanho();
        size_t n = 0;
        TipoVerticeDXF inicial{};
        bool ignorado = false;
        for (size_t i = 0; i < leve_.size(); ++i) {
            // Each vertex is lifted into world space with the entity's elevation as its z.
            const Vetor3 p = NoMundo({leve_[i].x, leve_[i].y, elevacao_});
            TipoVerticeDXF v{};
            // A vertex out of range is left out and the others keep their order. The entity counts
            // as ignored once.
            if (!ParaCm(p.x, v.X) || !ParaCm(p.y, v.Y)) {
                ignorado = true;
                continue;
            }
            if (n == 0) {
                inicial = v;
                // The polyline's elevation is the world z of its first kept vertex.
                elevacaoLeve_ = p.z;
            }
            dxf_.vertices_.Acrescenta(v);
            ++n;
            Amplia(v.X, v.Y);
        }
        if (ignorado) Ignora();
        // With group 90 = 0 and no vertices, the check passes and a record with 0 vertices is
        // stored.
        if (n == 0 && !leve_.empty()) return true;  // every vertex out of range: nothing left
        if (n > 0) elevacao_ = elevacaoLeve_;
        // A closed lightweight polyline repeats its first kept vertex at the end.
        if (n > 0 && (flagsPolilinha_ & 1)) {
            dxf_.vertices_.Acrescenta(inicial);
            ++n;
        }
        dxf_.polilinhas_.Acrescenta({static_cast<int32_t>(primeiro + 1), static_cast<float>(elevacao_),
                                     static_cast<int32_t>(n)});
        AmpliaZ(elevacao_);
        return true;
    }

    void GuardaFace3D()
    {
        if (!valido_) return Ignora();
        const float z = static_cast<float>(elevacao_);
        // The face is stored as edges 1–2 and 2–3, plus 3–4 when the fourth corner differs from
        // the third.
        dxf_.linhas_.Acrescenta({cantos_[0].X, cantos_[0].Y, cantos_[1].X, cantos_[1].Y, z});
        dxf_.linhas_.Acrescenta({cantos_[1].X, cantos_[1].Y, cantos_[2].X, cantos_[2].Y, z});
        if (cantos_[3].X != cantos_[2].X || cantos_[3].Y != cantos_[2].Y)
            dxf_.linhas_.Acrescenta({cantos_[2].X, cantos_[2].Y, cantos_[3].X, cantos_[3].Y, z});
        // All four corners widen the extents, even when the fourth repeats the third.
        for (const auto& c : cantos_) Amplia(c.X, c.Y);
        AmpliaZ(elevacao_);
    }

    void GuardaTexto()
    {
        const Vetor3 p = NoMundo(ponto_);
        TipoTextoDXF r{};
        if (!valido_ || !ParaCm(p.x, r.X) || !ParaCm(p.y, r.Y)) return Ignora();
        r.Altura = altura_;
        r.FatorLargura = static_cast<float>(fatorLargura_);
        r.Rotacao = static_cast<float>(rotacao_);
        GravaTextoCurto(r.Texto, kTextoCurto, texto_);
        dxf_.textos_.Acrescenta(r);
        Amplia(r.X, r.Y);
        // The far corner uses the whole text's length, before the cut.
        const double n = static_cast<double>(texto_.size());
        const double h = altura_;
        // Example: 10 characters, height 200 cm, rotation 0 and factor 1 give dx = 2000 and dy =
        // 0, so the candidate is (X + 2000, Y + 200).
        const double dx = std::nearbyint(std::cos(rotacao_) * n * h * fatorLargura_);
        const double dy = std::nearbyint(std::sin(rotacao_) * n * h);
        // Adding the height to y covers the top of the text.
        AmpliaReal(r.X + dx, r.Y + dy + r.Altura);
    }

    TDXF& dxf_;
    LeitorGrupos& leitor_;
    ExtensaoDXF& ext_;

    bool valido_ = true;  // every coordinate of the entity fits in 32-bit cm
    Vetor3 extrusao_;
    Vetor3 ponto_, ponto2_;
    double elevacao_ = 0;
    int32_t raio_ = 0;     // cm
    double angulo1_ = 0, angulo2_ = 0;  // radians
    int32_t flagsPolilinha_ = 0, flagsVertice_ = 0;
    int32_t verticesDeclarados_ = -1;  // group 90 of the LWPOLYLINE; -1 absent
    TipoVerticeDXF vertice_{};
    TipoVerticeDXF cantos_[4]{};

    // These fields are the state of an open POLYLINE, from its header until SEQEND or the next
    // entity.
    bool emPolilinha_ = false;
    bool fechada_ = false;
    bool polilinha2D_ = true;
    bool verticeIgnorado_ = false;  // a vertex out of range was left out of the open polyline
    size_t primeiroDaPolilinha_ = 0;
    size_t verticesDaPolilinha_ = 0;
    TipoVerticeDXF primeiroVertice_{};
    double elevacaoDaPolilinha_ = 0;

    std::vector<Vetor3> leve_;
    double elevacaoLeve_ = 0;

    int32_t altura_ = 0;  // cm
    double fatorLargura_ = 1, rotacao_ = 0;
    std::string texto_;
};

// Returns the counts of polylines, arcs, lines, circles, texts, vertices and points, in that
// order. It returns all -1 when the file is not DXF or the section or block is missing, and all 0
// on a read error.
std::array<int32_t, 7> TDXF::LeDXF(const std::string& bloco, ExtensaoDXF& extensao, bool& extensaoEscrita)
{
    // A new parse forgets the caller's arrays of the last one.
    GuardaEntidadesExternas(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The object's own arrays are emptied first, so a failed parse leaves them empty.
    LimpaEntidades();
    ignoradas_ = 0;
    // The layer count is carried over the reset of the other counts.
    const int32_t numLayers = contagem_.NumLayers;
    contagem_ = TipoContagemDXF{};
    contagem_.NumLayers = numLayers;
    extensaoEscrita = false;

    LeitorGrupos leitor;
    // A file that is not DXF leaves the caller's extents unwritten. Any other opening failure
    // writes empty extents and returns zeros.
    if (!AbreLeitor(leitor)) {
        if (estado_ == LeituraNaoDXF) return {-1, -1, -1, -1, -1, -1, -1};
        extensaoEscrita = true;
        extensao = ExtensaoDXF{};
        return {};
    }
    extensao = ExtensaoDXF{};
    extensaoEscrita = true;
    progressoAtual_ = 0;
    IndexaLayers();

    ParserEntidadesDXF parser(*this, leitor, extensao);
    switch (parser.Executa(bloco)) {
    case ParserEntidadesDXF::NaoEncontrado:
        LimpaEntidades();
        return {-1, -1, -1, -1, -1, -1, -1};
    case ParserEntidadesDXF::ErroLeitura:
        RegistraErro(leitor);
        LimpaEntidades();
        return {};
    case ParserEntidadesDXF::Completo: break;
    }
    // The own arrays now hold this parse's entities. The counts below are narrowed to int32.
    entidadesProprias_ = true;
    contagem_.NumPolilinhas = static_cast<int32_t>(polilinhas_.Tamanho());
    contagem_.NumArcos = static_cast<int32_t>(arcos_.Tamanho());
    contagem_.NumLinhas = static_cast<int32_t>(linhas_.Tamanho());
    contagem_.NumCirculos = static_cast<int32_t>(circulos_.Tamanho());
    contagem_.NumTextos = static_cast<int32_t>(textos_.Tamanho());
    contagem_.NumVertices = static_cast<int32_t>(vertices_.Tamanho());
    contagem_.NumPontos = static_cast<int32_t>(pontos_.Tamanho());
    return {contagem_.NumPolilinhas, contagem_.NumArcos, contagem_.NumLinhas, contagem_.NumCirculos,
            contagem_.NumTextos,     contagem_.NumVertices, contagem_.NumPontos};
}
